/*
 * Keeps each challenge's count in the account together with the last second of its period.
 * Counting first settles the records whose day or week is over, then goes through the challenges
 * of the given condition and adds to those that are running, creating a record where there is
 * none. Both steps take the new deadline from PeriodEnd.
 */
#include "server/shared/challenges.h"

#include "server/shared/events.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

namespace Calendar = Halvery::Calendar;
using Master::ChallengeType;
using Master::MasterChallengeRecord;

bool IsPeriodic(const MasterChallengeRecord& challenge) { return challenge.challengeType != ChallengeType::SPECIAL; }

ChallengeResponse& RecordOf(Context& context, const MasterChallengeRecord& challenge) {
    // An existing record is left untouched by try_emplace; the count and deadline of a running
    // period survive.
    const auto [entry, isNew] = context.account.challenges.try_emplace(
        challenge.challengeId,
        ChallengeResponse{.challengeId = challenge.challengeId, .nextTime = PeriodEnd(context, challenge)});
    return entry->second;
}

}  // namespace

int64_t NextDayChange(int64_t now, bool isWeekly) {
    // Starting a second later keeps a `now` that falls exactly on a change from getting that same
    // moment back.
    const auto after = Calendar::ToDateTimeOffset(now + 1);
    return (isWeekly ? Calendar::GetNextWeeklyDateTimeOffset(after, Calendar::DailyIntervalTime)
                     : Calendar::GetNextDailyDateTimeOffset(after, Calendar::DailyIntervalTime))
        .UnixTime();
}

int64_t PeriodEnd(const Context& context, const MasterChallengeRecord& challenge) {
    // Taking off one second makes this the last moment that still belongs to the period, which is
    // why it is compared with <=.
    if (IsPeriodic(challenge)) return NextDayChange(context.now, challenge.challengeType == ChallengeType::WEEKLY) - 1;
    return challenge.endDate.empty() ? 0 : Calendar::ToUnixTime(challenge.endDate);
}

bool IsChallengeRunning(const Context& context, const MasterChallengeRecord& challenge) {
    if (IsPeriodic(challenge)) return true;
    // For an event's challenge the event alone decides, and the challenge's own dates are not
    // read. If the event is not listed, the challenge is not running.
    if (challenge.eventId != MasterChallengeRecord::NoEvent) {
        const auto events = Events(context);
        const auto event = std::ranges::find(events, challenge.eventId, &MasterEventResponse::eventId);
        return event != events.end() && IsRunning(context, *event);
    }
    return Calendar::IsInPeriod(challenge.startDate, challenge.endDate, Calendar::ToDateTimeOffset(context.now));
}

void SettleChallenges(Context& context) {
    for (auto& [id, progress] : context.account.challenges) {
        const auto challenge = context.tables.MasterChallenge()->TryFind(id);
        if (!challenge || !IsPeriodic(*challenge) || context.now <= progress.nextTime) continue;
        // The whole record is replaced, so the count and the received flag go back to their
        // defaults, and a reward not yet received lapses.
        progress = {.challengeId = id, .nextTime = PeriodEnd(context, *challenge)};
    }
}

void CountChallenge(Context& context, Master::ChallengeConditionId condition, int amount) {
    // Settling has to come first. With a count of 3 left from yesterday, today's first match must
    // give 1, not 4.
    SettleChallenges(context);
    for (const auto& challenge : context.tables.MasterChallenge()->FindByConditionId(condition)) {
        if (!IsChallengeRunning(context, *challenge)) continue;
        RecordOf(context, *challenge).value += amount;
    }
}

void CountMatch(Context& context) {
    CountChallenge(context, Master::ChallengeConditionId::SOCCER);
    CountChallenge(context, Master::ChallengeConditionId::SOCCER_WEEKLY);
}

}  // namespace Orvane::Server
