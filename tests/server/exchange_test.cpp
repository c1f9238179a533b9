/*
 * Checks the exchange, where points buy offers that arrive in the present box and an event's own
 * points can be turned into exchange points. Give sets both balances, Take sends one purchase, and
 * a load shows the counts, the balances and the outcome of automatic conversion. Offers have
 * limits that start again by day, week or month, so the tests move now across those borders. A
 * refused request must leave points and presents as they were.
 */
#include "config/object_type.h"
#include "server/shared/events.h"
#include "server/shared/exchange_offers.h"
#include "tests/server/server_fixture.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Exchange : public ServerTest {
protected:
    // Looks the offer up as of Start, whatever now is, so its prices are fit for tests that have
    // not moved the clock.
    static MasterExchangeResponse Offer(int id) { return RequireExchangeOffer(Start, id); }
    static int64_t At(const char* japanTime) { return Halvery::Calendar::ToUnixTime(std::string_view(japanTime)); }

    // Both balances are overwritten, not added to: leaving out emp sets the cup's points to 0.
    void Give(int points, int emp = 0) {
        Edit([=](Account& account) {
            account.exchangePoint = points;
            account.eventPoints[EventId::SeaBreezeCup] = emp;
        });
    }
    ExchangeExecuteAPIResponse Take(int id, int times) {
        return Call(ExchangeExecuteAPIRequest{.exchangeId = id, .exchangeNum = times});
    }

    static constexpr int DailyDrinks = 2, WeeklyLemons = 4, MonthlyBento = 5, Costume = 11, WithCondition = 12;
};

