// The interior picker of the edit mode: tabs for the floor, the wallpaper and the window, a list of the owned interior
// items with how many are left, and a preview of the room on which a tapped item shows at once. Deciding hands the
// preview to the room; cancelling takes the room's back. Both the chosen ids and the counts keep three states that
// follow the room's edit: as last saved, as last decided, and as they stand.
#pragma once

#include <map>

#include "domain/room/room_load.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/room/object/room_interior_controller.h"
#include "foundation/view_component.h"
#include "master/tables/item_tables.h"

namespace Orvane::View {
class ScrollManager;
}

namespace Orvane::View::Room {

class RoomInstallInteriorController;

// One cell of the list.
class RoomInteriorItemView : public Component {
public:
    void Build(Node& root);
    void Initialize(Callback<int, int> callback) { _callback = std::move(callback); }
    void SetData(int type, int id, int haveNum, bool isSelect);
    void SetSelect(bool isSelect);
    void OnClickButton();

    int ItemId() const { return _itemId; }
    int ItemHaveNum() const { return _itemHaveNum; }
    bool IsSelect() const { return _selectCheckImageObj->IsActiveSelf(); }

private:
    Ref<Button> _button;
    Ref<Text> _nameText;
    Ref<Image> _charaIconImage;
    Ref<Text> _haveNumText;
    Ref<Node> _selectCheckImageObj, _canNotSelectObject;
    Callback<int, int> _callback;
    int _objectType = -1, _itemId = -1, _itemHaveNum = -1;
};

class RoomInteriorItemListView : public ViewComponent {
public:
    // One owned interior item. The counts are shared by every room of the screen.
    struct InteriorItemData {
        InteriorItemData(int charaId, int type, int id, int haveNum)
            : CharaId(charaId), Type(type), Id(id), HaveNum(haveNum), _baseHaveNum(haveNum) {}

        void Select() { --HaveNum; }
        void SelectCancel() { ++HaveNum; }
        void Backup() { _backupHaveNum = HaveNum; }
        void Revert() { HaveNum = _backupHaveNum != -1 ? _backupHaveNum : _baseHaveNum; }
        void ClearBackup() { _backupHaveNum = -1; }
        void UpdateBase() {
            if (_backupHaveNum != -1) _baseHaveNum = _backupHaveNum;
        }
        int BaseHaveNum() const { return _baseHaveNum; }
        int BackupHaveNum() const { return _backupHaveNum; }

        int CharaId, Type, Id, HaveNum;

    private:
        int _baseHaveNum, _backupHaveNum = -1;
    };

    // Pool of cells, and the spare ones beyond what shows.
    static constexpr int PoolNum = 14, AllowanceNum = 2;

    void Build(Node& root);
    void Initialize(Ref<RoomInstallInteriorController> parent, const Domain::RoomLoadItemDataList& itemDataList);
    void Open(int charaId, int type, int selectItemId);
    void Close();
    void OnClickButtonConfirm();
    void OnClickButtonClose();

    InteriorItemData* GetItemData(int installType, int itemId);
    void Backup(int type);
    void BackupAll();
    void Revert(int type);
    void RevertAll();
    void ClearBackup(int type);
    void ClearBackupAll();
    void UpdateBase(int type);
    void UpdateBaseAll();
    void UpdateItemData(int type, int id, int haveNum, RoomInteriorItemView& cell, bool isSelect);
    void UpdateItemSelect(RoomInteriorItemView& cell, bool isSelect) { cell.SetSelect(isSelect); }
    void OnDebugAddFloorItem();
    void OnDebugAddWallItem();

    int ShownType() const { return _type; }
    int SelectItemId() const { return _selectItemId; }
    ScrollManager& List() const { return *_scrollManager; }
    // The cell that shows this item, if one does.
    Ref<RoomInteriorItemView> CellOf(int itemId) const;

private:
    void OnSelectItem(int type, int id);
    void FillCell(RoomInteriorItemView& cell, const int& id);
    void RefreshCellOf(int id);
    template <class Step>
    void ForEach(int type, Step step);

    Ref<ScrollManager> _scrollManager;
    Ref<RoomInstallInteriorController> _parent;
    int _type = -1;
    std::map<int, std::vector<InteriorItemData>> _itemDataList;
    std::map<int, float> _scrollPosition;
    int _selectItemId = -1;
};

class RoomInstallInteriorController : public Component {
public:
    enum class PlaceType { Floor = 0, Wall = 1, Window = 2 };

    // The chosen floor, wall and window of the room shown, by place type.
    class SelectIdManager {
    public:
        explicit SelectIdManager(const Domain::RoomLoadData& room);

        int GetSelectId(int type) const { return _selectItemId.at(type); }
        void SetSelectId(int type, int id) { _selectItemId[type] = id; }
        void Buckup() {
            _selectItemIdBackup = _selectItemId;
            isBackup = true;
        }
        void Revert() { _selectItemId = isBackup ? _selectItemIdBackup : _selectItemIdBase; }
        void ClearBackup() { isBackup = false; }
        void UpdateBase() {
            if (isBackup) _selectItemIdBase = _selectItemIdBackup;
        }
        int GetBaseId(int type) const { return _selectItemIdBase.at(type); }

        bool isBackup = false;

    private:
        std::map<int, int> _selectItemId, _selectItemIdBase, _selectItemIdBackup;
    };

    struct Parts {
        Ref<RoomInteriorItemListView> itemListView;
        Ref<Room::Object::RoomInteriorController> interiorController;
        Ref<Text> listTitleText;
        // Waits for the picture of the item last tapped.
        Ref<Button> decideButton;
    };

    void SetParts(Parts parts);
    void Initialize(int category, const Domain::RoomLoadItemDataList& itemDataList);
    void Setup(const Domain::RoomLoadData& roomLoadData);
    void Open(int charaId);
    void CloseDecision();
    void CloseCancel();
    void Close();
    void UpdateBase();
    void ClearBackupRevert();

    void OnSelectFloor();
    void OnSelectWall();
    void OnSelectWindow();
    void SetCategory(int category) { _selectCategory = category; }
    void SetTexture(int objectType, int objectId);

    PlaceType SelectPlaceType() const { return _selectPlaceType; }
    int SelectCategory() const { return _selectCategory; }
    const SelectIdManager& Ids() const { return *_selectIdManager; }
    RoomInteriorItemListView& ItemList() const { return *_itemListView; }
    Ref<Room::Object::RoomInteriorController> Preview() const { return _interiorController; }
    bool IsOpen() const { return GetNode().IsActiveSelf(); }
    bool IsTextureLoading() const { return _isTextureLoading; }

private:
    using Setter = void (Room::Object::RoomInteriorController::*)(int, Shared<Sprite>);

    void SelectTab(Master::INSTALL_TYPE category, PlaceType placeType);
    void SetSelecCategoryColor();
    void MoveSelectFrame();
    Routine LoadTexture(int objectId, Setter setter);
    void SetTextureLoading(bool isLoading);
    void Hide();

    Ref<RoomInteriorItemListView> _itemListView;
    Ref<Room::Object::RoomInteriorController> _interiorController;
    Ref<Text> _listTitleText;
    int _selectCategory = -1;
    PlaceType _selectPlaceType = PlaceType::Floor;
    Color _selectInteriorColor{1, 1, 1, 1};
    Color _defaultInteriorColor{1, 1, 1, 1};
    std::optional<SelectIdManager> _selectIdManager;
    int _selectCharaId = -1;
    Ref<Button> _decideButton;
    RoutineHandle _loadTexture;
    bool _isTextureLoading = false;
};

}  // namespace Orvane::View::Room
