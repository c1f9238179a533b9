// The endpoints of the debug commands.
#pragma once

#include "api/endpoint.h"
#include "api/records/debug.h"

namespace Orvane::WebAPI {

using DebugAddMpApi = Endpoint<DebugAddMpApiRequest>;
using DebugAddItemApi = Endpoint<DebugAddItemApiRequest>;
using DebugSetTimeOffsetApi = Endpoint<DebugSetTimeOffsetApiRequest>;
using DebugSetTimeFreezeApi = Endpoint<DebugSetTimeFreezeApiRequest>;
using DebugSkipTutorialAPI = Endpoint<DebugSkipTutorialAPIRequest>;
using DebugOpenEmblemAPI = Endpoint<DebugOpenEmblemAPIRequest>;
using DebugAddCPAPI = Endpoint<DebugAddCPAPIRequest>;
using DebugExchangeAddExchangePointAPI = Endpoint<DebugExchangeAddExchangePointAPIRequest>;

}  // namespace Orvane::WebAPI
