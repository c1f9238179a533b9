#include "server/shared/events.h"
#include "api/records/bond_map.h"
#include "api/records/soccer_game.h"
#include "api/records/story.h"
#include "base/strings.h"
#include "master/tables/all_tables.h"
#include "server/shared/unlocks.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::Contains;
using testing::Field;
using testing::IsEmpty;
using testing::Not;

constexpr int Hiroto = 1, Souta = 2;
constexpr int SeaBreezeTitle = 61;

class Events : public ServerTest {
protected:
    MasterEventResponse EventNow(int eventId) {
        MasterEventResponse event;
        RunAsMe([&](Context& context) { event = FindEvent(context, eventId); });
        return event;
    }
    void GiveEmp(int emp) {
        Edit([=](Account& account) { account.eventPoints[EventId::SeaBreezeCup] = emp; });
    }
    EventMapOpenAPIResponse Open(int charaId, int depth, int height) {
        return Call(EventMapOpenAPIRequest{
            .eventId = EventId::SeaBreezeCup, .charaId = charaId, .depthIndex = depth, .heightIndex = height});
    }
    std::vector<Shared<const Master::MasterEventMapRecord>> MapOf(int charaId) {
        std::vector<Shared<const Master::MasterEventMapRecord>> squares;
        RunAsMe([&](Context& context) {
            const auto map = context.tables.ReadEventMap(EventId::SeaBreezeCup);
            for (const auto& square : map->FindAll())
                if (square->chara_id == charaId) squares.push_back(square);
        });
        return squares;
    }
    // The two totals that the ranking shows.
    std::tuple<int, int> ShownTotals() {
        const auto reply = Call(EventRankingLoadAPIRequest{.isUpdate = 1});
        return std::tuple(reply.offenseScoreResponse->totalScore, reply.defenseScoreResponse->totalScore);
    }
    // A practice match against a new rival that scores so, its end sent twice.
    SoccerGameEndAPIResponse PlayPractice(int offense, int defense) {
        const int manId = ++_lastManId;
        Edit([&](Account& account) {
            account.encounters.push_back({.manId = manId, .encounterEnemyId = 1, .soccerGameLimitTime = -1});
        });
        Call(SoccerGameStartAPIRequest{.teamId = 1, .encounterManId = manId, .costCp = 1});
        const auto end = Call(SoccerGameEndAPIRequest{.scoreId = 1, .offenseScore = offense, .defenseScore = defense});
        Call(SoccerGameEndAPIRequest{.scoreId = 1, .offenseScore = offense, .defenseScore = defense});
        return end;
    }

private:
    int _lastManId = 900;
};

TEST_F(Events, TheMapLoadsTheMapEventAndGivesItsBonusOnceAGameDay) {
    Edit([](Account& account) { account.user.mp = 1234; });
    const auto first = Call(EventMapLoadAPIRequest{});
    EXPECT_EQ(first.eventId, EventId::SeaBreezeCup);
    EXPECT_EQ(std::tuple(first.eventMapInfo->charaId1, first.eventMapInfo->charaId2), std::tuple(Hiroto, Souta));
    ASSERT_TRUE(first.nowRewardObject);
    EXPECT_EQ(first.nowRewardObject->objectType, static_cast<int>(ObjectType::EMP));
    EXPECT_EQ(first.emp, first.nowRewardObject->objectNum);
    // The screen shows the MP whether it changed or not.
    EXPECT_EQ(first.userMP, 1234);

    now += 3600;
    const auto again = Call(EventMapLoadAPIRequest{});
    EXPECT_FALSE(again.nowRewardObject);
    EXPECT_EQ(again.emp, first.emp);

    now += Server::ServerTest::Day;
    EXPECT_EQ(Call(EventMapLoadAPIRequest{}).emp, 2 * first.emp);

    // Once the event has ended there is no bonus.
    now = EventNow(EventId::SeaBreezeCup).endTime + 1;
    EXPECT_FALSE(Call(EventMapLoadAPIRequest{}).nowRewardObject);
}

// The client is told of the events whose round holds the present: the cup comes round again as soon as its results
// are over, and the practice camp runs in those results, when the map is the camp's.
TEST_F(Events, ThePracticeCampRunsInTheCupsResults) {
    const auto listed = [&] {
        std::vector<int> ids;
        RunAsMe([&](Context& context) {
            for (const auto& event : ListedEvents(context)) ids.push_back(event.eventId);
        });
        return ids;
    };
    const auto mapEvent = [&] {
        int id = 0;
        RunAsMe([&](Context& context) { id = MapEventId(context); });
        return id;
    };
    const MasterEventResponse cup = EventNow(EventId::SeaBreezeCup), camp = EventNow(EventId::SummerCamp);
    EXPECT_EQ(std::tuple(camp.startTime, camp.endTime, camp.resultEndTime),
              std::tuple(cup.endTime, cup.resultEndTime, cup.resultEndTime));
    EXPECT_THAT(listed(), Not(Contains(EventId::SummerCamp)));
    EXPECT_EQ(mapEvent(), EventId::SeaBreezeCup);
    for (const int64_t time : {camp.startTime + 1, camp.resultEndTime}) {
        now = time;
        EXPECT_THAT(listed(), Contains(EventId::SummerCamp)) << time;
        EXPECT_THAT(listed(), Contains(EventId::SeaBreezeCup)) << time;
        EXPECT_EQ(mapEvent(), EventId::SummerCamp);
    }
    now = camp.resultEndTime + 1;
    EXPECT_THAT(listed(), Not(Contains(EventId::SummerCamp)));
    EXPECT_EQ(mapEvent(), EventId::SeaBreezeCup);
    EXPECT_EQ(EventNow(EventId::SeaBreezeCup).startTime, cup.resultEndTime);
    // The contest keeps pace with the cup.
    EXPECT_EQ(EventNow(EventId::SkillContest).startTime, cup.resultEndTime);
}

