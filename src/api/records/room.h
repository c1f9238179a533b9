// The members' rooms and their decoration.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// RoomRequest is an alias of this type, so a member added here is read from replies and also
// written into room/update.
struct RoomResponse : JsonModel {
    int userId{}, roomId{}, charaId{};
    std::string roomName;
    int floorRoomItemId{}, wallRoomItemId{}, windowRoomItemId{}, bgId{};
    JSON_FIELDS(userId, roomId, charaId, roomName, floorRoomItemId, wallRoomItemId, windowRoomItemId, bgId)
};

// A placed object. x and y are its position times 10000; dir 1 is mirrored; parentSerialId is the place it stands on.
struct RoomPlaceResponse : JsonModel {
    int userId{}, roomId{}, serialId{}, surfaceType{};
    // Scaled values in spite of the float type: a position of 0.5 is held as 5000.
    float x{}, y{};
    // parentSerialId points at the serialId of another place, so renumbering places means changing
    // both.
    int dir{}, roomItemId{}, parentSerialId{};
    JSON_FIELDS(userId, roomId, serialId, surfaceType, x, y, dir, roomItemId, parentSerialId)
};

struct RoomLoadAPIResponse : JsonModel {
    std::vector<RoomResponse> rooms;
    // One flat list for all rooms; userId and roomId tell which room a place belongs to.
    std::vector<RoomPlaceResponse> roomPlaces;
    std::vector<RoomItemResponse> roomItems;
    JSON_FIELDS(rooms, roomPlaces, roomItems)
};

struct RoomLoadAPIRequest : RequestTo<"room/load", RoomLoadAPIResponse> {};

struct RoomUpdateAPIResponse : JsonModel {
    int ret{};
    Nullable<RoomResponse> room;
    std::vector<RoomPlaceResponse> roomPlaces;
    JSON_FIELDS(ret, room, roomPlaces)
};

using RoomRequest = RoomResponse;

using RoomPlaceRequest = RoomPlaceResponse;

struct RoomUpdateAPIRequest : RequestTo<"room/update", RoomUpdateAPIResponse> {
    // While this is null the key is left out of the body, whereas an empty roomPlaces is still
    // sent, as [].
    Nullable<RoomRequest> room;
    std::vector<RoomPlaceRequest> roomPlaces;
    JSON_FIELDS(room, roomPlaces)
};

struct RoomEvolveItemAPIResponse : JsonModel {
    int ret{};
    JSON_FIELDS(ret)
};

struct RoomEvolveItemAPIRequest : RequestTo<"room/evolve_item", RoomEvolveItemAPIResponse> {
    int roomItemId{}, num{};
    JSON_FIELDS(roomItemId, num)
};

}  // namespace Orvane::WebAPI
