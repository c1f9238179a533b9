/*
 * Plays a short burst of stars where a touch begins, from a pool that grows on demand. Startup
 * makes a camera and a canvas for the effects; from then on OnUpdate watches for a touch that has
 * just begun and plays an idle effect, or adds one while the pool has room. Until Startup has run,
 * the missing camera makes OnUpdate return at once. The effects share that camera, because the
 * touch position has to be turned into world space by the camera that draws their canvas.
 */
#include "core/touch/touch_effect_manager.h"

#include "engine/animation/particles.h"
#include "engine/widgets/camera.h"
#include "foundation/touch/touch_manager.h"
#include "kit/theme.h"

namespace Orvane::Core {
namespace {

using Halvery::TouchManager;

constexpr const char *BlueStars = "Particle_star_blue", *WhiteStars = "Particle_star_white";
// Shorter than the life of any particle here: the stars last 0.35 to 0.6 and the glow 0.2, so an
// effect stays visible after its emitters have run out.
constexpr float Duration = 0.1f;

ParticleOptions Stars(std::vector<Color> colors, Vec2 size, Vec2 speed) {
    return {.colors = std::move(colors),
            .duration = Duration,
            .playsOnEnable = false,
            .burst = 7,
            .lifetime = {0.35f, 0.6f},
            .size = size,
            .speed = speed,
            .drag = 4.5f};
}

// A brief glow under two rings of stars.
void BuildEffect(Node& root) {
    root.Add<ParticleEmitter>(ParticleOptions{.shape = ParticleShape::Dot,
                                              .colors = {kit::Ice.WithAlpha(0.55f)},
                                              .duration = Duration,
                                              .playsOnEnable = false,
                                              .burst = 1,
                                              .lifetime = Vec2(0.2f),
                                              .size = Vec2(36),
                                              .speed = Vec2(0)});
    // TouchEffectOne finds the two star emitters by these node names, so a renamed node would
    // break its constructor.
    root.AddChild(BlueStars).With<ParticleEmitter>(Stars({kit::Sky}, {14, 24}, {150, 290}));
    root.AddChild(WhiteStars).With<ParticleEmitter>(Stars({kit::White, kit::White, kit::Sun}, {10, 20}, {80, 230}));
}

}  // namespace

TouchEffectOne::TouchEffectOne(const Template& effect, Node& parent, Ref<Camera> effectCamera)
    : _effectCamera(std::move(effectCamera)) {
    Node& root = parent.Instantiate("TouchEffect", effect);
    _touchEffect = root.Get<ParticleEmitter>();
    _blue = root.FindChild(BlueStars)->Get<ParticleEmitter>();
    _white = root.FindChild(WhiteStars)->Get<ParticleEmitter>();
}

void TouchEffectOne::Play() {
    const Vec2 position = _effectCamera->ScreenToWorld(TouchManager::Instance()->GetTouchPosition());
    _touchEffect->GetNode().SetWorldPosition({position, 0});
    // New seeds scatter the stars differently at each touch. They are set before Play, so that the
    // burst about to start uses them; the glow is a single still particle and needs none.
    for (const auto& stars : {_blue, _white})
        stars->SetSeed(Runtime::Random().Range(0, std::numeric_limits<int>::max()));
    _touchEffect->Play();
}

bool TouchEffectOne::IsAlive() const { return _touchEffect->IsAlive(); }

void TouchEffectManager::Startup() {
    // A repeated call must not add a second camera and canvas.
    if (_effectCamera) return;
    // In front of everything, alerts included, and seeing only its own canvas.
    _effectCamera = GetNode().AddChild("EffectCamera").With<Camera>();
    _effectCamera->SetDepth(Camera::OverlayDepth + 1);
    _effectCamera->SetMask(0);

    const auto canvas = Canvas::Create(GetNode());
    canvas->SetCamera(_effectCamera);
    _canvas = canvas;
}

void TouchEffectManager::OnUpdate() {
    if (!_effectCamera || TouchManager::Instance()->GetTouchInfo() != Halvery::TouchInfo::Began) return;
    // An effect is free again once its root emitter is no longer alive. With all ten still alive,
    // a new touch shows nothing and cuts no running effect short.
    const auto idle = std::ranges::find(_touchEffects, false, &TouchEffectOne::IsAlive);
    if (idle != _touchEffects.end()) {
        idle->Play();
    } else if (_touchEffects.size() < MAX_EFFECT) {
        _touchEffects.emplace_back(BuildEffect, *_canvas, _effectCamera).Play();
    }
}

}  // namespace Orvane::Core
