// Meeting rival teams, who then wait for a practice match until their time runs out.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// How many rivals can wait at once; those whose time has run out do not count.
inline constexpr int EncounterStock = 5;
inline constexpr int64_t EncounterLimitSeconds = 24 * 60 * 60;

bool IsEncounterStockFull(const Context& context);

// An opponent whose story and event conditions the account meets, drawn by the teams' encounter rates, is added to the
// account's rivals and returned. None when the stock is full or no opponent can be met.
std::optional<SoccerGameEncounterResponse> MeetRival(Context& context);

}  // namespace Orvane::Server
