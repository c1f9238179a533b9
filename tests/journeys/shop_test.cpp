// The S-star shop, played by taps: the age question and the monthly caps, a purchase and the ways it can fail, the
// offer wall, and a purchase that a kill interrupts.
#include "domain/shop/shop.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_name.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "engine/core/scenes.h"
#include "features/shop/buy_sstar_view.h"
#include "features/shop/product_cell_view.h"
#include "features/shop/shop_buy_detail_window.h"
#include "features/shop/shop_scene.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "platform/advertising/local_advertising.h"
#include "platform/store/local_store.h"
#include "server/shared/products.h"
#include "tests/support/journey/journey.h"
#include "util/calendar.h"
#include "util/string_utility.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::GlobalData;
using View::Shop::ProductCellView;

// These numbers serve both as a product's shopTabId and as the end of the tab's node name, as in
// @Tab2.
constexpr int StarsTab = 1, BargainsTab = 2;

// Looks the scene up on every call, since a test may leave the shop and come back to a new one.
// The shop must be open.
Scene::ShopScene& Shop() { return *Scenes::Find<Scene::ShopScene>(); }
Platform::LocalStore& Store() {
    // The cast to a reference throws if another kind of store is registered, so a wrong setup
    // fails here.
    return dynamic_cast<Platform::LocalStore&>(Runtime::Service<Platform::StoreService>());
}

std::vector<std::string> ListedProducts() {
    std::vector<std::string> ids;
    for (const auto& cell : Shop().BuySStar()->ProductCells()) ids.push_back(cell->ProductId());
    return ids;
}

// Returns null for a product that has no cell at the moment, so callers pass over the products of
// other tabs first.
Ref<ProductCellView> CellOf(const std::string& productId) {
    for (const auto& cell : Shop().BuySStar()->ProductCells())
        if (cell->ProductId() == productId) return cell;
    return nullptr;
}

// Searches depth first, starting with the node itself, and returns the first match or null. Unlike
// a tap, it also reaches a node that is hidden.
Node* FindNamed(Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (Node& child : node.Children())
        if (Node* found = FindNamed(child, name)) return found;
    return nullptr;
}

class ShopJourney : public Test {
protected:
    // Storing an answer beforehand keeps the age question from appearing. The tap needs the
    // Clubroom, where the button is.
    void OpenShopAged(int ageType) {
        PreferenceStore::SetInt(PreferenceKey::AgeType, ageType);
        game.Tap("@ButtonSStarBuy");
        game.WaitForScreen(SceneName::Shop);
    }
    void OpenPurchaseWindow(int tab, const std::string& productId) {
        // The tab comes first, because the product's buy button can be tapped only while its cell
        // is listed.
        game.Tap(fmt::format("@Tab{}", tab));
        game.Tap(fmt::format("@{}/ButtonBuy", productId));
        game.WaitFor("購入する");
    }
    // The balance as the client knows it. The server's own figure is read through game.Account().
    int Stars() { return GlobalData::Instance()->SStar()->GetBalance(); }

    // The store puts up its own dialog, so a test decides by a tap whether the player pays or
    // cancels.
    Journey game{{.asksAtTheStore = true}};
};

TEST_F(ShopJourney, TheFirstVisitAsksTheAgeWhichThenCapsTheMonth) {
    game.Tap("@ButtonSStarBuy");
    game.WaitForScreen(SceneName::Shop);
    game.WaitForText("年齢の確認");
    game.Look("shop_age");
    game.Tap("もどる");
    game.WaitForScreen(SceneName::Clubroom);
    // Going back is no answer: nothing is stored, and the next visit asks again.
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::AgeType));

    game.Tap("@ButtonSStarBuy");
    game.Tap("15歳以下");
    game.WaitForText("今月の残りご利用金額5000円");
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::AgeType), 1);
    game.Look("shop_products");
    // Above 5,000 yen there is nothing to press; the ribbon is only for a limit of one or more.
    for (const auto& product : Server::Products()) {
        if (product.shopTabId != StarsTab) continue;
        SCOPED_TRACE(product.productId);
        EXPECT_EQ(CellOf(product.productId)->IsBuyButtonShown(), product.price <= 5'000);
    }
    EXPECT_FALSE(game.Shows("0回限定！"));
    game.Tap(fmt::format("@Tab{}", BargainsTab));
    game.WaitForText("1回限定！");
    EXPECT_FALSE(game.Shows("-1回限定！"));

    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    game.Tap("@ButtonSStarBuy");
    game.WaitForText("今月の残りご利用金額5000円");
    EXPECT_FALSE(game.Shows("年齢の確認"));
}

