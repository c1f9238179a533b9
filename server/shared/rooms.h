// The members' rooms: one for each member of the club when the account is made, each with its floor, wallpaper and
// window, and the furniture that the player puts in them.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

inline constexpr int MaxRoomPlaces = 20;
// What a new room is made of.
inline constexpr int PlainFloor = 30000001, PlainWall = 40000001, PlainWindow = 40000101;

// The members of the club, by id.
std::vector<int> MemberIds(const Account& account);
// Gives each of these members a room, and the account the floor, wallpaper and window for it.
void BuildRooms(Context& context, const std::vector<int>& charaIds);
// How many of the item the rooms use, as interiors and as placed furniture.
int RoomItemUses(const Account& account, int roomItemId);
// Puts furniture into the veteran's rooms, and gives him what it takes and some more.
void FurnishRooms(Context& context);

}  // namespace Orvane::Server
