#include "server/shared/encounters.h"

#include "master/tables/practice_tables.h"
#include "server/shared/events.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

bool CanMeet(const Context& context, const Master::MasterSoccerGameEnemyTeamRecord& team) {
    if (team.EncounterRate <= 0) return false;
    if (team.ConditionMainStoryId > 0 && !IsStoryCleared(context.account, team.ConditionMainStoryId)) return false;
    if (team.ConditionEventId <= 0) return true;
    const auto events = Events(context);
    const auto event = std::ranges::find(events, team.ConditionEventId, &MasterEventResponse::eventId);
    return event != events.end() && IsRunning(context, *event);
}

// Rivals that were played or turned down are gone, and an id is never given twice while one is held.
int NextManId(const Account& account) {
    int last = 0;
    for (const auto& encounter : account.encounters) last = std::max(last, encounter.manId);
    return last + 1;
}

}  // namespace

bool IsEncounterStockFull(const Context& context) {
    const auto waiting = std::ranges::count_if(
        context.account.encounters, [&](const auto& encounter) { return encounter.soccerGameLimitTime > context.now; });
    return waiting >= EncounterStock;
}

std::optional<SoccerGameEncounterResponse> MeetRival(Context& context) {
    if (IsEncounterStockFull(context)) return std::nullopt;
    std::vector<const Master::MasterSoccerGameEnemyTeamRecord*> teams;
    int totalRate = 0;
    for (const auto& team : context.tables.MasterSoccerGameEnemyTeam()->FindAll())
        if (CanMeet(context, *team)) {
            teams.push_back(&*team);
            totalRate += team->EncounterRate;
        }
    if (teams.empty()) return std::nullopt;

    int draw = context.random.Range(0, totalRate);
    const auto chosen =
        std::ranges::find_if(teams, [&](const auto* team) { return (draw -= team->EncounterRate) < 0; });
    Account& account = context.account;
    const SoccerGameEncounterResponse encounter{
        .manId = NextManId(account),
        .encounterEnemyId = (*chosen)->EnemyTeamId,
        .encounterTime = static_cast<int>(context.now),
        .soccerGameLimitTime = static_cast<int>(context.now + EncounterLimitSeconds)};
    account.encounters.push_back(encounter);
    return encounter;
}

}  // namespace Orvane::Server
