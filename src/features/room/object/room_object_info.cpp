/*
 * Keeps a piece's front and back marks at the depth that their height gives and mirrors its
 * colliders; the marks are read in world space, so RefreshPos has to run after the piece has
 * moved.
 */
#include "features/room/object/room_object_info.h"

#include "util/math_utility.h"

namespace Orvane::View::Room::Object {
namespace {

// Works from the absolute value, so a repeated call with the same flag does not flip the node
// back: an x of -2 becomes 2 for false and stays -2 for true.
void SetSignOfX(Node& node, bool isNegative) {
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale({isNegative ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

Vec3 AtItsDepth(Node& mark) {
    const Vec3 position = mark.WorldPosition();
    const Vec3 placed{position.x, position.y, DepthAt(position.y)};
    mark.SetWorldPosition(placed);
    return placed;
}

}  // namespace

// A height of 1.25 gives a depth of 12.5, so a higher point lies deeper.
float DepthAt(float y) { return Halvery::MathUtility::ToRoundDown(10 * y, 4); }

void RoomObjectColliderController::SetHitAreaMaterial(const Shared<SharedColor>& material) {
    for (const Ref<ColliderMesh>& mesh : _hitAreaList)
        if (mesh) mesh->SetSharedColor(material);
}

void RoomObjectColliderController::SetReverse(bool isReverse) {
    SetSignOfX(GetNode(), isReverse);
    if (_touchAreaTransform) SetSignOfX(*_touchAreaTransform, isReverse);
}

void RoomObjectInfo::SetData(int itemId, std::string itemName, std::string itemDescription, int surfaceType,
                             int installBaseType, int installType, int reverseType, int serialId, int parentSerialId) {
    _itemId = itemId;
    _itemName = std::move(itemName);
    _itemDescription = std::move(itemDescription);
    _surfaceType = surfaceType;
    _installBaseType = installBaseType;
    _installType = installType;
    _reverseType = reverseType;
    _serialId = serialId;
    _parentSerialId = parentSerialId;
}

void RoomObjectInfo::RefreshPos() {
    _frontPosition = AtItsDepth(*_posFront);
    _backtPosition = AtItsDepth(*_posBack);
}

}  // namespace Orvane::View::Room::Object
