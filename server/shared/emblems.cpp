/*
 * Compares the title table with what the account has recorded and awards the titles whose
 * conditions hold. AwardEarnedEmblems walks the table and asks IsEarned, which reads logins, wins,
 * costumes, bonds, stories or map squares, depending on the kind of condition. No progress is
 * stored here, so each call works the answers out afresh.
 */
#include "server/shared/emblems.h"

#include "base/strings.h"
#include "master/tables/challenge_tables.h"
#include "master/tables/map_tables.h"
#include "server/shared/events.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

// An id without an entry counts as 0, such as a leader who has not won yet.
int CountOf(const ById<int>& counts, int id) { return counts.contains(id) ? counts.at(id) : 0; }

int TotalOf(const ById<int>& counts) {
    int total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

// Only the map of the current map event is kept.
bool IsEventMapAllOpen(const Context& context, int eventId, int charaId) {
    // A title for another event's map cannot be earned now, since the squares in the account would
    // belong to the wrong map.
    if (eventId != MapEventId(context)) return false;
    const auto& opened = context.account.eventMaps;
    int squares = 0;
    const auto map = context.tables.ReadEventMap(eventId);
    for (const auto& square : map->FindAll()) {
        if (square->chara_id != charaId) continue;
        ++squares;
        const auto isThis = [&](const EventMapResponse& known) {
            return known.charaId == charaId && known.depthIndex == square->depth_index &&
                   known.heightIndex == square->height_index;
        };
        // One square of this member without an opened counterpart at the same depth and height
        // settles the answer.
        if (std::ranges::none_of(opened, isThis)) return false;
    }
    // Without this, a member who has no squares on the map would count as having opened them all.
    return squares > 0;
}

bool IsEarned(const Context& context, const Master::MasterEmblemRecord& title) {
    const Account& account = context.account;
    // What each column means depends on the condition: for LEADER_SOCCER_WIN_NUM, "3,10" asks for
    // 10 wins with leader 3. A column is parsed only when a case asks for it, and at() throws if
    // the row has too few.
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
        case EVENT_MAP_ALL_OPEN: return IsEventMapAllOpen(context, value(0), value(1));
        // The account keeps no record of this one.
        case LITTLE_PRESENT_FAVORITE_NUM:
        case NONE: break;
    }
    return false;
}

}  // namespace

void AwardEarnedEmblems(const Context& context) {
    const auto now = Halvery::Calendar::ToDateTimeOffset(context.now);
    // Titles the account already holds are not skipped, so AwardEmblem is called for them again.
    for (const auto& title : context.tables.MasterEmblem()->FindAll())
        if (IsEarned(context, *title) && Halvery::Calendar::IsInPeriod(title->start_time, title->end_time, now))
            AwardEmblem(context.account, title->emblem_id);
}

}  // namespace Orvane::Server
