// The categories of sound, and what AudioManager needs of whatever plays them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace Orvane::Halvery {

// The values serve as indices into the table in NameOf, so they must run from 0 without gaps, in
// the order of that table.
enum class AudioTypeEnum { BGM, SE, VOICE };

// Sets the size of the table in NameOf, and gives MiddlewareAudioWrapper one playback table per
// category. For a category left out here, its lookups by at would throw.
inline constexpr std::array AudioTypes{AudioTypeEnum::BGM, AudioTypeEnum::SE, AudioTypeEnum::VOICE};

// The word that begins a cue's name, and the name of the volume category.
constexpr std::string_view NameOf(AudioTypeEnum type) {
    // A new category needs its word here too: with one too few the code still compiles, and the
    // last name is empty.
    constexpr std::array<std::string_view, AudioTypes.size()> Names{"BGM", "SE", "VOICE"};
    // AudioTypeEnum::SE has the value 1 and so gives "SE". A value outside the table throws
    // std::out_of_range.
    return Names.at(static_cast<size_t>(type));
}

class IAudioWrapper {
public:
    virtual ~IAudioWrapper() = default;

    virtual void SetDirectoryPath(const std::string& directoryPath) = 0;
    virtual bool Entry(const std::string& fileName) = 0;
    virtual bool EntryStreaming(const std::string& fileName) = 0;
    virtual void DestroyEntry(const std::string& fileName) = 0;
    virtual void DestroyEntryType(AudioTypeEnum type) = 0;
    virtual void DestroyEntryAll() = 0;

    virtual bool IsEntry(AudioTypeEnum type, int index) const = 0;
    virtual bool IsPlaying(AudioTypeEnum type, int index) const = 0;
    virtual bool IsPlayingAll(AudioTypeEnum type) const = 0;
    virtual void Play(AudioTypeEnum type, int index) = 0;
    // MiddlewareAudioWrapper runs the wait for the end of the sound as a routine of `belong`, then
    // calls `callback`.
    virtual void Play(AudioTypeEnum type, int index, Component& belong, Callback<> callback) = 0;
    virtual void Stop(AudioTypeEnum type, int index) = 0;
    virtual void StopAll(AudioTypeEnum type) = 0;
    virtual void Pause(AudioTypeEnum type, int index) = 0;
    virtual void Resume(AudioTypeEnum type, int index) = 0;

    virtual void ControlVolume(AudioTypeEnum type, int index, float volume) = 0;
    virtual void ControlPitch(AudioTypeEnum type, int index, float pitch) = 0;
    virtual void ControlCategoryVolume(AudioTypeEnum category, float volume) = 0;
    virtual void SetFadeIn(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) = 0;
    virtual void SetFadeOut(AudioTypeEnum fadeType, int fadeIndex, int fadeTime) = 0;
    virtual bool IsFading(AudioTypeEnum type, int index) const = 0;
};

}  // namespace Orvane::Halvery
