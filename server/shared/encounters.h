// Rival teams that wait for a practice match: how an account comes to meet one.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

inline constexpr int64_t NoLimit = -1;

// Adds an encounter with the opponent, met now and playable until `limit` (or always with NoLimit). Ids start at 1.
const SoccerGameEncounterResponse& CreateEncounter(Context& context, int enemyTeamId, int64_t limit);

}  // namespace Orvane::Server
