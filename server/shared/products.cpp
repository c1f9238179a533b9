#include "server/shared/products.h"

#include "base/strings.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

enum Tab { StarsTab = 1, BargainsTab };

struct Pack {
    const char *id, *name;
    int price, paidStars, freeStars;
    Tab tab = StarsTab;
    int limitCount = 0;
    const char *extras = "", *detail = "";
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
};

}  // namespace

std::vector<ShopTabResponse> ShopTabs() {
    return {{.shopTabId = StarsTab, .tabName = "Sスター", .sort = 1},
            {.shopTabId = BargainsTab, .tabName = "お得パック", .sort = 2}};
}

std::vector<ProductResponse> Products() {
    std::vector<ProductResponse> products;
    for (const Pack& pack : Packs) {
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
                            .sort = number,
                            .detailText = pack.detail,
                            .omake = pack.extras,
                            .shopTabId = pack.tab});
    }
    return products;
}

ProductResponse RequireProduct(const std::string& productId) {
    const auto products = Products();
    const auto found = std::ranges::find(products, productId, &ProductResponse::productId);
    Require(found != products.end(), "この商品は販売されていません");
    return *found;
}

PurchaseLimitResponse SpendingOfMonth(const Account& account, int64_t now) {
    const int month = ParseInt(Halvery::Calendar::ToDateTimeOffset(now).ToString("yyyyMM"));
    return account.purchaseLimit.limitDate == month ? account.purchaseLimit : PurchaseLimitResponse{.limitDate = month};
}

}  // namespace Orvane::Server
