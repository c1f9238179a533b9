// The endpoints of story and event matches, the strategy and the teams.
#pragma once

#include "api/endpoint.h"
#include "api/records/match.h"

namespace Orvane::WebAPI {

using SoccerStartAPI = Endpoint<SoccerStartAPIRequest>;
using SoccerEndAPI = Endpoint<SoccerEndAPIRequest>;
using EventSoccerStartAPI = Endpoint<EventSoccerStartAPIRequest>;
using StrategyUpdateAPI = Endpoint<StrategyUpdateAPIRequest>;
using TeamEditAPI = Endpoint<TeamEditAPIRequest>;

}  // namespace Orvane::WebAPI
