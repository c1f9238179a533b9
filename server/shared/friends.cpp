/*
 * Fills a player's friend list with sample coaches and keeps each link as two records.
 * MeetSampleCoaches has EnsureSampleCoaches open the sample accounts once for the whole world,
 * then writes one record into the player's account and a mirrored one into the coach's.
 * SampleCoaches, the ids kept in the world and SampleLinks are matched by position, so their order
 * must agree. The badge count is taken last, from the finished links.
 */
#include "server/shared/friends.h"

#include "server/shared/challenges.h"
#include "server/shared/emblems.h"
#include "server/shared/starting_accounts.h"

namespace Orvane::Server {
namespace {

// Stored in a link's state as a plain number. None marks a sample coach who gets no record at all.
enum State { None, Friend, RequestTo, RequestFrom };

struct SampleCoach {
    const char* name;
    int rank, clubroomCharaId, emblemId, hoursAway;
};

// Coaches of other schools, as the sample's players.
constexpr SampleCoach SampleCoaches[] = {
    {"しおかぜ監督", 8, 2, 12, 3}, {"ひまわり監督", 22, 5, 31, 26}, {"ほしぞら監督", 35, 8, 61, 1},
    {"あらし監督", 12, 3, 13, 70}, {"しらなみ監督", 41, 13, 4, 9},  {"ことり監督", 5, 14, 2, 200},
};
// The state in which each sample coach stands to the player, and whether that is new to him.
constexpr std::pair<State, bool> SampleLinks[] = {{Friend, true},      {Friend, false},      {RequestTo, false},
                                                  {RequestFrom, true}, {RequestFrom, false}, {None, false}};

void EnsureSampleCoaches(Context& context) {
    World& world = context.store.GetWorld();
    if (!world.sampleCoachIds.empty()) return;
    for (const SampleCoach& sample : SampleCoaches) {
        Context opened = OpenAccount(context);
        UserResponse& user = opened.account.user;
        user.name = sample.name;
        user.rank = sample.rank;
        user.clubroomCharaId = sample.clubroomCharaId;
        user.createdAt = context.now - sample.hoursAway * 3600;
        opened.account.lastPlayedAt = context.now - sample.hoursAway * 3600;
        opened.account.emblems[sample.emblemId] = {.emblemId = sample.emblemId};
        opened.account.shownEmblemId = sample.emblemId;
        // Makes MeetSampleCoaches return at once for a sample account, which so gets no links to
        // itself or to the others.
        opened.account.hasMetSampleCoaches = true;
        world.sampleCoachIds.push_back(user.userId);
    }
}

}  // namespace

void MeetSampleCoaches(Context& context) {
    Account& account = context.account;
    // For user id 0 the flag stays unset, so a later call can still fill the lists.
    if (account.hasMetSampleCoaches || account.user.userId == 0) return;
    EnsureSampleCoaches(context);
    account.hasMetSampleCoaches = true;
    const std::vector<int> ids = context.store.GetWorld().sampleCoachIds;
    for (size_t i = 0; i < ids.size() && i < std::size(SampleLinks); ++i) {
        const auto [state, isNew] = SampleLinks[i];
        Account* other = context.store.Find(ids[i]);
        if (state == None || !other || account.friends.contains(ids[i])) continue;
        // A request that one side has sent is one that the other has received, so the two swap;
        // Friend reads the same from both sides.
        const int mirrored = state == RequestTo ? RequestFrom : state == RequestFrom ? RequestTo : state;
        account.friends[ids[i]] = {.userId = account.user.userId,
                                   .friendUserId = ids[i],
                                   .state = state,
                                   .newFlag = isNew ? 1 : 0,
                                   .createdAt = context.now,
                                   .updatedAt = context.now};
        other->friends[account.user.userId] = {.userId = ids[i],
                                               .friendUserId = account.user.userId,
                                               .state = mirrored,
                                               .createdAt = context.now,
                                               .updatedAt = context.now};
    }
    account.friendNewNum = NewFriendCount(account);
}

int NewFriendCount(const Account& account) {
    return static_cast<int>(
        std::ranges::count_if(account.friends, [](const auto& link) { return link.second.newFlag == 1; }));
}

bool IsGreetedToday(int64_t greetedAt, int64_t now) {
    constexpr int64_t Day = 24 * 3600;
    // The day of now began at 04:00, and greetings count from the second before it.
    const int64_t boundary = NextDayChange(now) - Day - 1;
    // With now at 10:00 on the 5th, the next change is 04:00 on the 6th and the boundary 03:59:59
    // on the 5th: a greeting at that second counts, one a second earlier does not.
    return greetedAt >= boundary;
}

}  // namespace Orvane::Server
