/*
 * Draws from the sample gachas through the server's requests and checks the price, the limits and
 * the grants in the replies and the stored account. A test first sets the star balances or the
 * tutorial step, then sends load, draw or reset requests through the helpers. Counts and balances
 * carry over from one request to the next within a test, so the order of the draws matters. Daily
 * limits are tested by moving the fixture's clock.
 */
#include "server/banners/gacha_banners.h"
#include "server/shared/gachas.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace GachaIds;
using testing::Contains;
using testing::Not;

// The helpers keep the free and the paid request apart, as the two spend stars by different rules.
class Gachas : public ServerTest {
protected:
    // Replaces both balances rather than adding to them, so a test can top up or empty the stars
    // between draws.
    void SetStars(int free, int paid) {
        Edit([&](Account& account) { account.sstar = {.freeSStar = free, .paySStar = paid}; });
    }
    // Sends a fresh load each time, so the ids reflect the account as the last request or edit
    // left it.
    std::vector<int> Offered() {
        std::vector<int> ids;
        for (const auto& gacha : Call(GachaLoadAPIRequest{}).masterGachaResponses) ids.push_back(gacha.gachaId);
        return ids;
    }
    // The default of -1 stands for no choice. Gachas that need a chosen content refuse it.
    GachaExecuteAPIResponse Draw(int id, int count, int selectIndex = -1) {
        return Call(GachaExecuteAPIRequest{.gachaId = id, .rollCount = count, .selectIndex = selectIndex});
    }
    GachaExecuteAPIResponse DrawPaid(int id, int count) {
        return Call(GachaExecutePayAPIRequest{.gachaId = id, .rollCount = count, .selectIndex = -1});
    }
};

TEST_F(Gachas, TheLoadOffersTheLessonsGachaOnlyInItsStepWithPicturesAndPricesThatExist) {
    // The lesson's gacha is offered only while the account stands at this step, so the step must
    // be set before the load.
    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::Gacha; });
    const auto reply = Call(GachaLoadAPIRequest{});
    ASSERT_GE(reply.masterGachaResponses.size(), 2u);
    for (const auto& gacha : reply.masterGachaResponses) {
        if (gacha.consumeType == 1) EXPECT_GE(gacha.consumeNum, 1) << gacha.gachaId;
        // One path may name several pictures, parted by commas. Each name must match a banner's
        // image exactly.
        for (const auto& part : std::views::split(gacha.bannerPath, ',')) {
            const std::string name(part.begin(), part.end());
            EXPECT_TRUE(std::ranges::any_of(GachaBanners(), [&](const auto& banner) { return name == banner.image; }))
                << name;
        }
    }
    EXPECT_THAT(Offered(), Contains(Lesson));

    // Once drawn, its total limit is used up, and it is offered no more.
    Draw(Lesson, 1, 3);
    EXPECT_THAT(Offered(), Not(Contains(Lesson)));
    for (const auto& record : Call(GachaLoadAPIRequest{}).gachaResponses) EXPECT_NE(record.endTime, 0);
    Edit([](Account& account) { account.tutorialProgress = TutorialProgress::End; });
    EXPECT_THAT(Offered(), Not(Contains(Lesson)));
}

TEST_F(Gachas, ADrawSpendsFreeStarsFirstGrantsWhatItDrewAndItsBonusAndCountsEveryDraw) {
    SetStars(120, 1000);
    // Ten draws cost 500. The 120 free stars go first and the other 380 come from the paid ones,
    // which leaves 0 and 620.
    const auto reply = Draw(Coat, 10);
    EXPECT_EQ(reply.gachaContentResponses.size(), 10u);
    // Stops the test here if the bonus is absent, because front() on an empty list is undefined.
    ASSERT_EQ(reply.omakeGachaContentResponses.size(), 1u);
    EXPECT_EQ(reply.omakeGachaContentResponses.front().objectNum, 500);
    EXPECT_EQ(reply.sstarResponseFlag, 1);
    EXPECT_EQ(reply.sstarResponse->freeSStar, 0);
    EXPECT_EQ(reply.sstarResponse->paySStar, 620);
    EXPECT_EQ(reply.gachaResponse->rollCount, 10);
    for (const auto& content : reply.gachaContentResponses)
        EXPECT_THAT((std::vector{1, 3, 4, 5, 7, 8}), Contains(content.objectType));

    // Fewer than the multi draw's count pay for each draw; more are refused, as is a draw that cannot be paid for.
    EXPECT_EQ(Draw(Coat, 3).sstarResponse->paySStar, 470);
    EXPECT_THROW(Draw(Coat, 11), Refusal);
    // A single draw costs 50, as the three above took 620 down to 470, so 49 is one star short.
    SetStars(0, 49);
    EXPECT_THROW(Draw(Coat, 1), Refusal);
    // Ten and three draws make 13. The refused requests added nothing to the count.
    EXPECT_EQ(Stored().gachas.at(Coat).rollCount, 13);
}

