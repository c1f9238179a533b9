// Plays cues with volumes, pitch and fades. What is playing follows from the cues' lengths and from `Advance`, never
// from the device, so the game runs alike with and without one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/shared.h"
#include "engine/audio/sheets/cue_sheet.h"

namespace Orvane {

namespace Platform {
class SoundDevice;
struct SoundControls;
}  // namespace Platform

// A cue and the way it is played. Changes hold for later starts and stops.
struct CuePlayer {
    std::shared_ptr<const CueSheet> sheet;
    CueInfo cue;
    float volume = 1;
    // In hundredths of a semitone.
    float pitch = 0;
    int fadeInMilliseconds = 0;
    int fadeOutMilliseconds = 0;
};

// One start of a cue. `Empty` and a playback that has ended are removed: acting on them does nothing.
enum class Playback : uint64_t { Empty = 0 };

// The installed device, or a silent one when none is.
Platform::SoundDevice& CurrentSoundDevice();

class CueMixer {
public:
    // A mixer on the current device that advances with the frames, and is silent while the game is in the background.
    static Shared<CueMixer> CreateRunning();

    explicit CueMixer(Platform::SoundDevice& device);
    ~CueMixer();
    CueMixer(const CueMixer&) = delete;
    CueMixer& operator=(const CueMixer&) = delete;

    void SetSettings(AudioSettings settings);
    void SetCategoryVolume(const std::string& category, float volume);
    float CategoryVolume(const std::string& category) const { return _categoryVolumes.at(category); }

    Playback Start(std::shared_ptr<const CuePlayer> player);
    // Both fade out when the player has a fade-out time; the playback is removed at the fade's end.
    void Stop(Playback playback);
    void Stop(const CuePlayer& player);
    void SetPaused(Playback playback, bool paused);
    // Gives the playback its player's present volume and pitch.
    void ApplyParameters(Playback playback);

    // True until it is removed, paused or not.
    bool IsPlaying(Playback playback) const;
    bool IsPaused(Playback playback) const;
    bool IsFading(const CuePlayer& player) const;

    void Advance(double seconds);
    // Holds every sound where it is, without counting as a pause.
    void SetSuspended(bool isSuspended);

private:
    struct Sound;

    Sound* Find(Playback playback) const;
    void BeginStop(Sound& sound);
    void Refresh();
    Platform::SoundControls ControlsOf(const Sound& sound) const;

    // Shared, since the runtime may drop its services before the last holder of the mixer.
    std::shared_ptr<Platform::SoundDevice> _device;
    AudioSettings _settings;
    std::map<std::string, float> _categoryVolumes;
    std::vector<std::unique_ptr<Sound>> _sounds;
    uint64_t _started = 0;
    bool _isSuspended = false;
};

}  // namespace Orvane
