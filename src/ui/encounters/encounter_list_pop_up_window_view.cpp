/*
 * Lists the encounters as rows that are kept by ManId and reused each time the list opens. Open
 * hides the old rows, then fills and orders those still in the store. While the list is shown, a
 * one-second tick refreshes the visible rows and the open confirmation dialog. A row hands a
 * rejection to its parent, which asks first and then sends it to the server, but starts a match by
 * itself through a scene change.
 */
#include "ui/encounters/encounter_list_pop_up_window_view.h"

#include "api/soccer_game.h"
#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "engine/widgets/text.h"
#include "foundation/preference_store.h"
#include "master/tables/practice_tables.h"

namespace Orvane::View {
namespace {

using Domain::Encounter;
using Domain::Store;

// Empty for an encounter without a limit.
std::string LeftTimeText(const Encounter& encounter) {
    namespace TimeUtil = Halvery::TimeUtil;
    if (encounter.GetLimitTime() == Encounter::NoLimit) return "";
    // The limit and the current time are in seconds, and the span wants milliseconds: 90 seconds
    // left become 90000.
    const auto left =
        Halvery::TimeSpan::FromMilliseconds((encounter.GetLimitTime() - TimeUtil::GetNowUnixTime()) * 1000);
    return fmt::format("あと{0}", TimeUtil::GetLeftTimeString(left, false, true));
}

}  // namespace

void EncounterObjectView::Init(EncounterListPopUpWindowView& parent) {
    _parent = parent;
    _rejectButton->OnClick().Set({this, &EncounterObjectView::OnClickRejectButton});
    _gameButton->OnClick().Set({this, &EncounterObjectView::OnClickGameButton});
}

void EncounterObjectView::SetEncounter(Shared<Encounter> encounter) {
    // Open hides every row beforehand, so a reused row has to be switched on again.
    SetActive(true);
    _encounter = std::move(encounter);
    const auto team = Domain::Tables().MasterSoccerGameEnemyTeam()->TryFind(_encounter->EncounterEnemyId());
    _enemyTeamNameText->SetText("VS " + (team ? team->EnemyTeamName : "？？？？"));
    // A rival whom the tables do not know yet has no face to show.
    _unknownLeaderIcon->SetActive(!team);
    if (team) {
        ShowAsEvent(team->ConditionEventId != 0);
        if (const auto leader = Domain::Tables().MasterSoccerGameEnemyChara()->TryFind(team->EnemyLeaderCharaId))
            Core::Pictures::ShowCharaIcon(_leaderIcon, leader->CharaId);
    }
    UpdateData();
}

void EncounterObjectView::UpdateData() {
    // A row has no encounter until SetEncounter has run.
    if (!_encounter) return;
    const bool isPlayable = _encounter->IsSoccerGame(true);
    _rejectButton->SetActive(isPlayable);
    _gameButton->SetActive(isPlayable);
    // Exactly one of the two states shows: the pair of buttons, or the mark that the time is over.
    _timeLimitOverObject->SetActive(!isPlayable);
    _timeLimitText->SetText(isPlayable ? LeftTimeText(*_encounter) : "");
    // The text is empty both when the time is over and when there is no limit; the label is hidden
    // in either case.
    _timeLimitText->SetActive(!_timeLimitText->GetText().empty());
}

void EncounterObjectView::OnClickRejectButton() {
    // Taps are ignored while the list is closing, so no dialog opens over a window that is going
    // away.
    if (_encounter && !_parent->IsClosing()) _parent->RejectConfirm(_encounter);
}

void EncounterObjectView::OnClickGameButton() {
    if (!_encounter || _parent->IsClosing()) return;
    PlaySE(DefineSE::CONFIRM);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // The next scene gets its encounter through this argument, so it is added before LoadScene.
    scenes->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, _encounter->ManId());
    // The match's screens lead back to the practice only when they were entered from there.
    if (scenes->GetSceneName() == SceneName::Practice) {
        PreferenceStore::SetInt(PreferenceKey::PRACTICE_SOCCER_GAME, 1);
    } else {
        // A value left from an earlier visit would otherwise send the player to the wrong place.
        PreferenceStore::DeleteKey(PreferenceKey::PRACTICE_SOCCER_GAME);
    }
    scenes->LoadScene(SceneName::SoccerGameConfirm);
}

void EncounterListPopUpWindowView::Init(Callback<> closeCallBack) {
    Initialize();
    SetButtonOne(true);
    SetCloseOnClickCallback({this, [this, closeCallBack = std::move(closeCallBack)] {
                                 closeCallBack();
                                 UpdatePopUp(false);
                             }});
    ScrollToTop();
}

