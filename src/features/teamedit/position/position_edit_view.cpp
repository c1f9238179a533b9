/*
 * Edits one team's places by dragging. Initialize copies the team's response into _localTeam; the
 * drop handlers write to that copy, and ShowPlaces redraws the places and the list from it. The id
 * of the dragged member and the field he came from are kept here between the calls, so a drop has
 * to be handled before EndDraggingObject clears the id. The scene gets the result in NextState,
 * which runs when OnDecide has found no empty main place and its pop-up is closed.
 */
#include "features/teamedit/position/position_edit_view.h"

#include "assets/loaders/game_asset_manager.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "features/teamedit/model/local_team_edit.h"
#include "features/teamedit/position/chara_status_view.h"
#include "features/teamedit/position/drop_field_position.h"
#include "features/teamedit/tactics_board.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "util/math_utility.h"

namespace Orvane::View::TeamEdit {
namespace {

using Domain::Store;
using Domain::TeamEdit::LocalTeamEdit;
using enum PositionEditSortType;

// One step of the sort button's cycle. Following `next` from Name gives Shoot, Dribble, Pass,
// Defense and then Name again, an order that differs from the enum's.
struct SortKey {
    const char* label;
    // None for the name.
    int (Domain::Chara::*status)() const;
    PositionEditSortType next;
};

// By PositionEditSortType.
constexpr SortKey SortKeys[] = {{"名前", nullptr, Shoot},
                                {"シュート", &Domain::Chara::Shoot, Dribble},
                                {"ディフェンス", &Domain::Chara::Defense, Name},
                                {"ドリブル", &Domain::Chara::Dribble, Pass},
                                {"パス", &Domain::Chara::Pass, Defense}};

// The enum's value is the index, so a new sort type needs its key at the matching position:
// Dribble is 3 and finds the fourth entry.
const SortKey& KeyOf(PositionEditSortType type) { return SortKeys[static_cast<size_t>(type)]; }

// Ties go by id, upwards in either order.
void SetSort(Domain::SharedList<Domain::Chara>& charas, const SortKey& key, bool isDescending) {
    std::ranges::sort(charas, [&](const auto& a, const auto& b) {
        const auto order = key.status ? (*a.*key.status)() <=> (*b.*key.status)() : a->NameRuby() <=> b->NameRuby();
        // With 70 for a and 50 for b, order > 0 is true, so a goes first when descending and b
        // when ascending. Equal values must be split off before: ascending, the last comparison
        // would put each of two equals before the other, which std::ranges::sort does not allow.
        return order == 0 ? a->CharaId() < b->CharaId() : (order > 0) == isDescending;
    });
}

}  // namespace

void PositionEditView::Initialize(const Domain::Team& team, Ref<PopUpWindow> popup,
                                  Ref<CharaDetailPopUpView> charaDetail) {
    _popUpWindow = std::move(popup);
    _popUpCharaDetail = std::move(charaDetail);
    // A copy, so edits stay in this view until NextState hands them over. Those abandoned with the
    // back button are overwritten by the next Initialize.
    _localTeam = team.Response();
    LocalTeamEdit::SetZeroToMob(_localTeam);
    SetActive(true);
    EndDraggingObject();
    _board->Arrange(*team.Formation());
    InitializePopUp();
    InitializeCharaList();
    // Follows the building of the list because it refreshes the entries too. Icons that arrive
    // later call it again.
    ShowPlaces();
    StartRoutine(WaitInitialize());
}

Routine PositionEditView::WaitInitialize() {
    // Once a load has run to its end, later visits skip it and report ready at once.
    if (!_isCharaAssetLoaded) co_await LoadCharaAsset();
    _teamEditScene->SetReady();
}

Routine PositionEditView::LoadCharaAsset() {
    std::vector<RoutineHandle> loads;
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        const auto show = [this, charaId = chara->CharaId()](Shared<Sprite> icon) {
            _charaSpriteDictionary[charaId] = std::move(icon);
            ShowPlaces();
        };
        loads.push_back(Core::GameAssetManager::Instance()->LoadCharaIconImage(chara->CharaId(), {this, show}));
    }
    // The loads were all started before this wait, so they can overlap. It ends when none is
    // running, whether or not each delivered a picture.
    co_await While([&] { return std::ranges::any_of(loads, &RoutineHandle::IsRunning); });
    _isCharaAssetLoaded = true;
}

