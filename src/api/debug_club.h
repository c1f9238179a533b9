// The endpoints of the debug commands that set up the club.
#pragma once

#include "api/endpoint.h"
#include "api/records/debug_club.h"

namespace Orvane::WebAPI {

using DebugAddCharaAPI = Endpoint<DebugAddCharaAPIRequest>;
using DebugAddCharaExpAPI = Endpoint<DebugAddCharaExpAPIRequest>;
using DebugAddOrvaneApi = Endpoint<DebugAddOrvaneApiRequest>;
using DebugAddCostumeApi = Endpoint<DebugAddCostumeApiRequest>;
using DebugAddCostumeExpAPI = Endpoint<DebugAddCostumeExpAPIRequest>;
using DebugAddCostumeOrvaneAPI = Endpoint<DebugAddCostumeOrvaneAPIRequest>;
using DebugAddPostAPI = Endpoint<DebugAddPostAPIRequest>;
using DebugSoccerGameStartAPI = Endpoint<DebugSoccerGameStartAPIRequest>;
using DebugAddItemFullAPI = Endpoint<DebugAddItemFullAPIRequest>;
using DebugExchangeResetExchangeNumAPI = Endpoint<DebugExchangeResetExchangeNumAPIRequest>;
using DebugLoadGachaAPI = Endpoint<DebugLoadGachaAPIRequest>;
using DebugResetGachaDailyAPI = Endpoint<DebugResetGachaDailyAPIRequest>;
using DebugResetBoxGachaAPI = Endpoint<DebugResetBoxGachaAPIRequest>;
using DebugToResetBoxGachaAPI = Endpoint<DebugToResetBoxGachaAPIRequest>;

}  // namespace Orvane::WebAPI
