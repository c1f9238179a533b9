#include "server/shared/products.h"
#include "server/shared/rewards.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

class Shop : public ServerTest {
protected:
    static ShopPurchaseAPIRequest Paid(const ProductResponse& product, const std::string& transaction) {
        return {.receipt = fmt::format(R"({{"transactionId":"{}","storeProductId":"{}"}})", transaction,
                                       product.storeProductId),
                .productId = product.productId};
    }

    const ProductResponse cheap = Products().front(), withExtras = RequireProduct("pack_welcome");
};

TEST_F(Shop, CreditsEachReceiptOnceAmongAllAccounts) {
    const Account before = Stored();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply = Call(Paid(withExtras, "t1"));
        EXPECT_EQ(reply.sstar->paySStar, before.sstar.paySStar + withExtras.sstar);
        EXPECT_EQ(reply.sstar->freeSStar, before.sstar.freeSStar + withExtras.freeSStar);
        EXPECT_EQ(reply.purchaseCount->purchaseCount, 1);
        EXPECT_EQ(reply.purchaseLimit->price, withExtras.price);
        EXPECT_EQ(Stored().posts.size(), before.posts.size() + ParseRewards(withExtras.omake).size());
    }

    me = server.CreateAccount(AccountKind::New);
    EXPECT_EQ(Call(Paid(withExtras, "t1")).sstar->paySStar, before.sstar.paySStar);
}

TEST_F(Shop, TheSpendingAddsUpWithinAMonth) {
    Call(Paid(cheap, "t1"));
    EXPECT_EQ(Call(Paid(cheap, "t2")).purchaseLimit->price, 2 * cheap.price);
    now += 30 * Day;
    EXPECT_EQ(Call(UserSigninAPIRequest{}).purchaseLimit->price, 0);
    EXPECT_EQ(Call(Paid(cheap, "t3")).purchaseLimit->price, cheap.price);
}

TEST_F(Shop, RefusesAReceiptThatIsNotForTheProduct) {
    const std::string receipt = Paid(cheap, "t1").receipt;
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = receipt, .productId = withExtras.productId}), Refusal);
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = receipt, .productId = "none"}), Refusal);
    EXPECT_THROW(Call(ShopPurchaseAPIRequest{.receipt = "{", .productId = cheap.productId}), Refusal);
    EXPECT_TRUE(Stored().purchaseCounts.empty());
}

}  // namespace
}  // namespace Orvane::Server
