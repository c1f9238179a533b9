// The room screen's view: which of its modes it is in, the member selection, and what a touch in the plain room does.
#pragma once

#include "domain/room/room_load.h"
#include "features/room/room_install_interior_controller.h"
#include "features/room/room_item_view.h"
#include "features/room/room_object_details_view.h"
#include "features/room/room_object_manager.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class RoomScene;
}

namespace Orvane::View {
class PopUpWindow;
class TutorialTipsView;
}  // namespace Orvane::View

namespace Orvane::View::Room {

// A button for each member, in the club's order; a member without a room has his button switched off and marked.
class RoomCharaSelectController : public ViewComponent {
public:
    void Build(Node& root);
    void LoadCharaSelectData(const Domain::RoomLoad& roomLoad);
    void SetOnSelect(Callback<int> onSelect) { _onSelect = std::move(onSelect); }
    Ref<Button> ButtonOf(int charaId) const;

private:
    static Built<Button> MemberButton(Node& parent, int charaId, const std::string& name);

    Ref<Node> _content;
    std::map<int, Ref<Button>> _buttons;
    Callback<int> _onSelect;
};

class RoomView : public ViewComponent {
public:
    enum class Mode {
        CharaSelect,
        Normal,
        Edit,
        Item,
        Install,
        Interior,
        UpAreaEdit,
        UpAreaItem,
        UpAreaInstall,
        Cg,
        Areat
    };

    // Stationary frames before a held piece starts to follow the finger.
    static constexpr int MOVE_TO_FRAME = 10;
    static constexpr const char* FullText =
        "これ以上置けません。\n新たに家具を置く場合は\n他の家具を倉庫にしまってください。";
    static constexpr const char* NoSpaceText = "部屋が狭くて部員が入れません。\n床置き家具を倉庫にしまってください。";

    struct Parts {
        Ref<RoomObjectManager> manager;
        Ref<RoomCharaSelectController> charaSelect;
        Ref<Node> charaSelectView, normalView, editView, editBar, editGroup, upAreaGroup;
        Ref<Text> roomName;
        Ref<ObjectAdjustmentView> adjustmentView;
        Ref<PopUpWindow> alert;
        Ref<RoomObjectDetailsView> details;
        Ref<RoomItemView> items;
        Ref<Node> areatParent;
        Ref<RoomInstallInteriorController> installInterior;
    };

    void SetParts(Parts parts) { _parts = std::move(parts); }
    // The room item table is part of the master data, which is at hand by now.
    void LoadData() { _isLoadEnd = true; }
    bool IsLoadEnd() const { return _isLoadEnd; }
    void Init(Ref<Scene::RoomScene> scene);

    Mode GetMode() const { return _mode; }
    void ChangeMode(Mode mode);
    // True in the first frame after each change of mode, so that the touch that made it does nothing more.
    bool IsDisbleTouch() const;
    bool IsTouchObject() const { return static_cast<bool>(_touchObjectView); }
    bool IsItemSelectMode() const;
    void CheckItemSelect(Vec2 pos);
    void MoveCancelItemSelect();
    void HandOverItem();
    void OnDisplayItemWindowFloor();
    void OnDisplayItemWindowWall();
    bool OnDisplayItemWindow();
    void OnHideItemWindow();

    void NormalModeTouchBegan() { _isNormalObjectTouch = true; }
    void NormalModeTouchCancel() { _isNormalObjectTouch = false; }
    // Whether the tap reached the room rather than a control over it.
    bool NormalModeTouchEnded(Vec2 touchPos, Vec2 touchUiPos);

    // The member whose room is shown; 0 in member selection.
    int ShownCharaId() const { return _shownCharaId; }
    RoomObjectManager& Manager() const { return *_parts.manager; }
    RoomCharaSelectController& CharaSelect() const { return *_parts.charaSelect; }
    RoomItemView& Items() const { return *_parts.items; }
    RoomInstallInteriorController& InstallInterior() const { return *_parts.installInterior; }

    void EditModeTouchBegan(Vec2 touchPos, Vec2 touchUiPos);
    void EditModeTouchMoved(Vec2 touchPos);
    void EditModeTouchStationary(Vec2 touchPos);
    void EditModeTouchEnded(Vec2 touchPos);

    void OnSelectChara(int charaId);
    void OnClickCharaSelect();
    void OnEditModeButton();
    void OnEditSaveButton();
    void OnEditCancelButton();
    void OnDeleteAllButton();
    void OnInstallInteriorItemOpen();
    void OnInstallInteriorItemCancel();
    void OnInstallInteriorItemEnd();
    void OnButtonInstall();
    void OnButtonInstallAndItem();
    void OnButtonCancel();
    void OnButtonDelete();
    void OnButtonUpAreaEdit();
    void OnButtonEndUpAreaEdit();
    void OnObjectDetailsCgDisplay();
    void OnObjectDetailsCgCloase();

    // Rows are picked up on the stationary frame after this many.
    static constexpr int SELECT_FRAME = 5;

private:
    bool CheckEntryCapacityOver();
    void OpenItemWindow(int installType);
    Routine DisplayTipsCoroutine();
    void OnTipsClosed();
    std::optional<RoomItemData> ItemDataOf(int itemId) const;
    Routine SelectRoomRoutine(int charaId);
    Routine AlertRoutine(std::string text);
    void ShowAreatPopUp(std::string text);
    void EditModeDragStart(Vec2 touchPos);
    void ChangeModeFromEditToNormal();
    Ref<Room::Object::RoomObjectView> TouchedObject(Vec2 touchPos) const;

    Parts _parts;
    Ref<Scene::RoomScene> _scene;
    Mode _mode = Mode::CharaSelect;
    int64_t _modeChangeFrame = -1;
    bool _isLoadEnd = false, _isSelecting = false, _isFigureEntered = false;
    Ref<Room::Object::RoomObjectView> _touchObjectView;
    bool _isNormalObjectTouch = false, _isDisbleTouch = false;
    Ref<TutorialTipsView> _tipsView;
    Ref<RoomItemListLayoutView> _selectItemLayoutView;
    int _itemSelectTimeCnt = 0;
    Vec2 _editTouchPos{0};
    bool _isEditDrag = false;
    int _stationaryFrame = 0;
    int _shownCharaId = 0, _selectRoomId = 0, _selectCharaId = 0;
};

}  // namespace Orvane::View::Room
