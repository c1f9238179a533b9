// The endpoints of practice matches, which are played as four mini-games, and rival encounters.
#pragma once

#include "api/endpoint.h"
#include "api/records/soccer_game.h"

namespace Orvane::WebAPI {

using SoccerGameStartAPI = Endpoint<SoccerGameStartAPIRequest>;
using SoccerGameSaveAPI = Endpoint<SoccerGameSaveAPIRequest>;
using SoccerGameEndAPI = Endpoint<SoccerGameEndAPIRequest>;
using SoccerGameEncounterRejectAPI = Endpoint<SoccerGameEncounterRejectAPIRequest>;

}  // namespace Orvane::WebAPI
