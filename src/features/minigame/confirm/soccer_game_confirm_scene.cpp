/*
 * Decides whether a practice match can take place, then shows both sides and hands the choice on
 * to the match scene. Start finds the encounter, checks it, loads the assets and only then fills
 * the screen; a failed check ends it with an alert that leads to the clubroom. From then on
 * OnUpdate looks the encounter up again about once a second and keeps the time text current.
 * NextScene waits for the CP choice, plays the cut-in and lets ChangeScene pass on team, encounter
 * and cost. _encounterManId ties these together: while it is NoEncounter, the time check rests.
 */
#include "features/minigame/confirm/soccer_game_confirm_scene.h"

#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/text.h"
#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"
#include "foundation/alerts/alert_view_controller.h"
#include "ui/frame/global_menu_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/team_asset_pre_load.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using Halvery::AudioManager;
using CostPopUp = View::SoccerGame::SoccerGameConfirmCostPopUpView;
using View::Chara::TeamAssetPreLoad;

constexpr int NoCostPopUpError = 10000021;
// In front of the loading overlay, which stays up behind an alert at the start.
constexpr int AlertOrder = 1001;

// The lesson's rival, who waits without a limit.
constexpr int LessonEncounter = 0;

// Null when the list holds no such encounter, so callers test the result before use.
Shared<Domain::Encounter> FindEncounter(int manId) { return Store().EncounterList()->GetEncounter(manId); }

}  // namespace

Routine SoccerGameConfirmScene::Start() {
    co_await Open();
    // The selected team id counts from 1 and the formation index from 0, so team 3 has index 2.
    _nowFormationIndex = Store().StoryUser()->SelectTeamId() - 1;
    InitializetTutorial();
    // Forced, so that the notice and the start button agree with the team from the outset,
    // whatever state they were built in.
    CheckNowTeamRegulation(true);

    // Reading the argument also removes it, so a later visit does not pick up an old rival;
    // OnGoEdit stores it again for the way back from the team edit. Without an argument the id is
    // NoEncounter.
    const int manId = IsTutorial() ? LessonEncounter
                                   : OrvaneSceneManager::Instance()->GetSceneArgAndDelete(
                                         SceneArg::SoccerGameConfirm_EncounterManId, NoEncounter);
    const auto encounter = FindEncounter(manId);
    if (!encounter) co_return ShowAlertWindow("対戦できる相手がいませんでした。\nトップページに戻ります");
    if (!encounter->IsSoccerGame(true))
        co_return ShowAlertWindow("制限時間切れか拒否したため対戦できません。\nトップページに戻ります");
    // An opponent the tables do not know cannot be shown, and is treated as no encounter.
    const auto record = Domain::Tables().MasterSoccerGameEnemyTeam()->TryFind(encounter->EncounterEnemyId());
    if (!record) co_return ShowAlertWindow("対戦できる相手がいませんでした。\nトップページに戻ります");

    // Set only once every check has passed. Until then OnUpdate returns early, so a start that
    // failed with its own alert gets no second one from the time check.
    _encounterManId = manId;
    // Opponent and OnOpenReward dereference this without a test, so it has to exist before
    // anything that asks for the rival's team.
    _teamEnemy = MakeShared<Domain::TeamSoccerGameEnemy>(encounter->EncounterEnemyId());
    co_await TeamAssetPreLoad::PreLoadAsset();
    co_await LoadAsset();

    InitializePopUpWindow();
    InitializeFormationObject();
    InitializeEnemyFormation();
    // Both ids must be in place before SetEventBonus, which passes them to the skill display.
    _eventId = record->ConditionEventId;
    _enemyTeamId = record->EnemyTeamId;
    SetEventBonus();
    co_await WaitReady();
}

void SoccerGameConfirmScene::InitializePopUpWindow() {
    _useCPText->SetText("消費CP 1～5");
    _popUpSoccerConfirm->InitializeSoccerConfirm();
    _popUpSoccerConfirmCost->Init({this, &SoccerGameConfirmScene::CallbackUserRecoveryCpAPI});
    InitializeTipsView();
}

void SoccerGameConfirmScene::OnUpdate() {
    // The counter starts at 0, so the first update checks at once, and later ones after a second
    // has run down. It is refilled before the early returns below, so a check skipped for an open
    // menu is tried again a second later, not on the next frame.
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    _oneSecondCounter = 1;
    if (_encounterManId == NoEncounter) return;
    if (const auto menu = _frame->Menu(); menu && menu->IsOpenGlobalMenu()) return;
    UpdateTimeLimit();
}

