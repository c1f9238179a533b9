// The members' rooms and their furniture.
#include "server/rule_book.h"
#include "server/shared/rooms.h"

namespace Orvane::Server {
namespace {

RoomLoadAPIResponse Load(Context& context, const RoomLoadAPIRequest&) {
    const Account& account = context.account;
    RoomLoadAPIResponse reply;
    for (RoomResponse room : Values(account.rooms)) {
        room.userId = account.user.userId;
        reply.rooms.push_back(std::move(room));
    }
    for (RoomPlaceResponse place : account.roomPlaces) {
        place.userId = account.user.userId;
        reply.roomPlaces.push_back(place);
    }
    for (const auto& [id, count] : account.roomItems)
        reply.roomItems.push_back({.roomItemId = id, .roomItemNum = count});
    return reply;
}

}  // namespace

void AddRoomRules(RuleBook& rules) { rules.Add(Load); }

}  // namespace Orvane::Server
