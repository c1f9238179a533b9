#include "features/minigame/confirm/soccer_game_confirm_scene.h"

#include "api/account.h"
#include "assets/pictures.h"
#include "config/define.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "domain/user/account.h"
#include "engine/widgets/text.h"
#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"
#include "foundation/alerts/alert_view_controller.h"
#include "ui/frame/global_menu_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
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
using CostPopUp = View::SoccerGame::SoccerGameConfirmCostPopUpView;
using View::Chara::TeamAssetPreLoad;

constexpr int BackgroundId = 60000;
constexpr int NoCostPopUpError = 10000021;
constexpr int TipsSeen = 2;
// In front of the loading overlay, which stays up behind an alert at the start.
constexpr int AlertOrder = 1001;

// The lesson's rival, who waits without a limit.
constexpr int LessonEncounter = 0;

Shared<Domain::Encounter> FindEncounter(int manId) { return Store().EncounterList()->GetEncounter(manId); }

}  // namespace

Routine SoccerGameConfirmScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    if (!AudioManager::Instance()->IsPlayingAllBGM())
        StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    _cutinView->SetCutInActive(false);
    _nowFormationIndex = Store().StoryUser()->SelectTeamId() - 1;
    InitializetTutorial();
    CheckNowTeamRegulation(true);

    const int manId = IsTutorial() ? LessonEncounter
                                   : OrvaneSceneManager::Instance()->GetSceneArgAndDelete(
                                         SceneArg::SoccerGameConfirm_EncounterManId, NoEncounter);
    const auto encounter = FindEncounter(manId);
    if (!encounter) co_return ShowAlertWindow("対戦できる相手がいませんでした。\nトップページに戻ります");
    if (!encounter->IsSoccerGame(true))
        co_return ShowAlertWindow("制限時間切れか拒否したため対戦できません。\nトップページに戻ります");
    // An opponent the tables do not know cannot be shown, and is treated as no encounter.
    const auto record = Domain::Tables().MasterSoccerGameEnemyTeam()->TryFind(encounter->EncounterEnemyId());
    if (!record) co_return ShowAlertWindow("対戦できる相手がいませんでした。\nトップページに戻ります");

    _encounterManId = manId;
    _teamEnemy = MakeShared<Domain::TeamSoccerGameEnemy>(encounter->EncounterEnemyId());
    co_await TeamAssetPreLoad::PreLoadAsset();
    co_await LoadAsset();

    InitializePopUpWindow();
    _teamFormation->Initialize(*ShownTeam());
    _enemyTeamFormation->Initialize(*_teamEnemy);
    _eventId = record->ConditionEventId;
    _enemyTeamId = record->EnemyTeamId;
    SetEventBonus();
    co_await WaitReady();
}

Routine SoccerGameConfirmScene::LoadAsset() {
    co_await Core::Pictures::ShowBackground(_backGroundImage, BackgroundId);
    std::vector<int> charaIds;
    for (const auto& player : _teamEnemy->MemberCharaList()) charaIds.push_back(player->CharaId);
    co_await TeamAssetPreLoad::LoadIcons(std::move(charaIds));
}

void SoccerGameConfirmScene::InitializePopUpWindow() {
    _useCPText->SetText("消費CP 1～5");
    _popUpSoccerConfirm->InitializeSoccerConfirm();
    _popUpSoccerConfirmCost->Init({this, &SoccerGameConfirmScene::CallbackUserRecoveryCpAPI});
    _soccerConfirmTipsView->Initialize();
    _soccerConfirmTipsView->SetButtonOne(true);
    _soccerConfirmTipsView->SetCloseOnClickCallback({this, [this] { _soccerConfirmTipsView->UpdatePopUp(false); }});
}

