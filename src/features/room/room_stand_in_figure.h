// A member standing in his room: the small jointed figure, put on a free point of the floor and drawn among the
// furniture by the depth of his feet. He stands still; walking, lines and visitors belong to the members' own figures.
#pragma once

#include "engine/core/component.h"
#include "engine/graphics/texture.h"
#include "features/sdchara/room_floor.h"

namespace Orvane {
class SpritePlayer;
}

namespace Orvane::View::Room {

using SdCharaRoom::RoomFigure;
using SdCharaRoom::RoomFloor;

class RoomStandInFigure : public Component, public RoomFigure {
public:
    void Show(const Template& rig, Shared<Sprite> texture, int charaId);
    void Clear();
    // Stands him on a free point of the floor.
    void Place(const RoomFloor& floor);
    void SetPosition(Vec2 position);
    // Once a frame, after the furniture has its depth: his own, limited by what stands around his feet.
    void AnimationLateUpdate(const RoomFloor& floor);

    int CharaId() const { return _charaId; }
    Vec3 FigurePosition() const override { return GetNode().WorldPosition(); }
    void SetLimitFrontPos(float z) override { _front = z; }
    void SetLimitBackPos(float z) override { _back = z; }
    void ResetLimitPos() override { _front.reset(), _back.reset(); }

private:
    Ref<SpritePlayer> _player;
    int _charaId = 0;
    std::optional<float> _front, _back;
};

}  // namespace Orvane::View::Room
