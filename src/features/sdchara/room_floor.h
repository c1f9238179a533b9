// What a member who walks about a room asks of it, and what the room asks of him: somewhere free to stand, and how
// deep to be drawn among the furniture. The room's furniture manager is the floor.
#pragma once

#include "base/geometry.h"

namespace Orvane::View::SdCharaRoom {

class RoomFigure {
public:
    // How far the feet are below the figure's position.
    static constexpr float PivotDrop = 1.089f;

    virtual ~RoomFigure() = default;
    // The figure's position, its feet, and the depth it stands at.
    virtual Vec3 FigurePosition() const = 0;
    Vec2 Pivot() const { return Vec2(FigurePosition()) - Vec2(0, PivotDrop); }
    virtual void SetLimitFrontPos(float z) = 0;
    virtual void SetLimitBackPos(float z) = 0;
    virtual void ResetLimitPos() = 0;
};

class RoomFloor {
public:
    virtual ~RoomFloor() = default;
    // A point with room to stand all round, drawn at random; the floor's first point when there is none.
    virtual Vec2 FreeFloorPoint() const = 0;
    // Sets this frame's depth limits of the figure from the furniture around its feet.
    virtual void SetCharaPosZ(RoomFigure& figure) const = 0;
};

}  // namespace Orvane::View::SdCharaRoom
