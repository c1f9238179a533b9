/*
 * Keeps a record of each started cue and works out from it the gain, rate and pause that the
 * device is given. Starting adds a record; stopping, pausing and volume changes alter records or
 * settings and then call Refresh, which sends the new controls and drops the sounds that have
 * ended. Once a frame the clock component has Advance move positions and fades before the same
 * Refresh. A change to a running sound reaches the device only through Refresh.
 */
#include "engine/audio/cue_mixer.h"

#include "base/log.h"
#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "platform/sound/sound_device.h"

namespace Orvane {
namespace {

constexpr double CentsPerOctave = 1200;
// Keeps a whole number of frames from falling just short of a cue's or a fade's end.
constexpr double Slack = 1e-6;

// The change in level per second of a fade over the full range: 250 milliseconds give 4. Zero must
// not reach it.
double PerSecond(int milliseconds) { return 1000.0 / milliseconds; }

// Ties the mixer to the frames; its share keeps the mixer alive for as long as the component
// lives.
class MixerClock final : public Component {
public:
    explicit MixerClock(Shared<CueMixer> mixer) : _mixer(std::move(mixer)) {}

private:
    void OnLateUpdate() override { _mixer->Advance(Time::Delta); }
    void OnPause(bool isPaused) override { _mixer->SetSuspended(isPaused); }

    Shared<CueMixer> _mixer;
};

}  // namespace

Platform::SoundDevice& CurrentSoundDevice() {
    if (auto* device = Runtime::FindService<Platform::SoundDevice>()) return *device;
    return Runtime::Install<Platform::SoundDevice>(Platform::OpenSilentSoundDevice());
}

struct CueMixer::Sound {
    Playback playback;
    std::shared_ptr<const CuePlayer> player;
    Platform::SoundId id = Platform::SoundId::None;
    float volume = 1;
    double rate = 1;
    bool paused = false;
    double position = 0;
    // The fader's level from 0 to 1, and its change per second.
    double level = 1;
    double slope = 0;

