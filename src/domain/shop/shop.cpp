/*
 * Works out which packs a tab lists, whether one is sold out or blocked, and how much may still be
 * spent. Products look up their purchase count and login bonus in Store() at each call, so a merge
 * into those lists shows at once. The sorted lists are built anew for the caller and leave the
 * stored order alone.
 */
#include "domain/shop/shop.h"

#include "config/define.h"
#include "domain/common/sources.h"
#include "foundation/preference_store.h"
#include "util/array_extensions.h"

namespace Orvane::Domain {

bool Product::IsSoldOut() const {
    if (LimitCount() < 1) return false;
    const auto bought = Store().PurchaseCountList()->Get(ProductManId());
    return bought && bought->Count() >= LimitCount();
}

bool Product::IsOnSale() const { return TimeUtil::IsTimeOfBetween(StartTime(), EndTime()); }

std::string Product::GetPurchaseBlockText() const {
    if (LoginBonusId() < 1) return "";
    // A bonus that is not in the list has no running block, so the product stays open.
    const auto bonus = Store().ProductLoginBonusList()->GetProduct(LoginBonusId());
    if (!bonus || !bonus->IsBlocking()) return "";
    return fmt::format("{0}\nまで購入不可", bonus->GetBlockEnd().ToString("yyyy年MM月dd日HH:mm:ss"));
}

SharedList<Product> ProductList::GetSortedProducts(int shopTabId) const {
    auto products = Where([=](const Product& product) { return product.ShopTabId() == shopTabId; });
    Halvery::ArrayExtensions::Sort(products, &Product::Sort);
    return products;
}

SharedList<Product> ProductList::GetOfferedProducts(int shopTabId) const {
    auto products = GetSortedProducts(shopTabId);
    // Removes only what is sold out; the sale period is not tested here.
    std::erase_if(products, std::mem_fn(&Product::IsSoldOut));
    return products;
}

int ProductList::CountByShopTabId(int shopTabId) const {
    return static_cast<int>(std::ranges::count(_models, shopTabId, &Product::ShopTabId));
}

void ProductList::UpdateProduct(const Record& response) { Merge(response); }

SharedList<ShopTab> ShopTabList::GetSortedShopTabList() const {
    auto tabs = _models;
    Halvery::ArrayExtensions::Sort(tabs, &ShopTab::Sort);
    return tabs;
}

Halvery::DateTimeOffset ProductLoginBonus::GetBlockEnd() const {
    // Goes MaxDayNum days past the start, then on to the next daily reset. With 3 days, a bonus
    // begun on the 1st reaches the 4th at the same time of day, and blocks until the reset that
    // follows.
    const auto lastDay = TimeUtil::ToDateTimeOffset(TimeUtil::AddDay(CreatedAt(), MaxDayNum()));
    return TimeUtil::GetNextDailyDateTimeOffset(lastDay, RESET_TIME_INTERVAL);
}

bool ProductLoginBonus::IsBlocking() const {
    // Without the first test, a bonus of 0 days would still block until the next reset.
    return MaxDayNum() > 0 &&
           TimeUtil::IsTimeOfBetween(CreatedAt(), GetBlockEnd().UnixTime(), TimeUtil::GetNowUnixTime());
}

void ProductLoginBonusList::UpdateProduct(const Record& response) { Merge(response); }

void PurchaseCountList::Update(const Record& response) { Merge(response); }

int PurchaseLimit::GetLimitPrice(int ageType) {
    constexpr int LimitUpTo15 = 5000, LimitUpTo19 = 20'000;
    switch (ageType) {
        case Define::AGE_TYPE_15: return LimitUpTo15;
        case Define::AGE_TYPE_16_19: return LimitUpTo19;
        default: return LimitPriceInfinite;
    }
}

int PurchaseLimit::GetRemainingPrice() const {
    const int limit = GetLimitPrice(PreferenceStore::GetInt(PreferenceKey::AgeType, Define::AGE_TYPE_NONE));
    // Stopping at 0 also keeps overspending apart from the marker for no cap: 5001 spent of 5000
    // would give -1, which reads as infinite.
    return limit == LimitPriceInfinite ? RemainingPriceInfinite : std::max(limit - Price(), 0);
}

bool PurchaseLimit::CanSpend(int price) const {
    const int remaining = GetRemainingPrice();
    // The marker is -1, so it must be tested before the comparison, which it would fail for a
    // price of 0 or more. Spending exactly the remainder is allowed.
    return remaining == RemainingPriceInfinite || remaining >= price;
}

}  // namespace Orvane::Domain
