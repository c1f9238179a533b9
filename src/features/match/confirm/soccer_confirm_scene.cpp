/*
 * Runs the confirm screen from loading to departure. Start loads the teams and their assets,
 * prepares the pop-ups and the lesson, and then waits until the screen may be revealed. From there
 * the player goes back, edits the team or kicks off. Kick-off opens the strategy pop-up, waits for
 * its answer and hands the chosen strategy to the next scene as a scene argument. In the lesson,
 * the edit and kick-off exits finish the lesson step instead of loading a scene.
 */
#include "features/match/confirm/soccer_confirm_scene.h"

#include "config/define.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/text.h"
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "master/tables/event_tables.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/team_asset_pre_load.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using Halvery::AudioManager;
using StrategyPopUp = View::SoccerConfirmStrategyPopUpView;
using View::Chara::TeamAssetPreLoad;

constexpr int NoStrategyPopUpError = 10000021;

}  // namespace

Routine SoccerConfirmScene::Start() {
    co_await Open();
    // Must come before InitializePopUpWindow, because the pop-up's Init already reports its
    // failures through this handler.
    _popUpSoccerConfirmStrategy->SetShowErrorWindow({this, &SoccerConfirmScene::ShowErrorWindow});

    const auto story = Store().StoryUser();
    // Team ids count from 1 and formation indices from 0: team 3 is index 2.
    _nowFormationIndex = story->SelectTeamId() - 1;
    // Opponent() dereferences this without a check, so it has to exist before anything asks for
    // the opposing team.
    _teamEnemy = MakeShared<Domain::TeamEnemy>(story->GetNowStoryTargetTeamId());
    co_await TeamAssetPreLoad::PreLoadAsset();
    co_await LoadAsset();

    InitializePopUpWindow();
    InitializeFormationObject();
    InitializeEnemyFormation();
    // Has to precede WaitReady: in the lesson it sends the request whose reply allows the reveal.
    // It also sets the current story id, which is read again just below.
    InitializetTutorial();

    // Ids from EVENT_STORY_ID upwards belong to events and need a row in the event table; for
    // lower ids _eventId stays as it was.
    if (story->NowStoryId() >= Define::EVENT_STORY_ID)
        _eventId = Domain::Tables().MasterEventStory()->Find(story->NowStoryId())->EventId;
    SetEventBonus();
    co_await WaitReady();
}

void SoccerConfirmScene::InitializePopUpWindow() {
    // Shows the cost without its sign: -8 and 8 both read as 8.
    _useCPText->SetText(fmt::format("消費CP {0}", std::abs(Store().StoryUser()->GetNowStoryConsumeCP())));
    _popUpSoccerConfirm->InitializeSoccerConfirm();
    _popUpSoccerConfirmStrategy->Init();
    InitializeTipsView();
}

// In the lesson the match's start is asked for here, and the screen waits for its reply.
bool SoccerConfirmScene::IsReadyToReveal() const { return !IsTutorial() || _isSoccerStartAPIEnd; }

void SoccerConfirmScene::SetEventBonus() {
    _skillSpecialController->Setup(_nowFormationIndex, _eventId, false, View::SkillSpecialController::NoEnemy);
}

const Domain::OpponentTeam& SoccerConfirmScene::Opponent() const { return *_teamEnemy; }

void SoccerConfirmScene::OnOpenReward() { _popUpSoccerConfirm->UpdatePopUpToReward(); }

void SoccerConfirmScene::OnGoEdit() {
    PlaySE(DefineSE::CONFIRM);
    Store().StoryUser()->UpdateSelectTeamId(ShownTeam()->TeamId());
    if (IsTutorial()) return StartTutorialNext();
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::TeamEdit_BackScene, SceneName::SoccerConfirm);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::TeamEdit);
}

void SoccerConfirmScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    // The name is read before it is reset; the other way round the way back would be lost.
    OrvaneSceneManager::Instance()->LoadScene(Store().StoryUser()->ReturnSceneName());
    Store().StoryUser()->ResetReturnSceneName();
}

Routine SoccerConfirmScene::NextScene() {
    HideSupportIcon();
    if (!_popUpSoccerConfirmStrategy) co_return ShowErrorWindow(NoStrategyPopUpError);
    _popUpSoccerConfirmStrategy->Open(IsTutorial());
    // Open puts the answer back to Undecided, so a choice from an earlier opening does not end
    // this wait at once.
    co_await While([this] { return _popUpSoccerConfirmStrategy->Strategy() == StrategyPopUp::Undecided; });
    if (_popUpSoccerConfirmStrategy->Strategy() == StrategyPopUp::Cancelled) {
        // After a cancel the player stays on this screen, and the cleared flag no longer marks the
        // match as started.
        _alreadyOnSoccerStart = false;
        co_return;
    }
    co_await PlayLeaderCutIn();
    ChangeScene();
}

void SoccerConfirmScene::ChangeScene() {
    AudioManager::Instance()->StopAllBGM();
    // Stored ahead of the branch, so the strategy is passed on in the lesson as well.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerLoad_Strategy, _popUpSoccerConfirmStrategy->Strategy());
    if (IsTutorial()) return StartTutorialNext();
    OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerLoad2);
}

}  // namespace Orvane::Scene
