/*
 * Runs one placed piece through its modes and keeps its depth in order. SetPos derives the depth
 * from the height; later in the frame AnimationLateUpdate corrects the node's depth by the limits
 * set since the last call, then clears them, so they have to be given again for each frame. A mode
 * change goes through ChangeMode, which sets layers, triggers and mass, and then SetModeColor,
 * which picks the tint for the mode now stored. Init must come first, because nearly everything
 * else uses the info and the overlay that it looks up.
 */
#include "features/room/object/room_object_view.h"

#include "config/layers.h"
#include "engine/animation/sprite_player.h"
#include "engine/widgets/camera.h"
#include "master/tables/item_tables.h"
#include "util/math_utility.h"

namespace Orvane::View::Room::Object {
namespace {

using INSTALL_TYPE = Master::INSTALL_TYPE;
using Mode = RoomObjectView::ObjectMode;

constexpr float EditOpacity = 0.45f;
// A tapped piece's highlight fades by this each frame until it is this faint.
constexpr float HighlightFade = 0.97f, HighlightFloor = 0.35f;

float RoundDown(float value) { return Halvery::MathUtility::ToRoundDown(value, 4); }

}  // namespace

// SetLayer comes last because it reads the install type stored by SetData and the flag set just
// before it.
void RoomObjectView::Init(int itemId, std::string itemName, std::string itemDescription, int surfaceType,
                          int installBaseType, int installType, int reverseType, int serialId, int parentSerialId) {
    _objectInfo = &GetNode().Get<RoomObjectInfo>();
    _objectInfo->SetData(itemId, std::move(itemName), std::move(itemDescription), surfaceType, installBaseType,
                         installType, reverseType, serialId, parentSerialId);
    Node& root = _root->GetNode();
    // An overlay already on the picture is used again, so a second Init does not add another.
    _overlay = root.Find<ColorOverlay>() ? root.Find<ColorOverlay>() : &root.Add<ColorOverlay>();
    _defaultMass = _mass;
    _isPriorityFloorLimiteBottom = installBaseType == static_cast<int>(INSTALL_TYPE::FLOOR_OBJECT_NO_SD_HIT);
    SetLayer(Mode::Normal);
}

bool RoomObjectView::IsFloorObject() const {
    return _objectInfo->InstallType() == static_cast<int>(INSTALL_TYPE::FLOOR_OBJECT);
}

void RoomObjectView::ChangeTexture(Shared<Sprite> texture) { _root->SetTexture(0, std::move(texture)); }

void RoomObjectView::SetHitAreaMaterial(const Shared<SharedColor>& material) {
    _objectInfo->ColliderController().SetHitAreaMaterial(material);
}

// A piece with a nonzero reverse type swaps its picture and mirrors only its colliders. Any other
// piece is mirrored whole through the sign of its x scale, which takes the picture along.
void RoomObjectView::SetReverse(bool isReverse) {
    _isReverse = isReverse;
    if (_objectInfo->ReverseType() != 0) {
        ChangeTexture(isReverse ? _reverseTexture : _mainTexture);
        _objectInfo->ColliderController().SetReverse(isReverse);
        return;
    }
    const Vec3 scale = GetNode().LocalScale();
    GetNode().SetLocalScale({isReverse ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void RoomObjectView::SetPos(Vec3 pos) {
    _position = {pos.x, pos.y, DepthAt(pos.y)};
    GetNode().SetWorldPosition(_position);
    // Must follow the move, since the marks take their depth from where they now stand in the
    // world.
    _objectInfo->RefreshPos();
}

void RoomObjectView::SetTouchPos(Vec3 touchPos) {
    const float size = Camera::Main().Size();
    // The offset is -0.4 of the camera's size: with a size of 5 the piece stands 2 units below the
    // touch.
    SetPos({touchPos.x, touchPos.y + size / -5 * 2, touchPos.z});
}

// The effects run only when the mode really changes. Normal is the only branch that lifts the
// forced hiding, so a piece in Hide has to pass through it to be seen again. Adjustment makes the
// colliders solid but keeps the layer of the mode before it.
void RoomObjectView::ChangeMode(ObjectMode nextMode) {
    if (nextMode != _mode) {
        if (nextMode == Mode::Hide) {
            _root->SetForceHidden(true);
        } else if (nextMode == Mode::Normal) {
            SetLayer(Mode::Normal);
            _root->SetForceHidden(false);
        } else if (nextMode == Mode::Edit) {
            SetLayer(Mode::Edit);
            _mass = _defaultMass;
        } else if (nextMode == Mode::Select) {
            SetLayer(Mode::Select);
            _mass = 1;
        } else if (nextMode == Mode::Adjustment) {
            for (const Ref<Collider2D>& collider : _objectInfo->ColliderController().ColliderArray())
                if (collider) collider->SetIsTrigger(false);
        } else if (nextMode == Mode::UpAreaParent) {
            SetLayer(Mode::UpAreaParent);
        }
    }
    _mode = nextMode;
}

// The wall test comes before the no-hit test, so a piece that meets both gets the wall layer. A
// no-hit piece is a trigger in Normal but solid in Edit and UpAreaParent; in Select the colliders
// of every piece are triggers.
void RoomObjectView::SetLayer(ObjectMode mode) {
    const bool isWall = !IsFloorObject(), isNoHit = _isPriorityFloorLimiteBottom;
    switch (mode) {
        case Mode::Normal:
        case Mode::Edit:
        case Mode::UpAreaParent:
            return SetLayer(isWall    ? Layer::CollectionRoomObjectWall
                            : isNoHit ? Layer::CollectionRoomObjectNoHit
                                      : Layer::CollectionRoomObject,
                            isNoHit && mode == Mode::Normal);
        case Mode::Select:
            return SetLayer(isWall    ? Layer::CollectionRoomSelectWall
                            : isNoHit ? Layer::CollectionRoomObjectNoHit
                                      : Layer::CollectionRoomSelect,
                            true);
        default: return SetLayer(Layer::Default, false);
    }
}

void RoomObjectView::SetLayer(int layer, bool isTrigger) {
    for (const Ref<Collider2D>& collider : _objectInfo->ColliderController().ColliderArray()) {
        if (!collider) continue;
        collider->SetIsTrigger(isTrigger);
        collider->GetNode().SetLayer(layer);
    }
    GetNode().SetLayer(layer);
}

void RoomObjectView::ApplyOverlay(float opacity) {
    _overlay->SetOpacity(opacity);
    _overlay->SetOverlayColor(_overlayColor);
}

void RoomObjectView::SetModeColor() {
    switch (_mode) {
        case Mode::NormalSelect:
        case Mode::UpAreaParent: _overlayColor = _normalSelectOverlayColor; return ApplyOverlay(1);
        case Mode::Edit: _overlayColor = _editOverlayColor; return ApplyOverlay(EditOpacity);
        case Mode::Select: _overlayColor = _selectOverlayColor; return ApplyOverlay(EditOpacity);
        // Normal, Hide and Adjustment have no tint of their own, so a piece being adjusted keeps
        // the overlay it had.
        default: return;
    }
}

void RoomObjectView::SetDefaultColor() {
    _overlay->SetOpacity(1);
    _overlay->SetOverlayColor(Colors::Clear);
}

void RoomObjectView::SetObjectModeNormal() {
    SetDefaultColor();
    ChangeMode(Mode::Normal);
}

void RoomObjectView::SetObjectModeHide() {
    SetDefaultColor();
    ChangeMode(Mode::Hide);
}

void RoomObjectView::SetObjectModeEdit() {
    ChangeMode(Mode::Edit);
    SetModeColor();
}

void RoomObjectView::SetObjectModeSelect() {
    ChangeMode(Mode::Select);
    SetModeColor();
}

void RoomObjectView::SetObjectModeAdjustment() {
    ChangeMode(Mode::Adjustment);
    SetModeColor();
}

void RoomObjectView::SetObjectModeUpAreaParent() {
    ChangeMode(Mode::UpAreaParent);
    SetModeColor();
}

void RoomObjectView::SetObjectModeNormalSelect() {
    // Sets the mode directly, so layer, triggers and mass stay as they are; the highlight starts
    // again at full strength even if the piece was already in this mode.
    _mode = Mode::NormalSelect;
    SetModeColor();
}

void RoomObjectView::SetActive(bool isActive) {
    if (!isActive) {
        // Reset before it is switched off, so that the piece comes back plain, in Normal and not
        // forced hidden.
        SetDefaultColor();
        ChangeMode(Mode::Normal);
    }
    GetNode().SetActive(isActive);
}

void RoomObjectView::SetLimitFrontPos(float z) {
    _isLimiteFrontPosZ = true;
    _limiteFrontPosZ = z;
}

void RoomObjectView::SetLimitBackPos(float z) {
    _isLimiteBackPosZ = true;
    _limiteBackPosZ = z;
}

void RoomObjectView::ResetLimitPos() {
    _isLimiteFrontPosZ = _isLimiteBackPosZ = false;
    _limiteFrontPosZ = _limiteBackPosZ = 0;
}

// Later rules win over earlier ones. With a front limit of 10, a z of 9.5 becomes 10.1; a back
// limit of 10.05 would then pull it to 9.95. The fixed floor depth replaces both results, and a
// piece standing on another ends at least 0.01 in front of its parent. Depth and limits are
// rounded alike before they are compared.
Vec3 RoomObjectView::SetLimitePosZ(Vec3 pos) const {
    float z = RoundDown(pos.z);
    const float front = RoundDown(_limiteFrontPosZ), back = RoundDown(_limiteBackPosZ);
    if (_isLimiteFrontPosZ && z <= front) z = front + 0.1f;
    if (_isLimiteBackPosZ && z >= back) z = back - 0.1f;
    if (_isPriorityFloorLimiteBottom) z = POS_Z_FLOOR_LIMITE_BOTTOM;
    if (_upAreaParent) {
        const float parentZ = _upAreaParent->GetNode().WorldPosition().z;
        if (z >= parentZ) z = parentZ - 0.01f;
    }
    return {pos.x, pos.y, z};
}

void RoomObjectView::AnimationLateUpdate() {
    // Only the node is moved here; _position and the marks keep the depth from the last SetPos.
    GetNode().SetWorldPosition(SetLimitePosZ(GetNode().WorldPosition()));
    ResetLimitPos();
    // The highlight starts at an alpha of 0.8 and falls below 0.35 on the 28th call, where it
    // stays at about 0.34.
    if ((_mode == Mode::NormalSelect || _mode == Mode::UpAreaParent) && _overlayColor.a > HighlightFloor) {
        _overlayColor.a *= HighlightFade;
        _overlay->SetOverlayColor(_overlayColor);
    }
}

}  // namespace Orvane::View::Room::Object
