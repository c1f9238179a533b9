#include "server/shared/rooms.h"

#include "base/geometry.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

// Furniture by its item id.
enum Piece : int {
    Bench = 10000001,
    BallBasket = 10000002,
    Trophy = 10000003,
    LowTable = 10000004,
    Desk = 10000005,
    Locker = 10000006,
    Plant = 10000007,
    Sofa = 10000008,
    Board = 20000001,
    Pennant = 20000002,
    Clock = 20000003,
    PromiseStill = 60000001,
    BallRug = 70000001,
    RoundRug = 70000002,
    Turf = 30000002,
    SkyWall = 40000002,
    MorningWindow = 40000102,
};

// The floor is a rhombus: a point on it is given by its shares along the two edges from the front corner, u to the
// right and v to the left. The walls rise from its back edges; a point on one is its share along the wall from the
// back corner and its height.
struct Spot {
    int roomItemId;
    float first, second;
    // A wall piece on the left wall, or a floor piece turned.
    bool isTurned = false;
    // The index, in the layout, of the piece this one stands on, and how high its top is.
    int standsOn = -1;
    // On a wall.
    bool isOnWall = false;
    float lift = 0;
};

// The low table's top, in room units.
constexpr float TableTop = 0.68f;

constexpr float FrontX = 0, FrontY = -4.6f, BackY = 1.4f;

Vec2 OnFloor(float u, float v) { return {FrontX + 6 * u - 6 * v, FrontY + 3 * u + 3 * v}; }
Vec2 OnWall(float along, float height, bool isLeft) { return {(isLeft ? -6 : 6) * along, BackY - 3 * along + height}; }

Spot Floor(int id, float u, float v, bool isTurned = false) { return {id, u, v, isTurned}; }
Spot Wall(int id, float along, float height, bool isLeft = false) { return {id, along, height, isLeft, -1, true}; }
Spot On(int id, float u, float v, int standsOn, float lift) { return {id, u, v, false, standsOn, false, lift}; }

struct Layout {
    int floor = PlainFloor, wall = PlainWall, window = PlainWindow;
    std::vector<Spot> spots;
};

// The first member's room: a place to sit, to work and to remember.
Layout Lounge() {
    return {Turf,
            SkyWall,
            PlainWindow,
            {Floor(RoundRug, 0.42f, 0.42f), Floor(LowTable, 0.42f, 0.42f), Floor(Sofa, 0.30f, 0.75f),
             Floor(Desk, 0.80f, 0.28f, true), Floor(Locker, 0.85f, 0.78f), Floor(Plant, 0.12f, 0.14f),
             Wall(Pennant, 0.30f, 1.7f), Wall(PromiseStill, 0.68f, 1.6f), Wall(Board, 0.18f, 1.6f, true),
             Floor(BallBasket, 0.62f, 0.10f)}};
}

// A room as full as a room may be.
Layout Storeroom() {
    Layout layout{PlainFloor, PlainWall, MorningWindow, {Floor(RoundRug, 0.5f, 0.5f)}};
    const int pieces[] = {Bench, BallBasket, Plant, Locker, BallBasket, Plant};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (layout.spots.size() < MaxRoomPlaces - 3)
                layout.spots.push_back(
                    Floor(pieces[(row * 4 + column) % 6], 0.14f + 0.24f * column, 0.14f + 0.24f * row));
    layout.spots.push_back(Wall(Clock, 0.5f, 2.0f));
    layout.spots.push_back(Wall(Board, 0.2f, 1.7f, true));
    layout.spots.push_back(Wall(Board, 0.25f, 1.7f));
    return layout;
}

// A trophy stands on the table.
Layout Study() {
    return {PlainFloor,
            SkyWall,
            MorningWindow,
            {Floor(LowTable, 0.45f, 0.55f), On(Trophy, 0.45f, 0.55f, 0, TableTop), Floor(Bench, 0.70f, 0.30f),
             Wall(Clock, 0.40f, 2.0f), Floor(Plant, 0.85f, 0.85f)}};
}

