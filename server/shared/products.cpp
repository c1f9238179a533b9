/*
 * Holds the shop's packs as a constant table and turns them into the product records that clients
 * get. Products rebuilds the whole list on each call, and RequireProduct searches such a list. The
 * sale period, the monthly cap and the month's spending are separate questions: finding a product
 * does not answer them, so a purchase has to ask each.
 */
#include "server/shared/products.h"

#include "base/strings.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

enum Tab { StarsTab = 1, BargainsTab };

// The defaults describe a plain star pack: first tab, no limit, no extras, on sale at any time and
// without a login bonus.
struct Pack {
    const char *id, *name;
    int price, paidStars, freeStars;
    Tab tab = StarsTab;
    int limitCount = 0;
    // Extras use the form that ParseRewards reads, type, id and number: "4,1,10|4,2,10" is ten
    // each of two items.
    const char *extras = "", *detail = "";
    // Japan time; empty for open.
    const char *startTime = "", *endTime = "";
    int loginBonusId = 0;
};

// A pack's place here is its number in the accounts' purchase counts, so add new ones at the end.
constexpr Pack Packs[]{
    {"sstar_a", "Sスター 12個", 120, 12, 0},
    {"sstar_b", "Sスター 50個", 480, 48, 2},
    {"sstar_c", "Sスター 106個", 980, 98, 8},
    {"sstar_d", "Sスター 330個", 2900, 290, 40},
    {"sstar_e", "Sスター 580個", 4900, 490, 90},
    {"sstar_f", "Sスター 1200個", 9800, 980, 220},
    {"pack_welcome", "新任監督パック", 360, 36, 24, BargainsTab, 1, "9,3,3",
     "お一人様1回限りのお得なパックです。\\nおまけのフルチャージドリンク3本は\\nプレゼントボックスに届きます。"},
    {"pack_gifts", "差し入れパック", 840, 84, 16, BargainsTab, 3, "4,1,10|4,2,10",
     "お一人様3回まで購入できます。\\nおまけの差し入れはプレゼントボックスに届きます。"},
    {"pack_spring", "春の応援パック", 600, 60, 30, BargainsTab, 1, "4,3,2",
     "4月中だけのお得なパックです。\\nおまけの特製スタミナ弁当2個は\\nプレゼントボックスに届きます。",
     "2026-04-01 00:00:00", "2026-04-30 23:59:59"},
    // A limit below 0 is none, as 0 is.
    {"pack_daily", "毎日Sスター便", 1200, 120, 0, BargainsTab, -1, "",
     "購入した翌日から7日間、\\n毎日Sスター20個がプレゼントボックスに届きます。\\n受け取り中は購入できません。", "", "",
     PackLoginBonusId},
};

}  // namespace

std::vector<ShopTabResponse> ShopTabs() {
    return {{.shopTabId = StarsTab, .tabName = "Sスター", .sort = 1},
            {.shopTabId = BargainsTab, .tabName = "お得パック", .sort = 2}};
}

std::vector<ProductResponse> Products() {
    std::vector<ProductResponse> products;
    for (const Pack& pack : Packs) {
        // The list's size before the push gives the number, counted from 1, so pack_welcome in
        // seventh place is number 7.
        const int number = static_cast<int>(products.size()) + 1;
        products.push_back({.productManId = number,
                            .productId = pack.id,
                            // The local store reads the price from its end.
                            .storeProductId = fmt::format("orvane.{}.{}", pack.id, pack.price),
                            .name = pack.name,
                            .price = pack.price,
                            .sstar = pack.paidStars,
                            .freeSStar = pack.freeStars,
                            .limitCount = pack.limitCount,
                            .loginBonusId = pack.loginBonusId,
                            .sort = number,
                            .startTime = pack.startTime,
                            .endTime = pack.endTime,
                            .detailText = pack.detail,
                            .omake = pack.extras,
                            .shopTabId = pack.tab});
    }
    return products;
}

// Looks at the period alone; how often an account has bought the product plays no part.
bool IsOnSale(const ProductResponse& product, int64_t now) {
    return Halvery::Calendar::IsInPeriod(product.startTime, product.endTime, Halvery::Calendar::ToDateTimeOffset(now));
}

int MonthlyCap(int ageType) {
    switch (ageType) {
        case 1: return 5'000;
        case 2: return 20'000;
        // NoCap is -1, so callers must test for it before they compare a sum with the cap, or
        // every sum would be over it.
        default: return NoCap;
    }
}

// Returns a copy, because the list it searches ends with the call.
ProductResponse RequireProduct(const std::string& productId) {
    const auto products = Products();
    const auto found = std::ranges::find(products, productId, &ProductResponse::productId);
    Require(found != products.end(), "この商品は販売されていません");
    return *found;
}

// Leaves the account as it is. In April 2026 the month is 202604; if the stored record bears
// another month, a fresh one comes back, and a caller that adds to it has to store it in the
// account.
PurchaseLimitResponse SpendingOfMonth(const Account& account, int64_t now) {
    const int month = ParseInt(Halvery::Calendar::ToDateTimeOffset(now).ToString("yyyyMM"));
    return account.purchaseLimit.limitDate == month ? account.purchaseLimit : PurchaseLimitResponse{.limitDate = month};
}

}  // namespace Orvane::Server