TEST_F(ShopJourney, APurchaseIsCheckedBoughtAndCreditedAndALimitedPackGoes) {
    OpenShopAged(3);
    // This age group has no monthly cap, so no remaining amount is shown.
    EXPECT_FALSE(game.Shows("今月の残りご利用金額"));
    const int before = Stars();
    const auto pack = Server::RequireProduct("pack_welcome");
    OpenPurchaseWindow(BargainsTab, pack.productId);
    game.WaitForText("1回限定！");
    game.Look("shop_purchase_window");
    // Opening the shop makes requests too. From here on the list holds those of the purchase.
    game.ClearRequests();
    game.Tap("購入する");
    game.WaitForText("360円を支払って購入しますか？");
    game.Look("shop_store_dialog");
    // While the store's dialog is open the server has been asked for the check and not yet for the
    // purchase.
    EXPECT_THAT(game.Requests(), ElementsAre("shop/check_purchase"));
    game.Tap("支払う");
    // The window closes once the purchase is through, so the balance may be read after it.
    game.WaitUntil("the pack to be credited", [&] { return !Shop().BuyDetailWindow()->IsShown(); });

    EXPECT_THAT(game.Requests(), ElementsAre("shop/check_purchase", "shop/purchase"));
    EXPECT_EQ(game.LastRequest("shop/check_purchase").request["ageType"].AsInt(), 3);
    // Paid and free stars both count towards the balance.
    EXPECT_EQ(Stars(), before + pack.sstar + pack.freeSStar);
    EXPECT_TRUE(game.Shows(Halvery::StringUtility::getValueCommaStr(before + pack.sstar + pack.freeSStar)));
    // The pack may be bought once, so it leaves the list, while the tab that showed it stays
    // selected.
    EXPECT_THAT(ListedProducts(), Not(Contains(pack.productId)));
    EXPECT_EQ(Shop().BuySStar()->SelectShopTabId(), BargainsTab);
}

// The server's refusal of the check comes before the store is asked: the player reads why, and nothing is bought.
TEST(ShopCheck, ARefusedCheckBuysNothing) {
    Journey game({.scene = ""});
    PreferenceStore::SetInt(PreferenceKey::AgeType, 1);
    // Changes the server's account behind the client's back. With 4,900 of 5,000 yen spent, 100
    // are left, which the pack exceeds.
    game.LocalServer().Game().EditAccount(
        game.UserId(), [](Server::Account& account) { account.purchaseLimit = {.limitDate = 202604, .price = 4'900}; });
    game.Goto(SceneName::Shop);
    // The device still thinks that 5,000 yen are left: it read the month's spending at sign-in.
    game.Tap("@sstar_c/ButtonBuy");
    game.Tap("購入する");
    game.WaitForText("今月のご利用金額の上限を超えるため購入できません");
    game.Tap("タイトルへ");
    game.WaitForScene(SceneName::Title);
    // The refusal has to leave no trace in three places: the store, the device and the account on
    // the server.
    EXPECT_THAT(Store().PendingPurchases(), IsEmpty());
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::PURCHASE_START));
    EXPECT_EQ(game.Account().purchaseLimit.price, 4'900);
}

TEST_F(ShopJourney, ACancelAtTheStoreGivesTheButtonsBack) {
    OpenShopAged(2);
    OpenPurchaseWindow(StarsTab, "sstar_a");
    game.ClearRequests();
    game.Tap("購入する");
    game.Tap("キャンセル");
    game.RunFrames(30);

    EXPECT_TRUE(Shop().BuyDetailWindow()->IsShown());
    EXPECT_TRUE(game.CanPress("購入する"));
    // No purchase may be left marked as begun, or a later start could take it for one to be
    // completed.
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::PURCHASE_START));
    EXPECT_THAT(game.Requests(), ElementsAre("shop/check_purchase"));
    // Closing the window has to give back the buttons of the list behind it as well.
    game.Tap("やめる");
    EXPECT_TRUE(game.CanPress("@sstar_b/ButtonBuy"));
}

TEST_F(ShopJourney, APackThatTheStoreTookBeforeAKillIsCreditedOnceAtTheNextStart) {
    OpenShopAged(3);
    const auto pack = Server::RequireProduct("sstar_c");
    const int paidBefore = game.Account().sstar.paySStar;
    OpenPurchaseWindow(StarsTab, pack.productId);
    // Set before the purchase begins, so that the request which reports it to the server gets no
    // reply.
    game.Http().StallNext("shop/purchase");
    game.Tap("購入する");
    game.Tap("支払う");
    // Paying comes before this request, so the restart falls after the store took the purchase and
    // before the client knew of the credit.
    game.WaitForRequest("shop/purchase");

    game.Restart();
    game.Tap("タップしてスタート");
    game.WaitForScreen(SceneName::Clubroom);
    // Gives the recovery time to finish, and time for a second credit to show itself if there were
    // one.
    game.RunFrames(30);
    EXPECT_EQ(game.Account().sstar.paySStar, paidBefore + pack.sstar);
    // A count of 1 rules out a second credit, which the balance alone would show only as a sum.
    EXPECT_EQ(game.Account().purchaseCounts.at(pack.productManId).purchaseCount, 1);
    EXPECT_THAT(Store().PendingPurchases(), IsEmpty());
    EXPECT_EQ(GlobalData::Instance()->SStar()->PaySStar(), paidBefore + pack.sstar);
}

