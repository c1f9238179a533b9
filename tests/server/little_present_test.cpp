// Gifts on the practice ground, as the server decides them.
#include "api/records/compact.h"
#include "api/records/practice.h"
#include "master/tables/all_tables.h"
#include "server/shared/catalogue.h"
#include "server/shared/members.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

// Item ids in the master data. They differ in what they raise and in whether they may be shared.
constexpr int Drink = 1, ShootBook = 4, GoldenBall = 8, FriedChicken = 101, Cone = 9;

// Gives items to members and compares the reply with the stored account. The bond is kept on the
// costume a member wears, so that is where the tests look for it.
class Gifts : public ServerTest {
protected:
    // Sets the count outright, whatever was held before.
    void Hold(int itemId, int count) {
        Edit([&](Account& account) { account.items[itemId] = count; });
    }
    // Looks the costume up in a local copy, so reading the bond leaves the stored account as it
    // is.
    int BondOf(int charaId) {
        Account account = Stored();
        return WornCostume(account, charaId).orvane;
    }
    // Read from the same content folder so that the caps are not written into the tests.
    const Master::MasterTables tables{ORVANE_CONTENT_DIR "/resources/master"};
};

TEST_F(Gifts, AGiftTakesTheItemsAndRaisesTheBondByTheFavouriteRateRoundedUp) {
    Hold(FriedChicken, 5);
    Hold(Drink, 5);
    const int before = BondOf(1);
    // Rounding is done for each use: 3 × 38 gives 114, whereas rounding 3 × 37.5 once at the end
    // would give 113.
    const auto favourite = Call(PracticeLittlePresentAPIRequest{.charaId = 1, .itemId = FriedChicken, .itemUseNum = 3});
    // 25 × 1.5 rounds up to 38 a use.
    EXPECT_EQ(favourite.addOrvane, 3 * 38);
    EXPECT_EQ(favourite.isFavoriteFood, 1);
    EXPECT_EQ(favourite.updateItem->itemNum, 2);
    EXPECT_EQ(Stored().items.at(FriedChicken), 2);
    EXPECT_EQ(BondOf(1), before + 3 * 38);
    // The reply carries the costume as a compact string, which must be parsed before its bond can
    // be compared.
    CostumeResponse worn;
    worn.SetFromStrResponse(favourite.updateCostume);
    EXPECT_EQ(worn.orvane, before + 3 * 38);

    // Member 4 does not favour this item, so the two uses add the plain 25 each.
    const auto plain = Call(PracticeLittlePresentAPIRequest{.charaId = 4, .itemId = FriedChicken, .itemUseNum = 2});
    EXPECT_EQ(plain.addOrvane, 2 * 25);
    EXPECT_EQ(plain.isFavoriteFood, 0);
    // Five less three and two leaves none. The stored entry may be gone or stand at zero; either
    // is accepted.
    EXPECT_FALSE(Stored().items.contains(FriedChicken) && Stored().items.at(FriedChicken) > 0);
}

