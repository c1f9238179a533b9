// Opening a square of a bond map or an event map. Every map is a trunk from its root with branches on the trunk's
// squares; a square can be opened once the one before it is.
#pragma once

#include "master/tables/map_tables.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {

struct SquarePlace {
    int depth = 0, height = 0;
};

// The square that has to be open first: a branch's trunk square, or the trunk square one deeper towards the root.
// None for the root.
std::optional<SquarePlace> SquareBefore(SquarePlace place);

// A story condition of 0 always holds, one of -1 never.
bool IsStoryConditionMet(const Account& account, int storyId);

// Unlocks a scenario or voices, or adds a status bonus to the member's. For an item or a key item it gives the reward
// instead, for the caller to deliver.
std::optional<Reward> OpenSquare(Context& context, int charaId, const Master::MapSquareRecord& square);

}  // namespace Orvane::Server