Shared<Sprite> PositionEditView::GetCharaIconSprite(int charaId) const {
    // Null until the member's icon has arrived.
    return _charaSpriteDictionary.contains(charaId) ? _charaSpriteDictionary.at(charaId) : nullptr;
}

void PositionEditView::InitializePopUp() {
    _popUpWindow->SetButtonOne(true);
    _popUpWindow->SetCloseButtonText("閉じる");
    _popUpCharaDetail->Initialize();
    _popUpCharaDetail->SetCharaDetailButtonText("このままにする");
    _popUpCharaDetail->SetContrastCharaDetailButtonText("変更する");
}

void PositionEditView::InitializeCharaList() {
    const Ref<PositionEditView> view(this);
    // Entries of earlier visits are reused and the shortfall is created: with 30 entries and 32
    // members, two are added.
    while (_charaViews.size() < Store().CharaList()->GetCharas().size())
        _charaViews.push_back(_charaList->Content().Create<CharaStatusView>("Entry", view));
    _sortType = Name;
    _sortOrder = false;
    SortCharaView();
}

// The entries stay where they are, and change their contents.
void PositionEditView::SortCharaView() {
    _sortTypeText->SetText(KeyOf(_sortType).label);
    _sortOrderText->SetText(_sortOrder ? "降順▽" : "昇順△");
    auto charas = Store().CharaList()->GetCharas();
    SetSort(charas, KeyOf(_sortType), _sortOrder);
    for (size_t index = 0; index < charas.size(); ++index) _charaViews.at(index)->Initialize(*charas[index]);
    // Stopped first, so that a scroll still in motion does not carry the list away from the top.
    _charaList->StopMovement();
    _charaList->ScrollToTop();
}

void PositionEditView::OnSortConditions() {
    _sortType = KeyOf(_sortType).next;
    SortCharaView();
    PlaySE(DefineSE::INPUT);
}

void PositionEditView::OnSortOrder() {
    _sortOrder = !_sortOrder;
    SortCharaView();
    PlaySE(DefineSE::INPUT);
}

void PositionEditView::ShowPlaces() {
    // Field ids count from 1 in the order of the array, which leaves 0 free for NoField.
    for (int fieldId = 1; const auto& place : _dropFieldArray)
        place->SetIconData(LocalTeamEdit::GetCharaId(_localTeam, fieldId++));
    for (const auto& entry : _charaViews) entry->Refresh();
}

bool PositionEditView::IsFieldMember(int charaId) const {
    return LocalTeamEdit::GetLocalTeamMemberCount(_localTeam, charaId) > 0;
}

void PositionEditView::InitDraggingObject(int charaId, int fieldId, const Node& source, Vec2 touch) {
    _draggingId = charaId;
    _draggingFieldId = fieldId;
    _draggingIconImage->SetSprite(GetCharaIconSprite(charaId));
    // Must be set before UpdateDraggingObject, which reads it as the arrow's fixed end.
    _draggingArrowRect->SetWorldPosition(source.WorldPosition());
    _draggingObject->SetActive(true);
    UpdateDraggingObject(touch);
    PlaySE(DefineSE::ICON_MOVE);
}

void PositionEditView::UpdateDraggingObject(Vec2 touch) {
    constexpr float ArrowGap = 10, ShortestArrow = 44;
    const Vec2 point = ScreenToLocal(*_draggingObject, touch), base(_draggingArrowRect->LocalPosition());
    _draggingIconImage->GetNode().Parent()->SetAnchoredPosition(point);
    _draggingArrowRect->SetRotation(Halvery::MathUtility::getFromToAngle(point, base) - 90);
    // At a distance of 100 the arrow is 90 long. At 50 it would be 40, which is not above 44, so
    // it is hidden.
    const float length = glm::distance(point, base) - ArrowGap;
    _draggingArrowRect->SetActive(length > ShortestArrow);
    _draggingArrowRect->SetSize({length, _draggingArrowRect->Size().y});
}

