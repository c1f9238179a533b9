#include "features/match/confirm/soccer_confirm_scene.h"

#include "api/account.h"
#include "assets/pictures.h"
#include "config/define.h"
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
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "foundation/alerts/alert_view_controller.h"
#include "master/tables/event_tables.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/team/team_asset_pre_load.h"
#include "ui/team/team_marks.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;
using Halvery::AudioManager;
using StrategyPopUp = View::SoccerConfirmStrategyPopUpView;
using View::Chara::TeamAssetPreLoad;

constexpr int BackgroundId = 60000;
constexpr int NoStrategyPopUpError = 10000021;

}  // namespace

Routine SoccerConfirmScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    if (!AudioManager::Instance()->IsPlayingAllBGM())
        StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    _popUpSoccerConfirmStrategy->SetShowErrorWindow({this, &SoccerConfirmScene::ShowErrorWindow});

    const auto story = Store().StoryUser();
    _nowFormationIndex = story->SelectTeamId() - 1;
    _teamEnemy = MakeShared<Domain::TeamEnemy>(story->GetNowStoryTargetTeamId());
    co_await TeamAssetPreLoad::PreLoadAsset();
    co_await LoadAsset();

    InitializePopUpWindow();
    _teamFormation->Initialize(*ShownTeam());
    _enemyTeamFormation->Initialize(*_teamEnemy);
    InitializetTutorial();

    if (story->NowStoryId() >= Define::EVENT_STORY_ID)
        _eventId = Domain::Tables().MasterEventStory()->Find(story->NowStoryId())->EventId;
    SetEventBonus();
    co_await WaitReady();
}

Routine SoccerConfirmScene::LoadAsset() {
    co_await Core::Pictures::ShowBackground(_bgImage, BackgroundId);
    std::vector<int> charaIds;
    for (const auto& player : _teamEnemy->MemberCharaList()) charaIds.push_back(player->CharaId);
    co_await TeamAssetPreLoad::LoadIcons(std::move(charaIds));
}

void SoccerConfirmScene::InitializePopUpWindow() {
    _useCPText->SetText(fmt::format("消費CP {0}", std::abs(Store().StoryUser()->GetNowStoryConsumeCP())));
    _popUpSoccerConfirm->InitializeSoccerConfirm();
    _popUpSoccerConfirmStrategy->Init();
    _soccerConfirmTipsView->Initialize();
    _soccerConfirmTipsView->SetButtonOne(true);
    _soccerConfirmTipsView->SetCloseOnClickCallback({this, [this] { _soccerConfirmTipsView->UpdatePopUp(false); }});
}

Routine SoccerConfirmScene::WaitReady() {
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
    if (!AudioManager::Instance()->IsPlayingAllBGM()) AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    SetTeamTotalData();
    SetEnemyTeamData();
    SelectTab();
    if (IsTutorial()) co_await Until([this] { return _isSoccerStartAPIEnd; });
    Loading::Instance()->Hide(0.5f);

    constexpr int TipsSeen = Domain::UserSave::TEAM_EDIT_TIPS;
    if (IsTutorial() || Store().UserSaveList()->isSave(TipsSeen)) co_return;
    co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = TipsSeen}, [](const auto& reply) {
        Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
    });
    _soccerConfirmTipsView->UpdatePopUp(true);
}

Shared<Domain::Team> SoccerConfirmScene::ShownTeam() const {
    return Store().TeamList()->GetTeamByIndex(_nowFormationIndex);
}

void SoccerConfirmScene::SetTeamTotalData() {
    const Domain::TeamTotalData totals = ShownTeam()->GetTeamTotalStatusData();
    _totalText->SetText(std::to_string(totals.TotalStatus()));
    for (size_t i = 0; const auto& text : View::CorrectedTotalTexts(totals)) _statusTexts.at(i++)->SetText(text);
}

void SoccerConfirmScene::SetEnemyTeamData() {
    _enemyNameText->SetText(_teamEnemy->TeamName());
    _enemyTypeText->SetText(fmt::format("タイプ：{0}", View::PlayTypeOf(*_teamEnemy)));
}