Layout Corner(int index) {
    const int floors[] = {PlainFloor, Turf}, walls[] = {PlainWall, SkyWall};
    return {floors[index % 2],
            walls[index / 2 % 2],
            index % 3 == 0 ? MorningWindow : PlainWindow,
            {Floor(index % 2 ? BallRug : RoundRug, 0.45f, 0.5f), Floor(Bench, 0.7f, 0.3f), Floor(Plant, 0.15f, 0.8f),
             Wall(index % 2 ? Board : Clock, 0.5f, 1.8f, index % 3 == 1)}};
}

void Furnish(Context& context, RoomResponse& room, const Layout& layout) {
    room.floorRoomItemId = layout.floor;
    room.wallRoomItemId = layout.wall;
    room.windowRoomItemId = layout.window;
    for (int index = 0; const Spot& spot : layout.spots) {
        const Vec2 at =
            (spot.isOnWall ? OnWall(spot.first, spot.second, spot.isTurned) : OnFloor(spot.first, spot.second)) +
            Vec2(0, spot.lift);
        context.account.roomPlaces.push_back({.userId = room.userId,
                                              .roomId = room.roomId,
                                              .serialId = ++index,
                                              .surfaceType = spot.isOnWall ? 2 : 1,
                                              .x = std::round(at.x * 10000),
                                              .y = std::round(at.y * 10000),
                                              .dir = spot.isTurned ? 1 : 0,
                                              .roomItemId = spot.roomItemId,
                                              .parentSerialId = spot.standsOn + 1});
    }
}

// Pieces that belong to one member go to his room only.
bool IsFor(const Context& context, int roomItemId, int charaId) {
    const auto record = context.tables.MasterRoomItem()->TryFind(roomItemId);
    return record && (record->CharaId == 0 || record->CharaId == charaId);
}

Layout ForMember(const Context& context, int index, int charaId) {
    Layout layout = index == 0 ? Lounge() : index == 1 ? Storeroom() : charaId == 13 ? Study() : Corner(index);
    std::erase_if(layout.spots, [&](const Spot& spot) { return !IsFor(context, spot.roomItemId, charaId); });
    return layout;
}

}  // namespace

std::vector<int> MemberIds(const Account& account) {
    std::vector<int> ids;
    for (const auto& [id, chara] : account.charas) ids.push_back(id);
    return ids;
}

void BuildRooms(Context& context, const std::vector<int>& charaIds) {
    Account& account = context.account;
    for (const int charaId : charaIds) {
        const int roomId = account.rooms.empty() ? 1 : account.rooms.rbegin()->first + 1;
        const auto chara = context.tables.MasterChara()->TryFind(charaId);
        account.rooms[roomId] = {.userId = account.user.userId,
                                 .roomId = roomId,
                                 .charaId = charaId,
                                 .roomName = chara ? chara->Name + "の部屋" : "",
                                 .floorRoomItemId = PlainFloor,
                                 .wallRoomItemId = PlainWall,
                                 .windowRoomItemId = PlainWindow,
                                 .bgId = 1};
        for (const int item : {PlainFloor, PlainWall, PlainWindow}) Grant(context, {ObjectType::RoomItem, item, 1});
    }
}

int RoomItemUses(const Account& account, int roomItemId) {
    int uses = 0;
    for (const auto& [id, room] : account.rooms)
        for (const int part : {room.floorRoomItemId, room.wallRoomItemId, room.windowRoomItemId})
            uses += part == roomItemId ? 1 : 0;
    for (const RoomPlaceResponse& place : account.roomPlaces) uses += place.roomItemId == roomItemId ? 1 : 0;
    return uses;
}

void FurnishRooms(Context& context) {
    Account& account = context.account;
    for (int index = 0; auto& [roomId, room] : account.rooms) {
        std::erase_if(account.roomPlaces, [&](const RoomPlaceResponse& place) { return place.roomId == roomId; });
        Furnish(context, room, ForMember(context, index++, room.charaId));
    }
    // Enough for every room as it stands, and one of each to spare.
    for (const auto& record : context.tables.MasterRoomItem()->FindAll()) {
        const int needed = RoomItemUses(account, record->RoomItemId) + 1, held = account.roomItems[record->RoomItemId];
        if (held < needed) Grant(context, {ObjectType::RoomItem, record->RoomItemId, needed - held});
    }
}

}  // namespace Orvane::Server
