/*
 * Loads a manga and hides the switch to it behind a sliding cover. BeginLoad starts reading the
 * cover picture, Load brings in the scenes and their tables, and a routine left running then
 * watches the background reads. Cover, ShowBehindCover, Uncover and Start follow in that order for
 * a showing; Cover holds the picture down until _isSoccerDataAllLoadEnd is set.
 */
#include "features/manga/manga_playback.h"

#include "core/loading/wait_overlays.h"
#include "features/manga/soccer_scene.h"
#include "features/manga/soccer_waza_scene.h"
#include "foundation/files/local_file_manager.h"
#include "kit/kit.h"

namespace Orvane::View::Manga {
namespace {

using Core::DataLoadingViewController;
using Halvery::LocalFileManager;

constexpr const char* CoverPath = "LocalData/Download/image/soccer_load/soccer_cut.png";
// Heights of the cover: raised out of the way, and the height at which the drop stops stepping and
// snaps to 0.
constexpr float CoverRaised = 1000, CoverNearlyDown = 10;
// The first step of each slide, and the factor by which the steps grow.
constexpr float DropStep = 27, DropGrowth = 1.58f, LiftStep = 180, LiftGrowth = 1.71f;
constexpr float CoveredSeconds = 0.8f;

}  // namespace

void MangaPlayback::Build(Node& root) {
    Canvas::AddTo(root, SortingOrder);
    _restartButton = kit::ToneButton(root, "ButtonRestart", "もう一度", kit::Tone::Paper, "replay")
                         .Dock(Anchor::BottomRight, {160, 52}, {176, 16})
                         .Hidden();
    _exitButton =
        kit::PrimaryButton(root, "ButtonExit", "次へ").Dock(Anchor::BottomRight, {144, 52}, {24, 16}).Hidden();
    // Plain navy stands in until BeginLoad's callback brings the picture and turns the colour
    // white.
    _soccerCutImage = root.AddChild("SoccerCut").With<Image>().Fill().Colored(kit::Navy);
    MoveCover(CoverRaised);
}

void MangaPlayback::BeginLoad() {
    MangaTextChoice::Forget();
    const auto onEndLoadCutSprite = [this](Halvery::ThreadTask& task) {
        _soccerCutImage->SetSprite(task.Result<Shared<Sprite>>());
        _soccerCutImage->SetColor(kit::White);
    };
    const auto files = LocalFileManager::CreateInstance();
    // Set before the read, so that it counts among the background reads that
    // WaitSoccerDataAllLoadEnd polls.
    files->isBackground = true;
    files->readAsyncFileSprite(CoverPath, this, {this, onEndLoadCutSprite});
}

Routine MangaPlayback::Load(Shared<SoccerManga> soccerManga) {
    _soccerManga = soccerManga;
    co_await LoadMangaScene(soccerManga->MangaSceneName(),
                            {this, [this](SoccerScene& scene) { _soccerScene = scene; }});
    // The player chose the title in place of a retry.
    if (!_soccerScene) co_await Forever();
    if (soccerManga->WazaId() > 0) {
        co_await LoadWazaScene(soccerManga->WazaId(),
                               {this, [this](SoccerWazaScene& scene) { _soccerWazaScene = scene; }});
        if (!_soccerWazaScene) co_await Forever();
    }
    _soccerScene->StartRoutine(_soccerScene->loadMangaImageTable(soccerManga));
    co_await Until([this] { return _soccerScene->IsLoadEnd(); });
    // Not awaited, so Load can end while background reads go on. It starts only after IsLoadEnd,
    // because a count of 0 before the scene has asked for its files would end the wait too early.
    StartRoutine(WaitSoccerDataAllLoadEnd());
}

Routine MangaPlayback::WaitSoccerDataAllLoadEnd() {
    co_await Until([] { return LocalFileManager::Instance()->BackGroundLoadingNum() == 0; });
    _isSoccerDataAllLoadEnd = true;
}

void MangaPlayback::ShowDataLoad() {
    if (_dataLoading) return;
    _dataLoading = DataLoadingViewController::Show();
    DataLoadingViewController::SetActiveRaycastTarget(false);
}

void MangaPlayback::HideDataLoad() {
    // Clears the member first, so a second call does nothing and ShowDataLoad can make a new
    // overlay.
    if (const auto overlay = std::exchange(_dataLoading, nullptr)) overlay->Hide();
}

Routine MangaPlayback::Cover(Ref<Camera> camera) {
    GetNode().Get<Canvas>().SetCamera(camera);
    float y = _soccerCutImage->GetNode().AnchoredPosition().y;
    // From 1000 the steps are 27, 42.7, 67.4 and so on; the seventh would pass 0 and is clamped,
    // so the drop takes seven frames. A cover that is already down skips the loop.
    for (float step = DropStep; y > CoverNearlyDown; step *= DropGrowth) {
        MoveCover(y = std::max(y - step, 0.0f));
        co_await NextFrame();
    }
    MoveCover(0);
    co_await Until([this] { return _isSoccerDataAllLoadEnd; });
    HideDataLoad();
    if (_soccerWazaScene) {
        _soccerWazaScene->Setup(camera, _soccerManga->WazaCostumeId());
        _soccerWazaScene->Init();
    }
}

Routine MangaPlayback::ShowBehindCover(Ref<Camera> camera) {
    _soccerScene->SetActive(false);
    _soccerScene->setActiveView(false);
    co_await NextFrame();
    _soccerScene->SetActive(true);
    _soccerScene->settingMainCamera(camera);
    _soccerScene->setActiveView(true);
}

Routine MangaPlayback::Uncover() {
    co_await Seconds(CoveredSeconds);
    // Steps of 180, 307.8 and 526.3 reach 1014, clamped to 1000, so the lift takes three frames.
    for (float y = 0, step = LiftStep; y < CoverRaised; step *= LiftGrowth) {
        MoveCover(y = std::min(y + step, CoverRaised));
        co_await NextFrame();
    }
}

void MangaPlayback::Start(Callback<> animEndCall, Callback<> wazaStartCall, Callback<> wazaEndCall) {
    // Needs a finished Load; the technique's scene is empty for a manga without one.
    _soccerScene->startSoccerManga(_soccerWazaScene, std::move(animEndCall), std::move(wazaStartCall),
                                   std::move(wazaEndCall));
}

void MangaPlayback::MoveCover(float y) { _soccerCutImage->GetNode().SetAnchoredPosition({0, y}); }

}  // namespace Orvane::View::Manga
