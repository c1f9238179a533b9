/*
 * Runs the result screen from the request for the match's outcome to the load of the next scene.
 * Start fetches the result, sets up the views behind the loading cover and plays the win or lose
 * cut-in, after which the comment panel comes in. From there _resultType says which panel is
 * current: it decides which taps count and which view gets its frame update, and TransitionResult
 * moves it on. GlobalSoccerEnd is created before the views read it, and is destroyed on the
 * ordinary ways out. A running lesson changes when the resume markers are deleted and how the
 * screen is left.
 */
#include "features/match/result/soccer_result_scene.h"

#include "assets/pictures.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/animation/animator.h"
#include "features/match/result/soccer_result_character_view.h"
#include "features/match/result/soccer_result_comment_view.h"
#include "features/match/result/soccer_result_user_view.h"
#include "foundation/preference_store.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/footer_info_bar.h"
#include "ui/widgets/result_cut_in_view.h"

namespace Orvane::Scene {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::GlobalSoccerEnd;
using Domain::Store;

Routine SoccerResultScene::Start() {
    Loading::Instance()->Show(0);
    _footerInfoBar->Initialize(OrvaneSceneManager::Instance()->GetSceneName());
    // Kept off until WaitReady, so the animator does not move the panels while they are being set
    // up.
    _soccerResultAnim->SetEnabled(false);
    co_await Initialize();

    SetPanelsActive(true);
    // Has to come before ObtainResult, which asks IsTutorial() whether the resume markers may go
    // yet.
    InitializetTutorial();
    co_await ObtainResult();
    co_await InitializeViews();
    co_await WaitReady();
}

Routine SoccerResultScene::ObtainResult() {
    constexpr int AnyStrategy = 1;
    const auto soccerEnd = GlobalSoccerEnd::CreateInstance();
    soccerEnd->RequestSoccerEndAPI(AnyStrategy);
    // The music loads while the request is under way, so the wait below covers only what is left
    // of the reply.
    co_await Core::AudioAssetManager::Instance()->LoadBGM(DefineBGM::RESULT, false);
    co_await Until([&] { return soccerEnd->IsEndAPI(); });
    // No earlier, since the reply writes them.
    if (!IsTutorial()) DeleteResumeMarkers();
    _soccerResultData = soccerEnd->SoccerResultData();
}

// Static and without a scene, so the lesson's last step can take it as a plain callback. Save
// comes once, after both keys are gone.
void SoccerResultScene::DeleteResumeMarkers() {
    PreferenceStore::DeleteKey(PreferenceKey::GAME_SOCCER_RESULT_ID);
    PreferenceStore::DeleteKey(PreferenceKey::GAME_SOCCER_STRATEGY);
    PreferenceStore::Save();
}

Routine SoccerResultScene::InitializeViews() {
    InitializePracticeGuide();

    // A share of its own keeps the result alive across the waits below.
    const Shared<Domain::SoccerEnd> result = _soccerResultData;
    // Whatever is not a win gets the evening sky and the gloom.
    const auto light = result->isWin() ? Core::BgTimeZoneId::Noon : Core::BgTimeZoneId::Evening;
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgAssetManager::GetBgId(Core::BgBaseId::Stadium, light));
    _celebration->SetActive(result->isWin());
    _gloom->SetActive(!result->isWin());

    co_await _commentResultView->Initialize();
    _userResultView->Initialize();
    _characterResultView->Initialize();
    _resultCutinView->Initialize(result->isWin(), result->UserScore(), result->TargetScore());
    SetInfomationScore(result->UserScore(), result->TargetScore());
}

// The footer shows the same sentence for each score, so both parameters are left unnamed.
void SoccerResultScene::SetInfomationScore(int /*userScore*/, int /*targetScore*/) {
    _footerInfoBar->SetInfoText("試合が終了しました");
}

void SoccerResultScene::SetPanelsActive(bool isActive) {
    for (const auto& panel : {_commentResult, _userResult, _charaResult}) panel->SetActive(isActive);
}

Routine SoccerResultScene::WaitReady() {
    // The loading cover stays up until the leader's cut-in and the characters are ready. Only then
    // are the panels switched off and handed to the animator.
    co_await Until([this] { return _userResultView->IsLeaderCutIn(); });
    co_await _characterResultView->IsCharacterReady();
    // Until now the type was NONE, and the taps for going on were ignored.
    _resultType = ResultType::COMMENT;
    SetPanelsActive(false);
    _soccerResultAnim->SetEnabled(true);
    // The cut-in takes a plain callback, so the lambda starts the routine that follows it.
    StartRoutine(_resultCutinView->UpdateDisplay({this, [this] { StartRoutine(CallbackResultCutIn()); }}));
    Loading::Instance()->Hide(0.5f);
}