TEST_F(Events, ASquareOpensOnlyInTurnWithItsStoryAndEnoughEmp) {
    GiveEmp(100);
    EXPECT_THROW(Open(Hiroto, 1, 0), Refusal);  // its root is closed
    const auto root = Open(Hiroto, 0, 0);
    EXPECT_EQ(std::tuple(root.eventMap->charaId, root.eventMap->depthIndex), std::tuple(Hiroto, 0));
    EXPECT_EQ(root.emp, 100);
    EXPECT_THROW(Open(Hiroto, 0, 0), Refusal);  // twice
    EXPECT_THROW(Open(Souta, 1, 0), Refusal);   // another member's map has its own root

    // A branch waits for its trunk square, not for the branch before it.
    EXPECT_THROW(Open(Hiroto, 2, 1), Refusal);
    EXPECT_EQ(Open(Hiroto, 1, 0).emp, 80);
    EXPECT_EQ(Open(Hiroto, 2, 0).emp, 40);
    EXPECT_EQ(Open(Hiroto, 2, 2).emp, 10);

    GiveEmp(59);
    EXPECT_THROW(Open(Hiroto, 3, 0), Refusal);
    EXPECT_EQ(Stored().eventPoints.at(EventId::SeaBreezeCup), 59);
    GiveEmp(1000);
    Open(Hiroto, 3, 0);
    // Depth 4 asks for a story that a new coach has not cleared.
    EXPECT_THROW(Open(Hiroto, 4, 0), Refusal);
    Edit([](Account& account) { account.stories[10102] = {.storyId = 10102, .unlockFlag = 1, .clearFlag = 1}; });
    Open(Hiroto, 4, 0);

    EXPECT_THROW(Call(EventMapOpenAPIRequest{.eventId = EventId::SkillContest, .charaId = Hiroto}), Refusal);
    EXPECT_THROW(Open(Hiroto, 9, 0), Refusal);
    EXPECT_THAT(Call(EventMapLoadAPIRequest{}).eventMaps, testing::SizeIs(6));
}

TEST_F(Events, ASquareGivesWhatItSaysAndAComingSquareNeverOpens) {
    GiveEmp(1000);
    Open(Souta, 0, 0);
    const Account before = Stored();
    const auto status = Open(Souta, 1, 0);
    const auto row = MapOf(Souta).at(1);
    EXPECT_EQ(status.orvaneMapCharaStatus->charaId, Souta);
    EXPECT_EQ(status.orvaneMapCharaStatus->pass, ParseInt(row->space_effect));

    const auto scenario = Open(Souta, 2, 0);
    ASSERT_EQ(scenario.scenarios.size(), 1u);
    EXPECT_TRUE(Stored().scenarios.contains(400010201));

    // The reply cannot carry an item, so it goes to the present box.
    Open(Souta, 1, 1);
    EXPECT_EQ(Stored().posts.size(), before.posts.size() + 1);

    Edit([](Account& account) {
        for (const int storyId : {10102, 10103}) account.stories[storyId] = {.storyId = storyId, .clearFlag = 1};
    });
    for (const int depth : {3, 4, 5}) Open(Souta, depth, 0);
    EXPECT_THROW(Open(Souta, 6, 0), Refusal);
}

TEST_F(Events, OpeningAllOfHirotosMapEarnsTheEventTitle) {
    GiveEmp(10000);
    Edit([](Account& account) {
        for (const int storyId : {10102, 10103}) account.stories[storyId] = {.storyId = storyId, .clearFlag = 1};
    });
    std::vector<EmblemResponse> emblems;
    for (const auto& square : MapOf(Hiroto)) {
        EXPECT_FALSE(Stored().emblems.contains(SeaBreezeTitle));
        emblems = Open(Hiroto, square->depth_index, square->height_index).emblems;
    }
    EXPECT_THAT(emblems, Contains(Field(&EmblemResponse::emblemId, SeaBreezeTitle)));
}

