// A placed piece of furniture: its picture and facing, where it stands and how deep it is drawn, and the modes in
// which the room shows it (plain, highlighted after a tap, in edit mode, picked up, being adjusted, hidden).
#pragma once

#include "features/room/object/room_object_info.h"

namespace Orvane {
class ColorOverlay;
class SpritePlayer;
}  // namespace Orvane

namespace Orvane::View::Room::Object {

class RoomObjectView : public Component {
public:
    enum class ObjectMode { Hide, Normal, NormalSelect, Edit, Select, Adjustment, UpAreaParent };

    // Floor pieces that members walk through are always drawn this deep, behind all that stands.
    static constexpr float POS_Z_FLOOR_LIMITE_BOTTOM = 45.0f;

    explicit RoomObjectView(Ref<SpritePlayer> root) : _root(std::move(root)) {}

    void Init(int itemId, std::string itemName, std::string itemDescription, int surfaceType, int installBaseType,
              int installType, int reverseType, int serialId, int parentSerialId);
    void SetMainTexture(Shared<Sprite> texture) { _mainTexture = std::move(texture); }
    void SetReverseTexture(Shared<Sprite> texture) { _reverseTexture = std::move(texture); }
    void ChangeTexture(Shared<Sprite> texture);
    void SetHitAreaMaterial(const Shared<SharedColor>& material);

    void SetReverse(bool isReverse);
    void ChangeReverse() { SetReverse(!_isReverse); }
    // Only x and y count: the depth follows from the height.
    void SetPos(Vec3 pos);
    // Where the piece stands now, which a revert may have changed without SetPos.
    void RefreshPos() { SetPos(GetNode().WorldPosition()); }
    // While dragged, the piece stands a little below the finger, so that the finger does not hide it.
    void SetTouchPos(Vec3 touchPos);

    void ChangeMode(ObjectMode nextMode);
    void SetLayer(ObjectMode mode);
    void SetModeColor();
    void SetDefaultColor();
    void SetObjectModeNormal();
    void SetObjectModeHide();
    void SetObjectModeEdit();
    void SetObjectModeSelect();
    void SetObjectModeAdjustment();
    void SetObjectModeUpAreaParent();
    void SetObjectModeNormalSelect();
    void SetActive(bool isActive);

    void SetSerialId(int serialId) { _objectInfo->SetSerialId(serialId); }
    void SetUpAreaParent(Ref<RoomObjectView> parent) { _upAreaParent = std::move(parent); }

    // This frame's limits from the pieces around it; applied and cleared by AnimationLateUpdate.
    void SetLimitFrontPos(float z);
    void SetLimitBackPos(float z);
    void ResetLimitPos();
    Vec3 SetLimitePosZ(Vec3 pos) const;
    void AnimationLateUpdate();

    RoomObjectInfo& ObjectInfo() const { return *_objectInfo; }
    bool IsReverse() const { return _isReverse; }
    Vec3 Position() const { return _position; }
    ObjectMode Mode() const { return _mode; }
    bool IsUpAreaChaild() const { return static_cast<bool>(_upAreaParent); }
    Ref<RoomObjectView> UpAreaParent() const { return _upAreaParent; }
    bool IsFloorObject() const;
    bool IsPriorityFloorLimiteBottom() const { return _isPriorityFloorLimiteBottom; }
    Color OverlayColor() const { return _overlayColor; }
    float DefaultMass() const { return _defaultMass; }
    float Mass() const { return _mass; }

private:
    void SetLayer(int layer, bool isTrigger);
    void ApplyOverlay(float opacity);

    Ref<RoomObjectInfo> _objectInfo;
    Ref<SpritePlayer> _root;
    Ref<ColorOverlay> _overlay;
    // The rooms have no physical simulation; the mass is kept for the modes that set it.
    float _defaultMass = 1, _mass = 1;
    Shared<Sprite> _mainTexture, _reverseTexture;
    bool _isReverse = false;
    Ref<RoomObjectView> _upAreaParent;
    Vec3 _position{0};
    ObjectMode _mode = ObjectMode::Normal;
    Color _overlayColor{0, 0, 0, 0};
    Color _editOverlayColor{0, 0, 1, 0.25f}, _selectOverlayColor{1, 1, 1, 0.36f},
        _normalSelectOverlayColor{1, 1, 1, 0.8f};
    bool _isLimiteFrontPosZ = false, _isLimiteBackPosZ = false;
    float _limiteFrontPosZ = 0, _limiteBackPosZ = 0;
    bool _isPriorityFloorLimiteBottom = false;
};

}  // namespace Orvane::View::Room::Object
