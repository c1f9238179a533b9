#include "features/room/room_view.h"

#include "config/define_audio.h"
#include "core/loading/loading.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "engine/core/time.h"
#include "engine/widgets/stage.h"
#include "features/room/room_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/master_tables.h"

namespace Orvane::View::Room {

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

void RoomView::Init(Ref<Scene::RoomScene> scene) {
    _scene = std::move(scene);
    _parts.charaSelect->SetOnSelect({this, &RoomView::OnSelectChara});
    ChangeMode(Mode::CharaSelect);
}

void RoomView::ChangeMode(Mode mode) {
    _mode = mode;
    _modeChangeFrame = Time::Frame();
    _isTouchObject = false;
    _parts.charaSelectView->SetActive(mode == Mode::CharaSelect);
    _parts.normalView->SetActive(mode == Mode::Normal);
    if (mode == Mode::CharaSelect) _parts.manager->SetObjectModeCharaSelect();
    if (mode == Mode::Normal) _parts.manager->SetObjectModeNormal();
}

bool RoomView::IsDisbleTouch() const { return Time::Frame() <= _modeChangeFrame + 1; }

bool RoomView::NormalModeTouchEnded(Vec2 /*touchPos*/, Vec2 /*touchUiPos*/) {
    const auto touch = Halvery::TouchManager::Instance();
    return touch && !Stage::IsWidgetAt(touch->GetTouchPosition());
}

void RoomView::OnSelectChara(int charaId) {
    if (_isSelecting || !_scene) return;
    _scene->PlaySe(DefineSE::CONFIRM);
    StartRoutine(SelectRoomRoutine(charaId));
}

Routine RoomView::SelectRoomRoutine(int charaId) {
    const auto room = _scene->GetRoomLoad()->FindByCharaId(charaId);
    if (!room) co_return;
    _isSelecting = true;
    Core::Loading::Instance()->Show(0);
    _parts.manager->DeleteEntryObjectAll(false, nullptr);
    co_await _parts.manager->SelectRoom(room);
    _shownCharaId = charaId;
    const auto record = Domain::Tables().MasterChara()->TryFind(charaId);
    _parts.roomName->SetText(room->RoomName().empty() && record ? record->Name + "の部屋" : room->RoomName());
    _isFigureEntered = false;
    _scene->EntryOwnerSdChara(charaId, {this, [this] { _isFigureEntered = true; }});
    co_await Until([this] { return _isFigureEntered; });
    ChangeMode(Mode::Normal);
    _scene->StartZoomIn();
    Core::Loading::Instance()->Hide(0.5f);
    _isSelecting = false;
}

void RoomView::OnClickCharaSelect() {
    if (_isSelecting) return;
    _scene->PlaySe(DefineSE::CANCEL);
    _shownCharaId = 0;
    _scene->OwnerFigure()->GetNode().SetActive(false);
    ChangeMode(Mode::CharaSelect);
}

}  // namespace Orvane::View::Room