TEST_F(Exchange, TheCatalogueKeepsItsPromises) {
    const auto reply = Call(ExchangeLoadAPIRequest{});
    ASSERT_FALSE(reply.masterExchanges.empty());
    std::set<int> resets;
    for (const auto& offer : reply.masterExchanges) {
        SCOPED_TRACE(offer.exchangeId);
        EXPECT_GE(offer.exchangePoint, 1);
        EXPECT_TRUE(std::ranges::any_of(reply.masterExchangeTabs,
                                        [&](const auto& tab) { return tab.exchangeTabId == offer.tabId; }));
        resets.insert(offer.resetType);
    }
    // Comparing whole sets demands that each of the four reset types is in use and that no other
    // value occurs.
    EXPECT_EQ(resets, (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(reply.exchangeAutoConvertResult);
    EXPECT_EQ(reply.eventId, EventId::SeaBreezeCup);
}

TEST_F(Exchange, TakesAnOfferIntoThePresentBoxAndCountsIt) {
    Give(1000);
    const size_t posts = Stored().posts.size();
    const auto reply = Take(DailyDrinks, 3);
    EXPECT_EQ(reply.exchangePoint, 1000 - 3 * Offer(DailyDrinks).exchangePoint);
    EXPECT_THAT(reply.exchangeNums, ElementsAre(Field(&ExchangeNumResponse::num, 3)));
    const Account after = Stored();
    // Three times the offer make one post with three times the amount, not three posts.
    ASSERT_EQ(after.posts.size(), posts + 1);
    EXPECT_EQ(after.posts.rbegin()->second.objectNum, 3 * Offer(DailyDrinks).objectNum);

    // Three are taken already, and 3 + 3 = 6 passes the limit. The request is refused as a whole,
    // not cut down to the two that are left.
    EXPECT_THROW(Take(DailyDrinks, 3), Refusal);  // 5 a day
    EXPECT_THROW(Take(DailyDrinks, 0), Refusal);
    EXPECT_THROW(Take(Costume, 1), Refusal);  // 1000 points
    EXPECT_THROW(Take(WithCondition, 1), Refusal);
    EXPECT_THROW(Take(999, 1), Refusal);
    EXPECT_EQ(Stored().exchangePoint, reply.exchangePoint);
    EXPECT_EQ(Stored().posts.size(), posts + 1);
}

TEST_F(Exchange, CountsStartAgainAtFourInTheMorning) {
    // A game day runs from 04:00 to 04:00 Japanese time. Something taken at 03:00 on the 7th thus
    // belongs to the 6th and is forgotten an hour later, while one taken at 05:00 lasts until the
    // next morning. Weeks turn on Monday and months on the 1st, at the same hour.
    struct Case {
        int offer;
        const char *takenAt, *sameCount, *reset;
    };
    // 2026-04-06 is a Monday.
    const Case cases[] = {
        {DailyDrinks, "2026-04-07 03:00:00", "2026-04-07 03:59:59", "2026-04-07 04:00:00"},
        {DailyDrinks, "2026-04-07 05:00:00", "2026-04-08 03:59:00", "2026-04-08 04:00:01"},
        {WeeklyLemons, "2026-04-08 12:00:00", "2026-04-13 03:59:00", "2026-04-13 04:00:00"},
        {MonthlyBento, "2026-04-30 23:00:00", "2026-05-01 03:00:00", "2026-05-01 04:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.takenAt);
        // Earlier takings are cleared so that the load lists just the offer of this case.
        Edit([](Account& account) { account.exchangeTaken.clear(); });
        Give(5000);
        now = At(c.takenAt);
        Take(c.offer, 1);
        now = At(c.sameCount);
        EXPECT_THAT(Call(ExchangeLoadAPIRequest{}).exchangeNums, ElementsAre(Field(&ExchangeNumResponse::num, 1)));
        now = At(c.reset);
        // A count that has run out is left out of the reply, not sent as 0.
        EXPECT_THAT(Call(ExchangeLoadAPIRequest{}).exchangeNums, IsEmpty());
    }
}

TEST_F(Exchange, ACostumeConditionAsksForCopies) {
    Give(5000);
    // The points are the same in both attempts, so the costume's duplicate count alone decides
    // between them.
    EXPECT_THROW(Take(WithCondition, 1), Refusal);
    Edit([](Account& account) { account.costumes[10601] = {.costumeId = 10601, .duplicateCount = 1}; });
    EXPECT_NO_THROW(Take(WithCondition, 1));
}

TEST_F(Exchange, ConvertsOnlyTheRunningEventsPointsWithinTheirBounds) {
    Give(99'000, 1500);
    // The account has 1500 event points, but 99,000 + 1001 would be 100,001, which is over the
    // bound. The 999 converted below end at 99,999 and leave 1500 - 999 = 501.
    EXPECT_THROW(Call(ExchangeConvertAPIRequest{.eventId = EventId::SeaBreezeCup, .eventMapPoint = 1001}), Refusal);
    EXPECT_THROW(Call(ExchangeConvertAPIRequest{.eventId = EventId::SkillContest, .eventMapPoint = 10}), Refusal);
    EXPECT_THROW(Call(ExchangeConvertAPIRequest{.eventId = EventId::SeaBreezeCup, .eventMapPoint = 0}), Refusal);
    const auto reply = Call(ExchangeConvertAPIRequest{.eventId = EventId::SeaBreezeCup, .eventMapPoint = 999});
    EXPECT_EQ(reply.afterEventMapPoint, 501);
    EXPECT_EQ(reply.afterExchangePoint, 99'999);

    Give(100, 2000);
    // Here the exchange points are far from their bound, so the refusal comes from asking for one
    // more than the 2000 held.
    EXPECT_THROW(Call(ExchangeConvertAPIRequest{.eventId = EventId::SeaBreezeCup, .eventMapPoint = 2001}), Refusal);
}

TEST_F(Exchange, AnEndedEventsPointsAreConvertedAtTheNextVisit) {
    Give(300, 1200);
    const auto running = Call(ExchangeLoadAPIRequest{});
    EXPECT_EQ(running.exchangeAutoConvertResult->isConvert, 0);
    EXPECT_EQ(running.emp, 1200);

    now += 15 * Day;  // the cup's results are shown now, and the practice camp runs
    const auto ended = Call(ExchangeLoadAPIRequest{});
    EXPECT_EQ(ended.eventId, EventId::SummerCamp);
    EXPECT_EQ(ended.emp, 0);
    const auto& result = *ended.exchangeAutoConvertResult;
    EXPECT_EQ(result.isConvert, 1);
    // Conversion is one for one: 300 + 1200 = 1500. The load itself stores this, so the second
    // load below finds nothing to convert.
    EXPECT_EQ(std::tie(result.beforeEMP, result.afterEMP, result.beforeExchangePoint, result.afterExchangePoint),
              std::make_tuple(1200, 0, 300, 1500));
    EXPECT_EQ(ended.exchangePoint, 1500);
    EXPECT_THROW(Call(ExchangeConvertAPIRequest{.eventId = EventId::SeaBreezeCup, .eventMapPoint = 1}), Refusal);
    EXPECT_EQ(Call(ExchangeLoadAPIRequest{}).exchangeAutoConvertResult->isConvert, 0);
}

}  // namespace
}  // namespace Orvane::Server
