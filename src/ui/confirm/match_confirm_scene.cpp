/*
 * Carries a pre-match screen from its loading overlay to kick-off and leaves the opponent, the
 * event bonus and the next scene to the derived screen. Open puts up the overlay that WaitReady
 * takes down after the texts are filled, so a screen has to run both. _nowFormationIndex is the
 * state that joins the parts: the board, the totals, the tabs, the detail pop-ups and the leader's
 * cut-in follow it. Waiting routines are released by flags that tap handlers set, _isTouch for the
 * guide's messages and _isChangeScene for the cut-in.
 */
#include "ui/confirm/match_confirm_scene.h"

#include "api/account.h"
#include "assets/pictures.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "domain/user/account.h"
#include "engine/widgets/text.h"
#include "foundation/alerts/alert_view_controller.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/team/team_asset_pre_load.h"
#include "ui/team/team_marks.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {
namespace {

using Core::AudioAssetManager;
using Core::Loading;
using Domain::Store;
using Halvery::AudioManager;

constexpr int BackgroundId = 60000;

}  // namespace

Routine MatchConfirmScene::Open() {
    // The overlay goes up before the first wait, so the half-built screen is covered while
    // Initialize runs.
    Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    // The leader speaks only once the match is on its way.
    _cutinView->SetCutInActive(false);
    // Loading is started but not awaited, so Open can end before the music is in. WaitReady does
    // the waiting.
    if (!AudioManager::Instance()->IsPlayingAllBGM())
        StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
}

Routine MatchConfirmScene::LoadAsset() {
    co_await Core::Pictures::ShowBackground(_backGroundImage, BackgroundId);
    std::vector<int> charaIds;
    // The icons are requested after the backdrop's wait has ended, one load following the other.
    for (const auto& player : Opponent().MemberCharaList()) charaIds.push_back(player->CharaId);
    co_await Chara::TeamAssetPreLoad::LoadIcons(std::move(charaIds));
}

void MatchConfirmScene::InitializeTipsView() {
    _soccerConfirmTipsView->Initialize();
    _soccerConfirmTipsView->SetButtonOne(true);
    _soccerConfirmTipsView->SetCloseOnClickCallback({this, [this] { _soccerConfirmTipsView->UpdatePopUp(false); }});
}

void MatchConfirmScene::InitializeFormationObject() { _teamFormation->Initialize(*ShownTeam()); }
void MatchConfirmScene::InitializeEnemyFormation() { _enemyTeamFormation->Initialize(Opponent()); }

Routine MatchConfirmScene::WaitReady() {
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
    // Music that is already playing goes on, so entering the screen does not restart it.
    if (!AudioManager::Instance()->IsPlayingAllBGM()) AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    SetTeamTotalData();
    SetEnemyTeamData();
    SelectTab();
    // The texts are set before this wait, while the overlay still covers them. A derived screen
    // can hold the reveal back through IsReadyToReveal.
    co_await Until([this] { return IsReadyToReveal(); });
    Loading::Instance()->Hide(0.5f);

    constexpr int TipsSeen = Domain::UserSave::TEAM_EDIT_TIPS;
    // The lesson leaves without saving the visit, so the tips still open on the first visit after
    // it.
    if (IsTutorial() || Store().UserSaveList()->isSave(TipsSeen)) co_return;
    co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = TipsSeen}, [](const auto& reply) {
        // Taking the reply into the local list is what lets the isSave test above skip the tips
        // next time.
        Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
    });
    OnOpenTips();
}

Shared<Domain::Team> MatchConfirmScene::ShownTeam() const {
    return Store().TeamList()->GetTeamByIndex(_nowFormationIndex);
}

void MatchConfirmScene::SetTeamTotalData() {
    const Domain::TeamTotalData totals = ShownTeam()->GetTeamTotalStatusData();
    _teamTotalStatusText->SetText(std::to_string(totals.TotalStatus()));
    // at() checks the index, so more totals than the four status texts would throw instead of
    // writing past the array.
    for (size_t i = 0; const auto& text : CorrectedTotalTexts(totals)) _statusTexts.at(i++)->SetText(text);
}

