// The endpoints of the S-star shop and the exchange.
#pragma once

#include "api/endpoint.h"
#include "api/records/shop.h"

namespace Orvane::WebAPI {

using ShopListAPI = Endpoint<ShopListAPIRequest>;
using ShopCheckPurchaseAPI = Endpoint<ShopCheckPurchaseAPIRequest>;
using ShopPurchaseAPI = Endpoint<ShopPurchaseAPIRequest>;
using ShopRegisterBirthdayAPI = Endpoint<ShopRegisterBirthdayAPIRequest>;
using ExchangeLoadAPI = Endpoint<ExchangeLoadAPIRequest>;
using ExchangeConvertAPI = Endpoint<ExchangeConvertAPIRequest>;
using ExchangeExecuteAPI = Endpoint<ExchangeExecuteAPIRequest>;

}  // namespace Orvane::WebAPI
