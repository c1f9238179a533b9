/*
 * Runs the title from start-up to the loading of the next scene. Start prepares the services and
 * sounds while OnUpdate polls the download manager for the progress display, and then the buttons
 * appear. A tap on start leads through the checks, the movie's download, the movie itself on a
 * first run, the data's download and the registration to GoToNextScene. Downloads run as routines
 * of their own, and the waiting loops follow them through the shared download manager. Keys in the
 * preference store decide what counts as a first run and which interrupted match or scenario is
 * offered again.
 */
#include "features/title/title_scene.h"

#include "api/system.h"
#include "base/strings.h"
#include "config/application/application_config.h"
#include "config/define.h"
#include "config/scene_arg.h"
#include "config/tutorial_progress.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/boot/boot_loader.h"
#include "core/loading/loading.h"
#include "core/purchase/iap_manager.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/widgets/text.h"
#include "features/title/download_screen.h"
#include "features/title/story_preloader.h"
#include "features/title/title_menu_view.h"
#include "features/title/title_user_policy_view.h"
#include "foundation/net/network_manager.h"
#include "foundation/preference_store.h"
#include "master/master_data_manager.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/movie/opening_view.h"

namespace Orvane::Scene {
namespace {

using Core::BootLoader;
using Core::OrvaneSceneManager;
using Core::PreDownloadManager;
using Domain::GlobalData;
using Halvery::AudioManager;

constexpr int FirstMemberId = 1, FirstKeeperId = 4, CommentatorId = 18;
constexpr int MovieFadeMilliseconds = 1000, LeavingFadeMilliseconds = 3000;
constexpr float OverlayFadeSeconds = 0.5f;
constexpr int FramesPerDot = 10, MostDots = 3;

// Read from the store at each call, so the answer can change once the id has been stored.
bool IsFirstRun() { return !PreferenceStore::HasKey(PreferenceKey::UserId); }

// The stored list holds ids parted by commas, and parts that are no number are dropped: "3,x,7"
// gives 3, 7 and 18. The commentator is added in either case, so the result is never empty and a
// random pick from it has something to find.
std::vector<int> TitleCallCandidates() {
    if (!PreferenceStore::HasKey(PreferenceKey::POSSESSION_CHARA_LIST))
        return {FirstMemberId, FirstKeeperId, CommentatorId};
    std::vector<int> members;
    for (const std::string& part : Split(PreferenceStore::GetString(PreferenceKey::POSSESSION_CHARA_LIST), ','))
        if (const auto id = TryParseInt(part)) members.push_back(*id);
    members.push_back(CommentatorId);
    return members;
}

void FadeOutMusic(int milliseconds) {
    // An error dialog can end the title before start-up has got as far as sound.
    if (AudioManager::IsInstanceNull()) return;
    AudioManager::Instance()->SetFadeOutBGM(DefineBGM::TITLE, milliseconds);
    AudioManager::Instance()->StopBGM(DefineBGM::TITLE);
}

// Not forced, unlike the reload after a cache clear, so an unfinished tutorial may still lead to a
// different scene.
void LoadScene(const std::string& name) { OrvaneSceneManager::Instance()->LoadScene(name, false); }

// Only the result id comes from the store; the story and the team are fixed to the opening story
// and team 1. Callers check first that the key exists.
void RestoreInterruptedMatch() {
    const auto story = GlobalData::Instance()->StoryUser();
    story->UpdateNowStoryId(Define::OPENING_STORY_ID);
    story->UpdateSelectTeamId(1);
    story->UpdateNowSoccerResultId(PreferenceStore::GetInt(PreferenceKey::GAME_SOCCER_RESULT_ID));
}

}  // namespace

Routine TitleScene::Start() {
    _applicationVersionText->SetActive(false);
    _userIdText->SetActive(false);
    // Reading the argument also deletes it, so the domain is fetched again only when a scene has
    // asked for it anew. Without the argument the default of 0 skips the step.
    if (OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::Title_UpdateDomain, 0) == 1)
        co_await BootLoader::Instance()->DomainGetAPICoroutine(true);

