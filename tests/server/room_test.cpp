/*
 * Checks how rooms are loaded, how a veteran's rooms are furnished, and which saves are accepted
 * or refused. A save sends the room with its complete list of pieces and replaces what was there,
 * so the tests start from AsItStands, change something and call. What the account holds in
 * roomItems limits what may be placed.
 */
#include "api/records/room.h"

#include <gmock/gmock.h>

#include "server/shared/rooms.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace testing;

// An id divided by 10000000 gives the kind of item: 20000002 gives 2. Kinds 1 and 2 can stand in a
// room as pieces, 3 is a floor and 4 is wallpaper.
constexpr int Bench = 10000001, Trophy = 10000003, Pennant = 20000002, Turf = 30000002, SkyWall = 40000002;

class RoomRules : public ServerTest {
protected:
    // The first member's room as it stands, for a save to change.
    RoomUpdateAPIRequest AsItStands(int roomId = 1) {
        const Account account = Stored();
        RoomUpdateAPIRequest request{.room = account.rooms.at(roomId)};
        // The account keeps the pieces of all rooms in one list, so those of this room are picked
        // out.
        for (const auto& place : account.roomPlaces)
            if (place.roomId == roomId) request.roomPlaces.push_back(place);
        return request;
    }
    // The serialId of 99 is a filler that the server has to replace with its own number. A
    // parentSerialId of 0 means that the piece belongs to no other.
    static RoomPlaceRequest Place(int roomItemId, int parentSerialId = 0) {
        return {.serialId = 99,
                .surfaceType = 1,
                .x = 1000,
                .y = -20000,
                .roomItemId = roomItemId,
                .parentSerialId = parentSerialId};
    }
};

TEST_F(RoomRules, EveryMemberHasARoomOfHisOwnWithItsInteriorHeld) {
    const auto reply = Call(RoomLoadAPIRequest{});
    const Account account = Stored();
    ASSERT_EQ(reply.rooms.size(), account.charas.size());
    for (const auto& room : reply.rooms) {
        EXPECT_GT(room.roomId, 0);
        EXPECT_EQ(room.userId, me.userId);
        EXPECT_TRUE(account.charas.contains(room.charaId));
    }
    EXPECT_THAT(reply.roomPlaces, IsEmpty());
    // Each room uses one plain floor, wall and window, so as many of each are held as there are
    // rooms.
    for (const int part : {PlainFloor, PlainWall, PlainWindow})
        EXPECT_EQ(account.roomItems.at(part), static_cast<int>(reply.rooms.size()));
}

TEST_F(RoomRules, TheVeteransRoomsAreFurnishedWithWhatHeHoldsAndOneRoomIsFull) {
    BecomeVeteran();
    const auto reply = Call(RoomLoadAPIRequest{});
    const Account account = Stored();
    // Unlike a new account, the veteran also has members without a room.
    EXPECT_LT(reply.rooms.size(), account.charas.size());
    std::map<int, int> perRoom;
    for (const auto& place : reply.roomPlaces) {
        ++perRoom[place.roomId];
        // Serial numbers start at 1 in each room and run without gaps in the order of the reply.
        EXPECT_EQ(place.serialId, perRoom[place.roomId]);
        EXPECT_THAT(place.roomItemId / 10000000, AnyOf(1, 2, 6, 7));
    }
    EXPECT_THAT(perRoom, Contains(Pair(_, MaxRoomPlaces)));
    // Uses are checked against the number held for each item, as one piece cannot stand in two
    // places.
    for (const auto& [id, count] : account.roomItems) EXPECT_LE(RoomItemUses(account, id), count) << id;
    for (const auto& item : reply.roomItems) EXPECT_EQ(item.roomItemNum, account.roomItems.at(item.roomItemId));
}

TEST_F(RoomRules, ASaveReplacesTheRoomAndNumbersItsPiecesAfresh) {
    auto request = AsItStands();
    request.room->floorRoomItemId = PlainFloor;
    request.room->bgId = 1;
    // Both pieces send serialId 99, yet the second names 1 as its parent. A parent is given by the
    // number that the save will assign, which is the piece's position in the list counted from 1.
    request.roomPlaces = {Place(Bench), Place(Bench, 1)};
    Edit([](Account& account) { account.roomItems[Bench] = 2; });
    const auto reply = Call(request);
    ASSERT_TRUE(reply.room);
    EXPECT_EQ(reply.room->bgId, 1);
    EXPECT_THAT(reply.roomPlaces,
                ElementsAre(Field(&RoomPlaceResponse::serialId, 1), Field(&RoomPlaceResponse::serialId, 2)));
    EXPECT_EQ(reply.roomPlaces[1].parentSerialId, 1);
    const auto loaded = Call(RoomLoadAPIRequest{});
    EXPECT_EQ(std::ranges::count(loaded.roomPlaces, 1, &RoomPlaceResponse::roomId), 2);
}

TEST_F(RoomRules, ASaveIsRefusedForWhatTheRoomCannotHold) {
    Edit([](Account& account) {
        // One of each is held, so that a floor, wallpaper or another member's piece is refused for
        // what it is and not for being missing. Two benches are then one too many.
        for (const int id : {Bench, Trophy, Pennant, Turf, SkyWall}) account.roomItems[id] = 1;
    });
    const std::pair<const char*, std::function<void(RoomUpdateAPIRequest&)>> cases[] = {
        {"another's room", [](auto& r) { r.room->roomId = 999; }},
        {"more than twenty pieces", [](auto& r) { r.roomPlaces.assign(MaxRoomPlaces + 1, Place(Bench)); }},
        {"more of an item than held", [](auto& r) { r.roomPlaces = {Place(Bench), Place(Bench)}; }},
        {"an item never owned", [](auto& r) { r.roomPlaces = {Place(10000006)}; }},
        {"a floor as a piece", [](auto& r) { r.roomPlaces = {Place(Turf)}; }},
        {"a piece as the floor", [](auto& r) { r.room->floorRoomItemId = Bench; }},
        {"wallpaper as the floor", [](auto& r) { r.room->floorRoomItemId = SkyWall; }},
        {"another member's own piece", [](auto& r) { r.roomPlaces = {Place(Trophy)}; }},
    };
    const Account before = Stored();
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // Each case spoils a fresh copy of the valid request, so that a single change is what
        // causes the refusal.
        auto request = AsItStands();
        spoil(request);
        EXPECT_THROW(Call(request), Refusal);
    }
    EXPECT_EQ(Stored().roomPlaces.size(), before.roomPlaces.size());
    // The first member's own pennant is welcome in his room.
    auto own = AsItStands();
    own.roomPlaces = {Place(Pennant)};
    EXPECT_NO_THROW(Call(own));
}

}  // namespace
}  // namespace Orvane::Server
