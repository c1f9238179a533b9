/*
 * Drives the confirm screen's pop-up, one window that shows a page of members, skills or rewards.
 * InitializeSoccerConfirm comes first: it sets up the window, hides the pages and ties closing to
 * EndPopUp. Each UpdatePopUpTo method then fills its page and hands it to Open. Open hides no
 * other page, so the one before must have been closed through EndPopUp.
 */
#include "ui/team/soccer_confirm_pop_up_view.h"

#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

Shared<Domain::Team> TeamAt(int teamIndex) { return Domain::Store().TeamList()->GetTeamByIndex(teamIndex); }

std::string MembersTitle(const auto& team) { return fmt::format("チーム {0} キャラクター情報", team); }

}  // namespace

void SoccerConfirmPopUpView::InitializeSoccerConfirm() {
    Initialize();
    SetButtonOne(true);
    HideContents();
    SetCloseOnClickCallback({this, &SoccerConfirmPopUpView::EndPopUp});
}

void SoccerConfirmPopUpView::EndPopUp() {
    HideContents();
    UpdatePopUp(false);
}

void SoccerConfirmPopUpView::UpdatePopUpToCharacter(int teamIndex) {
    const auto team = TeamAt(teamIndex);
    for (size_t i = 0; i < _mainCharaStatuses.size(); ++i)
        _mainCharaStatuses[i]->Initialize(team->MemberCharaIdList().at(i), *team);
    for (size_t i = 0; i < _benchCharaStatuses.size(); ++i)
        _benchCharaStatuses[i]->Initialize(team->BenchCharaIdList().at(i), *team);
    // Must follow the loop above, in which each row of an empty place hides itself: the bench
    // heading stays only if some substitute is left.
    _scrollViewPartition->SetActive(
        std::ranges::any_of(_benchCharaStatuses, [](const auto& row) { return row->GetNode().IsActiveSelf(); }));
    ArrangeMembers(true);
    Open(MembersTitle(team->TeamId()), *_charaStatusScrollView);
}

void SoccerConfirmPopUpView::UpdatePopUpToEnemy(const Domain::OpponentTeam& team) {
    for (int slot = 1; const auto& row : _mainCharaStatuses) row->InitializeEnemy(slot++, team);
    // These rows may still show the substitutes of a user's team opened earlier.
    for (const auto& row : _benchCharaStatuses) row->SetActive(false);
    _scrollViewPartition->SetActive(false);
    ArrangeMembers(false);
    Open(MembersTitle(team.TeamName()), *_charaStatusScrollView);
}

void SoccerConfirmPopUpView::UpdatePopUpToSkill(int teamIndex) {
    const auto team = TeamAt(teamIndex);
    _skillInfomationView->SetSkill(*team);
    Open(fmt::format("チーム {0} スキル情報", team->TeamId()), _skillInfomationView->GetNode());
}

void SoccerConfirmPopUpView::UpdatePopUpToReward() {
    _rewardInfomationView->Initialize();
    Open("報酬情報", _rewardInfomationView->GetNode());
}

void SoccerConfirmPopUpView::UpdatePopUpToReward(const Domain::TeamSoccerGameEnemy& enemyTeam) {
    _rewardInfomationView->Initialize(enemyTeam);
    Open("報酬情報", _rewardInfomationView->GetNode());
}

void SoccerConfirmPopUpView::HideContents() {
    _charaStatusScrollView->SetActive(false);
    _skillInfomationView->SetActive(false);
    _rewardInfomationView->SetActive(false);
}

void SoccerConfirmPopUpView::Open(std::string title, Node& content) {
    _titleText->SetText(std::move(title));
    content.SetActive(true);
    for (const auto& list : content.FindAllInChildren<ScrollView>()) {
        // Movement is stopped first, or a list still gliding from the last visit could drift off
        // the top again. Only the vertical position is reset.
        list->StopMovement();
        list->Content().SetAnchoredPosition({list->Content().AnchoredPosition().x, 0});
    }
    // Follows the activation above, because FitWindow checks which page is active, and precedes
    // the showing of the window, which thus appears in its final size.
    FitWindow();
    UpdatePopUp(true);
}

}  // namespace Orvane::View