    _titleMenuPanel->Initialize(this);
    // Has to precede Initialize: it hides the buttons and makes OnUpdate show the progress of the
    // steps that follow.
    StartDownload();
    co_await Initialize();
    // An error dialog may have led here from the middle of a cache clear.
    co_await BootLoader::Instance()->RestoreAfterCleanup();

    _applicationVersionText->SetActive(true);
    _applicationVersionText->SetText(fmt::format("Version {}", ApplicationConfig::GetApplicationVersion()));
    _popUpWindow->Initialize();
    // The music and the call load side by side; the call plays once both are in.
    const auto sounds = Core::AudioAssetManager::Instance();
    const std::array sheets{StartRoutine(sounds->LoadBGM(DefineBGM::TITLE, false)),
                            StartRoutine(sounds->LoadVOICEFromSheetNames({"TitleCall"}))};
    // Both sheets must have ended before PlayTitleCall, which needs the voices at once and the
    // music as soon as the call is over.
    co_await While([&] { return std::ranges::any_of(sheets, &RoutineHandle::IsRunning); });

    AudioManager::Instance()->StopAllBGM();
    ShowUserId();
    PlayTitleCall();
    EndDownload();
    _titleUserPolicyView->Initialize();
    Core::Loading::Instance()->Hide(OverlayFadeSeconds);
}

void TitleScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    // After a cache clear the title is merely loaded again, so the music is left alone.
    if (!_titleMenuPanel->IsCacheClear()) FadeOutMusic(LeavingFadeMilliseconds);
}

void TitleScene::ShowUserId() {
    const bool hasId = PreferenceStore::HasKey(PreferenceKey::ViewId);
    _userIdText->SetActive(hasId);
    if (hasId) _userIdText->SetText(fmt::format("ID:{}", PreferenceStore::GetInt(PreferenceKey::ViewId)));
}

// Without a stored view id the first member makes the call; otherwise one of the candidates is
// drawn at random. The music is started by CallbackTitle when the call ends.
void TitleScene::PlayTitleCall() {
    int caller = FirstMemberId;
    if (PreferenceStore::HasKey(PreferenceKey::ViewId)) {
        const auto candidates = TitleCallCandidates();
        caller = candidates.at(Runtime::Random().Range(0, static_cast<int>(candidates.size())));
    }
    AudioManager::Instance()->PlayVOICE(caller, DefineVoiceChara::TITLE_CALL, this, {this, &TitleScene::CallbackTitle});
}

void TitleScene::CallbackTitle() {
    // A quick player is in the movie, or clearing the cache, before the call has ended.
    if (_openingView->IsPlaying() || _titleMenuPanel->IsCacheClear()) return;
    AudioManager::Instance()->PlayBGM(DefineBGM::TITLE);
}

// The progress of start-up.

void TitleScene::StartDownload() {
    _initCount = 0;
    _isDownloading = true;
    _startButtonObject->SetActive(false);
    _titleMenuButtonObject->SetActive(false);
    _preDownloadText->SetActive(true);
    _preDownloadText->SetText("");
    _preDownloadProgress->SetActive(false);
}

void TitleScene::EndDownload() {
    _isDownloading = false;
    _startButtonObject->SetActive(true);
    _titleMenuButtonObject->SetActive(true);
    _preDownloadText->SetActive(false);
    _preDownloadProgress->SetActive(false);
}

// Polled in each frame, but only between StartDownload and EndDownload. States other than these
// two leave the display as it is.
void TitleScene::OnUpdate() {
    if (!_isDownloading || _openingView->IsPlaying()) return;
    const DownloadState state = GetTotalState();
    if (state == DownloadState::FILE_DOWNLOADING) ShowFileProgress();
    if (state == DownloadState::COMPLETE) ShowInitialising();
}