void EncounterListPopUpWindowView::Open() {
    ScrollToTop();
    // An encounter may have left the list since its row was made.
    for (const auto& [manId, row] : _encounterViewDictionary) row->SetActive(false);
    auto encounters = Store().EncounterList()->GetEncounters(false);
    // Sorted oldest first, because each row is then moved to the top: times 10, 20, 30 end up as
    // 30, 20, 10. With equal times, the one later in the store's list ends up higher.
    std::ranges::stable_sort(encounters, {}, [](const auto& encounter) { return encounter->EncounterTime(); });
    for (const auto& encounter : encounters) {
        if (encounter->EncounterEnemyId() == Encounter::NoEnemy) continue;
        EncounterObjectView& row = RowOf(encounter->ManId());
        row.SetEncounter(encounter);
        row.GetNode().SetSiblingIndex(0);
    }
    // Runs after the loop, since the notice must take index 0 after the rows have been moved
    // there.
    UpdateNoneObject();
    UpdatePopUp(true);
}

EncounterObjectView& EncounterListPopUpWindowView::RowOf(int manId) {
    // The lookup inserts an empty reference for a new id, which the block below fills once. Rows
    // are only hidden afterwards, never removed from the map.
    Ref<EncounterObjectView>& row = _encounterViewDictionary[manId];
    if (!row) {
        row = _contents->Create<EncounterObjectView>("Encounter");
        row->Init(*this);
    }
    return *row;
}

// The notice is the list's first row, so that it does not cover the rows whose time is over.
void EncounterListPopUpWindowView::UpdateNoneObject() {
    _noneObject->SetActive(!Store().EncounterList()->IsEncounter(false));
    _noneObject->SetSiblingIndex(0);
    FitWindowToRows();
}

void EncounterListPopUpWindowView::OnUpdate() {
    if (!IsShown()) {
        // Keeps the counter full while hidden, so the first tick comes a whole second after the
        // list is shown. Open has already filled the rows by then.
        _oneSecondCounter = 1;
        return;
    }
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    // The overshoot is dropped: with frames of 0.4 seconds the refresh comes after 1.2 seconds,
    // and never twice in a frame.
    _oneSecondCounter = 1;
    UpdateSecondly();
}

void EncounterListPopUpWindowView::UpdateSecondly() {
    for (const auto& [manId, row] : _encounterViewDictionary)
        if (row->GetNode().IsActiveSelf()) row->UpdateData();
    // A dialog that is hidden or closing is left alone, so its text does not change and it is not
    // told to close again.
    if (_popUpWindow && _popUpWindow->IsShown() && !_popUpWindow->IsClosing()) UpdateRejectWindow();
}

void EncounterListPopUpWindowView::RejectConfirm(Shared<Encounter> encounter) {
    // Kept for the dialog's whole life: the text refresh and Reject both read it after this call
    // has returned.
    _selectEncounter = std::move(encounter);
    // Made beside the list under the same parent, not inside it, and reused for later rejections.
    if (!_popUpWindow) _popUpWindow = PopUpWindow::Create(*GetNode().Parent());
    _popUpWindow->SetButtonOne(false);
    _popUpWindow->SetTrueButtonText("拒否する");
    _popUpWindow->SetFalseButtonText("閉じる");
    _popUpWindow->SetTrueOnClickCallback({this, [this] { StartRoutine(Reject()); }});
    _popUpWindow->SetFalseOnClickCallback({this, [this] { _popUpWindow->UpdatePopUp(false); }});
    _popUpWindow->UpdatePopUp(true);
    // Comes after the opening, so that an encounter that can no longer be played closes the dialog
    // at once.
    UpdateRejectWindow();
}

void EncounterListPopUpWindowView::UpdateRejectWindow() {
    // The time can run out while the player is still deciding; the question is then withdrawn.
    if (!_selectEncounter->IsSoccerGame(true)) return _popUpWindow->UpdatePopUp(false);
    const std::string left = LeftTimeText(*_selectEncounter);
    _popUpWindow->SetWindowText(
        fmt::format("練習試合を拒否しますか？\n{0}\n拒否するともう一度遭遇するまで\n練習試合できません",
                    left.empty() ? "" : left + "\n"));
}

Routine EncounterListPopUpWindowView::Reject() {
    const auto reply = co_await WebAPI::Send<WebAPI::SoccerGameEncounterRejectAPI>(
        {.manId = _selectEncounter->ManId()},
        [](const auto& answer) { Store().EncounterList()->Reject(answer.rejectManId); });
    // The check keeps RowOf from making a new row for an id that has none.
    if (_encounterViewDictionary.contains(reply.rejectManId)) RowOf(reply.rejectManId).SetActive(false);
    _popUpWindow->UpdatePopUp(false);
    UpdateNoneObject();
}

}  // namespace Orvane::View
