// The lesson match: the guide who explains each game before it, the retry after a failure, and the step of the lesson
// at its end.
#include "api/account.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "features/minigame/soccer_game_scene.h"
#include "master/tables/user_tables.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

constexpr const char* RetryText = "いやん！惜しかったわね。\nもう一度挑戦しましょ。";

}  // namespace

void SoccerGameScene::InitializeTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || tutorial->Progress() != TutorialProgress::SoccerGame) return;
    _progress = TutorialProgress::SoccerGame;
    if (_tutorialInitialized) return;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &SoccerGameScene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    _tutorialInitialized = true;
    StartRoutine(TutorialGuide());
}

void SoccerGameScene::EndWaitTouch() {
    if (_tutorialCharaView && _tutorialCharaView->IsEnable()) _isTouch = true;
}

std::string SoccerGameScene::GetNextMessage(int progress) {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(progress, _tutorialProgressMessageIndex++);
}

// A tap given to an earlier message does not answer this one.
Routine SoccerGameScene::WaitTutorialTouch() {
    _isTouch = false;
    co_await Until([this] { return _isTouch; });
    _isTouch = false;
}

// Before each game the guide says what to do, in the order defense, dribble, pass, shoot. She waits for the cleared
// game's banner to go and the next game to be shown, so that she speaks over the game she speaks of, and that game
// waits for her before it offers its touch to start.
Routine SoccerGameScene::TutorialGuide() {
    _tutorialCharaView->UpdateMessage(GetNextMessage(_progress), true);
    co_await WaitTutorialTouch();
    _explainedState = SoccerGameTutorialState::DEFENSE;
    for (const auto& [state, game] : {std::pair(SoccerGameTutorialState::DRIBBLE, SoccerGameType::DRIBBLE_PHASE),
                                      std::pair(SoccerGameTutorialState::PASS, SoccerGameType::PASS_PHASE),
                                      std::pair(SoccerGameTutorialState::SHOOT, SoccerGameType::SHOOT_PHASE)}) {
        _tutorialCharaView->Disable();
        co_await Until([this, state, game] {
            const auto view = ViewOf(game);
            return _tutorialState == state && view && view->GetNode().IsActiveInHierarchy() &&
                   view->GetCanvasGroupAlpha() >= 1;
        });
        _tutorialCharaView->Enable();
        _tutorialCharaView->UpdateMessage(GetNextMessage(_progress), true);
        co_await WaitTutorialTouch();
        _explainedState = state;
    }
    _tutorialCharaView->Disable();
    co_await Until([this] { return _tutorialState == SoccerGameTutorialState::END; });
}

Routine SoccerGameScene::RetryMassage() {
    _tutorialCharaView->Enable();
    _tutorialCharaView->UpdateMessage(RetryText, true);
    co_await WaitTutorialTouch();
    _tutorialCharaView->Disable();
}

bool SoccerGameScene::IsExplained(SoccerGameType type) const {
    if (!IsTutorial()) return true;
    const auto state = type == SoccerGameType::DEFENSE_PHASE   ? SoccerGameTutorialState::DEFENSE
                       : type == SoccerGameType::DRIBBLE_PHASE ? SoccerGameTutorialState::DRIBBLE
                       : type == SoccerGameType::PASS_PHASE    ? SoccerGameTutorialState::PASS
                                                               : SoccerGameTutorialState::SHOOT;
    return _explainedState && *_explainedState >= state;
}

void SoccerGameScene::UpdateStateDribble() { _tutorialState = SoccerGameTutorialState::DRIBBLE; }
void SoccerGameScene::UpdateStatePass() { _tutorialState = SoccerGameTutorialState::PASS; }
void SoccerGameScene::UpdateStateShoot() { _tutorialState = SoccerGameTutorialState::SHOOT; }
void SoccerGameScene::UpdateStateEnd() { _tutorialState = SoccerGameTutorialState::END; }

// The lesson's end counts the whole score as defense, reports the step, and goes where the lesson goes next.
Routine SoccerGameScene::EndTutorialMatch() {
    const auto end = Domain::GlobalSoccerGameEnd::CreateInstance();
    if (end->IsEndAPI()) end->Reset();
    end->RequestSoccerGameEndAPI(1, 0, _gameData.Score(), _gameData.ItemStringData());
    // The step is reported once the server has the match's end: reported before, an end that never reached it
    // would leave the lesson's rank-up and square behind for good.
    co_await Until([end] { return end->IsEndAPI(); });
    const auto apply = [](const WebAPI::TutorialUpdateAPIResponse& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
    };
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = _progress}, apply,
                                            {this, [this] {
                                                 AdvertiseOfferWall::GetInstance()->TrackEvent(
                                                     AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_soccer_game", 1);
                                                 _isUpdate = true;
                                             }});
    co_await Until([end] { return end->IsEndAPI(); });
    co_await Until([this] { return _isUpdate; });
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace Orvane::Scene