void MatchConfirmScene::SetEnemyTeamData() {
    _enemyTeamName->SetText(Opponent().TeamName());
    _enemyTeamType->SetText(fmt::format("タイプ：{0}", PlayTypeOf(Opponent())));
}

void MatchConfirmScene::SelectTab() {
    // The index is compared before it is raised. With _nowFormationIndex at 1, tab 1 goes on and
    // tabs 0 and 2 go off.
    for (int index = 0; const auto& tab : _teamTabs) index++ == _nowFormationIndex ? tab->SetOn() : tab->SetOff();
}

// A tap on the tab already shown changes nothing and makes no sound. The index has to be stored
// before the refreshes, because they read the team through it.
void MatchConfirmScene::OnChangeTeam(int index) {
    if (index == _nowFormationIndex) return;
    _nowFormationIndex = index;
    InitializeFormationObject();
    SetTeamTotalData();
    SetEventBonus();
    SelectTab();
    OnShownTeamChanged();
    PlaySE(DefineSE::CONFIRM);
}

void MatchConfirmScene::OnOpenTeamInfomation() { _popUpSoccerConfirm->UpdatePopUpToCharacter(_nowFormationIndex); }
void MatchConfirmScene::OnOpenSkillInfomation() { _popUpSoccerConfirm->UpdatePopUpToSkill(_nowFormationIndex); }
void MatchConfirmScene::OnOpenEnemyFormation() { _popUpSoccerConfirm->UpdatePopUpToEnemy(Opponent()); }
void MatchConfirmScene::OnOpenTips() { _soccerConfirmTipsView->UpdatePopUp(true); }

void MatchConfirmScene::OnSoccerStart() {
    PlaySE(DefineSE::CONFIRM);
    // exchange returns the old flag and sets it, so a second tap still sounds but does not start
    // NextScene again.
    if (!std::exchange(_alreadyOnSoccerStart, true)) StartRoutine(NextScene());
}

Routine MatchConfirmScene::PlayLeaderCutIn() {
    const auto team = ShownTeam();
    Store().StoryUser()->UpdateSelectTeamId(team->TeamId());
    _kickOff->SetActive(true);
    _cutinView->SetCutInActive(true);
    _cutinView->SetStartCutIn(team->LeaderCharaId());
    co_await _cutinView->SetCutInCharaView();
    co_await _cutinView->LoadVoice();
    // The cut-in runs beside this routine instead of being awaited, so that either its end or
    // OnTouchSkip can set _isChangeScene and finish the wait. A skip during the loads above is
    // kept and takes effect once they are done.
    StartRoutine(_cutinView->UpdateCutIn({this, [this] { _isChangeScene = true; }}));
    co_await Until([this] { return _isChangeScene; });
}

void MatchConfirmScene::ShowErrorWindow(int errorCode) {
    const Callback<> toTitle(this, [] { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Title); });
    AlertViewController::Show("エラー", "エラーが発生しました\nタイトルに戻ります",
                              AlertViewOptions{.okButtonTitle = "タイトルに戻る", .okButtonDelegate = toTitle},
                              errorCode);
}

void MatchConfirmScene::EndWaitTouch() {
    if (_tutorialCharaView && _tutorialCharaView->IsEnable()) _isTouch = true;
}

// Polls the flag that EndWaitTouch sets, and clears it on both sides of the wait.
Routine MatchConfirmScene::WaitTouchCoroutine() {
    _isTouch = false;
    co_await Until([this] { return _isTouch; });
    _isTouch = false;
}

std::string MatchConfirmScene::GetNextMessage(int progress) {
    // The index is raised after use: starting from 1, successive calls ask for messages 1, 2, 3. A
    // change of progress does not reset it here.
    return Domain::Tables().MasterTutorialMessage()->FindMessage(progress, _tutorialProgressMessageIndex++);
}

void MatchConfirmScene::HideSupportIcon() {
    // The guide is used without a null test, so a screen must have set her before it sets
    // _tutorialInitialized.
    if (IsTutorial()) _tutorialCharaView->HideSupportIcon();
}

}  // namespace Orvane::View
