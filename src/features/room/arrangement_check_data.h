// The state of the check that runs while a piece is being placed: which layers it must stand on and which it must not
// touch, for its kind and, for wall furniture, its wall, and what the last frame found.
#pragma once

#include "features/room/object/room_object_view.h"

namespace Orvane::View::Room {

class ArrangementCheckData {
public:
    ArrangementCheckData();

    void Start(Ref<Room::Object::RoomObjectView> view);
    void Setup(bool isReverse);
    // Moves a wall piece's masks to the other wall, and turns the piece to face from there.
    void ReverseWall();
    void Stop();

    bool isArrangementCheck = false;
    Ref<Room::Object::RoomObjectView> objectView;
    int animationWallLayerNo, objectLayerNo, objectNoHitLayerNo, objectWallLayerNo, selectLayerNo, selectWallLayerNo,
        floorAreaLayerNo, wallAreaRightLayerNo, wallAreaLeftLayerNo, wallAreaOverLayerNo, upAreaLayerNo;
    uint32_t overlapAreaPointMask = 0, overlapWallPointMask = 0, overlapDiffWallPointMask = 0;
    uint32_t _overlapUpAreaPointMask;
    bool isFloorObject = false;

    bool IsOnArea = false, IsOnWall = false, IsOnObj = false;
    bool CheckReverse = false;
};

}  // namespace Orvane::View::Room
