/*
 * Checks when a story, a match or a chapter may start, what it costs and what it gives. Most tests
 * prepare the stored account with Edit or SetCp, send a request with Call and read the result back
 * with Stored. Where a rule needs a made-up episode, it is called directly with the Context that
 * RunAsMe supplies. Assigning now moves the clock, which decides the round an event is in.
 */
#include "server/shared/episodes.h"

#include "api/records/match.h"
#include "api/records/start_status.h"
#include "api/records/story.h"
#include "master/tables/all_tables.h"
#include "server/shared/unlocks.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

constexpr int FirstEpisode = 10101, SecondEpisode = 10102;
constexpr int FirstMatch = 1010101, SecondMatch = 1010102, RankedMatch = 1010103;
constexpr int BirthdayStart = 1020101, BirthdayEnd = 1020103;

class Episodes : public ServerTest {
protected:
    Episode Find(int storyId) {
        Episode episode;
        RunAsMe([&](Context& context) { episode = FindEpisode(context, storyId); });
        return episode;
    }
    MasterEventResponse EventNow(int eventId) {
        MasterEventResponse event;
        RunAsMe([&](Context& context) { event = FindEvent(context, eventId); });
        return event;
    }
    void SetCp(int cp) {
        Edit([=](Account& account) { account.user.cp = cp; });
    }
    // Gives the ids of "updateStories".
    std::vector<int> Read(int storyId) {
        // CP is set anew on each call, so a refusal here is never for want of CP, and a caller can
        // work out the cost from 99.
        SetCp(99);
        std::vector<int> ids;
        for (const auto& story : Call(StoryScenarioAPIRequest{.story_id = storyId}).updateStories)
            ids.push_back(story.storyId);
        return ids;
    }
};

TEST_F(Episodes, AFirstClearChargesGrantsAndOpensTheNext) {
    const Episode episode = Find(FirstEpisode);
    // One CP short is answered with a status and the unchanged CP, not with a Refusal, and the
    // story stays uncleared.
    SetCp(episode.cp - 1);
    const auto refused = Call(StoryScenarioAPIRequest{.story_id = FirstEpisode});
    EXPECT_EQ(refused.status, StartStatus::CpShort);
    EXPECT_EQ(refused.updateUser->cp, episode.cp - 1);
    EXPECT_FALSE(IsStoryCleared(Stored(), FirstEpisode));

    SetCp(episode.cp);
    // The reply carries new totals, so what was gained shows only against a copy taken before the
    // request.
    const Account before = Stored();
    const auto reply = Call(StoryScenarioAPIRequest{.story_id = FirstEpisode});
    EXPECT_EQ(reply.updateUser->cp, 0);
    EXPECT_EQ(reply.updateUser->mp, before.user.mp + episode.mp);
    EXPECT_EQ(reply.getReward, episode.firstReward);
    EXPECT_GT(reply.sstarResponse->freeSStar, before.sstar.freeSStar);
    ASSERT_EQ(reply.updateStories.size(), 2u);
    EXPECT_EQ(std::tuple(reply.updateStories[0].storyId, reply.updateStories[0].clearFlag),
              std::tuple(FirstEpisode, 1));
    EXPECT_EQ(std::tuple(reply.updateStories[1].storyId, reply.updateStories[1].unlockFlag),
              std::tuple(SecondEpisode, 0));
    // The scenario is handed out but still unread. A missing entry would make at throw and fail
    // the test too.
    EXPECT_EQ(Stored().scenarios.at(episode.startScenarioId).readFlag, 0);
}

TEST_F(Episodes, AReplayCostsLessAndDrawsByTheRates) {
    const int firstCost = Find(FirstEpisode).cp;
    Read(FirstEpisode);
    EXPECT_EQ(Read(FirstEpisode), std::vector{FirstEpisode});
    // Both reads began with 99 CP, so having more than 99 - firstCost left means that the second
    // one cost less.
    EXPECT_GT(Stored().user.cp, 99 - firstCost);

    RunAsMe([](Context& context) {
        // The rates act as percentages and add up to 90, so in 1000 draws about 600 give the first
        // reward, none the second, 300 the third and 100 nothing. The margins are about four
        // standard deviations wide, which keeps chance failures rare.
        const Episode replay{.isCleared = true, .afterReward = "4,1,1|4,2,1|4,3,1", .afterRewardRate = "60|0|30"};
        std::map<std::string, int> counts;
        for (int i = 0; i < 1000; ++i) ++counts[RewardString(DrawEpisodeRewards(context, replay))];
        // This must come before the lookups below, since operator[] adds a missing key and would
        // change the size.
        EXPECT_EQ(counts.size(), 3u);
        EXPECT_NEAR(counts["4,1,1"], 600, 60);
        EXPECT_NEAR(counts["4,3,1"], 300, 60);
        EXPECT_NEAR(counts[""], 100, 40);

        EXPECT_EQ(RewardString(DrawEpisodeRewards(context, {.firstReward = "2,1,1|2,17,1"})), "2,17,1")
            << "only a newcomer joins";
    });
}

