// What the shop sells, and what an account has spent on it.
#pragma once

#include "api/records/shop.h"
#include "server/context.h"

namespace Orvane::Server {

// The login bonus that buying its pack starts, and how many days it runs.
inline constexpr int PackLoginBonusId = 3, PackLoginBonusDays = 7;

std::vector<ShopTabResponse> ShopTabs();
std::vector<ProductResponse> Products();
// The product with that id, or a refusal.
ProductResponse RequireProduct(const std::string& productId);

bool IsOnSale(const ProductResponse& product, int64_t now);
// In yen, by the age type that the player gave: 1 under 16, 2 under 20. Else NoCap.
inline constexpr int NoCap = -1;
int MonthlyCap(int ageType);

// The total starts from 0 with each calendar month in Japan, which limitDate gives as yyyyMM.
PurchaseLimitResponse SpendingOfMonth(const Account& account, int64_t now);

}  // namespace Orvane::Server
