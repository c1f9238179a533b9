// The result screen's step of the practice-match lesson: the guide explains the result, lets the rank count up only
// once she has, speaks of the new rank when there is one, points at the way on, and the opened square ends the step.
#include "api/account.h"
#include "config/tutorial_progress.h"
#include "core/advertise/advertise.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "features/minigame/result/soccer_game_result_cut_in_view.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "features/minigame/result/soccer_game_result_user_view.h"
#include "master/tables/user_tables.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Domain::Store;

constexpr int OpeningMessages = 3, RankMessages = 3, ClosingMessages = 1;
// Onto the way on from up and to the left.
constexpr float NextPointer = -50;

}  // namespace

void SoccerGameResultScene::InitializetTutorial() {
    const auto tutorial = Store().UserTutorial();
    if (!tutorial || tutorial->Progress() != TutorialProgress::SoccerGameResult) return;
    _progress = TutorialProgress::SoccerGameResult;
    if (_tutorialInitialized) return;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &SoccerGameResultScene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    _tutorialInitialized = true;
    StartRoutine(UpdateSoccerEndTutorialCoroutine());
}

Routine SoccerGameResultScene::UpdateSoccerEndTutorialCoroutine() {
    if (_progress != TutorialProgress::SoccerGameResult) co_return;
    // The outcome's banner is seen before she speaks over it.
    _tutorialCharaView->Disable();
    co_await Until([this] { return _isReady && _resultCutinView->IsEnd(); });
    _tutorialCharaView->Enable();
    co_await ShowMessages(OpeningMessages);
    _isLvUpWait = true;
    if (_userResultView->IsUserLvUp()) {
        co_await WaiteUpdateState(ResultTutorialState::PARAM);
        co_await ShowMessages(RankMessages);
        _tutorialCharaView->Disable();
        co_await WaiteUpdateState(ResultTutorialState::CHARACTER);
    } else {
        // Nothing ranked up: what she says of a new rank is passed over.
        _tutorialProgressMessageIndex += RankMessages;
        co_await WaiteUpdateState(ResultTutorialState::CHARACTER);
    }
    ShowSupportIconCharaResulButton();
    co_await WaiteUpdateState(ResultTutorialState::END);
    co_await ShowMessages(ClosingMessages);
    _tutorialCharaView->Disable();
}

Routine SoccerGameResultScene::ShowMessages(int count) {
    for (int i = 0; i < count; ++i) {
        _tutorialCharaView->UpdateMessage(GetNextMessage(_progress), true);
        co_await WaitTouchCoroutine();
    }
}

Routine SoccerGameResultScene::WaiteUpdateState(ResultTutorialState state) {
    _tutorialCharaView->Disable();
    co_await Until([this, state] { return _tutorialState == state; });
    _tutorialCharaView->Enable();
}

// A tap given to an earlier message does not answer this one.
Routine SoccerGameResultScene::WaitTouchCoroutine() {
    _isTouch = false;
    co_await Until([this] { return _isTouch; });
    _isTouch = false;
}

void SoccerGameResultScene::EndWaitTouch() {
    if (_tutorialCharaView && _tutorialCharaView->IsEnable()) _isTouch = true;
}

std::string SoccerGameResultScene::GetNextMessage(int progress) {
    return Domain::Tables().MasterTutorialMessage()->FindMessage(progress, _tutorialProgressMessageIndex++);
}

// The panel may still be sliding in: the arrow goes where its button comes to rest, its tip just inside the upper left
// corner of the button's right end: from its middle's upper left the arrow would stop short of it, and from its own
// upper left corner it would lie over the words of the skill above.
void SoccerGameResultScene::ShowSupportIconUserResulButton() {
    if (!IsTutorial()) return;
    const Vec2 slide = Vec2(_userResult->WorldPosition() - _userResult->Parent()->WorldPosition());
    Rect rest = _tutorialTargetUserButton->WorldBounds();
    rest.min -= slide;
    rest.max -= slide;
    rest.min.x = rest.max.x - rest.Height() / 3;
    _supportIconPos = _tutorialCharaView->EdgePlacement(rest, NextPointer);
    ShowSupportIconCharaResulButton();
}

// The member panel's buttons stand where the coach panel's did.
void SoccerGameResultScene::ShowSupportIconCharaResulButton() {
    if (!IsTutorial()) return;
    _tutorialCharaView->SetSupportIconRotate(0, 0, NextPointer);
    _tutorialCharaView->ShowSupportIcon(_supportIconPos.x, _supportIconPos.y, _supportIconPos.z, 1, true);
}

void SoccerGameResultScene::HideSupportIcon() {
    if (IsTutorial()) _tutorialCharaView->HideSupportIcon();
}

bool SoccerGameResultScene::UpdateTutorialProgress() {
    if (!IsTutorial()) return false;
    // A second way out taken while the first report is under way waits for that one.
    if (_isUpdating) return true;
    _isUpdating = true;
    const auto apply = [](const WebAPI::TutorialUpdateAPIResponse& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
    };
    const auto reported = [this] {
        AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_soccer_game_end",
                                                      1);
        _isUpdated = true;
    };
    WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = _progress}, apply, {this, reported});
    return true;
}

// The opened square's button and the end button's chain both leave; the first one taken does.
void SoccerGameResultScene::StartEndTutorial() {
    if (_isLeaving) return;
    _isLeaving = true;
    StartRoutine(EndTutorialSoccerGameResult());
}

Routine SoccerGameResultScene::EndTutorialSoccerGameResult() {
    if (!IsTutorial()) co_return;
    Domain::GlobalSoccerGameEnd::DestroyInstance();
    if (Store().UserTutorial()->IsSoccerGameResultTutorial()) {
        UpdateTutorialProgress();
        co_await Until([this] { return _isUpdated; });
    }
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace Orvane::Scene
