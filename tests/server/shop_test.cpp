/*
 * Sends shop requests as one account and checks the replies together with what is stored for it.
 * Paid builds a purchase whose receipt names a transaction and a store product, and the tests
 * repeat, mismatch or renew these to see what is credited, counted or refused. State carries over
 * from call to call within a test, so the order of purchases matters. Two tests move `now` on by
 * 30 days, and two edit the stored account directly to set up a balance or a bonus that is due.
 */
#include "api/records/account.h"
#include "api/records/rewards.h"
#include "server/shared/products.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

class Shop : public ServerTest {
protected:
    // The receipt names the store's product id and the request names the product's own id, so a
    // test can pair a receipt with another product. The doubled braces are fmt's escape: for "t1"
    // the text starts {"transactionId":"t1",.
    static ShopPurchaseAPIRequest Paid(const ProductResponse& product, const std::string& transaction) {
        return {.receipt = fmt::format(R"({{"transactionId":"{}","storeProductId":"{}"}})", transaction,
                                       product.storeProductId),
                .productId = product.productId};
    }

    const ProductResponse cheap = Products().front(), withExtras = RequireProduct("pack_welcome");
};

TEST_F(Shop, CreditsEachReceiptOnceAmongAllAccounts) {
    const Account before = Stored();
    // The second round sends the same transaction again. It must answer as the first did, so both
    // rounds compare with the balance from before either call.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply = Call(Paid(withExtras, "t1"));
        EXPECT_EQ(reply.sstar->paySStar, before.sstar.paySStar + withExtras.sstar);
        EXPECT_EQ(reply.sstar->freeSStar, before.sstar.freeSStar + withExtras.freeSStar);
        EXPECT_EQ(reply.purchaseCount->purchaseCount, 1);
        EXPECT_EQ(reply.purchaseLimit->price, withExtras.price);
        // The extras arrive as posts, one for each reward parsed from omake, and the repeat must
        // not add them again.
        EXPECT_EQ(Stored().posts.size(), before.posts.size() + ParseRewards(withExtras.omake).size());
    }

    // The used receipt is not refused for another account, it just credits nothing. The comparison
    // with `before` needs both accounts to start with the same paid balance.
    me = server.CreateAccount(AccountKind::New);
    EXPECT_EQ(Call(Paid(withExtras, "t1")).sstar->paySStar, before.sstar.paySStar);
}

TEST_F(Shop, TheSpendingAddsUpWithinAMonth) {
    Call(Paid(cheap, "t1"));
    EXPECT_EQ(Call(Paid(cheap, "t2")).purchaseLimit->price, 2 * cheap.price);
    // Thirty days on, the sum starts anew: sign-in reports 0, and the third purchase counts only
    // its own price instead of three.
    now += 30 * Day;
    EXPECT_EQ(Call(UserSigninAPIRequest{}).purchaseLimit->price, 0);
    EXPECT_EQ(Call(Paid(cheap, "t3")).purchaseLimit->price, cheap.price);
}

TEST_F(Shop, RefusesAReceiptThatIsNotForTheProduct) {
    // The receipt is well formed but belongs to `cheap`. It is tried with another product and with
    // an unknown one, and then an incomplete JSON text is tried with the right product.
    const std::string receipt = Paid(cheap, "t1").receipt;
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = receipt, .productId = withExtras.productId}), Refusal);
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = receipt, .productId = "none"}), Refusal);
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = "{", .productId = cheap.productId}), Refusal);
    EXPECT_TRUE(Stored().purchaseCounts.empty());
}

