/*
 * Carries out the script commands for the background, the still, the effects and the coloured
 * panels. Fades and flashes are routines that take one step a frame, and a new one stops the last
 * of its kind and starts from the alpha that the panel has by then. While skip mode is set, a fade
 * goes to its final alpha at once.
 */
#include "features/story/player/adv_scenery.h"

#include "engine/animation/particles.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "features/story/player/adv_script_state.h"
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

constexpr Color NeutralStill{0.5f, 0.5f, 0.5f, 1};
// With 10 frames at full strength, a flash lasts 3 + 10 + 5 = 18 frames.
constexpr int FlashInFrames = 3, FlashOutFrames = 5;

}  // namespace

void AdvBgGroupController::ScriptDisplayBg(Shared<Sprite> background) { _image->SetSprite(std::move(background)); }
void AdvBgGroupController::ScriptShakeScreen(Vec2 power, int frameTime) { _shaker->Shake(power, frameTime); }
void AdvBgGroupController::ScriptShakeEndScreen(int frameTime) { _shaker->End(frameTime); }
void AdvBgGroupController::ScriptSepia() { Camera::Main().SetSepia(true); }
void AdvBgGroupController::ScriptSepiaEnd() { Camera::Main().SetSepia(false); }

void AdvCgGroupController::ScriptDisplayCG(Shared<Sprite> still) {
    // Undoes an earlier tint and the zero alpha that ScriptHideCG leaves, which would otherwise
    // carry over to the new still.
    _image->SetColor(NeutralStill);
    _image->SetSprite(std::move(still));
}

// The present alpha is kept, so that a tint does not bring back a hidden still.
void AdvCgGroupController::ScriptSetColorCG(Color color) { _image->SetColor(color.WithAlpha(_image->Alpha())); }
void AdvCgGroupController::ScriptHideCG() { _image->SetColor(NeutralStill.WithAlpha(0)); }

void AdvEffectGroupController::ScriptEffect(int effectType, Vec2 position) {
    const auto emitter = EmitterOf(effectType);
    if (!emitter) return;
    if (std::exchange(_pos, position) != position) emitter->GetNode().Parent()->SetAnchoredPosition(position);
    emitter->Play();
}

void AdvEffectGroupController::ScriptEffectEnd(int effectType) {
    if (const auto emitter = EmitterOf(effectType)) emitter->Stop();
}

// Types count from 1 and the list from 0, so type 1 is at index 0. Zero, a negative type or one
// past the end gives null.
Ref<ParticleEmitter> AdvEffectGroupController::EmitterOf(int effectType) const {
    return effectType >= 1 && effectType <= std::ssize(_emitters) ? _emitters.at(effectType - 1) : nullptr;
}

void AdvFadeFlashGroupController::ScriptFadeInScreen(Color color, int frameTime) {
    _fade.Stop();
    Recolor(color);
    _fade = StartRoutine(FadeTo(color.a, frameTime));
}

void AdvFadeFlashGroupController::ScriptFadeOutScreen(int frameTime) {
    ScriptFadeInScreen(_panel->GetColor().WithAlpha(0), frameTime);
}

void AdvFadeFlashGroupController::ScriptFlashScreen(Color color, int frameTime) {
    _flash.Stop();
    Recolor(color);
    _flash = StartRoutine(Flash(color.a, frameTime));
}

void AdvFadeFlashGroupController::Recolor(Color color) { _panel->SetColor(color.WithAlpha(_panel->Alpha())); }

// From 0 to 1 over 4 frames, the alpha takes the values 0.25, 0.5, 0.75 and 1. With zero frames
// the loop is passed over, so nothing is divided by zero. The last line then sets the final alpha,
// as it does when skip mode cuts a fade short.
Routine AdvFadeFlashGroupController::FadeTo(float alpha, int frameTime) {
    const float start = _panel->Alpha();
    for (int frame = 0; frame < frameTime && !AdvScriptState::Skip().IsSet(); ++frame) {
        _panel->SetAlpha(std::lerp(start, alpha, static_cast<float>(frame + 1) / static_cast<float>(frameTime)));
        co_await NextFrame();
    }
    _panel->SetAlpha(alpha);
}

Routine AdvFadeFlashGroupController::Flash(float alpha, int frameTime) {
    co_await FadeTo(alpha, FlashInFrames);
    if (!AdvScriptState::Skip().IsSet()) co_await Frames(frameTime);
    co_await FadeTo(0, FlashOutFrames);
}

}  // namespace Orvane::View::Adv
