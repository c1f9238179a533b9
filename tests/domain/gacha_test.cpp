// The gacha records: what a draw costs, what the limits and a box still allow, and the local draw of a retry gacha.
#include "domain/gacha/gacha.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;
using WebAPI::BoxGachaContentResponse;
using WebAPI::GachaPayDailyResponse;
using WebAPI::GachaResponse;
using WebAPI::MasterGachaResponse;
using GachaRecords = SignedIn;

// A box with three slots of 1, 4 and 0 items, five in total, of which only slot 1 carries the
// reset flag. A limit of -1 means none. The paid single draw is limited to one a day, counted
// under pay group 5.
MasterGachaResponse Box(int id = 7) {
    return {.gachaId = id,
            .gachaType = 1,
            .consumeType = 1,
            .consumeNum = 100,
            .multiRollCount = 10,
            .dailyLimitCount = -1,
            .totalLimitCount = -1,
            .payGroupId = 5,
            .paySingleConsumeNum = 50,
            .paySingleDailyLimit = 1,
            .payMultiConsumeNum = -1,
            .payMultiDailyLimit = -1,
            .endTime = 2'000'000'000,
            .masterBoxGachaContentResponses = {{.contentIndex = 1, .num = 1, .resetFlag = 1},
                                               {.contentIndex = 2, .num = 4},
                                               {.contentIndex = 3, .num = 0}}};
}

MasterGachaResponse Retry(std::vector<int> weights) {
    MasterGachaResponse gacha{.gachaId = 999, .gachaType = 4, .consumeType = 2};
    // The initialisers run from left to right, so objectId sees the index already raised:
    // candidate 0 gives object 101 and candidate 2 gives 103. The weight is passed in num.
    for (int index = 0; const int weight : weights)
        gacha.masterRetryGachaContentResponses.push_back(
            {.contentIndex = index++, .objectType = 3, .objectId = 100 + index, .objectNum = 1, .num = weight});
    return gacha;
}

