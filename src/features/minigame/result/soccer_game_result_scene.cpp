/*
 * Runs the practice result from loading to leaving. Start fetches the match's end and fills the
 * views, WaitReady shows the banner, and the banner's callback brings in the coach panel; a tap
 * there leads to the member panel, whose buttons leave. _isReady, _resultType and _isNextEnable
 * decide which panel counts each frame and whether a tap is taken. The end's data is shared
 * through a global instance, which the ways out destroy.
 */
#include "features/minigame/result/soccer_game_result_scene.h"

#include "assets/pictures.h"
#include "config/preference_key.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_game_end.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "features/minigame/result/soccer_game_result_character_view.h"
#include "features/minigame/result/soccer_game_result_cut_in_view.h"
#include "features/minigame/result/soccer_game_result_user_view.h"
#include "foundation/preference_store.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/footer_info_bar.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::GameResultType;
using Domain::GlobalSoccerGameEnd;
using Domain::Store;

constexpr int BackgroundId = 60000;

}  // namespace

Routine SoccerGameResultScene::Start() {
    Loading::Instance()->Show(0);
    _footerInfoBar->Initialize(OrvaneSceneManager::Instance()->GetSceneName());
    co_await Initialize();
    // Has to come before the check below: IsTutorial reads the flag set here, and the guide's view
    // exists only once this has made it.
    InitializetTutorial();
    PreferenceStore::DeleteKey(PreferenceKey::MINI_GAME_SOCCER_RESULT_ID);
    PreferenceStore::Save();

    const auto end = GlobalSoccerGameEnd::CreateInstance();
    // The lesson reached without its end has nothing to show: the step is reported and the lesson goes on.
    if (!end->IsEndAPI() && IsTutorial()) {
        _tutorialCharaView->Disable();
        UpdateTutorialProgress();
        // The next scene is looked up from the user's stored progress, which the reply updates, so
        // leaving waits for it.
        co_await Until([this] { return _isUpdated; });
        co_await EndTutorialSoccerGameResult();
        co_return;
    }
    // Entered without the end, as after a resume: the server keeps it, and an end of nothing reads it back.
    if (!end->IsEndAPI()) end->RequestSoccerGameEndAPI(1, 0, 0, "");
    // The background loads beside the music and the reply.
    const RoutineHandle background = Core::Pictures::ShowBackground(_bgImage, BackgroundId);
    co_await Core::AudioAssetManager::Instance()->LoadBGM(DefineBGM::RESULT, false);
    // Nothing may read the result before this: the coach panel's Initialize takes it from the same
    // global instance.
    co_await Until([end] { return end->IsEndAPI(); });
    _soccerResultData = end->SoccerResultData();

    InitializePracticeGuide();
    const int result = _soccerResultData->GameResult();
    const bool isLost = GameResultType{result} == GameResultType::LOSE;
    // The picture has been loading since before the music; waiting here keeps the loading overlay
    // up until it is there.
    co_await background;
    // A draw gets neither the celebration nor the gloom.
    _celebration->SetActive(!isLost && GameResultType{result} != GameResultType::DRAW);
    _gloom->SetActive(isLost);
    _userResultView->Initialize();
    _characterResultView->Initialize();
    _resultCutinView->Initialize(GameResultType{result});
    _footerInfoBar->SetInfoText(InfomationScore(result));
    StartRoutine(WaitReady());
}

// A draw belongs to no side, so the school's name is left out: a win reads "練習試合が終了しました。晴原高校の勝利。"
// and a draw "練習試合が終了しました。引き分け。".
std::string SoccerGameResultScene::InfomationScore(int gameResult) {
    const bool isDraw = GameResultType{gameResult} == GameResultType::DRAW;
    return fmt::format("練習試合が終了しました。{0}{1}", isDraw ? "" : "晴原高校の", GetResultText(gameResult));
}

std::string SoccerGameResultScene::GetResultText(int gameResult) {
    switch (GameResultType{gameResult}) {
        case GameResultType::LOSE: return "敗北。";
        case GameResultType::WIN: return "勝利。";
        case GameResultType::BIGVICTORY: return "大勝利。";
        case GameResultType::FULLVICTORY: return "完全勝利。";
        case GameResultType::DRAW: return "引き分け。";
        default: return "";
    }
}

