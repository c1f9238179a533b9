// Where the room stands in the world: a floor in the shape of a rhombus, and the two walls that rise from its back
// edges. The furniture's pictures are drawn to the same slant, two across for one up.
#pragma once

#include "base/geometry.h"

namespace Orvane::View::Room::Geometry {

// The floor's corners.
inline constexpr Vec2 Front{0, -4.6f}, Right{6, -1.6f}, Back{0, 1.4f}, Left{-6, -1.6f};
inline constexpr float WallHeight = 3.2f;
inline constexpr Vec2 Up{0, WallHeight};
// How wide the bands are that border the floor and the walls.
inline constexpr float Band = 0.3f;

}  // namespace Orvane::View::Room::Geometry
