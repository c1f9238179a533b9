// Buying S-stars through the local store, with kills and failures at each step.
#include "core/purchase/iap_manager.h"
#include "domain/global_data.h"
#include "domain/shop/shop.h"
#include "domain/user/user.h"
#include "foundation/preference_store.h"
#include "platform/advertising/local_advertising.h"
#include "platform/store/local_store.h"
#include "server/shared/products.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace PreferenceKey;
using Core::IAPManager;
using Domain::GlobalData;
using Platform::LocalStore;
using Platform::PurchaseFailureReason;

// Drives purchases from the local store through IAPManager and the shop/purchase request, and
// checks that a purchase cut short at some step is still credited exactly once. Each test opens
// the shop and buys, often after arming a fault that breaks one step. A purchase left unfinished
// stays pending in the store and is settled when the shop is next initialized or when the player
// starts from the title. The preference markers and the store's pending list are the state that
// survives between those steps, so both must be empty once the credit is done.
class Purchase : public Test {
protected:
    static LocalStore& Store() { return dynamic_cast<LocalStore&>(Runtime::Service<Platform::StoreService>()); }

    // Drops the keys that the preference store lacks, so an empty result means no trace of a
    // purchase is left and four means the full set.
    static std::vector<std::string> Markers() {
        std::vector<std::string> keys{PURCHASE_START, PURCHASE_RECEIPT, PURCHASE_PRODUCT_ID, PURCHASE_STORE_PRODUCT_ID};
        std::erase_if(keys, std::not_fn(PreferenceStore::HasKey));
        return keys;
    }

    // ReInitialize comes first because a repeated Initialize alone sends nothing; with it, one
    // test can open the shop several times and have pending purchases settled.
    void OpenShop() {
        IAPManager::Instance()->ReInitialize();
        game.Complete(IAPManager::Instance()->Initialize());
    }
    void Buy(const std::string& productId) {
        IAPManager::Instance()->BuyProduct(productId, {Owner::None(), [this] { ++callbacks; }});
    }
    // The stall is armed before buying, and the five frames let the request go out, so the
    // purchase ends up pending with its markers set and no credit on the server.
    void BuyAndLoseTheRequest() {
        game.Http().StallNext("shop/purchase");
        Buy(pack.productId);
        game.RunFrames(5);
    }
    // Requests are cleared once the title is up and before the tap, so the list afterwards holds
    // only what the tap set off.
    void SignInAtTheTitleAfterAKill() {
        game.Restart();
        game.WaitFor("タップしてスタート");
        game.ClearRequests();
        game.Tap("タップしてスタート");
        game.WaitUntil("the sign-in", [] { return static_cast<bool>(GlobalData::Instance()->User()); });
    }
    // Compares the server's account with the client's copy: a double credit would show as
    // paidBefore plus twice pack.sstar, or as a count of 2.
    void ExpectCreditedOnce() {
        EXPECT_EQ(game.Account().sstar.paySStar, paidBefore + pack.sstar);
        EXPECT_EQ(GlobalData::Instance()->SStar()->PaySStar(), paidBefore + pack.sstar);
        EXPECT_EQ(GlobalData::Instance()->PurchaseCountList()->Get(pack.productManId)->Count(), 1);
        EXPECT_EQ(GlobalData::Instance()->PurchaseLimit()->Price(), pack.price);
        EXPECT_THAT(Markers(), IsEmpty());
        EXPECT_THAT(Store().PendingPurchases(), IsEmpty());
    }

    // Must stay above paidBefore, which reads the account from it: members are initialized in the
    // order of their declaration.
    Journey game{{.scene = ""}};
    const WebAPI::ProductResponse pack = Server::Products().at(1);
    const int paidBefore = game.Account().sstar.paySStar;
    int callbacks = 0;
};

TEST_F(Purchase, IsCreditedConfirmedAndReported) {
    PreferenceStore::SetInt(AgeType, 2);
    OpenShop();
    game.ClearRequests();
    game.Complete(IAPManager::Instance()->Initialize());
    Buy(pack.productId);
    // Asked for while the first purchase is still under way, this one is dropped: one callback,
    // one request and only the pack's stars follow.
    Buy(Server::Products().front().productId);
    game.WaitUntil("the callback", [&] { return callbacks > 0; });
    // Gives a second callback or request time to turn up before the counts are checked.
    game.RunFrames(30);

    ExpectCreditedOnce();
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(game.Requests(), ElementsAre("shop/purchase"));
    EXPECT_EQ(game.LastRequest("shop/purchase").request["ageType"].AsInt(), 2);
    EXPECT_THAT(dynamic_cast<Platform::CallLog&>(Runtime::Service<Platform::OfferWallService>()).Calls(),
                IsSupersetOf({fmt::format("user {}", game.UserId()),
                              fmt::format("purchase {} JPY {}", pack.productId, pack.price)}));
    EXPECT_THAT(dynamic_cast<Platform::CallLog&>(Runtime::Service<Platform::TrackingService>()).Calls(),
                ElementsAre("start 0", fmt::format("payment {} 1 JPY {}", pack.productId, pack.price)));
}

enum class Killed { BeforeTheDelivery, BeforeTheServerHeard, BeforeTheReply };
class KilledPurchase : public Purchase, public WithParamInterface<Killed> {};