TEST_F(Events, TheRankingPlacesTheScoresAmongRivalsWhoGoOnScoring) {
    BecomeVeteran();
    const auto first = Call(EventRankingLoadAPIRequest{.isUpdate = 0});
    const auto& offense = *first.offenseScoreResponse;
    EXPECT_GT(offense.totalScore, 0);
    ASSERT_GT(offense.nowRank, 1);
    EXPECT_EQ(offense.nextRank, offense.nowRank - 1);
    EXPECT_GT(offense.nextRankNeedScore, 0);
    // Ranked in one, below the ranked places in the other.
    const auto& defense = *first.defenseScoreResponse;
    EXPECT_GT(defense.totalScore, 0);
    EXPECT_EQ(std::tuple(defense.nowRank, defense.nextRank), std::tuple(0, 100));
    ASSERT_TRUE(first.nowRewardObject);
    EXPECT_NE(first.nowRewardObject->objectType, static_cast<int>(ObjectType::EMP));

    now += 2 * Day;
    const auto update = Call(EventRankingLoadAPIRequest{.isUpdate = 1});
    EXPECT_GT(update.offenseScoreResponse->nowRank, offense.nowRank);
    EXPECT_EQ(update.offenseScoreResponse->totalScore, offense.totalScore);
    // The update button brings no bonus, and leaves the day's bonus to the next load.
    EXPECT_FALSE(update.nowRewardObject);
    EXPECT_TRUE(Call(EventRankingLoadAPIRequest{.isUpdate = 0}).nowRewardObject);
    EXPECT_FALSE(Call(EventRankingLoadAPIRequest{.isUpdate = 0}).nowRewardObject);
}

// What a practice match scored, whoever the rival, goes to the ranking that runs: once, and not in its results.
TEST_F(Events, APracticeMatchsScoresReachTheRunningRankingOnce) {
    BecomeVeteran();
    const auto [offense, defense] = ShownTotals();
    EXPECT_EQ(PlayPractice(35, 0).gameResult, 1);
    EXPECT_EQ(ShownTotals(), std::tuple(offense + 35, defense));
    EXPECT_EQ(PlayPractice(0, 20).gameResult, 4);
    EXPECT_EQ(ShownTotals(), std::tuple(offense + 35, defense + 20));

    now = EventNow(EventId::SkillContest).endTime + 1;
    PlayPractice(500, 0);
    EXPECT_EQ(ShownTotals(), std::tuple(offense + 35, defense + 20));
}

// The contest comes round again under the same id. Its results show the round's totals to their last second; the
// next round starts from nothing, and counts only what is scored in it.
TEST_F(Events, EachRoundOfTheRankingStartsFromNothing) {
    BecomeVeteran();
    PlayPractice(35, 20);
    const auto totals = ShownTotals();
    ASSERT_GT(std::get<0>(totals), 35);
    const MasterEventResponse round = EventNow(EventId::SkillContest);
    now = round.resultEndTime;
    EXPECT_EQ(ShownTotals(), totals);

    now = round.resultEndTime + 1;
    ASSERT_EQ(EventNow(EventId::SkillContest).startTime, round.resultEndTime);
    const auto first = Call(EventRankingLoadAPIRequest{.isUpdate = 0});
    for (const auto& ranking : {*first.offenseScoreResponse, *first.defenseScoreResponse})
        EXPECT_EQ(std::tuple(ranking.totalScore, ranking.nowRank), std::tuple(0, 0));
    PlayPractice(35, 0);
    EXPECT_EQ(ShownTotals(), std::tuple(35, 0));
}

// A total that would pass the largest int stays there, ranked first.
TEST_F(Events, ARankingTotalStopsAtTheLargestInt) {
    constexpr int Largest = std::numeric_limits<int>::max();
    BecomeVeteran();
    const int64_t roundStart = EventNow(EventId::SkillContest).startTime;
    Edit([&](Account& account) {
        account.rankingTotals[EventId::SkillContest] = {.roundStart = roundStart, .offense = Largest - 10};
    });
    PlayPractice(35, 0);
    EXPECT_EQ(ShownTotals(), std::tuple(Largest, 0));
    PlayPractice(35, 0);
    const auto reply = Call(EventRankingLoadAPIRequest{.isUpdate = 1});
    EXPECT_EQ(std::tuple(reply.offenseScoreResponse->totalScore, reply.offenseScoreResponse->nowRank),
              std::tuple(Largest, 1));
}

TEST_F(Events, ACoachWithoutAScoreIsOutOfTheRanking) {
    const auto reply = Call(EventRankingLoadAPIRequest{});
    EXPECT_EQ(std::tuple(reply.offenseScoreResponse->totalScore, reply.offenseScoreResponse->nowRank),
              std::tuple(0, 0));
    EXPECT_GT(reply.offenseScoreResponse->nextRankNeedScore, 0);
}

TEST_F(Events, ReadingTheOpeningScenarioMarksItRead) {
    const int opening = EventNow(EventId::SeaBreezeCup).scenarioId;
    ASSERT_GT(opening, 0);
    BecomeVeteran();
    EXPECT_FALSE(Stored().scenarios.contains(opening));
    Call(ScenarioReadAPIRequest{.scenarioId = opening, .selectIndex = -1});
    EXPECT_EQ(Stored().scenarios.at(opening).readFlag, 1);
}

}  // namespace
}  // namespace Orvane::Server
