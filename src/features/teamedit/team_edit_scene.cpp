/*
 * Controls the life of the team edit screen: loading, switching between modes, and saving on the
 * way out. Start prepares the shared parts and opens the list; from then on the modes call
 * TransitionTeamEditType, which hides the old mode, initializes the new one and lifts the loading
 * cover when it is ready. The current team is shared through _nowEditTeam, and SetNowTeam notes
 * changes to it. EndTeamEdit sends the teams if a change was noted, then leaves for the lesson's
 * next scene or the one the player came from.
 */
#include "features/teamedit/team_edit_scene.h"

#include "api/match.h"
#include "assets/pictures.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "features/teamedit/auto/auto_edit_view.h"
#include "features/teamedit/formation/formation_edit_view.h"
#include "features/teamedit/formation/formation_view.h"
#include "features/teamedit/leader/leader_edit_view.h"
#include "features/teamedit/list/team_list_view.h"
#include "features/teamedit/model/local_team_edit.h"
#include "features/teamedit/position/position_edit_view.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "ui/team/team_asset_pre_load.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Core::Loading;
using Domain::Store;
using Domain::TeamEdit::LocalTeamEdit;
using Halvery::AudioManager;
using WebAPI::RequestState;

constexpr float RevealTime = 0.5f;

// By TeamEditStateType.
constexpr std::array FooterTexts{"アイコン長押しでステータス詳細", "アイコンをドラッグしてキャラを配置",
                                 "この編成でのリーダーを選択", "フォーメーションカードを選択", "編成の方針を選択"};

WebAPI::SentRequest<WebAPI::TeamEditAPI> SendTeams() {
    std::vector<WebAPI::TeamResponse> teams;
    // Sends all the teams, not just the changed one; the reply then replaces what the store holds
    // for them.
    for (const auto& team : Store().TeamList()->GetTeams()) teams.push_back(team->Response());
    return WebAPI::Send<WebAPI::TeamEditAPI>({.teams = WebAPI::ToJson(teams)},
                                             [](const auto& reply) { Store().UpdateTeams(reply.teamResponses); });
}

}  // namespace

Routine TeamEditScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    // Runs beside the rest of Start. HideLoading waits for its flag, so the cover stays until the
    // background is there.
    StartRoutine(LoadBackground());
    if (!AudioManager::Instance()->IsPlayingAllBGM())
        StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    StartRoutine(AudioAssetManager::Instance()->LoadSEFromSheetNames({"TeamEdit"}));
    _popUpWindow->Initialize();
    _popUpCharaDetail->Initialize();
    _popUpFormationDetail->Initialize();
    // After a detour to the skill screen the instance is still there, and so are the changes that it has noted.
    LocalTeamEdit::CreateInstance();
    InitializeTutorial();

    co_await View::Chara::TeamAssetPreLoad::PreLoadAsset();
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
    // Asked again after the waits, so that music already playing is not restarted.
    if (!AudioManager::Instance()->IsPlayingAllBGM()) AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    TransitionTeamEditType(TeamEditStateType::TeamList);
}

Routine TeamEditScene::LoadBackground() {
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Ground);
    _isReadyScene = true;
}

void TeamEditScene::SetNowTeam(const WebAPI::TeamResponse& teamResponse) {
    const int teamId = teamResponse.teamId;
    // The addresses are compared, not the contents: passing the current team's own response stores
    // nothing and sets no flag. The first call, with no current team yet, merely selects one.
    if (_nowEditTeam && &teamResponse != &_nowEditTeam->Response()) {
        Store().TeamList()->UpdateTeam(teamResponse);
        LocalTeamEdit::Instance()->SetChangeFlag(true);
    }
    _nowEditTeam = Store().TeamList()->GetTeamByTeamId(teamId);
}

