/*
 * Tests the rules that several requests share, mostly by calling them directly on an account
 * inside RunAsMe: CP recovery, payments, experience, caps, the granting of rewards and the filling
 * of replies with what changed. Checks within one RunAsMe build on each other, as each finds the
 * account as the last one left it, so their order matters. Many expected values are taken from the
 * master tables or from Limits.
 */
#include "api/records/bond_map.h"
#include "api/records/gacha.h"
#include "api/records/rewards.h"
#include "api/records/story.h"
#include "master/tables/all_tables.h"
#include "server/shared/changes.h"
#include "server/shared/coach.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::ElementsAre;
// Added to a value that is already above 0, this would overflow an int, so it shows that the caps
// are applied without wrapping round.
constexpr int Huge = std::numeric_limits<int>::max();

TEST(Cp, SettlingKeepsTheStartedInterval) {
    // One CP returns every 300 seconds and the time moves on by whole intervals. After 899 seconds
    // 3 CP become 5 and the time is 600, which keeps 299 seconds towards the next. Once CP is
    // full, or above its maximum as with 12 of 10, the time is simply the current one. A clock
    // that has gone back by 900 changes nothing.
    const struct {
        int cp, elapsed, expectedCp, expectedTime;
    } cases[] = {{3, 299, 3, 0},      {3, 300, 4, 300},   {3, 899, 5, 600},
                 {3, 9999, 10, 9999}, {12, 700, 12, 700}, {3, -900, 3, 0}};
    for (const auto& each : cases) {
        UserResponse user{.cp = each.cp, .maxCP = 10};
        SettleCp(user, each.elapsed);
        EXPECT_EQ(std::pair(user.cp, user.cpRecoveryTime),
                  (std::pair<int, int64_t>(each.expectedCp, each.expectedTime)));
    }
}

TEST_F(ServerTest, RecoveryStartsWhenFullCpIsSpent) {
    const int full = Stored().user.maxCP;
    // Time that passes while CP is full must not count: 1000 seconds would otherwise give back
    // three points at once.
    now += 1000;
    RunAsMe([&](Context& context) {
        // Too little CP is an ordinary answer, false, while a negative price is a refusal.
        EXPECT_FALSE(TrySpendCp(context, full + 1));
        EXPECT_THROW((void)TrySpendCp(context, -1), Refusal);
        EXPECT_TRUE(TrySpendCp(context, 2));
    });
    // Counted from the moment of spending, the first point returns after exactly 300 seconds.
    now += 299;
    EXPECT_EQ(Stored().user.cp, full - 2);
    now += 1;
    EXPECT_EQ(Stored().user.cp, full - 1);
}

TEST_F(ServerTest, FreeSStarsAreSpentBeforePaidOnes) {
    RunAsMe([](Context& context) {
        // A reference into the account, so the checks below see what each payment leaves.
        SStarResponse& balance = context.account.sstar = {.freeSStar = 7, .paySStar = 10};
        // There are 17 in all and 10 of them paid, so 18 is too many, and so is 11 when free ones
        // may not be used.
        EXPECT_THROW(SpendSStars(context, 18), Refusal);
        EXPECT_THROW(SpendSStars(context, 11, Payment::PaidOnly), Refusal);
        EXPECT_THROW(SpendSStars(context, -5), Refusal);
        SpendSStars(context, 2, Payment::PaidOnly);
        EXPECT_EQ(std::pair(balance.freeSStar, balance.paySStar), std::pair(7, 8));
        // The 7 free ones go first and the other 3 come from the 8 paid ones, leaving 5.
        SpendSStars(context, 10);
        EXPECT_EQ(std::pair(balance.freeSStar, balance.paySStar), std::pair(0, 5));
    });
}

TEST_F(ServerTest, ExperienceRaisesRanksAndStopsAtTheTop) {
    RunAsMe([](Context& context) {
        const auto ranks = context.tables.MasterUserRank();
        UserResponse& user = context.account.user;
        user.cp = 0;
        EXPECT_EQ(AddUserExp(context, ranks->Find(2)->exp - 1), 0);
        EXPECT_EQ(user.cp, 0);
        // The table holds total experience, so the difference brings the user exactly to rank 3.
        // The result is the number of ranks gained. Reaching a rank fills CP to the new maximum,
        // and the two ranks give 2 strategy points.
        EXPECT_EQ(AddUserExp(context, ranks->Find(3)->exp - user.exp), 2);
        EXPECT_EQ(std::tuple(user.rank, user.maxCP, user.cp), std::tuple(3, ranks->Find(3)->max_cp, user.maxCP));
        EXPECT_EQ(context.account.strategy.strategyPoint, 2);
        AddUserExp(context, Huge);
        // The number of records is also the number of the highest rank.
        EXPECT_EQ(user.rank, ranks->GetCountRecords());
    });
}

