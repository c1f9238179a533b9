/*
 * Runs the room screen as a set of modes: buttons and touches arrive here, are passed on to the
 * object manager, the item window, the detail panel or the scene, and usually end in ChangeMode,
 * which decides what is visible. Touches on furniture share _touchObjectView: in normal mode it is
 * the highlighted piece, in edit mode the piece under the finger from began to ended. Choosing a
 * room, the tips and the alert take several frames and run as routines. Init has to come first,
 * since the handlers use the scene it stores.
 */
#include "features/room/room_view.h"

#include "api/account.h"
#include "base/strings.h"
#include "config/define_audio.h"
#include "config/layers.h"
#include "core/loading/loading.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/core/time.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/stage.h"
#include "features/room/room_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/master_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane::View::Room {
namespace {

// A piece begins to follow the finger, and is put down.
constexpr int DragSe = 61, PutDownSe = 27;
// How close the camera comes to a piece whose top is being furnished.
constexpr float UpAreaZoom = 2;

}  // namespace

// Builds the list afresh at each call. A member without a room keeps his button, but it cannot be
// pressed and shows its NoRoom mark. The click reads _onSelect when it happens, so the handler may
// be set after the list is built.
void RoomCharaSelectController::LoadCharaSelectData(const Domain::RoomLoad& roomLoad) {
    DestroyChildren(*_content);
    _buttons.clear();
    for (const auto& chara : Domain::Store().CharaList()->GetCharas()) {
        const int charaId = chara->CharaId();
        const auto record = Domain::Tables().MasterChara()->TryFind(charaId);
        const auto button = MemberButton(*_content, charaId, record ? record->Name : "");
        const bool hasRoom = static_cast<bool>(roomLoad.FindByCharaId(charaId));
        button->SetInteractable(hasRoom);
        button->GetNode().FindDescendant("NoRoom")->SetActive(!hasRoom);
        button->OnClick().Add({this, [this, charaId] { _onSelect(charaId); }});
        _buttons[charaId] = button;
    }
}

Ref<Button> RoomCharaSelectController::ButtonOf(int charaId) const {
    const auto found = _buttons.find(charaId);
    return found == _buttons.end() ? nullptr : found->second;
}

// The scene must already hold its room load, because the item list and the interior picker are
// filled from it here.
void RoomView::Init(Ref<Scene::RoomScene> scene) {
    _scene = std::move(scene);
    _parts.charaSelect->SetOnSelect({this, &RoomView::OnSelectChara});
    _parts.adjustmentView->SetActions({.install = {this, &RoomView::OnButtonInstall},
                                       .installAndItem = {this, &RoomView::OnButtonInstallAndItem},
                                       .cancel = {this, &RoomView::OnButtonCancel},
                                       .remove = {this, &RoomView::OnButtonDelete},
                                       .upAreaEdit = {this, &RoomView::OnButtonUpAreaEdit}});
    ChangeMode(Mode::CharaSelect);
    _parts.manager->SetObjectModeCharaSelect();
    _parts.items->SetItemList(this, _scene->GetRoomLoad());
    _parts.installInterior->Initialize(static_cast<int>(Master::INSTALL_TYPE::FLOOR),
                                       *_scene->GetRoomLoad()->RoomLoadItemDataList());
}

// Picking an item hides the window, so the carried cell keeps this true until the item is handed
// over.
bool RoomView::IsItemSelectMode() const {
    return (_mode == Mode::Item || _mode == Mode::UpAreaItem) &&
           (_parts.items->IsShowItemList() || _selectItemLayoutView);
}

// Counts calls while the finger rests and tries a pick once the count has reached SELECT_FRAME:
// with a limit of 10, ten calls only count and the eleventh picks. The count then starts again, so
// a failed try costs another full wait.
void RoomView::CheckItemSelect(Vec2 pos) {
    if (_itemSelectTimeCnt < SELECT_FRAME) {
        ++_itemSelectTimeCnt;
        return;
    }
    _itemSelectTimeCnt = 0;
    if (_selectItemLayoutView) return;
    const auto cell = _parts.items->CellAt(pos);
    // A cell whose picture has not come cannot be picked.
    if (!cell || !cell->MainSprite()) return;
    _selectItemLayoutView = cell;
    _scene->PlaySe(DragSe);
    _parts.items->Carrier().SelectItem(*cell);
    _parts.items->HideWindow();
}