TEST_F(Shop, ChecksAPurchaseByPeriodLimitAndTheMonthsCap) {
    const ProductResponse spring = RequireProduct("pack_spring"), large = Products().at(5);
    // This one purchase uses up the pack's limit, which the second case needs, and counts towards
    // the month's spending in the cases with a cap.
    Call(Paid(withExtras, "t1"));
    struct Case {
        const char* what;
        std::string productId;
        int ageType;
        bool isAllowed;
    };
    // Age types 1 and 2 have different caps: the same large product is refused for 1 and allowed
    // for 2. Age type 0 does not lead to a refusal.
    const Case cases[] = {
        {"a pack in its period", spring.productId, 3, true},
        {"a pack bought as often as it may be", withExtras.productId, 3, false},
        {"within the cap of the youngest", cheap.productId, 1, true},
        {"above the cap of the youngest", large.productId, 1, false},
        {"within the cap of the older minors", large.productId, 2, true},
        {"no age given", large.productId, 0, true},
        {"an unknown pack", "none", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShopCheckPurchaseAPIRequest request{.ageType = c.ageType, .productId = c.productId};
        if (c.isAllowed) {
            EXPECT_NO_THROW(Call(request));
        } else {
            EXPECT_THROW(Call(request), Refusal);
        }
    }

    // The month's spending counts: 360 yen so far, and 4,900 more would pass 5,000.
    EXPECT_THROW(Call(ShopCheckPurchaseAPIRequest{.ageType = 1, .productId = Products().at(4).productId}), Refusal);
    // Now the pack is out of its period, so it must fail the check and also be absent from the
    // list.
    now += 30 * Day;
    EXPECT_THROW(Call(ShopCheckPurchaseAPIRequest{.ageType = 3, .productId = spring.productId}), Refusal);
    EXPECT_THAT(Call(ShopListAPIRequest{}).products,
                testing::Not(testing::Contains(testing::Field(&ProductResponse::productId, spring.productId))));
}

TEST_F(Shop, APacksLoginBonusRunsItsDaysOnceBought) {
    const ProductResponse daily = RequireProduct("pack_daily");
    // Setting the next time to 0 makes the login bonus due at once, so each call plays one more
    // day without moving the clock. It returns how many entries in the reply belong to the pack.
    const auto due = [&] {
        Edit([](Account& account) { account.loginBonusNextTime = 0; });
        const auto reply = Call(LoginBonusExecuteAPIRequest{});
        return std::ranges::count(reply.updateLoginBonusResponses, PackLoginBonusId, &LoginBonusResponse::loginBonusId);
    };
    EXPECT_EQ(due(), 0);

    const auto reply = Call(Paid(daily, "t1"));
    ASSERT_EQ(reply.productLoginBonusResponses.size(), 1u);
    EXPECT_EQ(reply.productLoginBonusResponses[0].createdAt, now);
    EXPECT_EQ(reply.productLoginBonusResponses[0].maxDayNum, PackLoginBonusDays);
    for (int day = 0; day < PackLoginBonusDays; ++day) EXPECT_EQ(due(), 1) << day;
    EXPECT_EQ(due(), 0);
    // A new transaction starts the run of days again after the first has been used up.
    Call(Paid(daily, "t2"));
    EXPECT_EQ(due(), 1);
}

TEST_F(Shop, TheAgeIsEchoedAndCpRecoveryFromTheShopCostsTenStars) {
    EXPECT_EQ(Call(ShopRegisterBirthdayAPIRequest{.ageType = 2}).ageType, 2);

    // Exactly ten free stars and no paid ones make the price visible: the balance must end at 0
    // while cp rises from 0 to its maximum.
    Edit([](Account& account) {
        account.user.cp = 0;
        account.sstar.freeSStar = 10;
        account.sstar.paySStar = 0;
    });
    const auto reply = Call(UserRecoveryCpAPIRequest{.id = 0, .num = 0, .isFree = 0});
    EXPECT_EQ(reply.user->cp, reply.user->maxCP);
    EXPECT_EQ(reply.sstar->freeSStar, 0);
    EXPECT_THROW(Call(UserRecoveryCpAPIRequest{.id = 0}), Refusal);  // full
}

}  // namespace
}  // namespace Orvane::Server
