// Rival teams that wait for a practice match: how an account comes to meet one.
#pragma once

#include <functional>

#include "server/context.h"

namespace Orvane::Master {
struct MasterSoccerGameEnemyTeamRecord;
}

namespace Orvane::Server {

inline constexpr int64_t NoLimit = -1;

// Adds an encounter with the opponent, met now and playable until `limit` (or always with NoLimit). Ids start at 1.
const SoccerGameEncounterResponse& CreateEncounter(Context& context, int enemyTeamId, int64_t limit);

// How many rivals met in practice can wait at once; those whose time has run out do not count.
inline constexpr int EncounterStock = 5;
inline constexpr int64_t EncounterLimitSeconds = 24 * 60 * 60;

bool IsEncounterStockFull(const Context& context);

// How often an opponent comes, against the others. Without one, its own encounter rate.
using EncounterWeight = std::function<int(const Master::MasterSoccerGameEnemyTeamRecord&)>;

// An opponent whose story and event conditions the account meets, drawn by the teams' weights, is added to the
// account's rivals and returned. None when the stock is full or no opponent can be met.
std::optional<SoccerGameEncounterResponse> MeetRival(Context& context, const EncounterWeight& weightOf = {});

}  // namespace Orvane::Server