// A moving finger restarts the wait, but not once an item is being carried.
void RoomView::MoveCancelItemSelect() {
    if (!_selectItemLayoutView) _itemSelectTimeCnt = 0;
}

// Ends the carrying. The cell is forgotten whether or not the item finds a place, so a second call
// does nothing. On success the new piece waits in the install mode that matches the current one
// and the item list is told; on failure the window opens again.
void RoomView::HandOverItem() {
    _itemSelectTimeCnt = 0;
    if (!std::exchange(_selectItemLayoutView, nullptr)) return;
    if (_parts.items->Carrier().HandOverItem()) {
        ChangeMode(_mode == Mode::UpAreaItem ? Mode::UpAreaInstall : Mode::Install);
        _parts.items->InstallItem(_parts.manager->GetSelectObjectItemId());
        _scene->PlaySe(PutDownSe);
    } else {
        _scene->PlaySe(DefineSE::CANCEL);
        OnDisplayItemWindow();
    }
}

// More than a test: when the room is full it also opens the alert and changes the mode, so a
// caller should stop on true.
bool RoomView::CheckEntryCapacityOver() {
    if (!_parts.manager->IsEntryCapacityOver()) return false;
    ShowAreatPopUp(FullText);
    return true;
}

// Stops before the window and the mode change when the room is full, so the alert's mode stays in
// force. The three modes for a piece's top lead to UpAreaItem, which lets later steps return to
// that top instead of the floor.
void RoomView::OpenItemWindow(int installType) {
    _scene->PlaySe(DefineSE::CONFIRM);
    if (CheckEntryCapacityOver()) return;
    _parts.items->DisplayWindow(_shownCharaId, installType);
    const bool isUpArea = _mode == Mode::UpAreaEdit || _mode == Mode::UpAreaItem || _mode == Mode::UpAreaInstall;
    ChangeMode(isUpArea ? Mode::UpAreaItem : Mode::Item);
}

void RoomView::OnDisplayItemWindowFloor() { OpenItemWindow(static_cast<int>(Master::INSTALL_TYPE::FLOOR_OBJECT)); }
void RoomView::OnDisplayItemWindowWall() { OpenItemWindow(static_cast<int>(Master::INSTALL_TYPE::WALL_OBJECT)); }

// The mode tells whether the window opened: after a full room's alert it is Areat, and the answer
// is false.
bool RoomView::OnDisplayItemWindow() {
    OpenItemWindow(static_cast<int>(Master::INSTALL_TYPE::NONE));
    return _mode == Mode::Item || _mode == Mode::UpAreaItem;
}

void RoomView::OnHideItemWindow() {
    _scene->PlaySe(DefineSE::CANCEL);
    _parts.items->HideWindow();
    ChangeMode(_mode == Mode::UpAreaItem ? Mode::UpAreaEdit : Mode::Edit);
}

// All mode changes pass through here, so the visible panels always follow _mode. Areat counts as
// editing and keeps the edit view behind the alert, while Cg shows none of the three main views.
void RoomView::ChangeMode(Mode mode) {
    _mode = mode;
    _modeChangeFrame = Time::Frame();
    const bool isEditing = mode != Mode::CharaSelect && mode != Mode::Normal && mode != Mode::Cg;
    _parts.charaSelectView->SetActive(mode == Mode::CharaSelect);
    _parts.normalView->SetActive(mode == Mode::Normal);
    _parts.editView->SetActive(isEditing);
    // The bar makes way while a piece is being placed or chosen; on a piece's top it offers what may stand there.
    const bool isBarHidden = mode == Mode::Item || mode == Mode::Install || mode == Mode::Interior ||
                             mode == Mode::UpAreaItem || mode == Mode::UpAreaInstall;
    const auto show = [](const Ref<Node>& node, bool isShown) {
        if (node->IsActiveSelf() != isShown) node->SetActive(isShown);
    };
    show(_parts.editBar, !isBarHidden);
    show(_parts.editGroup, mode != Mode::UpAreaEdit);
    show(_parts.upAreaGroup, mode == Mode::UpAreaEdit);
}

