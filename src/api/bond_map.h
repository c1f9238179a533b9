// The endpoints of the bond maps, the event maps and the event ranking.
#pragma once

#include "api/endpoint.h"
#include "api/records/bond_map.h"

namespace Orvane::WebAPI {

using OrvaneMapOpenCharaAPI = Endpoint<OrvaneMapOpenCharaAPIRequest>;
using OrvaneMapOpenCostumeAPI = Endpoint<OrvaneMapOpenCostumeAPIRequest>;
using EventMapLoadAPI = Endpoint<EventMapLoadAPIRequest>;
using EventMapOpenAPI = Endpoint<EventMapOpenAPIRequest>;
using EventRankingLoadAPI = Endpoint<EventRankingLoadAPIRequest>;

}  // namespace Orvane::WebAPI
