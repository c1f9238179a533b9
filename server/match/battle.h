// How a match is decided. There is a turn for each of the user's statuses, against the opponent's opposing one; the
// strategies, the skills and the special moves shift the two totals, and the higher takes the turn. A tie goes to the
// opponent. At two turns each, the sums of the totals decide.
#pragma once

#include "api/records/match.h"
#include "server/match/side.h"

namespace Orvane::Server {

struct Battle {
    // Every step from the first totals to the last, for the client to replay.
    SoccerEndGameDataResponse show;
    // The last totals, each under its own side's status.
    Statuses user, opponent;
    // Two for each skill slot of the formation, 0 where none took effect.
    std::vector<int> fieldSkillIds;
    std::vector<int> benchSkillIds, wazaIds;
    // The turns won.
    int userScore = 0, targetScore = 0;

    int Lead(Status turn) const { return user[turn] - opponent[Opposing(turn)]; }
    int TotalLead() const { return user.Sum() - opponent.Sum(); }
    bool IsWon() const { return userScore > targetScore; }
};

// `points` are the coach's; he may go without a strategy.
Battle PlayBattle(const Side& user, const Side& opponent, const StrategyResponse& points,
                  std::optional<Status> strategy, RandomSource& random);

}  // namespace Orvane::Server