void RoomView::OnButtonUpAreaEdit() {
    const auto piece = _parts.manager->GetSelectObjectView();
    if (!piece) return;
    _scene->PlaySe(DefineSE::CONFIRM);
    Node& camera = _scene->RoomCamera().GetNode();
    const Vec3 at = piece->GetNode().WorldPosition();
    // The camera takes x and y from the piece but keeps its own z, since the piece's z is its
    // drawing depth.
    camera.SetWorldPosition({at.x, at.y, camera.WorldPosition().z});
    _scene->RoomCamera().SetSize(UpAreaZoom);
    ChangeMode(Mode::UpAreaEdit);
    _parts.manager->OnButtonUpAreaInstall();
}

void RoomView::OnButtonEndUpAreaEdit() {
    _scene->PlaySe(DefineSE::CANCEL);
    _parts.manager->OnButtonEndUpAreaEdit();
    _scene->RoomCamera().SetSize(Camera::DefaultSize);
    ChangeMode(Mode::Edit);
}

// A mode change also blocks touches in its own frame and the next: after a change in frame 100,
// touches count again from 102. This keeps the tap that caused the change from acting in the new
// mode too.
bool RoomView::IsDisbleTouch() const { return _isDisbleTouch || Time::Frame() <= _modeChangeFrame + 1; }

// Needs both the master record and an entry in the loaded item list; without either there is no
// result.
std::optional<RoomItemData> RoomView::ItemDataOf(int itemId) const {
    const auto roomLoad = _scene->GetRoomLoad();
    const auto record = Domain::Tables().MasterRoomItem()->TryFind(itemId);
    if (!roomLoad || !record) return std::nullopt;
    for (const auto& item : roomLoad->RoomLoadItemDataList()->DataArray())
        if (item->RoomItemId() == itemId)
            return RoomItemData{itemId,
                                record->Name,
                                record->Description,
                                item->RoomItemNum(),
                                item->RoomItemUseNum(),
                                item->RoomItemHaveNum()};
    return std::nullopt;
}

// Returns true when the room has used the touch. The flag is consumed first, even if a widget then
// takes the touch, so one touch cannot count twice. Touching the highlighted piece again changes
// nothing.
bool RoomView::NormalModeTouchEnded(Vec2 touchPos, Vec2 /*touchUiPos*/) {
    const auto touch = Halvery::TouchManager::Instance();
    if (!std::exchange(_isNormalObjectTouch, false) || !touch || Stage::IsWidgetAt(touch->GetTouchPosition()))
        return false;
    const auto touched = TouchedObject(touchPos);
    if (touched && touched == _touchObjectView) return true;
    // Must run before _touchObjectView is replaced, or the old piece would stay highlighted with
    // nothing left pointing to it.
    if (_touchObjectView) _touchObjectView->SetObjectModeNormal();
    if (touched) {
        _touchObjectView = touched;
        touched->SetObjectModeNormalSelect();
        // An item that the list has no cell for has no panel to show.
        if (const auto data = _parts.items->GetItemData(touched->ObjectInfo().ItemId())) {
            _parts.details->Display(*data, this);
        } else {
            _parts.details->Hide();
        }
        _scene->PlaySe(DefineSE::CONFIRM);
    } else {
        if (_touchObjectView) _scene->PlaySe(DefineSE::CANCEL);
        _touchObjectView = nullptr;
        _parts.details->Hide();
    }
    return true;
}

void RoomView::OnObjectDetailsCgDisplay() {
    _scene->PlaySe(DefineSE::CONFIRM);
    _parts.details->DisplayCg();
    ChangeMode(Mode::Cg);
}

void RoomView::OnObjectDetailsCgCloase() {
    _scene->PlaySe(DefineSE::CANCEL);
    _parts.details->HideCg();
    ChangeMode(Mode::Normal);
}

Routine RoomView::DisplayTipsCoroutine() {
    // Set before the first wait, because the room keeps running while the routine is suspended;
    // OnTipsClosed clears it. Closing only hides the view, so later calls show the same one again
    // and skip the save request.
    _isDisbleTouch = true;
    if (_tipsView) {
        _tipsView->Show();
        co_return;
    }
    constexpr int TipsSeen = Domain::UserSave::ROOM_TIPS;
    if (!Domain::Store().UserSaveList()->isSave(TipsSeen)) {
        co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = TipsSeen}, [](const auto& reply) {
            Domain::Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
        });
    }
    _tipsView = TutorialTipsView::Show(TutorialTipsView::Listing(
        "ルームの遊び方", {{"touch_app", "家具を見る", "家具をタップすると、名前や数がわかります。"},
                           {"chair", "模様替え", "「模様替え」で家具を動かしたり、しまったりできます。"},
                           {"pan_tool", "家具を動かす", "家具を長押しするか、そのまま動かすと持ち上げられます。"},
                           {"save", "保存", "部員が入れる広さを残して「保存」しましょう。"}}));
    co_await NextFrame();
    _tipsView->Initialize(*_parts.areatParent, {this, &RoomView::OnTipsClosed}, false);
}