void TitleScene::ShowFileProgress() {
    const DownloadCount count = GetTotalCount();
    // With 3 of 12 files the bar appears at 0.25 and the text ends in 3/12. A maximum of 0 is kept
    // out of the division, and until the first file has arrived the text stays unchanged.
    if (count.now < count.max) _preDownloadProgress->SetActive(true);
    if (count.max > 0) _preDownloadProgress->SetValue(static_cast<float>(count.now) / static_cast<float>(count.max));
    if (count.now == 0) return;
    _preDownloadText->SetAlignment(Anchor::Center);
    _preDownloadText->SetText(count.Text());
}

void TitleScene::ShowInitialising() {
    _preDownloadProgress->SetValue(1);
    // Left-aligned, so that the word stands still while its dots grow.
    _preDownloadText->SetAlignment(Anchor::Left);
    // The counter runs from 0 to 39 and starts again. Counts 0 to 8 give no dot, 9 to 18 one, 19
    // to 28 two and 29 to 38 three; 39 would give a fourth, which the minimum cuts off.
    const int dots = std::min((_initCount + 1) / FramesPerDot, MostDots);
    _preDownloadText->SetText("初期化中" + std::string(dots, '.'));
    _initCount = (_initCount + 1) % (FramesPerDot * (MostDots + 1));
}

// While the story is still loading, a finished file download is reported as a running one, so
// DownloadingFile goes on waiting. Other states pass unchanged.
TitleScene::DownloadState TitleScene::GetTotalState() const {
    const DownloadState state = PreDownloadManager::Instance()->ExecuteState();
    const bool isPreloading = _advDataLoad && _advDataLoad->IsRunning();
    return state == DownloadState::COMPLETE && isPreloading ? DownloadState::FILE_DOWNLOADING : state;
}

// The story counts as one more file: with 5 of 5 files there and the story still loading the
// result is 5/6, and 6/6 once it has ended. Without a story load the manager's own numbers stand.
TitleScene::DownloadCount TitleScene::GetTotalCount() const {
    const auto downloads = PreDownloadManager::Instance();
    DownloadCount count{downloads->GetNow(), downloads->GetMax()};
    if (_advDataLoad) {
        ++count.max;
        if (!_advDataLoad->IsRunning()) ++count.now;
    }
    return count;
}

std::string TitleScene::DownloadCount::Text() const { return fmt::format("ダウンロード中... {}/{}", now, max); }

// The way into the game.

void TitleScene::OnClickStartButton() {
    // One entry at a time: a further tap must not start the checks again. The menu button is
    // barred in the same way, so the menu cannot open over a running entry.
    if (_entry.IsRunning()) return;
    PlaySE(DefineSE::CONFIRM);
    _entry = StartRoutine(TitleToClubroomCoroutine());
}

void TitleScene::OnClickTitleMenuButton() {
    if (_entry.IsRunning()) return;
    PlaySE(DefineSE::CONFIRM);
    _titleMenuPanel->SetActive(true);
}

// A check that fails ends the routine and leaves the player on the title, where the start button
// works again. The policy comes before the first request, and is asked for only while no user id
// is stored.
Routine TitleScene::TitleToClubroomCoroutine() {
    if (IsFirstRun() && !co_await AskUserPolicy()) co_return;
    if (!co_await AppliStateAPICoroutine()) co_return;
    if (Core::IAPManager::HasOpenPurchase() && !co_await IAPCoroutine()) co_return;

    _downloadScreen->StartDownload();
    // Started without waiting, so that the next line can show its progress. The order matters,
    // since a state of COMPLETE ends that loop at once.
    StartRoutine(BootLoader::Instance()->MovieDonwloadCoroutine());
    co_await DownloadingMovieFile();

    if (IsFirstRun()) {
        PlayOpeningMovie();
    } else {
        StartRoutine(CallbackMovieEnd());
    }
}

