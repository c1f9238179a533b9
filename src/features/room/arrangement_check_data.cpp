/*
 * Turns layer numbers into bit masks for the piece being placed: one for the area it has to stand
 * on, one for what it must not touch, and one for the opposite wall. Start takes the piece and has
 * Setup choose masks by its kind; a mirrored wall piece then goes through ReverseWall. Stop lets
 * go of the piece and clears the findings.
 */
#include "features/room/arrangement_check_data.h"

#include "config/layers.h"

namespace Orvane::View::Room {
namespace {

// Layer 3 gives 8, for instance. The number must be from 0 to 31 to fit the 32-bit mask.
constexpr uint32_t Bit(int layer) { return 1u << layer; }

}  // namespace

ArrangementCheckData::ArrangementCheckData()
    : animationWallLayerNo(Layer::AnimationWall),
      objectLayerNo(Layer::CollectionRoomObject),
      objectNoHitLayerNo(Layer::CollectionRoomObjectNoHit),
      objectWallLayerNo(Layer::CollectionRoomObjectWall),
      selectLayerNo(Layer::CollectionRoomSelect),
      selectWallLayerNo(Layer::CollectionRoomSelectWall),
      floorAreaLayerNo(Layer::CollectionRoomFloorArea),
      wallAreaRightLayerNo(Layer::CollectionRoomWallAreaRight),
      wallAreaLeftLayerNo(Layer::CollectionRoomWallAreaLeft),
      wallAreaOverLayerNo(Layer::CollectionRoomWallAreaOver),
      upAreaLayerNo(Layer::CollectionRoomUpArea),
      _overlapUpAreaPointMask(Bit(Layer::CollectionRoomUpArea)) {}

void ArrangementCheckData::Start(Ref<Room::Object::RoomObjectView> view) {
    isArrangementCheck = true;
    objectView = std::move(view);
    IsOnArea = IsOnWall = IsOnObj = false;
    CheckReverse = objectView->IsReverse();
    Setup(CheckReverse);
}

void ArrangementCheckData::Setup(bool isReverse) {
    isFloorObject = objectView->IsFloorObject();
    if (isFloorObject) {
        overlapAreaPointMask = Bit(floorAreaLayerNo);
        // Exactly one of the two furniture layers goes into the mask, depending on the piece.
        const int furniture = objectView->IsPriorityFloorLimiteBottom() ? objectNoHitLayerNo : objectLayerNo;
        overlapWallPointMask = Bit(furniture) | Bit(animationWallLayerNo) | Bit(selectLayerNo);
        return;
    }
    overlapAreaPointMask = Bit(wallAreaRightLayerNo);
    overlapWallPointMask = Bit(wallAreaOverLayerNo) | Bit(wallAreaLeftLayerNo) | Bit(floorAreaLayerNo) |
                           Bit(objectWallLayerNo) | Bit(selectWallLayerNo);
    overlapDiffWallPointMask = Bit(wallAreaLeftLayerNo);
    // The right-wall masks must be in place first, because ReverseWall reads them to find which
    // way to switch.
    if (isReverse) ReverseWall();
}

// The opposite-wall mask doubles as the record of the present wall: if it holds left, the piece is
// on the right and moves left, and the other way round. Two calls therefore return to the start,
// and with neither bit set nothing changes.
void ArrangementCheckData::ReverseWall() {
    const uint32_t common =
        Bit(wallAreaOverLayerNo) | Bit(floorAreaLayerNo) | Bit(objectWallLayerNo) | Bit(selectWallLayerNo);
    if (overlapDiffWallPointMask & Bit(wallAreaLeftLayerNo)) {
        overlapAreaPointMask = Bit(wallAreaLeftLayerNo);
        overlapWallPointMask = Bit(wallAreaRightLayerNo) | common;
        overlapDiffWallPointMask = Bit(wallAreaRightLayerNo);
        objectView->SetReverse(true);
    } else if (overlapDiffWallPointMask & Bit(wallAreaRightLayerNo)) {
        overlapAreaPointMask = Bit(wallAreaRightLayerNo);
        overlapWallPointMask = Bit(wallAreaLeftLayerNo) | common;
        overlapDiffWallPointMask = Bit(wallAreaLeftLayerNo);
        objectView->SetReverse(false);
    }
}

void ArrangementCheckData::Stop() {
    isArrangementCheck = false;
    objectView = nullptr;
    IsOnArea = IsOnWall = IsOnObj = CheckReverse = false;
}

}  // namespace Orvane::View::Room
