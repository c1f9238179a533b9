/*
 * Opens squares on the maps of a pair and of a costume and checks the MP spent, the statuses
 * raised, the rewards given and the refusals. Most tests first shape the stored account with Edit
 * or GiveMp, send a request built by Pair or Uniform, then compare the reply with what is stored.
 * Others work on the account inside RunAsMe, where they call the shared functions for bonds, free
 * squares and presents directly.
 */
#include "server/shared/bond_maps.h"
#include "api/records/bond_map.h"
#include "master/tables/all_tables.h"
#include "server/shared/members.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;
using testing::Field;

// An opened square of the pair 1 and 2. Tests push it straight into the account to lay a path,
// which costs no MP and gives no reward.
OrvaneMapCharaResponse Square(int depth, int height) {
    return {.charaId = 1, .targetCharaId = 2, .depthIndex = depth, .heightIndex = height};
}

class BondMaps : public ServerTest {
protected:
    // Members 1 and 2 walk the long pair map, and the uniform of member 1 has a map of its own.
    OrvaneMapOpenCharaAPIRequest Pair(int depth, int height, int charaId = 1, int targetCharaId = 2) {
        return {.charaId = charaId, .targetCharaId = targetCharaId, .depthIndex = depth, .heightIndex = height};
    }
    OrvaneMapOpenCostumeAPIRequest Uniform(int depth, int height) {
        return {.charaId = 1, .costumeId = 10000, .depthIndex = depth, .heightIndex = height};
    }
    // Sets the balance rather than adding to it, so a test knows the exact sum it starts from.
    void GiveMp(int mp) {
        Edit([mp](Account& account) { account.user.mp = mp; });
    }
    static bool Has(const std::vector<OrvaneMapCharaResponse>& opened, int depth, int height) {
        // The list holds the squares of other pairs as well, so both ids must match along with the
        // position.
        return std::ranges::any_of(opened, [&](const auto& square) {
            return square.charaId == 1 && square.targetCharaId == 2 && square.depthIndex == depth &&
                   square.heightIndex == height;
        });
    }
};

TEST_F(BondMaps, SquaresOfNoCostOpenWithTheAccountAndTheLessonsScenarioWithThem) {
    const Account account = Stored();
    EXPECT_TRUE(Has(account.orvaneMapCharas, 0, 0));
    EXPECT_FALSE(Has(account.orvaneMapCharas, 1, 0));
    // Contains with AllOf wants both values in one and the same record. Two separate checks could
    // be met by two different squares.
    EXPECT_THAT(account.orvaneMapCostumes,
                testing::Contains(testing::AllOf(Field(&OrvaneMapCostumeResponse::costumeId, 10000),
                                                 Field(&OrvaneMapCostumeResponse::depthIndex, 0))));
    EXPECT_TRUE(account.scenarios.contains(301000001));
    // A pair with a member who is not in the club has nothing open.
    EXPECT_FALSE(
        std::ranges::any_of(account.orvaneMapCharas, [](const auto& square) { return square.targetCharaId == 17; }));
}

// Each of the two squares costs 100, so the balance goes from 1000 to 900 to 800. The second reply
// gives totals, not the gain of the last square, and gives them for both members of the pair.
TEST_F(BondMaps, OpeningSpendsMpAndRaisesBothMembersByTheSumOfTheirSquares) {
    GiveMp(1000);
    const auto first = Call(Pair(1, 0));
    EXPECT_EQ(first.mp, 900);
    EXPECT_EQ(first.orvaneMapChara->depthIndex, 1);
    const auto second = Call(Pair(1, 1));
    EXPECT_EQ(second.mp, 800);
    ASSERT_EQ(second.orvaneMapCharaStatuses.size(), 2u);
    for (const auto& status : second.orvaneMapCharaStatuses) {
        EXPECT_EQ(status.shoot, 20) << status.charaId;
        EXPECT_EQ(status.dribble, 20) << status.charaId;
    }
    EXPECT_TRUE(Has(Stored().orvaneMapCharas, 1, 1));
    EXPECT_EQ(Stored().orvaneMapCharaStatuses.at(2).dribble, 20);
}

TEST_F(BondMaps, WhatThePanelWouldNotOfferIsRefusedAndCostsNothing) {
    // All cases but the last have 1000 MP, so that a lack of MP cannot be what refuses them. The
    // last has 99, one short of the 100 that square (1, 0) costs.
    const std::tuple<const char*, OrvaneMapOpenCharaAPIRequest, int> cases[] = {
        {"no such square", Pair(50, 0), 1000},
        {"opened already", Pair(0, 0), 1000},
        {"out of reach", Pair(2, 0), 1000},
        {"bond too weak", Pair(1, 2), 1000},
        {"a member not in the club", Pair(0, 0, 1, 17), 1000},
        {"too little MP", Pair(1, 0), 99},
    };
    for (const auto& [name, request, mp] : cases) {
        // The balance is set afresh for each case, so a charge made by one could not hide in the
        // next.
        GiveMp(mp);
        EXPECT_THROW(Call(request), Refusal) << name;
        EXPECT_EQ(Stored().user.mp, mp) << name;
    }
    EXPECT_FALSE(Has(Stored().orvaneMapCharas, 1, 0));
}

