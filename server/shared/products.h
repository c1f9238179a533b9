// What the shop sells, and what an account has spent on it.
#pragma once

#include "api/records/shop.h"
#include "server/context.h"

namespace Orvane::Server {

std::vector<ShopTabResponse> ShopTabs();
std::vector<ProductResponse> Products();
// The product with that id, or a refusal.
ProductResponse RequireProduct(const std::string& productId);

// The total starts from 0 with each calendar month in Japan, which limitDate gives as yyyyMM.
PurchaseLimitResponse SpendingOfMonth(const Account& account, int64_t now);

}  // namespace Orvane::Server