void RoomView::OnTipsClosed() {
    _scene->PlaySe(DefineSE::CONFIRM);
    _isDisbleTouch = false;
    _tipsView->Hide();
}

// Further choices are ignored while a room is still being opened. The interior picker is set up
// before the routine starts.
void RoomView::OnSelectChara(int charaId) {
    if (_isSelecting || !_scene) return;
    _scene->PlaySe(DefineSE::CONFIRM);
    if (const auto room = _scene->GetRoomLoad()->FindByCharaId(charaId)) _parts.installInterior->Setup(*room);
    StartRoutine(SelectRoomRoutine(charaId));
}

// Opens a member's room in a fixed order: furniture first, then the figure, who needs the room in
// place, and only then normal mode and the zoom. A member without a room ends it before any state
// is touched.
Routine RoomView::SelectRoomRoutine(int charaId) {
    const auto room = _scene->GetRoomLoad()->FindByCharaId(charaId);
    if (!room) co_return;
    _isSelecting = true;
    // The room shown last is kept as it is for its member; another is built afresh.
    const bool isRebuilt = room->RoomId() != _selectRoomId && room->CharaId() != _selectCharaId;
    if (isRebuilt) {
        Core::Loading::Instance()->Show(0);
        // Both ids are 0 until a first room has been shown, and then there is no furniture to
        // clear away.
        if (_selectRoomId != 0 || _selectCharaId != 0) _parts.manager->DeleteEntryObjectAll(false, nullptr);
        co_await _parts.manager->SelectRoom(room);
    }
    _selectRoomId = room->RoomId();
    _selectCharaId = room->CharaId();
    _shownCharaId = charaId;
    const auto record = Domain::Tables().MasterChara()->TryFind(charaId);
    _parts.roomName->SetText(room->RoomName().empty() && record ? record->Name + "の部屋" : room->RoomName());
    // Cleared before the call, so that a callback arriving at once is not lost and the wait below
    // can end.
    _isFigureEntered = false;
    _scene->EntryOwnerSdChara(charaId, {this, [this] { _isFigureEntered = true; }});
    co_await Until([this] { return _isFigureEntered; });
    _parts.manager->SetText();
    _parts.manager->SetObjectModeNormal();
    ChangeMode(Mode::Normal);
    if (!Domain::Store().UserSaveList()->isSave(Domain::UserSave::ROOM_TIPS)) StartRoutine(DisplayTipsCoroutine());
    _scene->StartZoomIn();
    if (isRebuilt) Core::Loading::Instance()->Hide(0.5f);
    _isSelecting = false;
}

// Leaves _selectRoomId and _selectCharaId as they are; by them SelectRoomRoutine sees that the
// same member's room still stands and need not be rebuilt.
void RoomView::OnClickCharaSelect() {
    if (_isSelecting) return;
    _scene->PlaySe(DefineSE::CANCEL);
    _shownCharaId = 0;
    _touchObjectView = nullptr;
    _parts.details->Hide();
    _scene->SdController()->SetHideForce(true);
    ChangeMode(Mode::CharaSelect);
    _parts.manager->SetObjectModeCharaSelect();
}

// The highlight and the panel belong to normal mode and are cleared before the furniture switches
// to editing. The members are hidden until ChangeModeFromEditToNormal brings them back.
void RoomView::OnEditModeButton() {
    _scene->PlaySe(DefineSE::CONFIRM);
    _scene->SetActiveGlobalMenu(false);
    if (_touchObjectView) _touchObjectView->SetObjectModeNormal();
    _touchObjectView = nullptr;
    _parts.details->Hide();
    _scene->SdController()->SetHideForce(true);
    _parts.manager->SetObjectModeEdit();
    ChangeMode(Mode::Edit);
}