TEST_F(Gifts, BondsAndGiftStatusesStopAtTheirCaps) {
    Hold(GoldenBall, 99);
    // Nine points below the cap of 99'999, so 99 uses can add only 9.
    Edit([](Account& account) { WornCostume(account, 1).orvane = 99'990; });
    const auto caps = tables.MasterCharaParameter()->Find(1);
    // Taken before the gift, as the room left for shoot depends on the member's own value.
    const CharaResponse member = Stored().charas.at(1);
    const auto reply = Call(PracticeLittlePresentAPIRequest{.charaId = 1, .itemId = GoldenBall, .itemUseNum = 99});
    EXPECT_EQ(reply.addOrvane, 9);
    EXPECT_EQ(BondOf(1), 99'999);
    // The points go only as far as the member's own value reaches his cap.
    EXPECT_EQ(reply.addShoot, std::min(99 * 20, caps->ShootMax - member.shoot));
    EXPECT_EQ(reply.updateItemCharaStatus->shoot, reply.addShoot);

    // Once the member's own shoot is at its cap, a shoot-only item adds nothing more, though it is still taken.
    Hold(Cone, 1);
    // Gains from items are kept apart from the member's own shoot. Setting them to the difference
    // makes the two add up to exactly ShootMax.
    Edit([&](Account& account) { account.itemCharaStatuses[1].shoot = caps->ShootMax - member.shoot; });
    const auto capped = Call(PracticeLittlePresentAPIRequest{.charaId = 1, .itemId = Cone, .itemUseNum = 1});
    EXPECT_EQ(capped.addShoot, 0);
    EXPECT_EQ(capped.addOrvane, 0);
    EXPECT_EQ(capped.updateItem->itemNum, 0);
}

TEST_F(Gifts, TheServerRefusesWhatTheCoachDoesNotHold) {
    Hold(Drink, 2);
    Hold(ShootBook, 2);
    struct Case {
        const char* name;
        PracticeLittlePresentAPIRequest request;
    };
    // Each case breaks one condition, and its name is printed if the request is let through.
    for (const Case& test : {Case{"too many", {.charaId = 1, .itemId = Drink, .itemUseNum = 3}},
                             Case{"none", {.charaId = 1, .itemId = Drink, .itemUseNum = 0}},
                             Case{"not held", {.charaId = 1, .itemId = 3, .itemUseNum = 1}},
                             Case{"no such item", {.charaId = 1, .itemId = 777, .itemUseNum = 1}},
                             Case{"not a member", {.charaId = 17, .itemId = Drink, .itemUseNum = 1}}})
        EXPECT_THROW(Call(test.request), Refusal) << test.name;
    // A shared gift needs two different members of the squad. ShootBook is held, yet it cannot be
    // given to a pair.
    for (const auto& request : {PracticeLittlePresent2APIRequest{.charaId0 = 1, .charaId1 = 1, .itemId = Drink},
                                PracticeLittlePresent2APIRequest{.charaId0 = 1, .charaId1 = 17, .itemId = Drink},
                                PracticeLittlePresent2APIRequest{.charaId0 = 1, .charaId1 = 4, .itemId = ShootBook}})
        EXPECT_THROW(Call(request), Refusal) << request.charaId1 << " " << request.itemId;
    // A refused request must take no items, so both counts still stand at 2.
    EXPECT_EQ(Stored().items.at(Drink), 2);
    EXPECT_EQ(Stored().items.at(ShootBook), 2);
}

TEST_F(Gifts, ASharedGiftRaisesThePairBondAndEachMembersStatusInRequestOrder) {
    Hold(FriedChicken, 4);
    const int before = PairBond(Stored(), 1, 4);
    // Member 4 is named first on purpose. The statuses come back in that order, while the pair's
    // record below has the lower id first.
    const auto reply =
        Call(PracticeLittlePresent2APIRequest{.charaId0 = 4, .charaId1 = 1, .itemId = FriedChicken, .itemNum = 2});
    ASSERT_EQ(reply.littlePresentAddStatuses.size(), 2u);
    EXPECT_EQ(reply.littlePresentAddStatuses[0].charaId, 4);
    EXPECT_EQ(reply.littlePresentAddStatuses[1].charaId, 1);
    EXPECT_EQ(reply.littlePresentAddStatuses[1].isFavoriteFood, 1);
    // Member 1 likes it, so the pair gets the favourite rate.
    EXPECT_EQ(reply.updateCharaOrvane->orvane, before + 2 * 38);
    EXPECT_EQ(reply.updateCharaOrvane->charaId, 1);
    EXPECT_EQ(reply.updateCharaOrvane->targetCharaId, 4);
    EXPECT_EQ(PairBond(Stored(), 1, 4), before + 2 * 38);
    // A shared gift raises the bond between the two members, not the one on a costume, so no
    // costume is sent back.
    EXPECT_TRUE(reply.updateCostume.empty());
    EXPECT_EQ(reply.updateItem->itemNum, 2);
}

}  // namespace
}  // namespace Orvane::Server