Routine SoccerGameConfirmScene::WaitReady() {
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
    if (!AudioManager::Instance()->IsPlayingAllBGM()) AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    SetTeamTotalData();
    SetEnemyTeamData();
    SelectTab();
    Loading::Instance()->Hide(0.5f);

    if (IsTutorial() || Store().UserSaveList()->isSave(TipsSeen)) co_return;
    co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = TipsSeen}, [](const auto& reply) {
        Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
    });
    OnOpenTips();
}

void SoccerGameConfirmScene::OnUpdate() {
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    _oneSecondCounter = 1;
    if (_encounterManId == NoEncounter) return;
    if (const auto menu = _frame->Menu(); menu && menu->IsOpenGlobalMenu()) return;
    UpdateTimeLimit();
}

// While the start runs, a limit that passes is let go: the match was started in time.
void SoccerGameConfirmScene::UpdateTimeLimit() {
    const auto encounter = FindEncounter(_encounterManId);
    const char* alert = !encounter ? "対戦を拒否しました。\nトップページに戻ります"
                        : !_alreadyOnSoccerStart && !encounter->IsSoccerGame(true)
                            ? "対戦可能時間が過ぎました。\nトップページに戻ります"
                            : nullptr;
    if (alert) {
        _encounterManId = NoEncounter;
        _timeLimitObject->SetActive(false);
        return ShowAlertWindow(alert);
    }
    std::string text = "制限時間なし";
    if (encounter->GetLimitTime() != Domain::Encounter::NoLimit) {
        const int64_t left = std::max<int64_t>(0, encounter->GetLimitTime() - Domain::TimeUtil::GetNowUnixTime());
        text = fmt::format("あと{0}", Domain::TimeUtil::GetLeftTimeString(
                                          Halvery::TimeSpan::FromSeconds(static_cast<double>(left)), false, false));
    }
    if (!_timeLimitObject->IsActiveSelf()) _timeLimitObject->SetActive(true);
    if (_timeLimitText->GetText() != text) _timeLimitText->SetText(text);
}

Shared<Domain::Team> SoccerGameConfirmScene::ShownTeam() const {
    return Store().TeamList()->GetTeamByIndex(_nowFormationIndex);
}

void SoccerGameConfirmScene::SetTeamTotalData() {
    const Domain::TeamTotalData totals = ShownTeam()->GetTeamTotalStatusData();
    _teamTotalStatusText->SetText(std::to_string(totals.TotalStatus()));
    for (size_t i = 0; const auto& text : View::CorrectedTotalTexts(totals)) _statusTexts.at(i++)->SetText(text);
}

void SoccerGameConfirmScene::SetEnemyTeamData() {
    _enemyTeamName->SetText(_teamEnemy->TeamName());
    _enemyTeamType->SetText(fmt::format("タイプ：{0}", View::PlayTypeOf(*_teamEnemy)));
}

void SoccerGameConfirmScene::SetEventBonus() {
    _skillSpecialController->Setup(_nowFormationIndex, _eventId, false, _enemyTeamId);
}

void SoccerGameConfirmScene::SelectTab() {
    for (int index = 0; const auto& tab : _teamTabs) index++ == _nowFormationIndex ? tab->SetOn() : tab->SetOff();
}

// A team with a mob among its eleven may not play a practice match.
void SoccerGameConfirmScene::CheckNowTeamRegulation(bool forceUpdate) {
    if (IsTutorial()) return;
    const bool isRegulated = ShownTeam()->IsRegulation();
    if (!forceUpdate && isRegulated == _teamRegulationObject->IsActiveSelf()) return;
    _teamRegulationObject->SetActive(isRegulated);
    _soccerGameStartButton->GetNode().SetActive(!isRegulated);
}

void SoccerGameConfirmScene::OnChangeTeam(int index) {
    if (index == _nowFormationIndex) return;
    _nowFormationIndex = index;
    _teamFormation->Initialize(*ShownTeam());
    SetTeamTotalData();
    SetEventBonus();
    SelectTab();
    CheckNowTeamRegulation(false);
    PlaySE(DefineSE::CONFIRM);
}

