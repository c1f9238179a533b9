/*
 * Copies an opponent's team row and resolves its leader and members to player records. Both kinds
 * of opponent share one constructor template, and differ in the tables they pass to it.
 */
#include "domain/team/team_enemy.h"

#include "domain/common/sources.h"

namespace Orvane::Domain {

// The template can stay in this source file because the constructors that use it are here too.
template <class TeamRecord>
OpponentTeam::OpponentTeam(const TeamRecord& team, const Master::KeyedTable<Master::MasterEnemyCharaRecord>& players)
    : _teamId(team.EnemyTeamId),
      _teamName(team.EnemyTeamName),
      _formation(MakeShared<Domain::Formation>(team.EnemyFormationId)),
      _leaderChara(players.Find(team.EnemyLeaderCharaId)),
      _memberIds(team.MemberEnemyCharaIds) {
    for (const int id : _memberIds) _memberCharaList.push_back(players.Find(id));
}

TeamEnemy::TeamEnemy(int enemyTeamId)
    : OpponentTeam(*Tables().MasterEnemyTeam()->Find(enemyTeamId), *Tables().MasterEnemyChara()) {}

TeamSoccerGameEnemy::TeamSoccerGameEnemy(int enemyTeamId)
    : TeamSoccerGameEnemy(Tables().MasterSoccerGameEnemyTeam()->Find(enemyTeamId)) {}

// The base is initialised before _team, so the record is read through `team` before the pointer is
// moved away.
TeamSoccerGameEnemy::TeamSoccerGameEnemy(Shared<const Master::MasterSoccerGameEnemyTeamRecord> team)
    : OpponentTeam(*team, *Tables().MasterSoccerGameEnemyChara()), _team(std::move(team)) {}

}  // namespace Orvane::Domain
