/*
 * Forwards sound requests to the installed wrapper, which must be set before any of them. Play
 * drops cues that are not registered and tells the listener, if there is one, about the rest. The
 * overloads that take a `charaId` build one cue number with GetIndexVOICEFromCharaId and pass it
 * to the overloads that take an index.
 */
#include "foundation/audio/audio_manager.h"

#include "base/strings.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery {

void AudioManager::SetAudioWrapper(Shared<IAudioWrapper> audio, bool isDouble) {
    // The first wrapper is installed whatever `isDouble` says; a later one without it is
    // discarded.
    if (!_audioWrapper || isDouble) _audioWrapper = std::move(audio);
}

void AudioManager::Play(AudioTypeEnum type, int index, Ref<Component> belong, Callback<> callback) {
    if (!_audioWrapper->IsEntry(type, index)) return;
    // Comes after the check and before the start, so the listener hears of no unregistered cue.
    if (auto* listener = Runtime::FindService<CueListener>()) listener->OnCuePlayed(type, index);
    // The callback needs an owner: without a live `belong` the cue still plays, but the callback
    // is dropped.
    if (belong && callback) {
        _audioWrapper->Play(type, index, *belong, std::move(callback));
    } else {
        _audioWrapper->Play(type, index);
    }
}

int AudioManager::GetIndexVOICEFromCharaId(int charaId, std::string_view str) {
    // The digits are joined, not added: 12 and "034" give "12034" and so 12034.
    return ParseInt(fmt::format("{0}{1}", charaId, str));
}

void AudioManager::PlayVOICE(int charaId, std::string_view defineIndex, Ref<Component> belong, Callback<> callback) {
    PlayVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex), std::move(belong), std::move(callback));
}

bool AudioManager::IsPlayingVOICE(int charaId, std::string_view defineIndex) const {
    return IsPlayingVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex));
}

void AudioManager::StopVOICE(int charaId, std::string_view defineIndex) {
    StopVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex));
}

void AudioManager::PauseVOICE(int charaId, std::string_view defineIndex) {
    PauseVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex));
}

void AudioManager::ResumeVOICE(int charaId, std::string_view defineIndex) {
    ResumeVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex));
}

void AudioManager::ControlVolumeVOICE(int charaId, std::string_view defineIndex, float volume) {
    ControlVolumeVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex), volume);
}

void AudioManager::ControlPitchVOICE(int charaId, std::string_view defineIndex, float pitch) {
    ControlPitchVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex), pitch);
}

void AudioManager::SetFadeInVOICE(int charaId, std::string_view defineIndex, int fadeTime) {
    SetFadeInVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex), fadeTime);
}

void AudioManager::SetFadeOutVOICE(int charaId, std::string_view defineIndex, int fadeTime) {
    SetFadeOutVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex), fadeTime);
}

bool AudioManager::IsFadingVOICE(int charaId, std::string_view defineIndex) const {
    return IsFadingVOICE(GetIndexVOICEFromCharaId(charaId, defineIndex));
}

}  // namespace Orvane::Halvery
