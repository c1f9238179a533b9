// The sample's events. Each runs for a while from the server's first start, shows its results, and then begins again.
#pragma once

#include "server/shared/rewards.h"

namespace Orvane::Server {

enum EventType { MapEvent = 1, StoryEvent, PracticeMapEvent, RankingEvent };

namespace EventId {
inline constexpr int SeaBreezeCup = 1, ShinobuBirthday = 2, SkillContest = 3, SummerCamp = 4;
}

// With the times of the round that is under way.
std::vector<MasterEventResponse> Events(const Context& context);
// Those of them whose round, results included, holds the present: what the client is told of.
std::vector<MasterEventResponse> ListedEvents(const Context& context);
// Refuses an unknown id.
MasterEventResponse FindEvent(const Context& context, int eventId);
// False in its result period.
bool IsRunning(const Context& context, const MasterEventResponse& event);
// Whether the account has cleared the story that the event asks for.
bool CanJoin(const Account& account, const MasterEventResponse& event);
// The listed event whose map the client shows, or 0.
int MapEventId(const Context& context);
// The first listed event of that type, or none.
std::optional<MasterEventResponse> FindEventOfType(const Context& context, EventType type);

// The player's totals in the round of the ranking event that is under way, its results included; those of an earlier
// round count for nothing.
RankingTotals TotalsOfRound(const Account& account, const MasterEventResponse& event);
// Adds what a practice match scored to the ranking event under way, for a player who may join it. A ranking in its
// results, or none, takes nothing.
void AddRankingScores(Context& context, int offenseScore, int defenseScore);

// The two members whose maps a map event has, and the outfits in which they stand behind them. Empty for other events.
EventMapInfoResponse MapMembers(int eventId);
// What the player gets for showing up at the event, once a game day, while it runs.
std::optional<Reward> JoinBonus(int eventId);

}  // namespace Orvane::Server
