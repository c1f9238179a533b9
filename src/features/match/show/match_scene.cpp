/*
 * Carries the match from loading to the result: background, request, music and reveal, then the
 * manga and the way out. The scenes built on this class run the loading steps, and may start the
 * manga themselves or leave it to the button. Either way it goes through cutSoccer, which swaps
 * the stage for the manga behind a cover. The choice of music and the tutorial's progress are
 * settled while loading and used again when the scene is left.
 */
#include "features/match/show/match_scene.h"

#include "assets/pictures.h"
#include "config/tutorial_progress.h"
#include "core/audio/audio_asset_manager.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "features/manga/manga_playback.h"
#include "ui/tutorial/lesson_step.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalSoccerEnd;
using Domain::Store;
using Halvery::AudioManager;

}  // namespace

Routine MatchScene::LoadBackground() {
    using Core::BgAssetManager;
    const int bgId = BgAssetManager::GetBgId(Core::BgBaseId::SoccerLoad, Core::BgTimeZoneId::Noon);
    co_await BgAssetManager::Instance()->LoadAsset(bgId, Core::Pictures::Into(_bgImage));
}

void MatchScene::RequestResult() {
    _manga->BeginLoad();
    const auto soccerEnd = GlobalSoccerEnd::CreateInstance();
    // An instance whose request has already ended is reset before the new request goes out,
    // because onButtonExit takes IsEndAPI as the sign that this match has its result.
    if (soccerEnd->IsEndAPI()) soccerEnd->Reset();
    soccerEnd->RequestSoccerEndAPI(
        OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::SoccerLoad_Strategy, 0));

    // Outside this step of the tutorial IsTutorial stays false, and the exit leads to the ordinary
    // result.
    if (Store().UserTutorial()->Progress() != TutorialProgress::Soccer) return;
    _progress = TutorialProgress::Soccer;
    _tutorialInitialized = true;
}

// Has to run before Reveal, which plays whatever _bgmType holds by then; without a rival that is
// the ordinary match's music.
Routine MatchScene::LoadMusic() {
    if (Store().StoryUser()->GetNowStoryTargetTeamType() == TARGET_TYPE_RIVAL) _bgmType = DefineBGM::GAME_RIVAL;
    co_await Core::AudioAssetManager::Instance()->LoadBGM(_bgmType, false);
}

void MatchScene::Reveal() {
    constexpr float FadeSeconds = 0.5f;
    Core::Loading::Instance()->Hide(FadeSeconds);
    AudioManager::Instance()->PlayBGM(_bgmType);
}

// Reads the response straight from the result, so it must not run before the request has
// succeeded.
Routine MatchScene::LoadSoccerManga() {
    const auto& choice = *GlobalSoccerEnd::Instance()->SoccerResultData()->SoccerMangaResponse();
    const auto soccerManga = MakeShared<View::Manga::SoccerManga>(choice, true);
    _manga->ShowDataLoad();
    co_await _manga->Load(soccerManga);
    _manga->HideDataLoad();
}

Routine MatchScene::OfferManga() {
    co_await Until([this] { return _manga->IsLoadEnd(); });
    // The scene may have started the manga during the wait. The button then has to stay hidden,
    // since cutSoccer has already put it away or is about to.
    _mangaButton->SetActive(!_isMangaStarted);
}

void MatchScene::StartManga() {
    // The exchange returns the old value, so a second call finds true and does nothing.
    // OnButtonRestart goes round this check to play the manga again.
    if (!std::exchange(_isMangaStarted, true)) StartRoutine(cutSoccer());
}

void MatchScene::OnButtonRestart() {
    _manga->ExitButton().SetActive(false);
    _manga->RestartButton().SetActive(false);
    StartRoutine(cutSoccer());
}

// The stage stays active until the manga has been shown behind the cover, and the cover lifts only
// after the stage is gone. A restart takes the same path, where hiding the stage and the buttons
// again changes nothing.
Routine MatchScene::cutSoccer() {
    co_await _manga->Cover(Camera::Main());
    OnMangaCovered();
    _foreground->SetActive(false);
    _mangaButton->SetActive(false);
    co_await _manga->ShowBehindCover(Camera::Main());
    _stage->SetActive(false);
    co_await _manga->Uncover();

    const auto showExit = [this](bool isShown) {
        return Callback<>(this, [this, isShown] { _manga->ExitButton().SetActive(isShown); });
    };
    _manga->Start({this, &MatchScene::SoccerMangaAnimEnd}, showExit(false), showExit(true));
    OnMangaStart();
}

void MatchScene::OnMangaStart() { _manga->ExitButton().SetActive(true); }

void MatchScene::SoccerMangaAnimEnd() { _manga->RestartButton().SetActive(true); }

// The missing result is checked first, so even a tutorial match without one goes back to the
// title.
void MatchScene::onButtonExit() {
    if (!GlobalSoccerEnd::Instance()->IsEndAPI()) return OrvaneSceneManager::Instance()->LoadScene(SceneName::Title);
    if (IsTutorial()) return ResultTutorialSoccer();
    OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerResult);
}

void MatchScene::ResultTutorialSoccer() { FinishLessonStep(this, _progress, "tutorial_soccer"); }

void MatchScene::OnSceneEnd() {
    constexpr int FadeMilliseconds = 1000;
    SceneBase::OnSceneEnd();
    // The fade is set before the stop, so that the stop can use it.
    AudioManager::Instance()->SetFadeOutBGM(_bgmType, FadeMilliseconds);
    AudioManager::Instance()->StopBGM(_bgmType);
}

}  // namespace Orvane::Scene
