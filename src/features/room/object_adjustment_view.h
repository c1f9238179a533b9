// The panel beside a piece being placed: its name, four buttons that nudge it (held, they move it on and faster), a
// turn button for floor pieces, install, install and pick the next, delete, cancel, and the room's count of pieces.
#pragma once

#include "engine/widgets/widgets.h"
#include "features/room/object/room_object_view.h"
#include "foundation/view_component.h"

namespace Orvane::View::Room {

class ObjectAdjustmentView : public ViewComponent {
public:
    enum class DisplaySide { Left, Right };

    static constexpr int BUTTON_LONG_DOWN_FRAME = 15;
    static constexpr float BUTTON_MOVE_VALUE = 0.015f;

    struct Actions {
        Callback<> install, installAndItem, cancel, remove, upAreaEdit;
    };

    void Build(Node& root);
    void SetActions(Actions actions) { _actions = std::move(actions); }

    void Display(Ref<Room::Object::RoomObjectView> view, bool isHideCancelButton);
    void Hide();
    bool IsDisplay() const { return GetNode().IsActiveSelf(); }
    void UpdateDisplay(bool isCanInstall, int installObjectNum);
    void SetInstallObjectNum(int installObjectNum);
    void Setup(int maxNum) { _maxObjectNum = maxNum; }

    // What the manager does to the piece after its own work for each of these.
    void OnButtonInstall() { Settle(); }
    void OnButtonInstallAndItem() { Settle(); }
    void OnButtonCancel() { Settle(); }
    void OnButtonDelete() { Settle(); }

    void OnDownButtonMove(Vec2 step);
    void OnUpButtonMove();
    bool IsLongDownButton() const { return _longButtonDownCnt >= BUTTON_LONG_DOWN_FRAME; }
    void OnButtonTurn();
    void ChangeDisplaySide(DisplaySide side);

    Ref<Room::Object::RoomObjectView> ObjectView() const { return _objectView; }
    Vec2 MoveVector() const { return _moveVector; }
    const std::string& CountText() const;

private:
    void OnUpdate() override;
    void Settle();
    void MoveObject();
    void PlayMoveSe();
    Built<Button> MoveButton(Node& parent, std::string name, std::string icon, Vec2 step);

    Ref<Text> _itemNameText, _objectNumEditModeText, _objectNumInstallModeText;
    Ref<Button> _cancelButton, _turnButton, _installButton, _installAndItemButton, _upAreaEditButton;
    Ref<Room::Object::RoomObjectView> _objectView;
    Actions _actions;
    int _longButtonDownCnt = 0;
    bool _isOnMoveButton = false;
    Vec2 _moveVector{0};
    DisplaySide _displaySide = DisplaySide::Left;
    bool _isCanInstall = true;
    int _maxObjectNum = 0, _installObjectNum = -1;
    bool _isPlaySe = false;
};

}  // namespace Orvane::View::Room