    void TakeParameters() {
        volume = player->volume;
        // A pitch of 1200 doubles the rate, -1200 halves it and 0 leaves it at 1.
        rate = std::exp2(player->pitch / CentsPerOctave);
    }
    void Advance(double seconds) {
        if (paused) return;
        // The position counts seconds of the cue, not of the clock: half a second at rate 2 moves
        // it by 1.
        position += seconds * rate;
        level = std::clamp(level + slope * seconds, 0.0, 1.0);
        // A finished fade-in clears its slope so that IsFading turns false. A fade-out keeps its
        // slope, since HasStopped depends on it.
        if (slope > 0 && level >= 1 - Slack) slope = 0;
    }
    bool IsStopping() const { return slope < 0; }
    bool HasStopped() const { return IsStopping() && level <= Slack; }
    bool HasPlayedOut() const { return !player->cue.loops && position >= player->cue.seconds - Slack; }
};

Shared<CueMixer> CueMixer::CreateRunning() {
    auto mixer = MakeShared<CueMixer>(CurrentSoundDevice());
    Scenes::PersistentRoot().AddChild("CueMixer").With<MixerClock>(mixer);
    return mixer;
}

// The device must already be owned by a shared_ptr, or shared_from_this throws.
CueMixer::CueMixer(Platform::SoundDevice& device) : _device(device.shared_from_this()) {}

CueMixer::~CueMixer() {
    for (const auto& sound : _sounds) _device->Stop(sound->id);
}

void CueMixer::SetSettings(AudioSettings settings) {
    _settings = std::move(settings);
    Refresh();
}

void CueMixer::SetCategoryVolume(const std::string& category, float volume) {
    _categoryVolumes[category] = volume;
    Refresh();
}

Playback CueMixer::Start(std::shared_ptr<const CuePlayer> player) {
    // Counting starts at 1, so no playback equals Empty. The reference stays good as the vector
    // grows, because each Sound has its own allocation.
    Sound& sound = *_sounds.emplace_back(std::make_unique<Sound>(Sound{Playback{++_started}, player}));
    sound.TakeParameters();
    if (player->fadeInMilliseconds > 0) {
        sound.level = 0;
        sound.slope = PerSecond(player->fadeInMilliseconds);
    }
    // Without an audible device the file is not read, yet the record runs for the cue's length
    // like any other. The same holds below when reading or playing throws.
    if (!_device->IsAudible()) return sound.playback;

    const CueInfo& cue = player->cue;
    try {
        sound.id = _device->Play(player->sheet->ReadSound(cue), ControlsOf(sound), cue.loops);
    } catch (const std::exception& error) {
        Log::Warning("The cue {} plays in silence: {}", cue.name, error.what());
    }
    return sound.playback;
}

void CueMixer::Stop(Playback playback) {
    if (Sound* sound = Find(playback)) BeginStop(*sound);
    Refresh();
}

void CueMixer::Stop(const CuePlayer& player) {
    for (const auto& sound : _sounds) {
        if (sound->player.get() == &player) BeginStop(*sound);
    }
    Refresh();
}

void CueMixer::SetPaused(Playback playback, bool paused) {
    if (Sound* sound = Find(playback)) sound->paused = paused;
    Refresh();
}

void CueMixer::ApplyParameters(Playback playback) {
    if (Sound* sound = Find(playback)) sound->TakeParameters();
    Refresh();
}

bool CueMixer::IsPlaying(Playback playback) const { return Find(playback) != nullptr; }

bool CueMixer::IsPaused(Playback playback) const {
    const Sound* sound = Find(playback);
    return sound && sound->paused;
}

bool CueMixer::IsFading(const CuePlayer& player) const {
    return std::ranges::any_of(_sounds,
                               [&](const auto& sound) { return sound->player.get() == &player && sound->slope != 0; });
}

void CueMixer::Advance(double seconds) {
    if (_isSuspended) return;
    for (const auto& sound : _sounds) sound->Advance(seconds);
    Refresh();
    _device->Update();
}

void CueMixer::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    Refresh();
}

CueMixer::Sound* CueMixer::Find(Playback playback) const {
    const auto found = std::ranges::find(_sounds, playback, &Sound::playback);
    return found == _sounds.end() ? nullptr : found->get();
}

void CueMixer::BeginStop(Sound& sound) {
    const int milliseconds = sound.player->fadeOutMilliseconds;
    // A paused sound does not advance, so its fade-out would not end while the pause lasts; it is
    // cut at once instead.
    if (milliseconds <= 0 || sound.paused) sound.level = 0;
    // The slope is that of a full fade, so with 500 milliseconds a sound at level 0.5 is gone in
    // 0.25 seconds. The minimum of 1 avoids a division by zero and still gives the negative slope
    // that marks a stop.
    sound.slope = -PerSecond(std::max(milliseconds, 1));
}

void CueMixer::Refresh() {
    for (const auto& sound : _sounds) {
        if (sound->HasStopped()) {
            _device->Stop(sound->id);
        } else {
            _device->Control(sound->id, ControlsOf(*sound));
        }
    }
    // A sound that has played out is left to end on the device, which lags a little behind the frames.
    std::erase_if(_sounds, [](const auto& sound) { return sound->HasStopped() || sound->HasPlayedOut(); });
}

Platform::SoundControls CueMixer::ControlsOf(const Sound& sound) const {
    const auto valueIn = [&](const std::map<std::string, float>& values) {
        const auto found = values.find(sound.player->cue.category);
        return found == values.end() ? 1 : found->second;
    };
    // A category that is not listed counts as 1: volume 0.8, level 0.5 and a category level of 0.5
    // with no chosen volume give 0.2.
    const double gain = sound.volume * sound.level * valueIn(_settings.categoryLevels) * valueIn(_categoryVolumes);
    return {static_cast<float>(gain), static_cast<float>(sound.rate), sound.paused || _isSuspended};
}

}  // namespace Orvane