TEST_F(Episodes, OnlyWhatIsReachedOpenAndWithinRankMayStart) {
    // BirthdayStart is refused here only because of the order: the same id is read below once
    // FirstEpisode is cleared.
    for (const int storyId : {SecondEpisode, 99999, -1, BirthdayStart, RankedMatch})
        EXPECT_THROW(Read(storyId), Refusal) << storyId;
    RunAsMe([](Context& context) {
        // The clock stands at 12:00:00 Japanese time, so a start one second later is still closed,
        // while a start at this very second is open.
        EXPECT_THROW(RequirePlayable(context, {.storyId = FirstEpisode, .startTime = "2026-04-01 12:00:01"}), Refusal);
        EXPECT_NO_THROW(RequirePlayable(context, {.storyId = FirstEpisode, .startTime = "2026-04-01 12:00:00"}));
    });

    Read(FirstEpisode);
    EXPECT_THROW(Read(BirthdayStart + 1), Refusal);
    EXPECT_EQ(Read(BirthdayStart), (std::vector{BirthdayStart, BirthdayStart + 1}));
    Read(BirthdayStart + 1);
    // The last part opens nothing further, so its own id is the only one in the reply.
    EXPECT_EQ(Read(BirthdayEnd), std::vector{BirthdayEnd});
}

TEST_F(Episodes, AMatchStartChecksTheCpAndChargesNothing) {
    const int cost = Find(SecondMatch).cp;
    SetCp(cost - 1);
    EXPECT_EQ(Call(EventSoccerStartAPIRequest{.story_id = SecondMatch}).status, StartStatus::CpShort);
    EXPECT_FALSE(Stored().stories.contains(SecondMatch));

    SetCp(cost);
    const auto reply = Call(EventSoccerStartAPIRequest{.story_id = SecondMatch, .is_create = 1});
    EXPECT_EQ(reply.status, StartStatus::Started);
    EXPECT_EQ(std::tuple(reply.story->storyId, reply.story->clearFlag), std::tuple(SecondMatch, 0));
    // The start needs the full cost to be there but leaves it untouched.
    EXPECT_EQ(Stored().user.cp, cost);
    EXPECT_EQ(Call(SoccerStartAPIRequest{.story_id = 0}).status, StartStatus::Started);
}

TEST_F(Episodes, AnEventClosesForItsResultsAndThenComesRoundAgain) {
    const MasterEventResponse first = EventNow(EventId::SeaBreezeCup);
    // The next round begins as the results end.
    const int64_t period = first.resultEndTime - first.startTime;
    // Both limits belong to the old round: at endTime matches are already refused, and at
    // resultEndTime the event has not yet moved on.
    for (const int64_t time : {first.endTime, first.resultEndTime}) {
        now = time;
        EXPECT_EQ(EventNow(EventId::SeaBreezeCup).startTime, first.startTime);
        EXPECT_THROW(Call(EventSoccerStartAPIRequest{.story_id = FirstMatch}), Refusal);
    }
    for (const int rounds : {1, 40}) {
        // With one round the sum without the 1 is resultEndTime itself, which still counts to the
        // round before. Forty rounds show that the times are worked out for a distant round too.
        now = first.startTime + rounds * period + 1;
        EXPECT_EQ(EventNow(EventId::SeaBreezeCup).endTime, first.endTime + rounds * period);
        EXPECT_EQ(Call(EventSoccerStartAPIRequest{.story_id = FirstMatch}).status, StartStatus::Started);
    }
}

TEST_F(Episodes, AChapterOpensWithAllItsKeys) {
    Master::MasterKeyItemRecord key;
    RunAsMe([&](Context& context) { key = *context.tables.MasterKeyItem()->FindAll().at(0); });
    const StoryChapterKeyOpenAPIRequest request{.part_id = key.part, .chapter_id = key.chapter};
    // An entry with a count of 0 must be treated as not having the key.
    Edit([&](Account& account) { account.keyItems[key.item_id] = 0; });
    EXPECT_EQ(Call(request).status, 0);

    BecomeVeteran();
    // An unknown chapter gets the same plain status 0 as a missing key, not a Refusal.
    EXPECT_EQ(Call(StoryChapterKeyOpenAPIRequest{.part_id = 9, .chapter_id = 9}).status, 0);
    EXPECT_EQ(Call(request).storyChapterKeyResponse->unlockFlag, 1);
    EXPECT_EQ(Stored().storyChapterKeys.at(0).unlockFlag, 1);
}

}  // namespace
}  // namespace Orvane::Server
