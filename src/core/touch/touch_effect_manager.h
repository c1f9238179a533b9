// The sparkle that appears wherever the player touches the screen.
#pragma once

#include "foundation/singleton.h"

namespace Orvane {

class Camera;
class ParticleEmitter;

namespace Core {

// One effect of the pool. Its emitters stop by themselves after their duration.
class TouchEffectOne {
public:
    TouchEffectOne(const Template& effect, Node& parent, Ref<Camera> effectCamera);

    // At the present touch.
    void Play();
    bool IsAlive() const;

private:
    Ref<ParticleEmitter> _touchEffect, _blue, _white;
    Ref<Camera> _effectCamera;
};

class TouchEffectManager : public Halvery::SingletonComponent<TouchEffectManager> {
public:
    static constexpr size_t MAX_EFFECT = 10;

    // Nothing shows before this. Needs the TouchManager.
    void Startup();

private:
    void OnUpdate() override;

    std::vector<TouchEffectOne> _touchEffects;
    Ref<Camera> _effectCamera;
    Ref<Node> _canvas;
};

}  // namespace Core
}  // namespace Orvane
