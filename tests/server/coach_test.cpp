/*
 * Checks how an account gets CP back and spends its strategy points. The tests first write the
 * account into a known state, then send requests and look at the reply, the Refusal or what is
 * stored. Time moves only when a test changes now, which decides both the timed CP and the game
 * day.
 */
#include <gtest/gtest.h>

#include "api/records/account.h"
#include "api/records/match.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

struct CoachRules : ServerTest {
    using Recovery = UserRecoveryCpAPIRequest;

    void DrainTo(int cp) {
        Edit([&](Account& account) {
            account.user.maxCP = 75;
            account.user.cp = cp;
            // Timed recovery counts from here, so no CP is owed for earlier time.
            account.user.cpRecoveryTime = now;
        });
    }
};

TEST_F(CoachRules, TheFreeRecoveryComesOnTopOfTimedCpOnceAGameDay) {
    const Recovery free{.id = -1, .isFree = 1};
    DrainTo(10);
    now += 2 * 300;
    // Ten minutes at one CP per 300 seconds turn 10 into 12, and the free 75 goes on top, past the
    // maximum: 87.
    EXPECT_EQ(Call(free).user->cp, 12 + 75);

    now = Start + 16 * 3600;  // 04:00:00, the last second of the game day
    DrainTo(0);
    EXPECT_THROW(Call(free), Refusal);
    // One second more begins the next game day, and the free recovery is there again.
    ++now;
    EXPECT_EQ(Call(free).recoveryCPDaily->daily, "2026-04-02");
}

TEST_F(CoachRules, ARefusedRecoveryCostsNothing) {
    Edit([](Account& account) {
        account.sstar = {.freeSStar = 4, .paySStar = 5};
        account.recoveryItems = {{2, 2}};
    });
    EXPECT_THROW(Call(Recovery{.id = 2, .num = 1}), Refusal) << "full";
    // Without this the requests below would be refused for full CP and not for their own faults.
    DrainTo(0);
    for (const Recovery& request : {Recovery{.id = -1},
                                    {.id = 2, .num = 3},
                                    {.id = 2, .num = 0},
                                    {.id = 2, .num = -1},
                                    {.id = 1, .num = 1},
                                    {.id = 0, .num = 1, .isFree = 1}})
        EXPECT_THROW(Call(request), Refusal) << request.id << " x " << request.num;
    EXPECT_EQ(Stored().sstar.freeSStar, 4);
    // The refusals took no item, so both are left. Each gives half of 75, rounded down, which
    // makes 74.
    EXPECT_EQ(Call(Recovery{.id = 2, .num = 2}).user->cp, 2 * 37);
}

TEST_F(CoachRules, StrategyPointsAreIncrementsWithinTheFreeOnes) {
    using Update = StrategyUpdateAPIRequest;
    Edit([](Account& account) { account.strategy.strategyPoint = 5; });
    const StrategyResponse before = Stored().strategy;
    EXPECT_THROW(Call(Update{.strategyShoot = 3, .strategyPass = 3}), Refusal);
    // The sum is exactly the 5 free points, so it is the negative part that is refused.
    EXPECT_THROW(Call(Update{.strategyShoot = -1, .strategyPass = 6}), Refusal);

    const StrategyResponse after = *Call(Update{.strategyShoot = 3, .strategyPass = 2}).strategy;
    EXPECT_EQ(after.strategyPoint, 0);
    EXPECT_EQ(after.strategyShoot, before.strategyShoot + 3);
    EXPECT_EQ(after.strategyPass, before.strategyPass + 2);
    EXPECT_GT(after.strategyShootRate, after.strategyPassRate);
}

}  // namespace
}  // namespace Orvane::Server