TEST_F(Gachas, PaidOnlyDrawsTakePaidStarsAndShareTheirGroupsCountForTheGameDay) {
    SetStars(1000, 100);
    // The paid single draw costs 30, taken from the 100 paid stars although 1000 free ones are
    // there.
    const auto reply = DrawPaid(Summer, 1);
    EXPECT_EQ(reply.sstarResponse->freeSStar, 1000);
    EXPECT_EQ(reply.sstarResponse->paySStar, 70);
    // The daily record is kept under the group's id, not under that of the gacha drawn from.
    EXPECT_EQ(reply.gachaPayDailyResponse->gachaId, CoatGroup);
    EXPECT_EQ(reply.gachaPayDailyResponse->singleRollCount, 1);
    // The coat's gacha is of the same group.
    EXPECT_THROW(DrawPaid(Coat, 1), Refusal);
    // A multi draw is its own count, and pays its own price once.
    SetStars(1000, 400);
    EXPECT_EQ(DrawPaid(Coat, 10).sstarResponse->paySStar, 0);
    EXPECT_THROW(DrawPaid(Summer, 10), Refusal);

    // A day later the group's count starts again, so a single draw is accepted and counted as 1,
    // not 2.
    now += Day;
    SetStars(0, 30);
    EXPECT_EQ(DrawPaid(Coat, 1).gachaPayDailyResponse->singleRollCount, 1);
    EXPECT_THAT(Call(GachaLoadAPIRequest{}).gachaPayDailyResponses.front().daily, "2026-04-02");
}

TEST_F(Gachas, ABoxEmptiesSlotBySlotAndIsResetOnlyOnceItsPrizeIsDrawn) {
    SetStars(0, 100'000);
    // Nothing has been drawn yet, so the prize is still in the box and the reset is refused.
    EXPECT_THROW(Call(GachaResetAPIRequest{.gachaId = Box}), Refusal);
    // Later replies overwrite earlier ones, so each slot ends with its latest hit count. The
    // counts expected below add up to 20, which is two draws of ten.
    std::map<int, int> hits;
    for (int draw = 0; draw < 2; ++draw) {
        const auto reply = Draw(Box, 10);
        for (const auto& slot : reply.gachaResponse->boxGachaContentResponses) hits[slot.contentIndex] = slot.hitCount;
    }
    // Every slot drawn since the reset is in the reply, each down to nothing.
    EXPECT_EQ(hits, (std::map<int, int>{{1, 1}, {2, 1}, {3, 2}, {4, 4}, {5, 2}, {6, 10}}));

    const auto reset = Call(GachaResetAPIRequest{.gachaId = Box});
    EXPECT_EQ(reset.gachaResponse->resetCount, 1);
    EXPECT_TRUE(reset.gachaResponse->boxGachaContentResponses.empty());
    // The reset clears the slots but not the total: 20 draws before it and 10 after make 30.
    EXPECT_EQ(Draw(Box, 10).gachaResponse->rollCount, 30);
    EXPECT_THROW(Call(GachaResetAPIRequest{.gachaId = Coat}), Refusal);
}

TEST_F(Gachas, AnEmptiedBoxIsFilledAgainBeforeTheNextDraw) {
    SetStars(0, 100'000);
    Draw(Box, 10);
    Draw(Box, 10);
    // The first 20 draws empty the box. The 21st refills it, which counts as a reset, and the
    // reply then lists just the one slot hit since.
    const auto reply = Draw(Box, 1);
    EXPECT_EQ(reply.gachaResponse->resetCount, 1);
    EXPECT_EQ(reply.gachaResponse->boxGachaContentResponses.size(), 1u);
}

TEST_F(Gachas, SelectAndRetryGachasGrantExactlyTheChosenContent) {
    SetStars(0, 10'000);
    // The expected content is read from the sample's own definition, so the test follows changes
    // to the sample data.
    const auto select = FindSampleGacha(Select)->definition.masterSelectGachaContentResponses.at(2);
    const auto chosen = Draw(Select, 1, select.contentIndex).gachaContentResponses;
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().objectId, select.objectId);
    EXPECT_TRUE(Stored().costumes.contains(select.objectId));

    const auto candidate = FindSampleGacha(Retry)->definition.masterRetryGachaContentResponses.at(4);
    EXPECT_EQ(Draw(Retry, 1, candidate.contentIndex).gachaContentResponses.front().objectId, candidate.objectId);
    // A missing choice, zero and an index outside the list are refused alike, and no content is
    // picked in their place.
    for (const int wrong : {-1, 0, 99}) EXPECT_THROW(Draw(Retry, 1, wrong), Refusal) << wrong;
    EXPECT_THROW(Draw(Select, 2, select.contentIndex), Refusal);
}

TEST_F(Gachas, TheDailyGachaIsFreeOnceAGameDayAndMarksTheMenu) {
    // With no stars at all, an accepted draw must be free.
    SetStars(0, 0);
    EXPECT_EQ(Draw(Daily, 1).gachaResponse->dailyRollCount, 1);
    EXPECT_EQ(Stored().dailyGachaTime, now);
    EXPECT_THROW(Draw(Daily, 1), Refusal);
    now += Day;
    // The load shows the day's count back at 0 before anything is drawn, while the total goes on
    // to 2 with the next draw.
    EXPECT_EQ(Call(GachaLoadAPIRequest{}).gachaResponses.front().dailyRollCount, 0);
    EXPECT_EQ(Draw(Daily, 1).gachaResponse->rollCount, 2);
}

}  // namespace
}  // namespace Orvane::Server