TEST_F(ShopJourney, APackWhoseSaleHasEndedReloadsTheShop) {
    OpenShopAged(3);
    // The window opens while the sale still runs, so the purchase is attempted from a view that
    // has become out of date.
    OpenPurchaseWindow(BargainsTab, "pack_spring");
    // The game waits in the background until then.
    game.GetEngine().Pause(true);
    game.SetClock(Halvery::Calendar::ToUnixTime(std::string_view("2026-05-01 00:00:00")));
    // The client takes the time from each reply; no request need come between, so it is told as a reply would.
    Halvery::TimeUtil::SetBaseTime(game.Now());
    game.GetEngine().Pause(false);
    game.ClearRequests();
    game.Tap("購入する");
    game.WaitForText("商品の更新がありました");
    game.Look("shop_reload");
    // The client finds the end of the sale by its own clock and does not even ask for the check.
    EXPECT_THAT(game.Requests(), IsEmpty());
    game.Tap("OK");
    game.WaitForRequest("shop/list");
    game.WaitForScreen(SceneName::Shop);
    game.Tap(fmt::format("@Tab{}", BargainsTab));
    EXPECT_THAT(ListedProducts(), Not(Contains("pack_spring")));
}

TEST_F(ShopJourney, TheOfferWallOpensAndClosesWithoutLeavingItsOverlay) {
    OpenShopAged(3);
    auto& offerWall = dynamic_cast<Platform::LocalOfferWall&>(Runtime::Service<Platform::OfferWallService>());
    offerWall.SetAnswer(Platform::LocalOfferWall::Answer::Content);
    // The local offer wall has nothing to show, so the server hides the button; here it shows as it would for one
    // that has.
    FindNamed(Scenes::ActiveRoot(), "ButtonOfferWall")->SetActive(true);
    game.Tap("無料でSスター");
    game.RunFrames(30);
    EXPECT_THAT(offerWall.Calls(), Contains("show Shop"));
    // The menu can be pressed only if the overlay raised for the offer wall has gone again.
    EXPECT_TRUE(game.CanPress("@ButtonMenu"));

    // Without content nothing opens and so nothing is dismissed. The overlay must go on this path
    // too.
    offerWall.SetAnswer(Platform::LocalOfferWall::Answer::NoContent);
    game.Tap("無料でSスター");
    game.RunFrames(30);
    EXPECT_TRUE(game.CanPress("@ButtonMenu"));
}

// The shop's own CP recovery asks what the CP dialog asks before it spends anything.
TEST(ShopRecovery, RecoversCpForTenStarsOnlyWhenThatCanSucceed) {
    struct Case {
        const char* what;
        // The values to start from. CP is cut to the account's maximum, so 1000 stands for a full
        // bar.
        int cp, stars;
        const char* notice;
    };
    const Case cases[] = {
        {"full CP", 1000, 50, "CPが上限に達しているため"},
        {"too few S-stars", 0, 9, "Sスターが足りません"},
        {"a recovery", 0, 50, "Sスター10個でCPを全回復します"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The account is changed on the server before the client signs in, so both sides start
        // from the same values.
        Journey game({.scene = "", .prepare = [&](Server::Context& context) {
                          context.account.user.cp = std::min(c.cp, context.account.user.maxCP);
                          context.account.sstar = {.freeSStar = c.stars, .paySStar = 0};
                      }});
        PreferenceStore::SetInt(PreferenceKey::AgeType, 3);
        game.Goto(SceneName::Shop);
        game.Tap("メニュー");
        game.Tap("CPを回復");
        game.WaitForText(c.notice);
        // True for the first two cases: 1000 CP is above 0, and 9 stars are below 10. They end at
        // a notice that takes no stars.
        if (c.stars < 10 || c.cp > 0) {
            game.Tap("閉じる");
            EXPECT_EQ(game.Account().sstar.freeSStar, c.stars);
            continue;
        }
        game.Look("shop_cp_recovery");
        // Cleared just before the tap that spends the stars, so that earlier sounds do not count.
        game.Sounds().clear();
        game.Tap("回復する");
        game.WaitForRequest("user/recovery_cp");
        game.RunFrames(20);
        // Unlike the CP dialog's, the shop's recovery makes no sound of its own.
        EXPECT_THAT(game.Sounds(), Not(Contains(fmt::format("SE {}", DefineSE::CP_RECOVERY))));
        EXPECT_EQ(game.LastRequest("user/recovery_cp").request["id"].AsInt(), 0);
        // 50 stars less the price of 10 leave 40 on the server, and the client must show full CP
        // as well.
        EXPECT_EQ(game.Account().sstar.freeSStar, c.stars - 10);
        EXPECT_TRUE(GlobalData::Instance()->User()->IsCPFull());
    }
}

}  // namespace
}  // namespace Orvane::Testing
