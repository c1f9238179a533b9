#include "server/shared/encounters.h"

#include "master/tables/practice_tables.h"

namespace Orvane::Server {

const SoccerGameEncounterResponse& CreateEncounter(Context& context, int enemyTeamId, int64_t limit) {
    Require(static_cast<bool>(context.tables.MasterSoccerGameEnemyTeam()->TryFind(enemyTeamId)),
            "練習試合の相手が見つかりません");
    Account& account = context.account;
    return account.encounters.emplace_back(SoccerGameEncounterResponse{.manId = ++account.lastEncounterManId,
                                                                       .encounterEnemyId = enemyTeamId,
                                                                       .encounterTime = static_cast<int>(context.now),
                                                                       .soccerGameLimitTime = static_cast<int>(limit)});
}

}  // namespace Orvane::Server
