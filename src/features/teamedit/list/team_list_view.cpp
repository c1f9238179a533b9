/*
 * Shows one page per team and keeps the page on show, the stored team choice and _nowTeamIndex in
 * step. Arrows and setup go through ChangeFormation to the scroll view, whose snap event runs
 * OnSnapAction, and that updates the index, the arrows and the stored choice. The edit actions
 * lead to ChangeNextState, which hands the team on show to the scene before the mode changes.
 */
#include "features/teamedit/list/team_list_view.h"

#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/widgets/button.h"
#include "features/teamedit/list/team_view.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "ui/widgets/scroll_views.h"

namespace Orvane::View::TeamEdit {
namespace {

using Domain::Store;

int TeamCount() { return Store().TeamList()->GetTeamNum(); }

}  // namespace

void TeamListView::Initialize(Ref<CharaDetailPopUpView> charaPopUp) {
    _isReady = false;
    SetActive(true);
    InitializeTeamList(std::move(charaPopUp));
    _teamEditScene->SetPrevType(Scene::TeamEditStateType::TeamList);

    _scrollSnap->InitPage(TeamCount(), 0);
    // Hooked up before ChangeFormation, so that a snap begun by that call already reaches
    // OnSnapAction.
    _scrollSnap->OnSnapStart().Set({this, &TeamListView::OnSnapAction});
    // Turns the team ID into a page index by taking 1 off: ID 3 opens the page at index 2.
    ChangeFormation(Store().StoryUser()->SelectTeamId() - 1);

    _teamEditTipsPopUpWindow->Initialize();
    _teamEditTipsPopUpWindow->SetButtonOne(true);
    _teamEditTipsPopUpWindow->SetCloseOnClickCallback({this, [this] { _teamEditTipsPopUpWindow->UpdatePopUp(false); }});
    StartRoutine(WaitReady());
}

void TeamListView::InitializeTeamList(Ref<CharaDetailPopUpView> charaPopUp) {
    for (size_t index = 0; const auto& team : Store().TeamList()->GetTeams()) {
        // Pages from an earlier visit are reused; one is added only when the teams outnumber them.
        if (index == _teamViewList.size()) AddPage();
        Chara::TeamView& page = *_teamViewList.at(index++);
        page.Initialize(*team);
        page.SetFormationActionCallback({this, &TeamListView::OnFormationEdit});
        page.SetLeaderActionCallback({this, &TeamListView::OnLeaderEdit});
        page.SetPositionEditActionCallback({this, &TeamListView::OnPositionEdit});
        page.SetCharaPopUpView(charaPopUp);
        if (_teamEditScene->IsTutorial()) page.TutorialSetting(_teamEditScene->IsFormationButton());
    }
}

// The scroll view goes back to its first page as it starts, so the jump is made once more after that.
Routine TeamListView::WaitReady() {
    JumpToPage();
    co_await Frames(2);
    JumpToPage();
    _isReady = true;
    _teamEditScene->SetReady();
    if (!_teamEditScene->IsTutorial()) co_return;
    // Switched off for the lesson only after the jump, so the button's position is taken from the
    // page that was jumped to.
    _scrollSnap->SetEnabled(false);
    _teamEditScene->SetFormationButtonPosition(_teamViewList.at(_nowTeamIndex)->GetTutorialFormationButton());
}

void TeamListView::JumpToPage() {
    // At least 1, so a single team doesn't divide by zero. With three teams, index 1 gives 1 / 2 =
    // 0.5.
    const auto lastIndex = static_cast<float>(std::max(TeamCount() - 1, 1));
    _scrollSnap->SetNormalizedPosition(Horizontal, static_cast<float>(_nowTeamIndex) / lastIndex);
}

void TeamListView::ChangeFormation(int changeIndex) {
    const int count = TeamCount();
    // In C++ the remainder of a negative number is not positive, so count is added and the
    // remainder taken again: with three teams, -1 gives 2 and 3 gives 0.
    if (count > 0) _scrollSnap->ChangeHorizontalPositionByIndex((changeIndex % count + count) % count);
}

void TeamListView::OnSnapAction(int index) {
    _nowTeamIndex = index;
    _prevTeam->SetActive(index > 0);
    _nextTeam->SetActive(index < TeamCount() - 1);
    Store().StoryUser()->UpdateSelectTeamId(Store().TeamList()->GetTeamByIndex(index)->TeamId());
    // _isReady is still false while Initialize moves to the starting page, which keeps that move
    // silent.
    if (_isReady) PlaySE(DefineSE::SCROLL);
}

void TeamListView::ChangeNextState(Scene::TeamEditStateType nextType) {
    const auto team = Store().TeamList()->GetTeamByIndex(_nowTeamIndex);
    Store().StoryUser()->UpdateSelectTeamId(team->TeamId());
    _teamEditScene->SetNowTeam(team->Response());
    _teamEditScene->SetPrevType(Scene::TeamEditStateType::TeamList);
    _teamEditScene->TransitionTeamEditType(nextType);
    PlaySE(DefineSE::CONFIRM);
}

void TeamListView::LockArrows() {
    _nextTeam->SetInteractable(false);
    _prevTeam->SetInteractable(false);
}

void TeamListView::OnTeamEditTips() { _teamEditTipsPopUpWindow->UpdatePopUp(true); }

}  // namespace Orvane::View::TeamEdit