TEST_F(ServerTest, BondsAndLevelsStopAtTheirCaps) {
    RunAsMe([](Context& context) {
        Account& account = context.account;
        AddPairBond(account, 7, 3, 10);
        // The pair is one record whichever member is named first. It holds 10 already, so 99989 is
        // what could really be added before the cap of 99999, and that is what is returned.
        EXPECT_EQ(AddPairBond(account, 3, 7, Huge), 99989);
        EXPECT_EQ(ToJson(account.bonds), R"([{"charaId":3,"targetCharaId":7,"orvane":99999}])");
        EXPECT_THROW(AddPairBond(account, 3, 3, 1), Refusal);
        EXPECT_THROW(AddPairBond(account, 3, 17, 1), Refusal);

        CostumeResponse& costume = WornCostume(account, 1);
        EXPECT_FALSE(AddCostumeExp(costume, 89));
        // 89 + 500 would be 589, but experience stops at 90, where level 2 is reached. The next
        // point neither counts nor raises the level.
        EXPECT_TRUE(AddCostumeExp(costume, 500));
        EXPECT_FALSE(AddCostumeExp(costume, 1));
        EXPECT_EQ(std::pair(costume.lv, costume.exp), std::pair(2, 90));

        // The member's level is held by the maxLv stored for him here, however much experience is
        // added.
        account.orvaneMapCharaStatuses[1].maxLv = 25;
        AddCharaExp(account, 1, Huge);
        EXPECT_EQ(account.charas[1].lv, 25);
    });
}

TEST_F(ServerTest, ARewardFitsWholeOrGoesToThePresentBox) {
    RunAsMe([](Context& context) {
        Account& account = context.account;
        // Free and paid S-stars count together against the limit: -10 + 8 leaves room for 2, the
        // same as for the other kinds below.
        account.sstar = {.freeSStar = Limits::SStar - 10, .paySStar = 8};
        account.user.mp = Limits::MP - 2;
        account.exchangePoint = Limits::ExchangePoint - 2;
        account.items[1] = account.recoveryItems[1] = Limits::Item - 2;
        for (const ObjectType type : {ObjectType::SStar, ObjectType::MP, ObjectType::ExchangePoint, ObjectType::Item,
                                      ObjectType::RecoveryItem}) {
            // With room for 2, neither the huge amount nor 3 is taken in part, and the 3 go to the
            // box. The 2 fill the balance exactly, after which not even 1 fits.
            EXPECT_FALSE(Grant(context, {type, 1, Huge}).isGranted);
            EXPECT_FALSE(GrantOrSend(context, {type, 1, 3}, "over").isGranted);
            EXPECT_TRUE(GrantOrSend(context, {type, 1, 2}, "fits").isGranted);
            EXPECT_FALSE(Grant(context, {type, 1, 1}).isGranted);
        }
        EXPECT_EQ(account.posts.size(), 5);
        // The fourth post is the item's: number 4, type 4, id 1 and amount 3, then its text. It
        // lasts 60 days from now.
        EXPECT_EQ(account.posts[4].ToStrResponse(), fmt::format("4,4,1,3,over,0,0,{},{}", Start, Start + 60 * Day));

        // A reward that makes no sense, such as -1 MP in 5,0,-1, throws, whereas a full balance is
        // reported through isGranted.
        for (const Reward& bad : ParseRewards("|4,987654,1||7,987654,1|3,987654,1|12,0,1|5,0,-1|"))
            EXPECT_THROW(Grant(context, bad), std::exception) << RewardString({&bad, 1});
    });
}

