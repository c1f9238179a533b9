// The confirm screen's details, one kind at a time: a team's members, its skills, or the rewards.
#pragma once

#include "ui/dialogs/pop_up_window.h"
#include "ui/team/soccer_confirm_details.h"

namespace Orvane {
class GridLayout;
}

namespace Orvane::View {

class SoccerConfirmPopUpView : public PopUpWindow {
public:
    void Build(Node& root);
    void InitializeSoccerConfirm();
    void EndPopUp();

    // Each opens the window. A team goes by its place in the user's list.
    void UpdatePopUpToCharacter(int teamIndex);
    void UpdatePopUpToEnemy(const Domain::OpponentTeam& team);
    void UpdatePopUpToSkill(int teamIndex);
    void UpdatePopUpToReward();
    void UpdatePopUpToReward(const Domain::TeamSoccerGameEnemy& enemyTeam);

private:
    void BuildMembers(Node& content);
    // An opponent's rows have no figures, so two fit side by side.
    void ArrangeMembers(bool hasStatuses);
    void FitWindow();
    void HideContents();
    void Open(std::string title, Node& content);

    Ref<Text> _titleText;
    Ref<Node> _charaStatusScrollView, _memberList, _scrollViewPartition, _statusIndex;
    Ref<GridLayout> _memberGrid;
    std::array<Ref<SoccerConfirmCharaStatus>, Domain::TeamSlotCount> _mainCharaStatuses;
    std::array<Ref<SoccerConfirmCharaStatus>, 3> _benchCharaStatuses;
    Ref<SoccerConfirmSkillView> _skillInfomationView;
    Ref<SoccerConfirmRewardView> _rewardInfomationView;
};

}  // namespace Orvane::View
