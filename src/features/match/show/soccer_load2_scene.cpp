/*
 * Runs a match from loading to the end of its manga. Start loads the background, requests the
 * result and loads the music, then waits until the show's data and pictures are there before it
 * reveals the screen. The view plays the battle and calls BattleEnd, which fades the screen out
 * and starts the manga. In tutorial mode a second coroutine runs beside this and waits on _state,
 * which the manga's end moves on.
 */
#include "features/match/show/soccer_load2_scene.h"

#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "features/match/show/soccer_load2_view.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"
#include "master/tables/user_tables.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {

using Domain::GlobalSoccerEnd;

Routine SoccerLoad2Scene::Start() {
    co_await Initialize();
    Halvery::ThreadManager::CleanThread();
    co_await LoadBackground();
    RequestResult();
    if (IsTutorial()) StartRoutine(TutorialCoroutine());
    co_await LoadMusic();
    co_await waitSoccerLoadData();
}

Routine SoccerLoad2Scene::waitSoccerLoadData() {
    co_await Until([] { return Halvery::LocalFileManager::Instance()->LoadingNum() == 0; });
    co_await Until([] { return GlobalSoccerEnd::Instance()->IsEndAPI(); });
    // Read only once IsEndAPI holds, since the response is dereferenced on the next line.
    const auto match = GlobalSoccerEnd::Instance()->SoccerResultData();
    _view->Init(*match->SoccerEndGameDataResponse());
    co_await _view->Introduce(match);
    co_await Until([this] { return _view->IsLoadEndAll(); });

    Reveal();
    StartRoutine(LoadSoccerManga());
    StartRoutine(OfferManga());
    StartRoutine(BattleStart());
}

Routine SoccerLoad2Scene::BattleStart() {
    co_await Seconds(0.5f);
    _view->BattleStart({this, &SoccerLoad2Scene::BattleEnd});
}

Routine SoccerLoad2Scene::FadeOut() {
    constexpr float Step = 0.08f, PauseSeconds = 0.75f;
    while (_fadeImage->Alpha() < 1) {
        // Capped at 1: twelve steps from 0 reach 0.96, and the thirteenth would give 1.04.
        _fadeImage->SetAlpha(std::min(_fadeImage->Alpha() + Step, 1.0f));
        co_await NextFrame();
    }
    co_await Seconds(PauseSeconds);
    StartManga();
}

void SoccerLoad2Scene::OnMangaStart() {
    if (!IsTutorial()) MatchScene::OnMangaStart();
}

void SoccerLoad2Scene::SoccerMangaAnimEnd() {
    if (!IsTutorial()) MatchScene::SoccerMangaAnimEnd();
    // This is what TutorialCoroutine waits for before the guide speaks; outside the tutorial the
    // call changes nothing.
    ChangeTutorialState(TutorialSoccerLoad2State::MangaEnd);
}

void SoccerLoad2Scene::ChangeTutorialState(TutorialSoccerLoad2State state) {
    if (IsTutorial()) _state = state;
}

Routine SoccerLoad2Scene::TutorialCoroutine() {
    constexpr int MessageCount = 6;
    _tutorialCharaView = View::TutorialCharaView::Show("");
    _tutorialCharaView->SetTouchCallback({this, &SoccerLoad2Scene::EndWaitTouch});
    _tutorialCharaView->ChangeCanvasSetting(Camera::Main());
    ChangeTutorialState(TutorialSoccerLoad2State::SoccerLoad);
    _tutorialCharaView->Disable();
    co_await Until([this] { return _state == TutorialSoccerLoad2State::MangaEnd; });

    _tutorialCharaView->Enable();
    _tutorialCharaView->HideSupportIcon();
    for (int index = 1; index <= MessageCount; ++index) {
        std::string message = Domain::Tables().MasterTutorialMessage()->FindMessage(Progress(), index);
        if (index == 1) {
            _tutorialCharaView->UpdateMessageCenterPos(std::move(message), true);
        } else {
            _tutorialCharaView->UpdateMessage(std::move(message), true);
        }
        // Reads and clears the touch in one go, so that one touch moves on by one message and
        // doesn't skip the next.
        co_await Until([this] { return std::exchange(_isTouch, false); });
    }
    ResultTutorialSoccer();
}

// Touches count only while the guide is enabled, so taps during the battle or the manga can't
// dismiss the first message.
void SoccerLoad2Scene::EndWaitTouch() { _isTouch |= _tutorialCharaView->IsEnable(); }

}  // namespace Orvane::Scene
