// The loudspeaker. It plays sound files and knows nothing of cues or of game time; install one in the Runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Orvane::Platform {

enum class SoundId : uint64_t { None = 0 };

struct SoundControls {
    float gain = 1;
    // Playing speed: 2 is an octave up and half as long.
    float rate = 1;
    bool paused = false;

    bool operator==(const SoundControls&) const = default;
};

// Nothing here throws: a sound that cannot be played is logged and gets `None`, and an id that has ended is ignored.
class SoundDevice : public std::enable_shared_from_this<SoundDevice> {
public:
    virtual ~SoundDevice() = default;

    // False when sounds go nowhere, so that callers can save reading them.
    virtual bool IsAudible() const = 0;
    // `file` is a whole FLAC, WAV or Ogg Vorbis file, mono or stereo. It is decoded as it plays.
    virtual SoundId Play(std::string file, const SoundControls& controls, bool loop) = 0;
    virtual void Control(SoundId id, const SoundControls& controls) = 0;
    virtual void Stop(SoundId id) = 0;
    // Decodes ahead and frees what has ended. Call it every frame.
    virtual void Update() = 0;
};

// Mixes into memory instead of a loudspeaker.
class LoopbackSoundDevice : public SoundDevice {
public:
    static constexpr int SampleRate = 48000;

    // Fills `samples` with what is heard next, left and right in turn.
    virtual void Render(std::span<float> samples) = 0;
};

// The system's default output, or the silent device when there is none.
std::shared_ptr<SoundDevice> OpenSoundDevice();
std::shared_ptr<SoundDevice> OpenSilentSoundDevice();
std::shared_ptr<LoopbackSoundDevice> OpenLoopbackSoundDevice();

}  // namespace Orvane::Platform
