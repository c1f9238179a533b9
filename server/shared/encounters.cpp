/*
 * Chooses rival teams for practice matches and records them in the account's encounters. MeetRival
 * looks for room in the stock, gathers the teams that CanMeet allows, draws one by weight and
 * passes it to CreateEncounter. CreateEncounter checks only that the team exists, so a direct
 * caller must see to the stock and the conditions itself.
 */
#include "server/shared/encounters.h"

#include "master/tables/practice_tables.h"
#include "server/shared/events.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

// A team whose own rate is 0 or less is barred here, before any weightOf is asked. A condition id
// of 0 or less means no condition. An event in its result period is no longer running, so its
// teams stay away.
bool CanMeet(const Context& context, const Master::MasterSoccerGameEnemyTeamRecord& team) {
    if (team.EncounterRate <= 0) return false;
    if (team.ConditionMainStoryId > 0 && !IsStoryCleared(context.account, team.ConditionMainStoryId)) return false;
    if (team.ConditionEventId <= 0) return true;
    const auto events = Events(context);
    const auto event = std::ranges::find(events, team.ConditionEventId, &MasterEventResponse::eventId);
    return event != events.end() && IsRunning(context, *event);
}

}  // namespace

const SoccerGameEncounterResponse& CreateEncounter(Context& context, int enemyTeamId, int64_t limit) {
    Require(static_cast<bool>(context.tables.MasterSoccerGameEnemyTeam()->TryFind(enemyTeamId)),
            "練習試合の相手が見つかりません");
    Account& account = context.account;
    // The id comes from a counter kept in the account, not from the length of the list. The
    // reference points into that list, so adding another encounter may invalidate it.
    return account.encounters.emplace_back(SoccerGameEncounterResponse{.manId = ++account.lastEncounterManId,
                                                                       .encounterEnemyId = enemyTeamId,
                                                                       .encounterTime = static_cast<int>(context.now),
                                                                       .soccerGameLimitTime = static_cast<int>(limit)});
}

bool IsEncounterStockFull(const Context& context) {
    const auto waiting = std::ranges::count_if(context.account.encounters, [&](const auto& encounter) {
        // NoLimit is negative and would look long expired, hence its own test. A limit equal to
        // now has already run out.
        return encounter.soccerGameLimitTime == NoLimit || encounter.soccerGameLimitTime > context.now;
    });
    return waiting >= EncounterStock;
}

std::optional<SoccerGameEncounterResponse> MeetRival(Context& context, const EncounterWeight& weightOf) {
    if (IsEncounterStockFull(context)) return std::nullopt;
    std::vector<std::pair<const Master::MasterSoccerGameEnemyTeamRecord*, int>> teams;
    int totalRate = 0;
    for (const auto& team : context.tables.MasterSoccerGameEnemyTeam()->FindAll())
        if (CanMeet(context, *team)) {
            const int weight = weightOf ? weightOf(*team) : team->EncounterRate;
            teams.emplace_back(&*team, weight);
            totalRate += weight;
        }
    if (teams.empty()) return std::nullopt;

    int draw = context.random.Range(0, totalRate);
    // Takes the weights off the draw in turn until it falls below 0. With weights 10, 30 and 5, a
    // draw of 25 leaves 15 and then -15, so the second team is chosen.
    const auto chosen = std::ranges::find_if(teams, [&](const auto& team) { return (draw -= team.second) < 0; });
    return CreateEncounter(context, chosen->first->EnemyTeamId, context.now + EncounterLimitSeconds);
}

}  // namespace Orvane::Server
