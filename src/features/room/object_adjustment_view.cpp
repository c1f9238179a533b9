/*
 * Moves, turns and settles the piece that Display was given, and keeps the buttons and the count
 * in step with the room. Pressing a move button stores a step; OnUpdate counts the frames it is
 * held and, once the press is long enough, moves the piece each frame, while a shorter press moves
 * it once on release. Settle and Hide end the work and let go of the piece.
 */
#include "features/room/object_adjustment_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "master/tables/item_tables.h"

namespace Orvane::View::Room {
namespace {

// A held button's step grows for this many frames after it starts repeating, and by this much each frame.
constexpr int GrowingFrames = 50;
// Fifty growing frames multiply the step by about 11.5, so a step of 0.015 ends near 0.17 a frame.
constexpr float Growth = 1.05f;
constexpr int MoveSe = 14, TurnSe = 1;

void Show(Node& node, bool isShown) {
    if (node.IsActiveSelf() != isShown) node.SetActive(isShown);
}

}  // namespace

void ObjectAdjustmentView::Display(Ref<Room::Object::RoomObjectView> view, bool isHideCancelButton) {
    Show(GetNode(), true);
    Show(_cancelButton->GetNode(), !isHideCancelButton);
    _objectView = std::move(view);
    Show(_turnButton->GetNode(),
         _objectView->ObjectInfo().InstallType() != static_cast<int>(Master::INSTALL_TYPE::WALL_OBJECT));
    Show(_upAreaEditButton->GetNode(), _objectView->ObjectInfo().IsExistUpArea());
    _itemNameText->SetText(_objectView->ObjectInfo().ItemName());
}

void ObjectAdjustmentView::Hide() {
    Show(GetNode(), false);
    _objectView = nullptr;
    _isOnMoveButton = false;
}

void ObjectAdjustmentView::UpdateDisplay(bool isCanInstall, int installObjectNum) {
    if (isCanInstall != _isCanInstall) {
        _installButton->SetInteractable(isCanInstall);
        _installAndItemButton->SetInteractable(isCanInstall);
        _isCanInstall = isCanInstall;
    }
    SetInstallObjectNum(installObjectNum);
}

void ObjectAdjustmentView::SetInstallObjectNum(int installObjectNum) {
    // The text is rewritten only for a new count, so Setup has to give the maximum before the
    // first one. The stored count starts at -1, which lets a first count of 0 through.
    if (installObjectNum == _installObjectNum) return;
    _installObjectNum = installObjectNum;
    const std::string text = fmt::format("{}/{}", installObjectNum, _maxObjectNum);
    _objectNumEditModeText->SetText(text);
    _objectNumInstallModeText->SetText(text);
}

const std::string& ObjectAdjustmentView::CountText() const { return _objectNumInstallModeText->GetText(); }

void ObjectAdjustmentView::Settle() {
    // Must come before Hide, which drops the piece.
    if (_objectView) _objectView->SetObjectModeEdit();
    Hide();
}

void ObjectAdjustmentView::OnDownButtonMove(Vec2 step) {
    _isOnMoveButton = true;
    _moveVector = step;
    PlayMoveSe();
}

void ObjectAdjustmentView::OnUpButtonMove() {
    if (!_isOnMoveButton) return;
    _isOnMoveButton = false;
    // Tested before the counter is cleared: a long press has already moved the piece in OnUpdate
    // and gets no extra step.
    if (!IsLongDownButton()) MoveObject();
    _longButtonDownCnt = 0;
    _isPlaySe = false;
}

void ObjectAdjustmentView::OnUpdate() {
    if (!_isOnMoveButton) return;
    if (++_longButtonDownCnt < BUTTON_LONG_DOWN_FRAME) return;
    MoveObject();
    // Grows after the move, so the first repeated move still uses the plain step. The step stops
    // growing while the piece cannot be installed.
    if (_longButtonDownCnt < BUTTON_LONG_DOWN_FRAME + GrowingFrames && _isCanInstall) _moveVector *= Growth;
    PlayMoveSe();
}

void ObjectAdjustmentView::MoveObject() {
    if (!_objectView) return;
    const Vec3 position = _objectView->Position();
    // The zero does no harm, because SetPos works out the depth from the height.
    _objectView->SetPos({Vec2(position) + _moveVector, 0});
}

void ObjectAdjustmentView::PlayMoveSe() {
    // Every second call sounds. The flag is cleared on release, so the next press is heard at
    // once.
    if (std::exchange(_isPlaySe, !_isPlaySe)) return;
    PlaySE(MoveSe);
}

void ObjectAdjustmentView::OnButtonTurn() {
    if (_objectView) _objectView->SetReverse(!_objectView->IsReverse());
    PlaySE(TurnSe);
}

void ObjectAdjustmentView::ChangeDisplaySide(DisplaySide side) {
    // Needed for more than speed: negating x a second time for the same side would move the panel
    // back.
    if (side == _displaySide) return;
    Node& node = GetNode();
    const float x = side == DisplaySide::Right ? 1.0f : 0.0f;
    node.SetAnchors({x, node.AnchorMin().y}, {x, node.AnchorMax().y});
    const Vec3 position = node.LocalPosition();
    node.SetLocalPosition({-position.x, position.y, position.z});
    _displaySide = side;
}

}  // namespace Orvane::View::Room