void PositionEditView::EndDraggingObject() {
    _draggingId = 0;
    _draggingObject->SetActive(false);
}

void PositionEditView::OnCharaFieldChange(int fieldCharaId, int fieldId) {
    // First half of a swap: the holder of the target goes to where the drag began. If member 3 is
    // dragged from place 2 onto member 7 at place 5, 7 goes to place 2 and then 3 to place 5. The
    // display is redrawn once, after both writes.
    LocalTeamEdit::SaveLocalTeam(_localTeam, fieldCharaId, _draggingFieldId);
    CallDroppedProcess(_draggingId, fieldId);
}

void PositionEditView::OnCharaDrop(int fieldCharaId, int fieldId) {
    // The callbacks below keep this value, since _draggingId may have changed by the time a button
    // is pressed.
    const int charaId = _draggingId;
    // With a holder who is not owned there is nothing to compare.
    if (!Store().CharaList()->IsChara(fieldCharaId)) return CallDroppedProcess(charaId, fieldId);
    const auto keep = [this] {
        _popUpCharaDetail->UpdatePopUp(false);
        PlaySE(DefineSE::CANCEL);
    };
    const auto replace = [this, charaId, fieldId] {
        CallDroppedProcess(charaId, fieldId);
        _popUpCharaDetail->UpdatePopUp(false);
        PlaySE(DefineSE::CONFIRM);
    };
    _popUpCharaDetail->SetCharaDetailWindow(fieldCharaId, GetCharaIconSprite(fieldCharaId), {this, keep});
    _popUpCharaDetail->SetContrastCharaDetailWindow(charaId, GetCharaIconSprite(charaId), {this, replace});
    _popUpCharaDetail->UpdatePopUp(true);
}

void PositionEditView::CallDroppedProcess(int charaId, int fieldId) {
    LocalTeamEdit::SaveLocalTeam(_localTeam, charaId, fieldId);
    ShowPlaces();
}

void PositionEditView::ResetFieldChara(int fieldId) {
    // Does nothing, not even the sound, while some place already holds 0.
    if (LocalTeamEdit::GetLocalTeamMemberCount(_localTeam, 0) > 0) return;
    CallDroppedProcess(0, fieldId);
    PlaySE(DefineSE::ICON_REMOVE);
}

void PositionEditView::OnDecide() {
    PlaySE(DefineSE::CONFIRM);
    const bool isComplete = LocalTeamEdit::GetLocalTeamMainMemberCount(_localTeam, 0) == 0;
    _popUpWindow->SetWindowText(isComplete
                                    ? "ポジションを変更しました"
                                    : "<color=yellow>フィールドに選手が配置されていないと\n設定できません。</color> ");
    // Captures the result of the check, so closing the pop-up leads on after the success message,
    // and otherwise leaves the player in this mode with the edits intact.
    _popUpWindow->SetCloseOnClickCallback({this, [this, isComplete] {
                                               if (isComplete) NextState();
                                               _popUpWindow->UpdatePopUp(false);
                                           }});
    _popUpWindow->UpdatePopUp(true);
}

void PositionEditView::NextState() {
    LocalTeamEdit::SetLocalTeamLeader(_localTeam);
    // Has to come before the transition, which starts the leader mode with the scene's current
    // team.
    _teamEditScene->SetNowTeam(LocalTeamEdit::SetMobCharacter(_localTeam));
    _teamEditScene->SetPrevType(Scene::TeamEditStateType::PositionEdit);
    _teamEditScene->TransitionTeamEditType(Scene::TeamEditStateType::LeaderEdit);
}

}  // namespace Orvane::View::TeamEdit
