// The challenges' progress: what counts towards them, and when their periods turn.
#pragma once

#include "master/tables/challenge_tables.h"
#include "server/context.h"

namespace Orvane::Server {

// The first change of game day after `now`, or of game week with `isWeekly`: 04:00, and on a Monday for a week.
int64_t NextDayChange(int64_t now, bool isWeekly = false);

// Adds to every challenge of that condition whose period is running. A record whose period is over starts afresh.
void CountChallenge(Context& context, Master::ChallengeConditionId condition, int amount = 1);
// A match, won or lost, counts for the day and for the week, whichever way it is played: decided at once (an event's
// and the lessons' on their confirm screen), as a practice match's mini-games, or in a story episode's scenario.
void CountMatch(Context& context);
// Starts afresh the records whose daily or weekly period is over.
void SettleChallenges(Context& context);

// The end of the period that is running now: 03:59:59 before the next change of day, or of week on a Monday. A
// limited challenge's is its last date, or 0 without one.
int64_t PeriodEnd(const Context& context, const Master::MasterChallengeRecord& challenge);

// Whether a limited challenge is within its dates; daily and weekly ones always are.
bool IsChallengeRunning(const Context& context, const Master::MasterChallengeRecord& challenge);

}  // namespace Orvane::Server