// Holds the overlay until both views are ready. NONE matches neither panel and so hides both,
// leaving the banner alone on the screen as the overlay fades.
Routine SoccerGameResultScene::WaitReady() {
    co_await Until([this] { return _userResultView->IsLeaderCutIn(); });
    co_await _characterResultView->IsCharacterReady();
    _isReady = true;
    ShowPanel(ResultType::NONE);
    StartRoutine(_resultCutinView->UpdateDisplay({this, [this] { StartRoutine(CallbackResultCutIn()); }}));
    Loading::Instance()->Hide(0.5f);
}

// The panel is shown first and the transition waits out its entrance, so that the counting starts
// on a panel at rest. The arrow does nothing outside the lesson.
Routine SoccerGameResultScene::CallbackResultCutIn() {
    co_await PlayResultMusic(GameResultType{_soccerResultData->GameResult()} == GameResultType::LOSE);
    ShowPanel(ResultType::USER);
    StartRoutine(TransitionResult(ResultType::USER, _userResultStartTime));
    ShowSupportIconUserResulButton();
}

void SoccerGameResultScene::ShowPanel(ResultType type) {
    _userResult->SetActive(type == ResultType::USER);
    _charaResult->SetActive(type == ResultType::CHARACTER);
}

// A panel already on the screen does not count yet: _resultType changes only when its transition
// has waited its frames.
void SoccerGameResultScene::OnUpdate() {
    if (!_isReady || !_resultCutinView->IsEnd()) return;
    if (_resultType == ResultType::CHARACTER) _characterResultView->UpdateResultCharacterDisplay();
    if (_resultType == ResultType::USER) _userResultView->UpdateLevelDisplay();
}

// During the wait _resultType still names the panel before, so it is _isNextEnable that turns away
// a second tap on the coach panel.
Routine SoccerGameResultScene::TransitionResult(ResultType nextType, int startCounter) {
    _isNextEnable = false;
    co_await Frames(startCounter);
    _resultType = nextType;
    if (nextType == ResultType::CHARACTER) {
        StartRoutine(_characterResultView->StartCharacterResult());
    } else {
        _userResultView->StartUserResult();
    }
    _isNextEnable = true;
}

void SoccerGameResultScene::OnChangeCharacterResult() {
    if (_resultType != ResultType::USER || !_isNextEnable) return;
    HideSupportIcon();
    // Set before EndUserLvUp, which puts the state back to PARAM: while a rank-up is pending the
    // lesson stays there, and the tap that really goes on moves it to CHARACTER.
    UpdateTutorialStateCharacter();
    PlaySE(DefineSE::CONFIRM);
    // A tap during the count-up finishes it, and a second one goes on.
    if (_userResultView->IsUserLvUp()) return _userResultView->EndUserLvUp();
    ShowPanel(ResultType::CHARACTER);
    StartRoutine(TransitionResult(ResultType::CHARACTER, _charaResultStartTime));
}

void SoccerGameResultScene::OnNextScene() {
    PlaySE(DefineSE::CONFIRM);
    HideSupportIcon();
    // The member panel shows its dialogs first; EscapeResult runs when they are done.
    _characterResultView->SetCloseCallback({this, &SoccerGameResultScene::EscapeResult});
}

// The lesson leaves by its own way, to its next step's scene. Otherwise the return scene is read
// before it is reset, and a stored practice key overrides it; the key is deleted so that it counts
// for one return only.
void SoccerGameResultScene::EscapeResult() {
    if (IsTutorial()) return StartEndTutorial();
    const auto story = Store().StoryUser();
    std::string target = story->ReturnSceneName();
    story->ResetReturnSceneName();
    GlobalSoccerGameEnd::DestroyInstance();
    if (PreferenceStore::HasKey(PreferenceKey::PRACTICE_SOCCER_GAME)) {
        PreferenceStore::DeleteKey(PreferenceKey::PRACTICE_SOCCER_GAME);
        PreferenceStore::Save();
        target = SceneName::Practice;
    }
    OrvaneSceneManager::Instance()->LoadScene(target);
}

// Goes without the closing dialogs, since no close callback is set here.
void SoccerGameResultScene::OnNextPractice() {
    PlaySE(DefineSE::CONFIRM);
    GlobalSoccerGameEnd::DestroyInstance();
    LoadPractice();
}

}  // namespace Orvane::Scene