RoutineOf<bool> TitleScene::AskUserPolicy() {
    _titleUserPolicyView->SetActive(true);
    _titleUserPolicyView->OpenWebViewWindow();
    // Waits for a button, frame by frame; the answer is read only after that.
    co_await Until([this] { return _titleUserPolicyView->IsClickUserPolicyButton(); });
    _titleUserPolicyView->SetActive(false);
    co_return _titleUserPolicyView->IsAgreeUserPolicy();
}

// Sent only for its errors: maintenance, or a newer version of the game.
RoutineOf<bool> TitleScene::AppliStateAPICoroutine() {
    // The co_await binds tighter than the comparison, so it is the awaited outcome that is
    // compared.
    co_return co_await WebAPI::Send<WebAPI::AppliStateAPI>({}).Outcome() == WebAPI::RequestState::Completed;
}

// Starting the purchase manager settles what an earlier run left pending.
RoutineOf<bool> TitleScene::IAPCoroutine() { return Core::IAPManager::Instance()->TryInitialize(); }

Routine TitleScene::DownloadingMovieFile() {
    const auto downloads = PreDownloadManager::Instance();
    while (downloads->ExecuteState() != DownloadState::COMPLETE) {
        // There is no progress to show while the list is fetched. SetProgress brings the bar back,
        // because its range from 0 to 1 is not empty.
        if (downloads->ExecuteState() == DownloadState::FILELIST_DOWNLOADING) _downloadScreen->SetProgressActive(false);
        if (downloads->ExecuteState() == DownloadState::FILE_DOWNLOADING) {
            const float progress = Halvery::NetworkManager::Instance()->RequestProgress();
            _downloadScreen->SetProgress(progress, 0, 1);
            // A progress of 0.426 is shown as 43%.
            _downloadScreen->SetProgressText(fmt::format("ダウンロード中... {:.0f}%", progress * 100));
        }
        co_await NextFrame();
    }
    _downloadScreen->SetProgressActive(false);
    // CallbackMovieEnd takes a text that is not empty as a sign that data files have arrived, so
    // the movie's last percentage must not be left here.
    _downloadScreen->SetProgressText("");
}

void TitleScene::PlayOpeningMovie() {
    FadeOutMusic(MovieFadeMilliseconds);
    // Set before the movie is played, since the rest of the way into the game hangs on it: the end
    // action hides the movie and starts the data's download.
    _openingView->SetEndAction({this, [this] {
                                    _openingView->SetActive(false);
                                    StartRoutine(CallbackMovieEnd());
                                }});
    _openingView->Initialize();
    _openingView->PlayOpeningMovie();
}

// Reached after the movie on a first run and directly otherwise. It loads the data, registers the
// user and leaves the title, or gives the title back if the registration fails.
Routine TitleScene::CallbackMovieEnd() {
    // Started before the first count is taken, so the story is part of the total from the
    // beginning. The preloader may be absent, and then only the files are counted.
    if (auto* preloader = Runtime::FindService<StoryPreloader>(); preloader && IsFirstRun())
        _advDataLoad = StartRoutine(preloader->StartDataLoad(this, Define::OPENING_ADV_ID));
    StartRoutine(BootLoader::Instance()->DownloadCoroutine());
    co_await DownloadingFile();

    // The text is set only when at least one item has been counted as done, so it also tells
    // whether anything was loaded. If nothing was, the master data is left as it is.
    if (!_downloadScreen->GetProgressText().empty()) {
        _downloadScreen->SetProgressText("ダウンロード完了");
        Master::MasterDataManager::Instance()->Cleanup();
    }
    if (co_await BootLoader::Instance()->UserRegister()) co_return GoToNextScene();
    // Some error dialogs, such as that of maintenance, only close here: the player must be able to try again.
    _downloadScreen->EndDownload();
    // The opening movie has faded the music out, so it has to be started again. For a player who
    // skipped the movie it may still be playing and is not restarted.
    if (!AudioManager::Instance()->IsPlayingBGM(DefineBGM::TITLE)) CallbackTitle();
}