void SoccerGameConfirmScene::OnOpenTeamInfomation() { _popUpSoccerConfirm->UpdatePopUpToCharacter(_nowFormationIndex); }
void SoccerGameConfirmScene::OnOpenSkillInfomation() { _popUpSoccerConfirm->UpdatePopUpToSkill(_nowFormationIndex); }
void SoccerGameConfirmScene::OnOpenEnemyFormation() { _popUpSoccerConfirm->UpdatePopUpToEnemy(*_teamEnemy); }
void SoccerGameConfirmScene::OnOpenReward() { _popUpSoccerConfirm->UpdatePopUpToReward(*_teamEnemy); }
void SoccerGameConfirmScene::OnOpenTips() { _soccerConfirmTipsView->UpdatePopUp(true); }

void SoccerGameConfirmScene::CallbackUserRecoveryCpAPI() { _frame->CP()->Refresh(); }

void SoccerGameConfirmScene::OnGoEdit() {
    PlaySE(DefineSE::CONFIRM);
    Store().StoryUser()->UpdateSelectTeamId(ShownTeam()->TeamId());
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, _encounterManId);
    scenes->AddSceneArg(SceneArg::TeamEdit_BackScene, SceneName::SoccerGameConfirm);
    scenes->LoadScene(SceneName::TeamEdit);
}

void SoccerGameConfirmScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void SoccerGameConfirmScene::OnSoccerStart() {
    PlaySE(DefineSE::CONFIRM);
    if (!std::exchange(_alreadyOnSoccerStart, true)) StartRoutine(NextScene());
}

Routine SoccerGameConfirmScene::NextScene() {
    if (!_popUpSoccerConfirmCost) co_return ShowErrorWindow(NoCostPopUpError);
    _popUpSoccerConfirmCost->Open(IsTutorial());
    co_await While([this] { return _popUpSoccerConfirmCost->Cost() == CostPopUp::Waiting; });
    if (_popUpSoccerConfirmCost->Cost() == CostPopUp::Closed) {
        _alreadyOnSoccerStart = false;
        co_return;
    }

    const auto team = ShownTeam();
    Store().StoryUser()->UpdateSelectTeamId(team->TeamId());
    _kickOff->SetActive(true);
    _cutinView->SetCutInActive(true);
    _cutinView->SetStartCutIn(team->LeaderCharaId());
    co_await _cutinView->SetCutInCharaView();
    co_await _cutinView->LoadVoice();
    StartRoutine(_cutinView->UpdateCutIn({this, [this] { _isChangeScene = true; }}));
    co_await Until([this] { return _isChangeScene; });
    ChangeScene();
}

void SoccerGameConfirmScene::ChangeScene() {
    AudioManager::Instance()->StopAllBGM();
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, ShownTeam()->TeamId());
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, _encounterManId);
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, _popUpSoccerConfirmCost->Cost());
    if (IsTutorial()) return StartTutorialNext();
    scenes->LoadScene(SceneName::SoccerGame);
}

void SoccerGameConfirmScene::ShowAlertWindow(std::string message) {
    const Callback<> toClubroom(this, [] { OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); });
    AlertViewController::ShowOrder(
        AlertOrder, "エラー", std::move(message),
        AlertViewOptions{.okButtonTitle = "トップページに戻る", .okButtonDelegate = toClubroom});
}

void SoccerGameConfirmScene::ShowErrorWindow(int errorCode) {
    const Callback<> toTitle(this, [] { OrvaneSceneManager::Instance()->LoadScene(SceneName::Title); });
    AlertViewController::Show("エラー", "エラーが発生しました\nタイトルに戻ります",
                              AlertViewOptions{.okButtonTitle = "タイトルに戻る", .okButtonDelegate = toTitle},
                              errorCode);
}

}  // namespace Orvane::Scene