TEST_F(GachaRecords, AGachaWithoutRecordsHasDrawnNothingAndCountsNoPaidOnlyDraws) {
    Gacha gacha(Box());
    EXPECT_EQ(gacha.EndTime(), 2'000'000'000);
    EXPECT_EQ(gacha.RollCount(), 0);
    EXPECT_EQ(gacha.GetTotalNum(), 5);
    EXPECT_EQ(gacha.GetTotalMaxNum(), 5);
    // Without a record, a blank one dated to the epoch stands in. Its gachaId holds the pay group,
    // 5, not the gacha's own 7.
    EXPECT_EQ(gacha.GachaPayDaily().daily, "1970-01-01");
    EXPECT_EQ(gacha.GachaPayDaily().gachaId, 5);
    EXPECT_EQ(gacha.GetPayDailyLimitLeft("2017-06-02", 1), 1);
    EXPECT_FALSE(gacha.isReset());
    EXPECT_TRUE(gacha.IsOpen());
}

TEST_F(GachaRecords, ABoxCountsItsDrawnSlotsAndMayBeResetOnlyOnceAResetSlotIsEmpty) {
    Gacha gacha(Box());
    gacha.UpdateGacha({.gachaId = 7, .rollCount = 3, .boxGachaContentResponses = {{.contentIndex = 2, .hitCount = 3}}});
    // Slot 2 has 4 - 3 = 1 left. With the untouched item of slot 1 that makes 2, and as slot 1 is
    // not empty the box may not be reset.
    EXPECT_EQ(gacha.GetNum(2), 1);
    EXPECT_EQ(gacha.GetTotalNum(), 2);
    EXPECT_FALSE(gacha.isReset());

    // A later reply replaces the slot it names; one without slots keeps them.
    gacha.UpdateGacha({.gachaId = 7, .rollCount = 4, .boxGachaContentResponses = {{.contentIndex = 1, .hitCount = 1}}});
    gacha.UpdateGacha({.gachaId = 7, .rollCount = 4});
    // Slot 1 is now empty and slot 2 still has 1 from the first reply. One item is left, yet the
    // reset is allowed because the flagged slot is used up.
    EXPECT_EQ(gacha.GetNum(1), 0);
    EXPECT_EQ(gacha.GetTotalNum(), 1);
    EXPECT_TRUE(gacha.isReset());

    // A reset clears the drawn slots only; the roll count of 4 stays.
    gacha.ResetBox();
    EXPECT_EQ(gacha.GetTotalNum(), 5);
    EXPECT_EQ(gacha.RollCount(), 4);

    // A gacha of type 4 is no box, so ResetBox leaves its slot records alone and it never offers a
    // reset.
    Gacha rate(Retry({1}));
    rate.UpdateGacha({.gachaId = 999, .boxGachaContentResponses = {{.contentIndex = 0, .hitCount = 1}}});
    rate.ResetBox();
    EXPECT_EQ(rate.BoxGachaContentResponses().size(), 1u);
    EXPECT_FALSE(rate.isReset());
}

TEST_F(GachaRecords, LimitsBelowZeroAreNoneAndTheirRollCountIsNotUsed) {
    struct Case {
        int limit, used, left;
        bool isOver;
    };
    // With limit -1 the remainder reads 0 although the limit is not over, so the remainder alone
    // doesn't tell whether a draw is allowed. Limit 0 is over from the start, and 7 used of 3
    // leaves 0, not -4.
    for (const auto& [limit, used, left, isOver] :
         {Case{-1, 5, 0, false}, Case{0, 0, 0, true}, Case{3, 1, 2, false}, Case{3, 3, 0, true}, Case{3, 7, 0, true}}) {
        auto definition = Box();
        definition.dailyLimitCount = definition.totalLimitCount = limit;
        Gacha gacha(definition);
        gacha.UpdateGacha({.gachaId = 7, .rollCount = used, .dailyRollCount = used});
        EXPECT_EQ(gacha.GetDailyLimitLeft(), left) << limit << " " << used;
        EXPECT_EQ(gacha.GetTotalLimitLeft(), left) << limit << " " << used;
        // Being over does not depend on whether the ten draws fit: with limit 3 and 1 used, 2 are
        // left and the answer is still false.
        EXPECT_EQ(gacha.IsDailyLimitOver(10), isOver) << limit << " " << used;
        EXPECT_EQ(gacha.IsTotalLimitOver(1), isOver) << limit << " " << used;
    }
}

TEST_F(GachaRecords, TheDaysCountOfADailyGachaIsClearedOnceTheGameDayHasChanged) {
    auto definition = Box();
    definition.dailyLimitCount = 1;
    definition.paySingleDailyLimit = -1;
    Gacha gacha(definition);
    // The game day changes at 04:00, so 03:59 belongs to the day before and 04:01, further down,
    // to the current one.
    gacha.UpdateGacha({.gachaId = 7, .dailyRollCount = 1, .dailyUpdatedAt = Time("2017-06-02 03:59:00")});
    EXPECT_TRUE(gacha.IsDailyLimitOver(1));
    // This call does more than ask: when the day has changed it clears the daily count, so the
    // same limit check gives a different answer before and after it.
    EXPECT_TRUE(gacha.IsUpdateDaily());
    EXPECT_FALSE(gacha.IsDailyLimitOver(1));

    gacha.UpdateGacha({.gachaId = 7, .dailyRollCount = 1, .dailyUpdatedAt = Time("2017-06-02 04:01:00")});
    EXPECT_FALSE(gacha.IsUpdateDaily());
    EXPECT_EQ(gacha.DailyRollCount(), 1);
}

TEST_F(GachaRecords, APayGroupsCounterReachesEveryGachaOfTheGroupAndCountsOnlyItsOwnDay) {
    // The lower sort value puts 8 ahead of 7. Gacha 9 belongs to another pay group and shows that
    // the counter does not spread too far.
    auto other = Box(8);
    other.sort = -1;
    auto elsewhere = Box(9);
    elsewhere.payGroupId = 6;
    GachaList list({Box(), other, elsewhere});
    EXPECT_THAT(Each(list.GetGachas(), [](const auto& gacha) { return gacha->GachaId(); }), ElementsAre(8, 7, 9));

    // The gachaId of this reply is the pay group. The counter therefore reaches 7 and 8, which
    // share group 5, but not 9.
    list.UpdateGachaPayDaily(GachaPayDailyResponse{.gachaId = 5, .daily = "2017-06-02", .singleRollCount = 1});
    for (const int id : {7, 8}) {
        const auto gacha = list.GetGachaByGachaId(id);
        EXPECT_TRUE(gacha->IsPayDailyLimitOver("2017-06-02", 1)) << id;
        // On the next day the whole limit is there again.
        EXPECT_EQ(gacha->GetPayDailyLimitLeft("2017-06-03", 1), 1) << id;
    }
    EXPECT_FALSE(list.GetGachaByGachaId(9)->IsPayDailyLimitOver("2017-06-02", 1));

    // A null reply is ignored and the counter stays. An index past the end gives an empty result.
    list.UpdateGachaPayDaily(nullptr);
    EXPECT_TRUE(list.GetGachaByGachaId(8)->IsPayDailyLimitOver("2017-06-02", 1));
    EXPECT_FALSE(list.GetGachaByIndex(3));
}

TEST_F(GachaRecords, TabNamesBreakLinesAndHelpPathsNameTheGacha) {
    auto definition = Box(12);
    // The table holds a backslash and the letter n as two characters, which TabName turns into a
    // real line break.
    definition.tabName = "夏の\\nガチャ";
    // The placeholder appears twice to show that both are replaced.
    definition.helpPath = "help/gacha_#GACHA_ID#.html#GACHA_ID#";
    Gacha gacha(definition);
    EXPECT_EQ(gacha.TabName(), "夏の\nガチャ");
    EXPECT_EQ(gacha.HelpPath(), "help/gacha_12.html12");
}

TEST_F(GachaRecords, ARetryDrawFollowsTheWeightsAndNeverGivesAnExcludedCandidate) {
    Gacha gacha(Retry({0, 1, 3}));
    std::map<int, int> drawn;
    for (int draw = 0; draw < 400; ++draw) ++drawn[gacha.lotRetryGacha({})];
    EXPECT_FALSE(drawn.contains(0));
    // Weights 1 and 3 predict about 100 and 300 of the 400 draws. Asking only for more than double
    // leaves room for chance.
    EXPECT_GT(drawn[2], drawn[1] * 2);
    // With 2 excluded, only 1 still has weight, so the result is certain in spite of the random
    // draw.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(gacha.lotRetryGacha({2}), 1);

    // What remains has weight 0 and cannot be drawn. The result is then -1, as it is for an empty
    // list.
    EXPECT_EQ(gacha.lotRetryGacha({1, 2}), -1);
    EXPECT_EQ(Gacha(Retry({})).lotRetryGacha({}), -1);

    const auto candidate = gacha.getRetryGacha(2);
    ASSERT_TRUE(candidate);
    EXPECT_EQ(candidate->objectId, 103);
    EXPECT_FALSE(gacha.getRetryGacha(5));
}

}  // namespace
}  // namespace Orvane::Domain