// The count is shown once more at the end: a single file arrives in the very frame that completes the list.
Routine TitleScene::DownloadingFile() {
    while (true) {
        const DownloadCount count = GetTotalCount();
        _downloadScreen->SetProgress(static_cast<float>(count.now), 0, static_cast<float>(count.max));
        // At a count of 0 the text stays empty, which is what CallbackMovieEnd tests afterwards.
        if (count.now != 0) _downloadScreen->SetProgressText(count.Text());
        if (GetTotalState() == DownloadState::COMPLETE) co_return;
        co_await NextFrame();
    }
}

// In an unfinished tutorial there is no question: an interrupted match is restored and the
// clubroom loaded. After the tutorial the player is asked if something was interrupted, and the
// window's buttons then load the next scene.
void TitleScene::GoToNextScene() {
    if (GlobalData::Instance()->UserTutorial()->Progress() != TutorialProgress::End) {
        if (PreferenceStore::HasKey(PreferenceKey::GAME_SOCCER_RESULT_ID)) RestoreInterruptedMatch();
        LoadScene(SceneName::Clubroom);
    } else if (PrepareResumeOffers()) {
        _popUpWindow->UpdatePopUp(true);
    } else {
        LoadScene(SceneName::Clubroom);
    }
}

// There is one window, and each SetResumeOffer replaces the one before. With several keys stored
// the last wins: the scenario before the practice match, and that before the match. Declining
// deletes only the keys of the offer shown, so the others are still there the next time.
bool TitleScene::PrepareResumeOffers() {
    using namespace PreferenceKey;
    using namespace PreferenceStore;

    if (HasKey(GAME_SOCCER_RESULT_ID)) {
        RestoreInterruptedMatch();
        const auto forget = [] {
            DeleteKey(GAME_SOCCER_RESULT_ID);
            DeleteKey(GAME_SOCCER_STRATEGY);
            // The id was already put back above, so deleting the keys alone would leave the match
            // in the user's story data.
            GlobalData::Instance()->StoryUser()->UpdateNowSoccerResultId(Domain::StoryUser::None);
        };
        SetResumeOffer("試合中です。\n試合に戻りますか？", forget, [] {
            // The strategy is read when the player accepts, and handed to the loading scene as an
            // argument.
            OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerLoad_Strategy, GetInt(GAME_SOCCER_STRATEGY));
            LoadScene(SceneName::SoccerLoad2);
        });
    }
    if (HasKey(MINI_GAME_SOCCER_RESULT_ID)) {
        SetResumeOffer(
            "練習試合中です。\n試合に戻りますか？", [] { DeleteKey(MINI_GAME_SOCCER_RESULT_ID); },
            [] { LoadScene(SceneName::SoccerGame); });
    }
    if (HasKey(READING_SCENARIO_ID)) {
        const auto adv = GlobalData::Instance()->Adv();
        // Set before the player has answered; the scenario is played only if the offer is
        // accepted.
        adv->SetAdvId(GetInt(READING_SCENARIO_ID));
        adv->SetNextSceneName(SceneName::Clubroom);
        SetResumeOffer(
            "シナリオ再生中です。\nシナリオに戻りますか？", [] { DeleteKey(READING_SCENARIO_ID); },
            [] { LoadScene(SceneName::Adv); });
    }
    return HasKey(GAME_SOCCER_RESULT_ID) || HasKey(MINI_GAME_SOCCER_RESULT_ID) || HasKey(READING_SCENARIO_ID);
}

// `resume` has to load its scene itself, while declining runs `forget` and then goes to the
// clubroom. Both callbacks are moved into the window, as they are called long after this method
// has returned.
void TitleScene::SetResumeOffer(std::string text, std::function<void()> forget, std::function<void()> resume) {
    _popUpWindow->SetWindowText(std::move(text));
    _popUpWindow->SetTrueOnClickCallback({this, std::move(resume)});
    _popUpWindow->SetFalseOnClickCallback({this, [forget = std::move(forget)] {
                                               forget();
                                               LoadScene(SceneName::Clubroom);
                                           }});
}

}  // namespace Orvane::Scene