TEST_F(ServerTest, FurtherCopiesStrengthenAndThenTurnIntoARewardByPost) {
    RunAsMe([](Context& context) {
        const auto row = context.tables.MasterCostume()->Find(10401);
        EXPECT_TRUE(Grant(context, {ObjectType::Costume, 10401}).isNew);
        const CostumeResponse& costume = context.account.costumes[10401];
        EXPECT_EQ(std::pair(costume.shoot, costume.duplicateCount), std::pair(row->shoot, 0));

        // Ten copies strengthen the costume, one percent each, and the other 2 of the 12 are
        // exchanged for duplicateNum apiece.
        const Granted copies = Grant(context, {ObjectType::Costume, 10401, 12});
        EXPECT_FALSE(copies.isNew);
        EXPECT_EQ(std::pair(costume.duplicateCount, costume.percent), std::pair(10, 10));
        // The tenth is rounded down before it is multiplied: a base of 57 gains 5 per copy and
        // ends at 107, not 114.
        EXPECT_EQ(costume.shoot, row->shoot + 10 * (row->shoot / 10));
        EXPECT_EQ(copies.exchangedFor.at(0).num, 2 * row->duplicateNum);

        const int most = context.tables.MasterSkill()->Find(104)->MaxDuplicate;
        // The first copy is the skill itself and the rest are duplicates, so 1 + most uses them
        // all up and the next one is exchanged.
        EXPECT_TRUE(Grant(context, {ObjectType::Skill, 104, 1 + most}).exchangedFor.empty());
        EXPECT_EQ(Grant(context, {ObjectType::Skill, 104}).exchangedFor.size(), 1);
        EXPECT_EQ(context.account.skills[104].duplicateCount, most);
        EXPECT_EQ(context.account.posts.size(), 2);
    });
}

TEST_F(ServerTest, RepliesCarryWhatChangedAndNothingElse) {
    RunAsMe([](Context& context) {
        PostReceiveAPIResponse untouched;
        FillChanges(context, untouched);
        EXPECT_EQ(std::tuple(untouched.userMP, untouched.updateExchangePoint, untouched.updateSStar),
                  std::tuple(-1, -1, 0));
        EXPECT_TRUE(untouched.itemResponses.empty() && untouched.costumeResponses.empty());
        GachaExecuteAPIResponse gacha;
        OrvaneMapOpenCharaAPIResponse square;
        FillChanges(context, gacha);
        FillChanges(context, square);
        // The value that stands for no change differs between replies, -1 in one and 0 in the
        // other, and filling must leave it alone.
        EXPECT_EQ(std::pair(gacha.mp, square.mp), std::pair(-1, 0));

        const int held = context.account.items[1];
        // Each entry is type, id and amount: member 15, 2 of item 1, 5 S-stars, 9 MP and 4
        // exchange points.
        for (const Reward& reward : ParseRewards("2,15,1|4,1,2|1,0,5|5,0,9|11,0,4"))
            Deliver<StoryScenarioResponse>(context, reward, "clear");
        UnlockStory(context.account, 10102);
        StoryScenarioResponse reply;
        FillChanges(context, reply);
        // Episode 10102 was unlocked last, but the one being read has to lead the list.
        PutStoryFirst(reply.updateStories, context.account.stories[10101]);

        ASSERT_EQ(reply.updateCharas.size(), 1);
        // A new member brings his first costume and three skills, which the reply has to carry as
        // well.
        EXPECT_EQ(reply.updateCharas[0].costumeId, 150000);
        EXPECT_THAT(reply.updateCostumes, ElementsAre(testing::StartsWith("150000,1,0,")));
        EXPECT_THAT(reply.updateSkills, ElementsAre("1501,0", "1502,0", "1503,0"));
        EXPECT_EQ(reply.itemResponses.at(0).itemNum, held + 2);
        EXPECT_EQ(std::pair(reply.updateSStar, reply.updateUser->mp), std::pair(1, 9));
        EXPECT_THAT(reply.updateStories, ElementsAre(testing::Field(&StoryResponse::storyId, 10101),
                                                     testing::Field(&StoryResponse::storyId, 10102)));
        // This reply cannot tell of exchange points.
        EXPECT_EQ(context.account.exchangePoint, 0);
        // What the reply has no field for goes to the present box instead of being credited
        // unseen.
        EXPECT_EQ(context.account.posts.at(1).objectType, 11);
    });
}

}  // namespace
}  // namespace Orvane::Server
