#include "server/shared/emblems.h"

#include "base/strings.h"
#include "master/tables/challenge_tables.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

int CountOf(const ById<int>& counts, int id) { return counts.contains(id) ? counts.at(id) : 0; }

int TotalOf(const ById<int>& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

bool IsEarned(const Account& account, const Master::MasterEmblemRecord& title) {
    const auto values = Split(title.emblem_condition_value, ',');
    const auto value = [&](size_t index) { return ParseInt(values.at(index)); };
    switch (title.emblem_condition_id) {
        using enum Master::EmblemConditionId;
        case LOGIN_NUM: return account.visitedDays >= value(0);
        case SOCCER_WIN_NUM: return TotalOf(account.winsByLeader) >= value(0);
        case LEADER_SOCCER_WIN_NUM: return CountOf(account.winsByLeader, value(0)) >= value(1);
        case COSTUME_ORVANE_NUM:
            return account.costumes.contains(value(0)) && account.costumes.at(value(0)).orvane >= value(1);
        case CHARA_ORVANE_NUM: return PairBond(account, value(0), value(1)) >= value(2);
        case SCENARIO_OPEN: return account.scenarios.contains(value(0));
        case STORY_CLEAR: return IsStoryCleared(account, value(0));
        // The account keeps no record of these two.
        case LITTLE_PRESENT_FAVORITE_NUM:
        case EVENT_MAP_ALL_OPEN:
        case NONE: break;
    }
    return false;
}

}  // namespace

void AwardEarnedEmblems(const Context& context) {
    const auto now = Halvery::Calendar::ToDateTimeOffset(context.now);
    for (const auto& title : context.tables.MasterEmblem()->FindAll())
        if (IsEarned(context.account, *title) && Halvery::Calendar::IsInPeriod(title->start_time, title->end_time, now))
            AwardEmblem(context.account, title->emblem_id);
}

}  // namespace Orvane::Server
