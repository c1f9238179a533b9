// What a piece of furniture knows about itself: its item, the marks that its template sets (pivot, the front and back
// of its footprint), and the holder of its colliders.
#pragma once

#include "engine/physics/colliders.h"

namespace Orvane::View::Room::Object {

// The footprint colliders, the meshes that show them in edit mode, the area that takes taps and the upper area on which
// other pieces may stand. Its node has a world scale of 0.02, so that the footprint's path is measured in fiftieths.
class RoomObjectColliderController : public Component {
public:
    // Each world unit is fifty units of the footprint's path.
    static constexpr float PathScale = 0.02f;

    RoomObjectColliderController(std::vector<Ref<Collider2D>> colliders, std::vector<Ref<ColliderMesh>> hitAreas,
                                 Ref<Node> touchArea, Ref<Node> upArea)
        : _colliderArray(std::move(colliders)),
          _hitAreaList(std::move(hitAreas)),
          _touchAreaTransform(std::move(touchArea)),
          _upAreaTransform(std::move(upArea)) {}

    const std::vector<Ref<Collider2D>>& ColliderArray() const { return _colliderArray; }
    const std::vector<Ref<ColliderMesh>>& HitAreaList() const { return _hitAreaList; }
    Ref<Node> TouchArea() const { return _touchAreaTransform; }
    Ref<Node> UpArea() const { return _upAreaTransform; }
    bool IsExistUpArea() const { return static_cast<bool>(_upAreaTransform); }

    void SetHitAreaMaterial(const Shared<SharedColor>& material);
    // Mirrors the colliders and the touch area, for a piece that has a picture of its own for the other side.
    void SetReverse(bool isReverse);

private:
    std::vector<Ref<Collider2D>> _colliderArray;
    std::vector<Ref<ColliderMesh>> _hitAreaList;
    Ref<Node> _touchAreaTransform, _upAreaTransform;
};

class RoomObjectInfo : public Component {
public:
    RoomObjectInfo(Ref<Node> pivot, Ref<Node> front, Ref<Node> back, Ref<RoomObjectColliderController> colliders)
        : _pivot(std::move(pivot)),
          _posFront(std::move(front)),
          _posBack(std::move(back)),
          _colliderController(std::move(colliders)) {}

    void SetData(int itemId, std::string itemName, std::string itemDescription, int surfaceType, int installBaseType,
                 int installType, int reverseType, int serialId, int parentSerialId);
    void SetSerialId(int serialId) { _serialId = serialId; }
    // Puts the front and back marks at the depth of their height in the room.
    void RefreshPos();

    Ref<Node> Pivot() const { return _pivot; }
    Ref<Node> PosFront() const { return _posFront; }
    Ref<Node> PosBack() const { return _posBack; }
    // As last refreshed.
    Vec3 FrontPosition() const { return _frontPosition; }
    Vec3 BackPosition() const { return _backtPosition; }
    RoomObjectColliderController& ColliderController() const { return *_colliderController; }
    int ItemId() const { return _itemId; }
    int SerialId() const { return _serialId; }
    int ParentSerialId() const { return _parentSerialId; }
    const std::string& ItemName() const { return _itemName; }
    const std::string& ItemDescription() const { return _itemDescription; }
    int SurfaceType() const { return _surfaceType; }
    int InstallBaseType() const { return _installBaseType; }
    int InstallType() const { return _installType; }
    int ReverseType() const { return _reverseType; }
    void SetParentSerialId(int parentSerialId) { _parentSerialId = parentSerialId; }
    bool IsExistUpArea() const { return _colliderController->IsExistUpArea(); }

private:
    Ref<Node> _pivot, _posFront, _posBack;
    Ref<RoomObjectColliderController> _colliderController;
    int _itemId = 0, _serialId = 0, _parentSerialId = 0;
    Vec3 _frontPosition{0}, _backtPosition{0};
    std::string _itemName, _itemDescription;
    int _surfaceType = 0, _installBaseType = 0, _installType = 0, _reverseType = 0;
};

// The depth of a point of the room: ten times its height, cut to four decimals.
float DepthAt(float y);

}  // namespace Orvane::View::Room::Object