// While the start runs, a limit that passes is let go: the match was started in time.
void SoccerGameConfirmScene::UpdateTimeLimit() {
    const auto encounter = FindEncounter(_encounterManId);
    // A vanished encounter raises the alert even when the match is already starting; a limit that
    // has passed does so only before that.
    const char* alert = !encounter ? "対戦を拒否しました。\nトップページに戻ります"
                        : !_alreadyOnSoccerStart && !encounter->IsSoccerGame(true)
                            ? "対戦可能時間が過ぎました。\nトップページに戻ります"
                            : nullptr;
    if (alert) {
        // Dropping the id stops OnUpdate from coming here again, so the alert appears once and not
        // every second.
        _encounterManId = NoEncounter;
        _timeLimitObject->SetActive(false);
        return ShowAlertWindow(alert);
    }
    std::string text = "制限時間なし";
    if (encounter->GetLimitTime() != Domain::Encounter::NoLimit) {
        // Held at 0 because a start under way outlives the limit: with a limit of 1000 and a clock
        // at 1030 the text counts 0 seconds, not -30.
        const int64_t left = std::max<int64_t>(0, encounter->GetLimitTime() - Domain::TimeUtil::GetNowUnixTime());
        text = fmt::format("あと{0}", Domain::TimeUtil::GetLeftTimeString(
                                          Halvery::TimeSpan::FromSeconds(static_cast<double>(left)), false, false));
    }
    if (!_timeLimitObject->IsActiveSelf()) _timeLimitObject->SetActive(true);
    // Text and visibility are touched only when they differ, since most checks of a rival without
    // a limit would write the same words again.
    if (_timeLimitText->GetText() != text) _timeLimitText->SetText(text);
}

void SoccerGameConfirmScene::SetEventBonus() {
    _skillSpecialController->Setup(_nowFormationIndex, _eventId, false, _enemyTeamId);
}

const Domain::OpponentTeam& SoccerGameConfirmScene::Opponent() const { return *_teamEnemy; }

// A team with a mob among its eleven may not play a practice match.
void SoccerGameConfirmScene::CheckNowTeamRegulation(bool forceUpdate) {
    if (IsTutorial()) return;
    const bool isRegulated = ShownTeam()->IsRegulation();
    // The notice's own active state serves as the memory of the last result. The button is
    // switched together with it, always to the opposite, so comparing one of them is enough.
    if (!forceUpdate && isRegulated == _teamRegulationObject->IsActiveSelf()) return;
    _teamRegulationObject->SetActive(isRegulated);
    _soccerGameStartButton->GetNode().SetActive(!isRegulated);
}

void SoccerGameConfirmScene::OnOpenReward() { _popUpSoccerConfirm->UpdatePopUpToReward(*_teamEnemy); }

void SoccerGameConfirmScene::CallbackUserRecoveryCpAPI() { _frame->CP()->Refresh(); }

void SoccerGameConfirmScene::OnGoEdit() {
    PlaySE(DefineSE::CONFIRM);
    // Start reads its formation from the selected team, so the choice is stored before leaving and
    // the same team is on show after the return.
    Store().StoryUser()->UpdateSelectTeamId(ShownTeam()->TeamId());
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, _encounterManId);
    scenes->AddSceneArg(SceneArg::TeamEdit_BackScene, SceneName::SoccerGameConfirm);
    scenes->LoadScene(SceneName::TeamEdit);
}

void SoccerGameConfirmScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

// Runs from the CP choice to the change of scene. Cost holds Waiting until the player decides; any
// value other than Waiting and Closed is taken as the CP to spend.
Routine SoccerGameConfirmScene::NextScene() {
    if (!_popUpSoccerConfirmCost) co_return ShowErrorWindow(NoCostPopUpError);
    _popUpSoccerConfirmCost->Open(IsTutorial());
    co_await While([this] { return _popUpSoccerConfirmCost->Cost() == CostPopUp::Waiting; });
    if (_popUpSoccerConfirmCost->Cost() == CostPopUp::Closed) {
        // With the pop-up closed the start is called off, and the time limit counts again from the
        // next check.
        _alreadyOnSoccerStart = false;
        co_return;
    }
    co_await PlayLeaderCutIn();
    ChangeScene();
}

void SoccerGameConfirmScene::ChangeScene() {
    AudioManager::Instance()->StopAllBGM();
    const auto scenes = OrvaneSceneManager::Instance();
    // The arguments are stored before the tutorial branches off, so both ways into the match find
    // team, encounter and cost. The cost is read from the pop-up, which must still hold the
    // player's choice here.
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, ShownTeam()->TeamId());
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, _encounterManId);
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, _popUpSoccerConfirmCost->Cost());
    if (IsTutorial()) return StartTutorialNext();
    scenes->LoadScene(SceneName::SoccerGame);
}

void SoccerGameConfirmScene::ShowAlertWindow(std::string message) {
    const Callback<> toClubroom(this, [] { OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); });
    AlertViewController::ShowOrder(
        AlertOrder, "エラー", std::move(message),
        AlertViewOptions{.okButtonTitle = "トップページに戻る", .okButtonDelegate = toClubroom});
}

}  // namespace Orvane::Scene
