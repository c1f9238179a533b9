// Keeps its node, a camera's, over a target.
#pragma once

#include "engine/core/component.h"

namespace Orvane::Halvery {

class FollowCamera : public Component {
public:
    void SetTarget(Ref<Node> target) { _target = std::move(target); }

private:
    static constexpr float CameraZ = -50;

    void OnUpdate() override {
        if (_target) GetNode().SetWorldPosition({Vec2(_target->WorldPosition()), CameraZ});
    }

    Ref<Node> _target;
};

}  // namespace Orvane::Halvery
