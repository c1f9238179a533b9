// Opponents, which are pure master data. Building one throws when a table lacks its team, formation or a player.
#pragma once

#include "domain/team/formation.h"
#include "master/tables/practice_tables.h"

namespace Orvane::Domain {

// What both kinds of opponent have. A player is identified by its EnemyCharaId; its CharaId only picks the pictures.
class OpponentTeam : public PositionTests<OpponentTeam> {
public:
    using Player = Shared<const Master::MasterEnemyCharaRecord>;

    int TeamId() const { return _teamId; }
    std::string TeamName() const { return _teamName; }
    int FormationId() const { return _formation->FormationId(); }
    Shared<Domain::Formation> Formation() const { return _formation; }

    Player LeaderChara() const { return _leaderChara; }
    // Slots count from 1.
    Player MemberChara(int slot) const { return _memberCharaList.at(slot - 1); }
    const std::vector<Player>& MemberCharaList() const { return _memberCharaList; }
    PositionType GetPositionType(int enemyCharaId) const { return _formation->PositionOf(enemyCharaId, _memberIds); }

protected:
    template <class TeamRecord>
    OpponentTeam(const TeamRecord& team, const Master::KeyedTable<Master::MasterEnemyCharaRecord>& players);

private:
    int _teamId;
    std::string _teamName;
    Shared<Domain::Formation> _formation;
    Player _leaderChara;
    std::array<int, TeamSlotCount> _memberIds;
    std::vector<Player> _memberCharaList;
};

// Of a story or event match.
class TeamEnemy : public OpponentTeam {
public:
    explicit TeamEnemy(int enemyTeamId);
};

// Of a practice match.
class TeamSoccerGameEnemy : public OpponentTeam {
public:
    explicit TeamSoccerGameEnemy(int enemyTeamId);

    // A reward string.
    std::string Reward() const { return _team->AddReward; }
    std::string RewardRate() const { return _team->AddRewardRate; }

private:
    explicit TeamSoccerGameEnemy(Shared<const Master::MasterSoccerGameEnemyTeamRecord> team);

    Shared<const Master::MasterSoccerGameEnemyTeamRecord> _team;
};

}  // namespace Orvane::Domain
