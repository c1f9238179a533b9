// The endpoints of the gacha: definitions, state and draws.
#pragma once

#include "api/endpoint.h"
#include "api/records/gacha.h"

namespace Orvane::WebAPI {

using GachaLoadAPI = Endpoint<GachaLoadAPIRequest>;
using GachaExecuteAPI = Endpoint<GachaExecuteAPIRequest>;
using GachaExecutePayAPI = Endpoint<GachaExecutePayAPIRequest>;
using GachaResetAPI = Endpoint<GachaResetAPIRequest>;

}  // namespace Orvane::WebAPI
