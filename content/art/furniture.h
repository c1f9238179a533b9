// The furniture of the members' rooms, drawn to the rooms' slant: along the floor, two across for one up. A floor
// piece stands on the origin, the middle of its footprint; a wall piece hangs round the origin, on the right wall.
// One unit is a fiftieth of a room unit.
#pragma once

#include "content/art/svg.h"

namespace Orvane::Content {

// A footprint's half lengths along the floor's two edges, as shares of the floor's edge.
struct Footprint {
    float alongRight = 0, alongLeft = 0;
};

struct FurnitureArt {
    Svg picture;
    // What the picture covers, around the origin.
    Rect extent;
    // A floor piece: what it stands on, and how high it reaches.
    Footprint footprint;
    float height = 0;
    // A wall piece: its size on the wall.
    Vec2 wallSize{0};
    // Another piece may stand on its top, at this height.
    float upAreaHeight = 0;
};

// Units of the drawing to one share of the floor's edge.
inline constexpr float FloorEdge = 300;

// The floor pieces and their own mirror images, by name; the wall pieces likewise.
FurnitureArt DrawFurniture(std::string_view name, bool isMirrored);
bool IsWallFurniture(std::string_view name);

// The interiors, at their size in canvas units: a floor and the two walls cover the room, a window sits on the left
// wall.
inline constexpr Vec2 FloorPictureSize{691.2f, 345.6f}, WallPictureSize{691.2f, 357.12f},
    WindowPictureSize{138.24f, 161.28f};
Svg DrawRoomFloor(std::string_view name);
Svg DrawRoomWalls(std::string_view name);
Svg DrawRoomWindow(std::string_view name);

}  // namespace Orvane::Content
