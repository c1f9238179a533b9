// Lets the furniture's node trees name the room's own components.
#pragma once

namespace Orvane::View::Room {

void RegisterRoomComponents();

}  // namespace Orvane::View::Room
