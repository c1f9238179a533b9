/*
 * Builds a still figure from a rig, stands him on the floor and sorts him among the furniture by
 * depth. His node lies PivotDrop above his feet: placing him adds that height, and the depth
 * calculation takes it off again.
 */
#include "features/room/room_stand_in_figure.h"

#include "engine/animation/sprite_player.h"
#include "engine/widgets/camera.h"
#include "features/room/object/room_object_info.h"
#include "util/math_utility.h"

namespace Orvane::View::Room {
namespace {

// The rig's standing motion.
constexpr int StandingAnimation = 1;
// The rig is drawn for screens; in a room it stands about two units tall.
constexpr float FigureScale = 0.35f;

}  // namespace

void RoomStandInFigure::Show(const Template& rig, Shared<Sprite> texture, int charaId) {
    // Without this a second call would leave the first member's body standing beside the new one.
    Clear();
    _charaId = charaId;
    Node& body = GetNode().AddChild("Body");
    Canvas::AddTo(body);
    body.SetLocalScale(body.LocalScale() * FigureScale);
    body.SetLocalPosition({0, -PivotDrop, 0});
    auto& player = body.Instantiate("Figure", rig).GetNode().Get<SpritePlayer>();
    player.SetTexture(0, std::move(texture));
    player.Play(StandingAnimation);
    _player = &player;
    GetNode().SetActive(true);
}

void RoomStandInFigure::Clear() {
    _charaId = 0;
    _player = nullptr;
    DestroyChildren(GetNode());
    GetNode().SetActive(false);
}

void RoomStandInFigure::Place(const RoomFloor& floor) { SetPosition(floor.FreeFloorPoint() + Vec2(0, PivotDrop)); }

void RoomStandInFigure::SetPosition(Vec2 position) {
    GetNode().SetWorldPosition({position, Room::Object::DepthAt(position.y - PivotDrop)});
}

void RoomStandInFigure::AnimationLateUpdate(const RoomFloor& floor) {
    const Vec3 position = FigurePosition();
    GetNode().SetWorldPosition({Vec2(position), Room::Object::DepthAt(Pivot().y)});
    floor.SetCharaPosZ(*this);
    float z = Halvery::MathUtility::ToRoundDown(GetNode().WorldPosition().z, 4);
    if (_front && z <= *_front) z = *_front + 0.1f;
    if (_back && z >= *_back) z = *_back - 0.1f;
    GetNode().SetWorldPosition({Vec2(position), z});
}

}  // namespace Orvane::View::Room