TEST_P(KilledPurchase, IsCreditedOnceAtTheTitle) {
    OpenShop();
    if (GetParam() == Killed::BeforeTheServerHeard) game.Http().StallNext("shop/purchase");
    if (GetParam() == Killed::BeforeTheReply) game.Http().LoseNextReply("shop/purchase");
    Buy(pack.productId);
    if (GetParam() != Killed::BeforeTheDelivery) game.RunFrames(5);
    // Only a lost reply leaves the server already credited, so in that case the request repeated
    // at the title must not pay again.
    ASSERT_EQ(game.Account().sstar.paySStar > paidBefore, GetParam() == Killed::BeforeTheReply);

    SignInAtTheTitleAfterAKill();
    // The pending purchase is settled before user/signin goes out.
    EXPECT_THAT(game.Requests(), ElementsAre(_, "shop/list", "shop/purchase", "user/signin"));
    ExpectCreditedOnce();
}

INSTANTIATE_TEST_SUITE_P(At, KilledPurchase,
                         Values(Killed::BeforeTheDelivery, Killed::BeforeTheServerHeard, Killed::BeforeTheReply));

TEST_F(Purchase, MarkersWithoutADeliveryAreCleared) {
    // The second round is one in which the store has started before.
    for (int round = 0; round < 2; ++round) {
        PreferenceStore::SetInt(PURCHASE_START, 1);
        PreferenceStore::SetString(PURCHASE_RECEIPT, "confirmed already");
        PreferenceStore::SetString(PURCHASE_PRODUCT_ID, pack.productId);
        OpenShop();
        EXPECT_THAT(Markers(), IsEmpty());
    }
    // A stored receipt with no pending purchase behind it must not be sent to the server.
    EXPECT_THAT(game.Requests(), Not(Contains("shop/purchase")));
}

TEST_F(Purchase, AStoreThatDoesNotStartKeepsTheMarkersForTheNextTime) {
    OpenShop();
    BuyAndLoseTheRequest();
    game.RestartIn("");
    PreferenceStore::SetInt(PURCHASE_START, 1);
    Store().SetTroubles({.failsToStart = true});
    OpenShop();
    // A failed start still ends the initialization, so the caller is not left waiting, but the
    // markers are kept.
    EXPECT_TRUE(IAPManager::Instance()->IsInitialized());
    EXPECT_THAT(Markers(), SizeIs(4));

    Store().SetTroubles({});
    OpenShop();
    ExpectCreditedOnce();
}

TEST_F(Purchase, ARefusalLeavesItPendingForTheNextTime) {
    OpenShop();
    game.LocalServer().Inject(Server::Fault::Parse("shop/purchase", "code=1"));
    Buy(pack.productId);
    game.Tap("タイトルへ");
    game.RunFrames(30);
    // A refused purchase does not call back, and stays pending so that it can be sent again.
    EXPECT_EQ(callbacks, 0);
    EXPECT_THAT(Store().PendingPurchases(), SizeIs(1));

    SignInAtTheTitleAfterAKill();
    ExpectCreditedOnce();
}

TEST_F(Purchase, MaintenanceWhileItIsSettledAtTheTitleLetsThePlayerStartAgain) {
    OpenShop();
    BuyAndLoseTheRequest();
    game.Restart();
    // The first round stops at the shop's list, the second gets past it and stops at the purchase;
    // each returns to a title that takes another tap.
    for (const char* path : {"shop/list", "shop/purchase"}) {
        game.LocalServer().Inject(Server::Fault::Parse(path, "code=2"));
        game.Tap("タップしてスタート");
        game.WaitForText("メンテナンス中");
        game.Tap("OK");
    }
    game.Tap("タップしてスタート");
    game.WaitUntil("the sign-in", [] { return static_cast<bool>(GlobalData::Instance()->User()); });
    ExpectCreditedOnce();
}

TEST_F(Purchase, EveryFailureIsReportedAndLeavesTheWayFree) {
    using enum PurchaseFailureReason;
    struct Case {
        LocalStore::Troubles troubles;
        std::string productId;
        PurchaseFailureReason reason;
    };
    OpenShop();
    std::vector<PurchaseFailureReason> reasons;
    IAPManager::Instance()->SetCallbackProcessFailed(
        {Owner::None(),
         [&](const Platform::StoreProduct&, PurchaseFailureReason reason) { reasons.push_back(reason); }});
    for (const Case& failure :
         {Case{{.purchaseFailure = UserCancelled}, pack.productId, UserCancelled},
          Case{{}, "unknown", ProductUnavailable}, Case{{.throwsOnPurchase = true}, pack.productId, Unknown}}) {
        // Set anew for each case, so the cancellation of the first does not carry over to the
        // unknown product of the second.
        Store().SetTroubles(failure.troubles);
        Buy(failure.productId);
        game.RunFrames(2);
        // The exchange empties the list, so each case must report its reason exactly once.
        EXPECT_THAT(std::exchange(reasons, {}), ElementsAre(failure.reason));
        EXPECT_THAT(Markers(), IsEmpty());
    }

    // Without this the last case's throwsOnPurchase would still be in force and the real purchase
    // would fail too.
    Store().SetTroubles({});
    Buy(pack.productId);
    game.WaitUntil("the callback", [&] { return callbacks > 0; });
    ExpectCreditedOnce();
}

}  // namespace
}  // namespace Orvane::Testing