Routine SoccerResultScene::CallbackResultCutIn() {
    co_await PlayResultMusic(_soccerResultData->isLose());
    _soccerResultAnim->SetBool("In_Comment", true);
    ShowSupportIconCommentButton();
}

// During a transition the type is still the old one, so the panel that is leaving goes on being
// updated until the next one starts.
void SoccerResultScene::OnUpdate() {
    if (_resultType == ResultType::USER) _userResultView->UpdateLevelDisplay();
    if (_resultType == ResultType::CHARACTER) _characterResultView->UpdateResultCharacterDisplay();
}

void SoccerResultScene::OnChangeUserResult() {
    // The type stops a tap meant for another panel, and the flag stops a second tap while a
    // transition is running.
    if (_resultType != ResultType::COMMENT || !_isNextEnable) return;
    HideSupportIcon();
    _soccerResultAnim->SetBool("Comment_User", true);
    StartRoutine(TransitionResult(ResultType::USER, TransitionFrames));
    PlaySE(DefineSE::CONFIRM);
}

void SoccerResultScene::OnChangeCharacterResult() {
    if (_resultType != ResultType::USER || !_isNextEnable) return;
    HideSupportIcon();
    PlaySE(DefineSE::CONFIRM);
    // With points still to offer, this tap only cuts the gauge short and opens the pop-up. That
    // clears IsUserLvUp, so the next tap gets past this line.
    if (_userResultView->IsUserLvUp()) return _userResultView->EndUserLvUp();
    // Releases the lesson, which is waiting for END before its closing message.
    UpdateTutorialStateEnd();
    _soccerResultAnim->SetBool("User_Chara", true);
    StartRoutine(TransitionResult(ResultType::CHARACTER, TransitionFrames));
}

// The count is in frames: at 60 a second, 120 of them take two seconds. Any type but CHARACTER
// starts the user panel.
Routine SoccerResultScene::TransitionResult(ResultType nextType, int startCounter) {
    _isNextEnable = false;
    co_await Frames(startCounter);
    _resultType = nextType;
    if (nextType == ResultType::CHARACTER) {
        // Started and not awaited, so taps are enabled again while the characters' routine is
        // still running.
        StartRoutine(_characterResultView->StartCharacterResult());
    } else {
        _userResultView->StartUserResult();
    }
    _isNextEnable = true;
}

void SoccerResultScene::OnNextScene() {
    PlaySE(DefineSE::CONFIRM);
    HideSupportIcon();
    // The scene is not left here; EscapeResult runs when the character view calls back.
    _characterResultView->SetCloseCallback({this, &SoccerResultScene::EscapeResult});
}

void SoccerResultScene::EscapeResult() {
    if (EndTutorialSoccer()) return;
    const auto story = Store().StoryUser();
    // Taken before the reset, which would lose it.
    std::string target = story->ReturnSceneName();
    story->ResetReturnSceneName();

    // TakeIsEndAdvDue stands first because it also deletes the rereading marker, and that must
    // happen even when there is no ending scenario.
    if (TakeIsEndAdvDue() && story->GetNowStoryEndScenarioId() > 0) {
        const auto adv = Store().Adv();
        adv->Reset();
        adv->SetAdvId(story->GetNowStoryEndScenarioId());
        // Puts the ending in between: if the story was to return to scene X, Adv gets X as its
        // next scene and target becomes Adv.
        adv->SetNextSceneName(std::exchange(target, SceneName::Adv));
    }
    GlobalSoccerEnd::DestroyInstance();
    OrvaneSceneManager::Instance()->LoadScene(target);
}

// One who chose to read the opening again gets the ending again too, with the next win.
bool SoccerResultScene::TakeIsEndAdvDue() const {
    bool isRereading = false;
    // After a loss the marker is left in place, so it still holds for a later win. After a win it
    // is read first and then deleted, so it works once.
    if (_soccerResultData->isWin()) {
        isRereading = PreferenceStore::GetInt(PreferenceKey::MAIN_STORY_SCENARIO_READ) > 0;
        PreferenceStore::DeleteKey(PreferenceKey::MAIN_STORY_SCENARIO_READ);
    }
    return isRereading || _soccerResultData->IsPlayingEndAdv();
}

void SoccerResultScene::OnNextPractice() {
    PlaySE(DefineSE::CONFIRM);
    GlobalSoccerEnd::DestroyInstance();
    LoadPractice();
}

}  // namespace Orvane::Scene
