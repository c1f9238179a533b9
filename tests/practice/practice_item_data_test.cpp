// How many uses of a gift item can still raise something, and the text that keeps the ground's members.
#include "features/practice/little_present/practice_item_data.h"

#include <gtest/gtest.h>

#include "features/practice/practice_chara_list_preference.h"

namespace Orvane::View::Practice {
namespace {

using LittlePresent::ItemData;
using LittlePresent::SelectableRooms;
using LittlePresent::SelectableUses;

TEST(GiftUses, EachEffectCountsTheUsesLeftRoundedUp) {
    struct Case {
        int value, cap, perUse, uses;
    };
    for (const Case test : {Case{99'950, 99'999, 100, 1}, Case{99'999, 99'999, 100, 0}, Case{9'990, 10'000, 5, 2},
                            Case{10'000, 10'000, 5, 0}, Case{10'010, 10'000, 5, -2}, Case{0, 10, 0, 999}})
        EXPECT_EQ(SelectableUses(test.value, test.cap, test.perUse), test.uses)
            << test.value << "/" << test.cap << " by " << test.perUse;
}

TEST(GiftUses, OneEffectIsBoundedByAllAndSeveralByTheBestParameter) {
    ItemData shootOnly{.itemNum = 3, .shoot = 5};
    EXPECT_EQ(shootOnly.SelectableNumFor({.shoot = 2}), 2);
    EXPECT_EQ(shootOnly.SelectableNumFor({.shoot = 7}), 3);
    EXPECT_EQ(shootOnly.SelectableNumFor({.shoot = 0}), 0);
    // A one-effect item is also held back by a value it does not raise only when that is at its cap.
    ItemData bondOnly{.itemNum = 4, .orvane = 100};
    EXPECT_EQ(bondOnly.SelectableNumFor({.orvane = 1}), 1);
    EXPECT_EQ(bondOnly.SelectableNumFor({.orvane = 0}), 0);
    EXPECT_EQ((ItemData{.itemNum = 6}).SelectableNumFor({}), 6);

    // Shoot at its cap, pass 20 below it with +5 a use: four uses, whatever is owned; the bond is not asked.
    ItemData shootAndPass{.itemNum = 1, .orvane = 5, .shoot = 5, .pass = 5};
    EXPECT_EQ(shootAndPass.SelectableNumFor({.shoot = 0, .pass = 4, .orvane = 0}), 4);
    EXPECT_EQ(shootAndPass.SelectableNumFor({.shoot = 0, .pass = -1, .orvane = 9}), 0);
}

TEST(PracticeCharaList, EntriesKeepTheirOrderAndUnreadablePiecesArePassedOver) {
    const auto entries = ParsePracticeCharaList("|1,1|4,0|x,1|7|12,1|");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].charaId, 4);
    EXPECT_EQ(entries[1].flag, 0);
    EXPECT_EQ(PracticeCharaListText(entries), "|1,1|4,0|12,1|");
    EXPECT_EQ(PracticeCharaListText({}), "|");
}

}  // namespace
}  // namespace Orvane::View::Practice