// Callers refresh the space data first, as the members return to free points and would otherwise
// be placed by the old arrangement.
void RoomView::ChangeModeFromEditToNormal() {
    _scene->PlaySe(DefineSE::CANCEL);
    _scene->SetActiveGlobalMenu(true);
    // Each member is shown again at a fresh free point.
    _scene->SdController()->SetHideForce(false);
    _parts.manager->SetObjectModeNormal();
    ChangeMode(Mode::Normal);
}

// The space data is renewed before the check, so the test sees the furniture as it stands now.
// Without room for a member nothing is saved and the alert leads back to editing. Saving runs as
// its own routine, and normal mode does not wait for it to finish.
void RoomView::OnEditSaveButton() {
    _scene->PlaySe(DefineSE::CONFIRM);
    RoomObjectManager& manager = *_parts.manager;
    manager.EndUpAreaEdit();
    manager.UpdateSpaceData();
    if (!manager.IsActivePointArea()) return ShowAreatPopUp(NoSpaceText);
    manager.StartRoutine(manager.SaveObjects());
    ChangeModeFromEditToNormal();
    _parts.installInterior->UpdateBase();
}

// Undoes the editing in steps: pieces not saved go, saved ones that were removed return, and the
// interior is reverted. The callbacks pass the item ids to the item list to keep it in step. The
// space data follows once the furniture is back, just before the members reappear.
void RoomView::OnEditCancelButton() {
    _scene->PlaySe(DefineSE::CANCEL);
    RoomObjectManager& manager = *_parts.manager;
    manager.EndUpAreaEdit();
    manager.StopArrangementCheck(true);
    manager.HideAdjustmentView();
    const Ref<RoomItemView> items = _parts.items;
    manager.DiscardObjectsNotSaved([items](int itemId) { items->DeleteItem(itemId); });
    manager.RestorationDeleteObjectsSaved([items](int itemId) { items->InstallItem(itemId); });
    manager.RevertInterior();
    manager.UpdateSpaceData();
    ChangeModeFromEditToNormal();
    _parts.installInterior->ClearBackupRevert();
}

// Passes a callback so the item list hears of removed pieces; the clearing in SelectRoomRoutine
// passes none.
void RoomView::OnDeleteAllButton() {
    _scene->PlaySe(DefineSE::CANCEL);
    const Ref<RoomItemView> items = _parts.items;
    _parts.manager->DeleteEntryObjectAll(true, [items](int itemId) { items->DeleteItem(itemId); });
}

void RoomView::OnInstallInteriorItemOpen() {
    _scene->PlaySe(DefineSE::CONFIRM);
    _parts.installInterior->Open(_selectCharaId);
    ChangeMode(Mode::Interior);
}

// The preview is set back to the room's interior before the picker closes, so a choice that was
// not confirmed does not linger.
void RoomView::OnInstallInteriorItemCancel() {
    _scene->PlaySe(DefineSE::CANCEL);
    _parts.manager->SetInteriorFromRoomToPreview();
    _parts.installInterior->CloseCancel();
    ChangeMode(Mode::Edit);
}

void RoomView::OnInstallInteriorItemEnd() {
    // Not before the preview shows the item last chosen: the room takes the preview's ids.
    if (_parts.installInterior->IsTextureLoading()) return;
    _scene->PlaySe(DefineSE::CONFIRM);
    _parts.manager->SetInteriorFromPreviewToRoom();
    _parts.installInterior->CloseDecision();
    ChangeMode(Mode::Edit);
}

void RoomView::OnButtonInstall() {
    _scene->PlaySe(DefineSE::CONFIRM);
    // The close zoom was set for furnishing a piece's top, so it is put back only then; otherwise
    // the camera keeps its zoom.
    if (_parts.manager->IsUpAreaEdit()) _scene->RoomCamera().SetSize(Camera::DefaultSize);
    ChangeMode(Mode::Edit);
    _parts.manager->OnButtonInstall();
}

// In a full room the piece in hand is still put down, but the alert takes the place of the item
// window.
void RoomView::OnButtonInstallAndItem() {
    _scene->PlaySe(DefineSE::CONFIRM);
    if (_parts.manager->IsEntryCapacityOver()) {
        _parts.manager->OnButtonInstall();
        ShowAreatPopUp(FullText);
        return;
    }
    _parts.manager->OnButtonInstallAndItem();
    OnDisplayItemWindow();
}