// Switches modes by hiding all five, since Initialize of the chosen one makes it visible again.
void TeamEditScene::TransitionTeamEditType(TeamEditStateType loadType) {
    for (const Ref<Component>& mode : std::initializer_list<Ref<Component>>{
             _teamListView, _positionEditView, _leaderEditView, _formationEditView, _autoEditView})
        mode->SetActive(false);
    StartMode(loadType);
    for (const auto& button : {_audoEditButton, _tipsButton})
        button->SetActive(loadType == TeamEditStateType::TeamList);
    _frame->Footer()->SetInfoText(FooterTexts.at(static_cast<size_t>(loadType)));
    _nowType = loadType;
    // A wait left over from a quick earlier switch is stopped, so that just one is left to lift
    // the cover.
    _hideLoading.Stop();
    _hideLoading = StartRoutine(HideLoading());
}

// Initializes the mode and points the back button at its OnBack in one step, so the two cannot
// refer to different modes. Except for the list, the modes dereference _nowEditTeam, so SetNowTeam
// must have run before.
void TeamEditScene::StartMode(TeamEditStateType type) {
    const auto start = [this]<class Mode>(const Ref<Mode>& mode, const auto&... arguments) {
        mode->Initialize(arguments...);
        _delegateOnBack = {mode.Get(), &Mode::OnBack};
    };
    switch (type) {
        using enum TeamEditStateType;
        case TeamList: return start(_teamListView, _popUpCharaDetail);
        case PositionEdit: return start(_positionEditView, *_nowEditTeam, _popUpWindow, _popUpCharaDetail);
        case LeaderEdit: return start(_leaderEditView, *_nowEditTeam);
        case FormationEdit: return start(_formationEditView, *_nowEditTeam, _popUpFormationDetail);
        case AutoEdit: return start(_autoEditView, *_nowEditTeam, _popUpWindow);
    }
}

Routine TeamEditScene::HideLoading() {
    // Needs the background, the mode and the end of the cover's own fade; lifting it earlier would
    // show an unfinished screen.
    co_await Until([this] { return _isReadyScene && _isReadyEditType && Loading::Instance()->IsFadeOutEnd(); });
    // Reset for the next mode, which has to report for itself.
    _isReadyEditType = false;
    // While the screen is being left, the cover must stay up for the saving and the scene change.
    if (!_isEscape) Loading::Instance()->Hide(RevealTime);
}

void TeamEditScene::OnBack() {
    _delegateOnBack();
    PlaySE(DefineSE::CANCEL);
}

void TeamEditScene::EndTeamEdit() {
    // The exchange sets the flag and tests its old value, so a second press during saving starts
    // no second save.
    if (!std::exchange(_isEscape, true)) StartRoutine(SaveAndLeave());
}

Routine TeamEditScene::SaveAndLeave() {
    if (LocalTeamEdit::Instance()->ChangeFlag()) {
        Loading::Instance()->Show(0);
        const RequestState outcome = co_await SendTeams().Outcome();
        // After a failure the player can go on editing and try again. Any outcome but Completed
        // ends here, before the instance and its noted changes are destroyed.
        if (outcome == RequestState::Failed) ResumeEditing();
        if (outcome != RequestState::Completed) co_return;
    }
    // Without this the instance would outlive the screen, and the next visit would find changes
    // that are already saved.
    LocalTeamEdit::DestroyInstance();
    if (IsTutorial()) co_return co_await EndTutorial();
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // Goes to the scene noted by whoever opened this screen, with the Clubroom as the fallback.
    // The note is deleted as it is read, so it does not affect a later visit.
    scenes->LoadScene(scenes->GetSceneArgAndDelete(SceneArg::TeamEdit_BackScene, SceneName::Clubroom));
}

void TeamEditScene::ResumeEditing() {
    // After a failed save the instance still exists and keeps its change flag; after a failed end
    // of the lesson a new one is made.
    LocalTeamEdit::CreateInstance();
    Loading::Instance()->Hide(RevealTime);
    // Without this EndTeamEdit would ignore further attempts to leave.
    _isEscape = false;
}

}  // namespace Orvane::Scene
