/*
 * Starts up to three cues for one tap: music, an effect and a voice. The loader runs the loads
 * itself, so a sound still comes when the tap closes the button's screen.
 */
#include "core/audio/audio_component.h"

#include "core/audio/audio_asset_manager.h"
#include "engine/widgets/button.h"

namespace Orvane::Core {
namespace {

// The release must land on an object of the same name as the one pressed, with no drag in between.
bool IsTap(const PointerEvent& event) {
    return !event.isDragging && event.hovered && event.pressed && event.hovered->Name() == event.pressed->Name();
}

}  // namespace

void AudioComponent::SetSE(int seId, bool seToggle) {
    _seId = seId;
    _seToggle = seToggle;
}

void AudioComponent::Handle(PointerAction, const PointerEvent& event) {
    const auto loader = AudioAssetManager::Instance();
    if (!loader || !IsTap(event)) return;
    if (const auto* button = GetNode().Find<Button>(); button && !button->IsInteractable()) return;

    const auto audio = Halvery::AudioManager::Instance();
    // Tapping again while the track plays leaves it running; other music stops before the new
    // sheet begins to load.
    if (_bgmToggle && _bgmId > 0 && !audio->IsPlayingBGM(_bgmId)) {
        if (audio->IsPlayingAllBGM()) audio->StopAllBGM();
        loader->LoadNonUseComponent(AudioTypeEnum::BGM, _bgmId, true);
    }
    if (_seToggle && _seId > 0) loader->LoadNonUseComponent(AudioTypeEnum::SE, _seId, true);
    if (_voiceToggle && _voiceId > 0) loader->LoadNonUseComponent(AudioTypeEnum::VOICE, _voiceId, true);
}

}  // namespace Orvane::Core