// Also called by EditModeTouchEnded when a dragged piece is let go where it cannot stand.
void RoomView::OnButtonCancel() {
    _scene->PlaySe(DefineSE::CANCEL);
    if (_parts.manager->IsUpAreaEdit()) _scene->RoomCamera().SetSize(Camera::DefaultSize);
    ChangeMode(Mode::Edit);
    _parts.manager->OnButtonCancel();
}

void RoomView::OnButtonDelete() {
    _scene->PlaySe(DefineSE::CANCEL);
    // The id is read while the piece is still selected, before the manager removes it.
    _parts.items->DeleteItem(_parts.manager->GetSelectObjectItemId());
    ChangeMode(Mode::Edit);
    _parts.manager->OnButtonDelete();
}

// Areat holds until the alert is answered. Whatever mode came before, AlertRoutine then ends any
// work on a piece's top and returns to plain editing.
void RoomView::ShowAreatPopUp(std::string text) {
    ChangeMode(Mode::Areat);
    StartRoutine(AlertRoutine(std::move(text)));
}

Routine RoomView::AlertRoutine(std::string text) {
    co_await _parts.alert->Tell(std::move(text));
    _scene->PlaySe(DefineSE::CANCEL);
    _parts.manager->EndUpAreaEdit();
    ChangeMode(Mode::Edit);
}

// The collider may sit deeper in the tree than its piece, so the piece is looked for among the
// parents. Null means no furniture was touched.
Ref<Room::Object::RoomObjectView> RoomView::TouchedObject(Vec2 touchPos) const {
    const auto touched = Physics2D::OverlapPoint(touchPos, Layer::Mask(Layer::CollectionRoomTouch));
    return touched ? touched->GetNode().FindInParents<Room::Object::RoomObjectView>() : nullptr;
}

// The old state is cleared before the widget test, so a touch that begins on a button has no piece
// and its later moves do nothing here.
void RoomView::EditModeTouchBegan(Vec2 touchPos, Vec2 /*touchUiPos*/) {
    _editTouchPos = touchPos;
    _touchObjectView = nullptr;
    _isEditDrag = false;
    _stationaryFrame = 0;
    const auto touch = Halvery::TouchManager::Instance();
    if (touch && Stage::IsWidgetAt(touch->GetTouchPosition())) return;
    _touchObjectView = TouchedObject(touchPos);
}

// A long press lifts the piece: with MOVE_TO_FRAME at 10, the eleventh still frame starts the
// drag.
void RoomView::EditModeTouchStationary(Vec2 touchPos) {
    if (!_touchObjectView) return;
    if (++_stationaryFrame > MOVE_TO_FRAME) EditModeDragStart(touchPos);
}

void RoomView::EditModeTouchMoved(Vec2 touchPos) {
    if (_touchObjectView) EditModeDragStart(touchPos);
}

// The first call selects the piece and cancels the placing of another one still selected; later
// calls only pass on the finger's position.
void RoomView::EditModeDragStart(Vec2 touchPos) {
    RoomObjectManager& manager = *_parts.manager;
    if (!_isEditDrag) {
        // Pieces are told apart by themselves: serial ids repeat after a piece has been put away.
        const auto selected = manager.GetSelectObjectView();
        if (selected && selected != _touchObjectView) manager.OnCancelInstall();
        manager.SelectObject(*_touchObjectView, false);
        _isEditDrag = true;
        _scene->PlaySe(DragSe);
    }
    _touchObjectView->SetTouchPos({touchPos, 0});
}

// A dragged piece is offered for placing if it lies on a valid area and is cancelled otherwise.
// Without a drag the touch was a tap, which selects the piece where it stands. Both paths forget
// the piece at the end, so the next touch starts fresh.
void RoomView::EditModeTouchEnded(Vec2 /*touchPos*/) {
    if (!_touchObjectView) return;
    RoomObjectManager& manager = *_parts.manager;
    if (_isEditDrag) {
        if (manager.IsOnArea()) {
            manager.DisplayAdjustmentView();
            ChangeMode(Mode::Install);
        } else {
            OnButtonCancel();
        }
        _scene->PlaySe(PutDownSe);
    } else {
        const auto selected = manager.GetSelectObjectView();
        if (selected && selected != _touchObjectView) manager.OnCancelInstall();
        manager.SelectObject(*_touchObjectView, true);
        ChangeMode(Mode::Install);
        _scene->PlaySe(DefineSE::CONFIRM);
    }
    _touchObjectView = nullptr;
    _isEditDrag = false;
}

}  // namespace Orvane::View::Room
