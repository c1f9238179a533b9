// The endpoints of the members' rooms and their decoration.
#pragma once

#include "api/endpoint.h"
#include "api/records/room.h"

namespace Orvane::WebAPI {

using RoomLoadAPI = Endpoint<RoomLoadAPIRequest>;
using RoomUpdateAPI = Endpoint<RoomUpdateAPIRequest>;
using RoomEvolveItemAPI = Endpoint<RoomEvolveItemAPIRequest>;

}  // namespace Orvane::WebAPI
