// Sparkles and confetti, in the units of their node.
#pragma once

#include "base/random.h"
#include "engine/widgets/graphic.h"

namespace Orvane {

enum class ParticleShape { Dot, Star, Confetti };

// Each Vec2 but `area` and `gravity` is a range that every particle draws from.
struct ParticleOptions {
    ParticleShape shape = ParticleShape::Star;
    // Drawn in place of the shape.
    Shared<Sprite> sprite;
    std::vector<Color> colors{Colors::White};
    // Seconds of emitting.
    float duration = 1;
    bool isLooping = false;
    bool playsOnEnable = true;
    // At the start, and per second after it.
    int burst = 0;
    float rate = 0;
    // The box around the pivot in which particles appear.
    Vec2 area{0};
    Vec2 lifetime{0.4f, 0.8f}, size{10, 20}, speed{60, 160}, direction{0, 360}, spin{-180, 180};
    Vec2 rotation{0, 360};
    Vec2 gravity{0};
    // The share of its speed that a particle loses per second.
    float drag = 0;
};

// Particles fade out over the second half of their lives.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleOptions options);

    const ParticleOptions& Options() const { return _options; }
    void SetSeed(uint64_t seed) { _random = RandomSource(seed); }
    // These two include the emitters beneath this one. Stopping lets the particles live out their time.
    void Play();
    void Stop();
    // Whether it, or an emitter beneath it, is emitting or has particles left.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    struct Particle {
        Vec2 position, velocity;
        float size, rotation, spin, lifetime, age = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) override;
    void Begin();
    void Emit(int count);

    ParticleOptions _options;
    RandomSource _random;
    std::vector<Particle> _particles;
    Mesh _shape;
    float _time = 0, _owed = 0;
    bool _isEmitting = false;
};

}  // namespace Orvane
