/*
 * Builds the rooms from a reply and tallies the furniture in use. Each interior part and each
 * placed object adds one use to its item, and replacing a room takes the old one's uses away.
 * Items have to be read before rooms, and rooms before objects, because each step looks up what an
 * earlier one made. A save follows the same path: first the room, then its objects.
 */
#include "domain/room/room_load.h"

namespace Orvane::Domain {
namespace {

// Furnish and UpdateRoomData both go through this list, so the parts that are counted for a room
// are the same ones that are released.
std::array<int, 3> InteriorOf(const RoomLoadData& room) {
    return {room.FloorRoomItemId(), room.WallRoomItemId(), room.WindowRoomItemId()};
}

Shared<RoomLoadData> FindRoom(const SharedList<RoomLoadData>& rooms, int (RoomLoadData::*idOf)() const, int id) {
    const auto found = std::ranges::find(rooms, id, idOf);
    return found == rooms.end() ? nullptr : *found;
}

}  // namespace

Shared<RoomLoadPlaceData> RoomLoadData::AddRoomPlaceResponse(const WebAPI::RoomPlaceResponse& response) {
    return _roomPlaceList.emplace_back(MakeShared<RoomLoadPlaceData>(response));
}

void RoomLoadData::DeleteRoomPlace(const std::function<void(int)>& onRemoved) {
    // The list is emptied before the first call, so onRemoved already sees a room without objects.
    for (const auto& place : std::exchange(_roomPlaceList, {})) onRemoved(place->RoomItemId());
}

void RoomLoadItemDataList::Use(int roomItemId) {
    if (const auto item = Find(roomItemId)) item->Use();
}

void RoomLoadItemDataList::UnUse(int roomItemId) {
    if (const auto item = Find(roomItemId)) item->UnUse();
}

RoomLoad::RoomLoad(const WebAPI::RoomLoadAPIResponse& response) {
    ParseRoomItemData(response.roomItems);
    ParseRoomData(response.rooms);
    ParseRoomPlaceData(response.roomPlaces);
}

void RoomLoad::ParseRoomItemData(const std::vector<WebAPI::RoomItemResponse>& responses) {
    _roomLoadItemDataList = MakeShared<Domain::RoomLoadItemDataList>(responses);
}

void RoomLoad::ParseRoomData(const std::vector<WebAPI::RoomResponse>& responses) {
    for (const auto& response : responses) _roomLoadDataArray.push_back(Furnish(response));
}

void RoomLoad::ParseRoomPlaceData(const std::vector<WebAPI::RoomPlaceResponse>& responses) {
    for (const auto& response : responses) {
        const int index = GetMatchRoomLoadDataIndex(response.userId, response.roomId);
        // An object that matches no room is left out and uses up no furniture.
        if (index >= 0) Place(*_roomLoadDataArray.at(index), response);
    }
}

Shared<RoomLoadData> RoomLoad::Furnish(const WebAPI::RoomResponse& response) {
    auto room = MakeShared<RoomLoadData>(response);
    for (const int roomItemId : InteriorOf(*room)) _roomLoadItemDataList->Use(roomItemId);
    return room;
}

void RoomLoad::Place(RoomLoadData& room, const WebAPI::RoomPlaceResponse& response) {
    room.AddRoomPlaceResponse(response);
    _roomLoadItemDataList->Use(response.roomItemId);
}

Shared<RoomLoadData> RoomLoad::FindByCharaId(int charaId) const {
    return FindRoom(_roomLoadDataArray, &RoomLoadData::CharaId, charaId);
}
Shared<RoomLoadData> RoomLoad::FindByRoomId(int roomId) const {
    return FindRoom(_roomLoadDataArray, &RoomLoadData::RoomId, roomId);
}

int RoomLoad::GetMatchRoomLoadDataIndex(int userId, int roomId) const {
    for (int i = 0; i < std::ssize(_roomLoadDataArray); ++i)
        if (_roomLoadDataArray[i]->IsMatchRoom(userId, roomId)) return i;
    return -1;
}

void RoomLoad::UpdateData(const WebAPI::RoomUpdateAPIResponse& response) {
    UpdateRoomPlaceData(UpdateRoomData(*response.room), response.roomPlaces);
}

Shared<RoomLoadData> RoomLoad::UpdateRoomData(const WebAPI::RoomResponse& response) {
    // The new room takes its items before the old one returns its own: a floor that both have goes
    // from 1 use to 2 and back to 1.
    auto room = Furnish(response);
    if (const auto old = FindByRoomId(response.roomId)) {
        for (const int roomItemId : InteriorOf(*old)) _roomLoadItemDataList->UnUse(roomItemId);
        old->DeleteRoomPlace([this](int roomItemId) { _roomLoadItemDataList->UnUse(roomItemId); });
        // The new room keeps the old one's index. Whoever still holds the old pointer has a room
        // without objects.
        std::ranges::replace(_roomLoadDataArray, old, room);
    }
    return room;
}

// Does not compare user or room ids, unlike ParseRoomPlaceData, so the records must belong to the
// given room.
void RoomLoad::UpdateRoomPlaceData(const Shared<RoomLoadData>& room,
                                   const std::vector<WebAPI::RoomPlaceResponse>& responses) {
    for (const auto& response : responses) Place(*room, response);
}

}  // namespace Orvane::Domain
