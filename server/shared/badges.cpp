/*
 * Works out the numbers shown on the global menu by filtering an account's challenges down to
 * those whose reward can be received now. The same filter runs on the current account and on
 * context.before, and the difference tells what this request has cleared. Both public counts end
 * in one helper that fills the reply block.
 */
#include "server/shared/badges.h"

#include "api/records/serializer.h"
#include "master/tables/challenge_tables.h"
#include "server/shared/rewards.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

bool IsReceivable(const Context& context, const ChallengeResponse& challenge) {
    using namespace Halvery::Calendar;
    const auto row = context.tables.MasterChallenge()->TryFind(challenge.challengeId);
    if (!row || challenge.receiveFlg > 0 || challenge.value < row->challengeConditionValue) return false;
    // The bound is inclusive, since PeriodEnd gives the last second of a period. A daily or weekly
    // record that has not been settled yet thus stops counting once its time has passed.
    if (row->challengeType != Master::ChallengeType::SPECIAL) return context.now <= challenge.nextTime;
    return IsInPeriod(row->startDate, row->endDate, ToDateTimeOffset(context.now));
}

std::set<int> ReceivableChallenges(const Context& context, const Account& account) {
    std::set<int> ids;
    for (const auto& [id, challenge] : account.challenges)
        if (IsReceivable(context, challenge)) ids.insert(id);
    return ids;
}

GlobalMenuResponse Badges(const Context& context, const std::set<int>& challengeIds) {
    // With a user id of 0 the whole block stays at its defaults.
    if (context.account.user.userId == 0) return {};
    return {.postNum = static_cast<int>(WaitingPosts(context).size()),
            .challengeNum = static_cast<int>(challengeIds.size()),
            .dailyGachaTime = context.account.dailyGachaTime,
            .friendNewNum = context.account.friendNewNum};
}

}  // namespace

GlobalMenuResponse BadgeTotals(const Context& context) {
    return Badges(context, ReceivableChallenges(context, context.account));
}

GlobalMenuResponse BadgeChanges(const Context& context) {
    std::set<int> cleared = ReceivableChallenges(context, context.account);
    // If 3 was receivable before and 3 and 7 are now, only 7 is left and the count is 1. If 3 was
    // received in this request, the count is 0, not -1.
    for (const int id : ReceivableChallenges(context, context.before)) cleared.erase(id);
    return Badges(context, cleared);
}

// Emblems are compared by number alone, challenges by their full JSON, so mere progress also
// counts as a change.
bool IsClubroomChanged(const Context& context) {
    return context.isClubroomChanged || context.account.emblems.size() != context.before.emblems.size() ||
           ToJsonValue(context.account.challenges) != ToJsonValue(context.before.challenges);
}

}  // namespace Orvane::Server
