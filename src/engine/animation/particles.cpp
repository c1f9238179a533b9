/*
 * Keeps a list of particles per emitter, moves them each frame and draws them all with one shared
 * mesh. Begin starts a run by zeroing the clocks and emitting the burst; OnAnimate then ages,
 * moves and removes particles, and emits more at the given rate until the duration is over. Draw
 * gives each particle its own transform and tint. Stopping ends only the emission, whereas
 * disabling also drops the particles.
 */
#include "engine/animation/particles.h"

#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

// The limit for one emitter. Emit drops what does not fit instead of keeping it for later.
constexpr size_t MaxParticles = 1000;
// The one mesh that all particles share is built at this size.
constexpr float ShapeSize = 24;

void BuildShape(Mesh& mesh, const ParticleOptions& options) {
    constexpr float Long = ShapeSize / 2, Short = ShapeSize / 7;
    const Rect square = Rect::Around({0, 0}, Vec2(ShapeSize));
    mesh.Clear();
    if (options.sprite) return mesh.AddSprite(square, *options.sprite);
    switch (options.shape) {
        case ParticleShape::Dot: return mesh.AddRoundedRect(square, ShapeSize);
        case ParticleShape::Confetti: return mesh.AddRect(square.Inset({0, ShapeSize / 4}));
        case ParticleShape::Star:
            mesh.AddPolygon(std::array<Vec2, 4>{{{0, Long}, {Short, 0}, {0, -Long}, {-Short, 0}}});
            mesh.AddPolygon(std::array<Vec2, 4>{{{0, Short}, {Long, 0}, {0, -Short}, {-Long, 0}}});
    }
}

}  // namespace

// Each emitter takes its own seed from the runtime's source, so its later draws do not depend on
// other emitters.
ParticleEmitter::ParticleEmitter(ParticleOptions options)
    : Graphic(false), _options(std::move(options)), _random(Runtime::Random().Next()) {}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : GetNode().FindAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : GetNode().FindAllInChildren<ParticleEmitter>())
        emitter->_isEmitting = false;
}

bool ParticleEmitter::IsAlive() const {
    return std::ranges::any_of(GetNode().FindAllInChildren<ParticleEmitter>(), [](const auto& emitter) {
        return emitter->_isEmitting || !emitter->_particles.empty();
    });
}

void ParticleEmitter::OnEnable() {
    if (_options.playsOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

void ParticleEmitter::Begin() {
    _isEmitting = true;
    _time = _owed = 0;
    Emit(_options.burst);
}

void ParticleEmitter::Emit(int count) {
    const auto draw = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    while (count-- > 0 && _particles.size() < MaxParticles) {
        // All draws come from one random sequence, so adding, removing or moving one changes what
        // a given seed produces. The colour index goes through at(), so the list of colours must
        // not be empty.
        _particles.push_back({
            .position = _options.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
            .velocity = Affine::From({0, 0}, draw(_options.direction), {1, 1}).x * draw(_options.speed),
            .size = draw(_options.size),
            .rotation = draw(_options.rotation),
            .spin = draw(_options.spin),
            .lifetime = draw(_options.lifetime),
            .color = _options.colors.at(_random.Range(0, static_cast<int>(_options.colors.size()))),
        });
    }
}

void ParticleEmitter::OnAnimate() {
    for (Particle& particle : _particles) {
        particle.age += Time::Delta;
        // The clamp keeps a long frame from turning the motion round: a drag of 3 over 0.5 seconds
        // gives -0.5, which becomes 0.
        particle.velocity =
            particle.velocity * Clamp01(1 - _options.drag * Time::Delta) + _options.gravity * Time::Delta;
        particle.position += particle.velocity * Time::Delta;
        particle.rotation += particle.spin * Time::Delta;
    }
    // Removal comes before emission, so that the places it frees count towards the limit in this
    // same frame.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_isEmitting) return;

    // The fraction is carried over: a rate of 24 at 1/16 second owes 1.5, so one particle appears
    // and 0.5 stays; the next frame owes 2 and emits both. The clamp also keeps the conversion to
    // int in range.
    _owed += std::clamp(_options.rate * Time::Delta, 0.0f, static_cast<float>(MaxParticles));
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    if ((_time += Time::Delta) < _options.duration) return;
    _isEmitting = false;
    if (_options.isLooping) Begin();
}

void ParticleEmitter::Draw(DrawList& list, const Affine& toScreen, Color tint) {
    if (_particles.empty()) return;
    if (_shape.IsStale()) BuildShape(_shape, _options);
    for (const Particle& particle : _particles) {
        // Full until half the lifetime, 0.5 at three quarters of it, and 0 at the end.
        const float fade = Clamp01(2 * (1 - particle.age / particle.lifetime));
        const Affine place = Affine::From(particle.position, particle.rotation, Vec2(particle.size / ShapeSize));
        list.Add(_shape, toScreen * place, tint * GetColor() * particle.color.WithAlpha(particle.color.a * fade),
                 GetBlend());
    }
}

}  // namespace Orvane