// The stars of square (2, 1) are not added to the balance at once: it stays as it was, and one new
// post holding 20 of them appears instead.
TEST_F(BondMaps, ARewardThatTheReplyCannotTellOfGoesToThePresentBox) {
    Edit([](Account& account) {
        account.user.mp = 1000;
        // The raised bond and the two squares laid on the way put (2, 1) within reach, so that the
        // call opens just this one square and gives just its reward.
        AddPairBond(account, 1, 2, 200);
        for (const int depth : {1, 2}) account.orvaneMapCharas.push_back(Square(depth, 0));
    });
    // Both counts are taken before the call because the account may already hold stars and posts;
    // only the difference matters.
    const int sstars = Stored().sstar.freeSStar, posts = static_cast<int>(Stored().posts.size());
    Call(Pair(2, 1));
    EXPECT_EQ(Stored().sstar.freeSStar, sstars);
    ASSERT_EQ(Stored().posts.size(), posts + 1u);
    EXPECT_THAT(Values(Stored().posts).back(),
                testing::AllOf(Field(&PostResponse::objectType, static_cast<int>(ObjectType::SStar)),
                               Field(&PostResponse::objectNum, 20)));
}

// Squares 1 to 5 are laid by hand with their height left at its default, so that the request for
// depth 6 follows on from them.
TEST_F(BondMaps, ACostumeMapTellsOfItsMembersStatusAndOfTheKeyAtItsEnd) {
    Edit([](Account& account) {
        account.user.mp = 1000;
        for (int depth = 1; depth <= 5; ++depth)
            account.orvaneMapCostumes.push_back({.charaId = 1, .costumeId = 10000, .depthIndex = depth});
    });
    const auto key = Call(Uniform(6, 0));
    ASSERT_TRUE(key.keyItem);
    EXPECT_EQ(key.keyItem->itemId, 1);
    EXPECT_EQ(key.keyItem->itemNum, 1);
    EXPECT_EQ(Stored().keyItems.at(1), 1);

    // This square lies beside depth 1, which was laid above, so it can be opened after the end of
    // the map has been reached.
    const auto status = Call(Uniform(1, 1));
    ASSERT_TRUE(status.orvaneMapCharaStatus);
    EXPECT_EQ(status.orvaneMapCharaStatus->charaId, 1);
    EXPECT_EQ(status.orvaneMapCharaStatus->dribble, 10);
    // The balance carries over from the key's square, so the two costs add up: 1000 - 120 leaves
    // 880.
    EXPECT_EQ(status.mp, 1000 - 100 - 20);
}

TEST_F(BondMaps, FreeSquaresFollowABondAsFarAsItReachesAndNoFurther) {
    RunAsMe([](Context& context) {
        AddPairBond(context.account, 1, 2, 300);
        // With the bond at 300 there is still nothing to open, and the callback fails the test if
        // any reward is handed out.
        EXPECT_EQ(OpenFreeSquares(context, [](const Reward&) { FAIL() << "a free square gave an item"; }), 0);
        // Its scenario square waits on the trunk square before it.
        context.account.orvaneMapCharas.push_back(Square(1, 0));
        // With (1, 0) in place the same call opens one square, and its scenario is entered in the
        // account.
        EXPECT_EQ(OpenFreeSquares(context, [](const Reward&) {}), 1);
        EXPECT_TRUE(context.account.scenarios.contains(201000201));
    });
}

TEST_F(BondMaps, AMemberTakenFromThePresentBoxOpensTheFreeRootsOfHisMaps) {
    int newcomer = 0;
    RunAsMe([&](Context& context) {
        // The loop does not stop at the first match, so the last fitting member is taken. If none
        // is missing from the club, newcomer stays 0 and the assertion below ends the test.
        for (const auto& row : context.tables.MasterChara()->FindAll())
            if (row->PositionId > 0 && !context.account.charas.contains(row->CharaId)) newcomer = row->CharaId;
        // Sending only places the member in the box; receiving the presents is what opens his
        // squares.
        SendPresent(context, {ObjectType::Chara, newcomer, 1}, "入部");
    });
    ASSERT_NE(newcomer, 0);

    const auto reply = Call(PostReceiveAllAPIRequest{});
    // The newcomer may be on either side of a pair, so both ids are looked at.
    const auto withNewcomer = [&](const OrvaneMapCharaResponse& square) {
        return (square.charaId == newcomer || square.targetCharaId == newcomer) && square.depthIndex == 0;
    };
    EXPECT_TRUE(std::ranges::any_of(reply.orvaneMapCharas, withNewcomer));
    // The reply must list his squares alone. On an empty list all_of would hold too, which is why
    // any_of is checked first.
    EXPECT_TRUE(std::ranges::all_of(reply.orvaneMapCharas, withNewcomer));
    // A uniform's id is the member's id times 10000, as with 10000 for member 1; member 12 would
    // have 120000.
    EXPECT_THAT(reply.orvaneMapCostumes,
                testing::Contains(Field(&OrvaneMapCostumeResponse::costumeId, newcomer * 10000)));
}

}  // namespace
}  // namespace Orvane::Server