void SoccerConfirmScene::SetEventBonus() {
    _skillSpecialController->Setup(_nowFormationIndex, _eventId, false, View::SkillSpecialController::NoEnemy);
}

void SoccerConfirmScene::SelectTab() {
    for (int index = 0; const auto& tab : _teamTabs) index++ == _nowFormationIndex ? tab->SetOn() : tab->SetOff();
}

void SoccerConfirmScene::OnChangeTeam(int index) {
    if (index == _nowFormationIndex) return;
    _nowFormationIndex = index;
    _teamFormation->Initialize(*ShownTeam());
    SetTeamTotalData();
    SetEventBonus();
    SelectTab();
    PlaySE(DefineSE::CONFIRM);
}

void SoccerConfirmScene::OnOpenEnemyFormation() { _popUpSoccerConfirm->UpdatePopUpToEnemy(*_teamEnemy); }
void SoccerConfirmScene::OnOpenTeamInfomation() { _popUpSoccerConfirm->UpdatePopUpToCharacter(_nowFormationIndex); }
void SoccerConfirmScene::OnOpenSkillInfomation() { _popUpSoccerConfirm->UpdatePopUpToSkill(_nowFormationIndex); }
void SoccerConfirmScene::OnOpenReward() { _popUpSoccerConfirm->UpdatePopUpToReward(); }
void SoccerConfirmScene::OnOpenTips() { _soccerConfirmTipsView->UpdatePopUp(true); }

void SoccerConfirmScene::OnGoEdit() {
    PlaySE(DefineSE::CONFIRM);
    Store().StoryUser()->UpdateSelectTeamId(ShownTeam()->TeamId());
    if (IsTutorial()) return StartTutorialNext();
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::TeamEdit_BackScene, SceneName::SoccerConfirm);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::TeamEdit);
}

void SoccerConfirmScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(Store().StoryUser()->ReturnSceneName());
    Store().StoryUser()->ResetReturnSceneName();
}

void SoccerConfirmScene::OnSoccerStart() {
    PlaySE(DefineSE::CONFIRM);
    if (!std::exchange(_alreadyOnSoccerStart, true)) StartRoutine(NextScene());
}

Routine SoccerConfirmScene::NextScene() {
    HideSupportIcon();
    if (!_popUpSoccerConfirmStrategy) co_return ShowErrorWindow(NoStrategyPopUpError);
    _popUpSoccerConfirmStrategy->Open(IsTutorial());
    co_await While([this] { return _popUpSoccerConfirmStrategy->Strategy() == StrategyPopUp::Undecided; });
    if (_popUpSoccerConfirmStrategy->Strategy() == StrategyPopUp::Cancelled) {
        _alreadyOnSoccerStart = false;
        co_return;
    }

    Store().StoryUser()->UpdateSelectTeamId(ShownTeam()->TeamId());
    _kickOff->SetActive(true);
    _cutinView->SetStartCutIn(ShownTeam()->LeaderCharaId());
    co_await _cutinView->SetCutInCharaView();
    co_await _cutinView->LoadVoice();
    StartRoutine(_cutinView->UpdateCutIn({this, [this] { _isChangeScene = true; }}));
    co_await Until([this] { return _isChangeScene; });
    ChangeScene();
}

void SoccerConfirmScene::ChangeScene() {
    AudioManager::Instance()->StopAllBGM();
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::SoccerLoad_Strategy, _popUpSoccerConfirmStrategy->Strategy());
    if (IsTutorial()) return StartTutorialNext();
    OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerLoad2);
}

void SoccerConfirmScene::ShowErrorWindow(int errorCode) {
    const Callback<> toTitle(this, [] { OrvaneSceneManager::Instance()->LoadScene(SceneName::Title); });
    AlertViewController::Show("エラー", "エラーが発生しました\nタイトルに戻ります",
                              AlertViewOptions{.okButtonTitle = "タイトルに戻る", .okButtonDelegate = toTitle},
                              errorCode);
}

}  // namespace Orvane::Scene
