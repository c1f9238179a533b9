// The members' rooms and their furniture.
#include "master/tables/item_tables.h"
#include "server/rule_book.h"
#include "server/shared/rooms.h"

namespace Orvane::Server {
namespace {

using INSTALL_TYPE = Master::INSTALL_TYPE;

// Refuses an id that has no row. Update calls this before its own Find on a placed item, which can
// therefore use the result without a test.
INSTALL_TYPE BaseTypeOf(const Context& context, int roomItemId) {
    const auto record = context.tables.MasterRoomItem()->TryFind(roomItemId);
    Require(static_cast<bool>(record), "この家具は使えません");
    return record->InstallBaseType;
}

// Lists what may stand in a room as a placement. Floors and wallpapers are left out because they
// have their own fields in the room; a new placeable type has to be added here.
bool IsPlaceable(INSTALL_TYPE type) {
    return type == INSTALL_TYPE::FLOOR_OBJECT || type == INSTALL_TYPE::WALL_OBJECT || type == INSTALL_TYPE::CG ||
           type == INSTALL_TYPE::FLOOR_OBJECT_NO_SD_HIT;
}

// The room is replaced whole: its interior and its placements as sent, each of its items owned often enough for
// every use in every room, and a member's own piece in his room only.
RoomUpdateAPIResponse Update(Context& context, const RoomUpdateAPIRequest& request) {
    Account& account = context.account;
    Require(static_cast<bool>(request.room), "部屋が見つかりません");
    const RoomRequest& sent = *request.room;
    RoomResponse& room = RequireOwned(account.rooms, sent.roomId, "部屋が見つかりません");
    // Counts the placements sent for this room, not those in all rooms together.
    Require(std::ssize(request.roomPlaces) <= MaxRoomPlaces, "これ以上置けません");
    Require(BaseTypeOf(context, sent.floorRoomItemId) == INSTALL_TYPE::FLOOR, "この床は使えません");
    Require(BaseTypeOf(context, sent.wallRoomItemId) == INSTALL_TYPE::WALL, "この壁紙は使えません");
    Require(BaseTypeOf(context, sent.windowRoomItemId) == INSTALL_TYPE::WALL, "この窓は使えません");

    // Collected apart from the account, so its placements stay untouched until every item sent has
    // passed the checks in the loop.
    std::vector<RoomPlaceResponse> places;
    for (const RoomPlaceRequest& place : request.roomPlaces) {
        Require(IsPlaceable(BaseTypeOf(context, place.roomItemId)), "この家具は置けません");
        // An owner of 0 means that the piece may stand in any member's room.
        const int owner = context.tables.MasterRoomItem()->Find(place.roomItemId)->CharaId;
        Require(owner == 0 || owner == room.charaId, "この家具はこの部員の部屋にしか置けません");
        RoomPlaceResponse placed = place;
        // The user, room and serial number are set here whatever the request holds, so a placement
        // cannot land in another room. Serial numbers follow the order sent: the third placement
        // gets 3.
        placed.userId = account.user.userId;
        placed.roomId = room.roomId;
        placed.serialId = static_cast<int>(places.size()) + 1;
        placed.dir = place.dir != 0 ? 1 : 0;
        places.push_back(placed);
    }
    room.floorRoomItemId = sent.floorRoomItemId;
    room.wallRoomItemId = sent.wallRoomItemId;
    room.windowRoomItemId = sent.windowRoomItemId;
    room.bgId = sent.bgId;
    // The account keeps the placements of all rooms in one list, so only this room's are dropped.
    // A request without placements empties the room.
    std::erase_if(account.roomPlaces, [&](const RoomPlaceResponse& place) { return place.roomId == room.roomId; });
    account.roomPlaces.insert(account.roomPlaces.end(), places.begin(), places.end());
    // Runs after the replacement so that the new placements are counted and the old ones are not.
    // With two of a chair owned and one in another room, sending two here makes three uses and is
    // refused.
    for (const auto& [id, count] : account.roomItems) Require(RoomItemUses(account, id) <= count, "家具が足りません");
    // The loop above goes through owned items only and would miss an item with no entry at all.
    // This one catches such items among the placements, the next among the floor, wallpaper and
    // window.
    for (const RoomPlaceResponse& place : account.roomPlaces)
        Require(account.roomItems.contains(place.roomItemId), "家具が足りません");
    for (const int part : {room.floorRoomItemId, room.wallRoomItemId, room.windowRoomItemId})
        Require(account.roomItems.contains(part), "家具が足りません");

    // A copy, so that the user id goes into the reply without being written to the stored room.
    // Load does the same for each room.
    RoomResponse reply = room;
    reply.userId = account.user.userId;
    return {.ret = 1, .room = reply, .roomPlaces = places};
}

RoomLoadAPIResponse Load(Context& context, const RoomLoadAPIRequest&) {
    const Account& account = context.account;
    RoomLoadAPIResponse reply;
    for (RoomResponse room : Values(account.rooms)) {
        room.userId = account.user.userId;
        reply.rooms.push_back(std::move(room));
    }
    // Takes every room's placements in one list; the client can tell them apart by roomId.
    for (RoomPlaceResponse place : account.roomPlaces) {
        place.userId = account.user.userId;
        reply.roomPlaces.push_back(place);
    }
    for (const auto& [id, count] : account.roomItems)
        reply.roomItems.push_back({.roomItemId = id, .roomItemNum = count});
    return reply;
}

}  // namespace

void AddRoomRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(Update);
}

}  // namespace Orvane::Server
