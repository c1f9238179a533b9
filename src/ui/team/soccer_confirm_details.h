// The contents of the confirm screen's pop-up.
#pragma once

#include "domain/team/formation.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class OpponentTeam;
class Team;
class TeamSoccerGameEnemy;
struct RewardObject;
}  // namespace Orvane::Domain

namespace Orvane::View {

class CharaSkillView;

// One player's row.
class SoccerConfirmCharaStatus : public ViewComponent {
public:
    void Build(Node& root);
    // The row is hidden for an empty place.
    void Initialize(int charaId, const Domain::Team& team);
    // The slot counts from 1. An opponent's figures stay secret.
    void InitializeEnemy(int formationNumber, const Domain::OpponentTeam& team);

private:
    void ShowPlayer(int charaId, Domain::PositionType position);
    void SetPositionTypeIcon(Domain::PositionType position);

    Ref<Image> _positionTypeIcon, _charaIcon;
    Ref<Text> _charaNameText;
    Ref<Node> _statuses;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
};

// The skills that count in a match: those on the formation's three skill slots, and the bench's.
class SoccerConfirmSkillView : public ViewComponent {
public:
    void Build(Node& root);
    void InitializeFieldSkills(const Domain::Team& team);
    void InitializeBenchSkills(const Domain::Team& team);
    void SetSkill(const Domain::Team& team);

private:
    std::array<Ref<CharaSkillView>, 6> _charaSkillViews;
    std::array<Ref<CharaSkillView>, 3> _charaBenchSkillViews;
    Ref<Node> _noFieldSkillText, _noBenchSkillText;
};

class SoccerConfirmReward : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(const Domain::RewardObject& reward);

private:
    Ref<Image> _IconImage;
    Ref<Text> _rewardNameText, _rewardNumText;
};

// The rewards of the story being played (all that a first win brings, or those that a later one may), or those that a
// practice opponent may give.
class SoccerConfirmRewardView : public ViewComponent {
public:
    void Build(Node& root);
    // Only the first call does anything.
    void Initialize();
    void Initialize(const Domain::TeamSoccerGameEnemy& enemyTeam);
    // What it takes to show the rows without scrolling.
    float PreferredHeight() const;

private:
    static std::vector<Domain::RewardObject> SplitRewardObject(const std::string& rewardText);
    void GenerateRewardObject(const std::vector<Domain::RewardObject>& rewards);

    Ref<Node> _contetns;
    Ref<Text> _nullText, _firstRewardText, _afterRewardText;
    bool _isInit = false;
};

}  // namespace Orvane::View
