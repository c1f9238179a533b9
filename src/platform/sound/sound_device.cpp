/*
 * Plays sounds through OpenAL, each as a source with a short queue of decoded buffers. Play builds
 * a stream that fills its queue and, unless paused, starts at once; Update then frees the buffers
 * already heard, tops up the queues and drops the streams that have ended. One template serves
 * both the real output and the loopback, which mixes into memory on request. Calls that touch
 * streams first make their own device's context current on the calling thread. When no output can
 * be opened, a silent device takes its place.
 */
#include "platform/sound/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/errors.h"
#include "base/log.h"
#include "platform/sound/sound_file.h"

namespace Orvane::Platform {
namespace {

// About two seconds are queued, which outlasts a slow frame even at double speed.
constexpr int FramesPerBuffer = 8192;
// 8 buffers of 8192 frames are 65536 frames: about 1.5 seconds at 44100 Hz, and half of that at
// double speed.
constexpr int QueuedBuffers = 8;
// OpenAL limits a source's gain to 1 by default. Raising the limit lets a sound be amplified up to
// four times; a higher gain is held at 4.
constexpr float MaxGain = 4;

class SilentDevice final : public SoundDevice {
public:
    bool IsAudible() const override { return false; }
    SoundId Play(std::string, const SoundControls&, bool) override { return SoundId::None; }
    void Control(SoundId, const SoundControls&) override {}
    void Stop(SoundId) override {}
    void Update() override {}
};

// One playing sound. Its device's context must be current for every call.
class Stream {
public:
    // The reader is built first, so a file that cannot be decoded throws before any OpenAL source
    // exists.
    Stream(std::string file, const SoundControls& controls, bool loop) : _reader(std::move(file)), _loop(loop) {
        // OpenAL keeps an error until it is read. Clearing it here means that the check below sees
        // only the failure of alGenSources.
        alGetError();
        alGenSources(1, &_source);
        if (alGetError() != AL_NO_ERROR) Throw("Too many sounds are playing");
        alSourcef(_source, AL_MAX_GAIN, MaxGain);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        Control(controls);
    }
    // Stopping marks every queued buffer as processed, which lets them all be unqueued and
    // deleted. Once the source is gone, their names could no longer be fetched from it.
    ~Stream() {
        alSourceStop(_source);
        DropPlayedBuffers();
        alDeleteSources(1, &_source);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void Control(const SoundControls& controls) {
        alSourcef(_source, AL_GAIN, controls.gain);
        alSourcef(_source, AL_PITCH, controls.rate);
        // Set before Feed, which starts a silent source only when this is false. That is how a
        // sound resumes, and why one created paused fills its queue but stays silent.
        _paused = controls.paused;
        if (_paused) alSourcePause(_source);
        Feed();
    }

    // Tops up the queue, and starts a source that is new, resumed or has run dry. False once all has been heard.
    bool Feed() {
        const bool playing = Get(AL_SOURCE_STATE) == AL_PLAYING;
        DropPlayedBuffers();
        // A file of 20000 frames gives buffers of 8192, 8192 and 3616 frames; the fourth read
        // finds nothing and ends the loop.
        while (Get(AL_BUFFERS_QUEUED) < QueuedBuffers && QueueBuffer()) {
        }
        // Buffers still queued keep the stream alive after the file is read to its end, and also
        // while it is paused.
        if (Get(AL_BUFFERS_QUEUED) == 0) return false;
        if (!playing && !_paused) alSourcePlay(_source);
        return true;
    }

private:
    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    // OpenAL gives back only processed buffers, oldest first, and refuses to delete one that is
    // still queued.
    void DropPlayedBuffers() {
        for (int count = Get(AL_BUFFERS_PROCESSED); count > 0; --count) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            alDeleteBuffers(1, &buffer);
        }
    }

    bool QueueBuffer() {
        std::vector<float> samples(FramesPerBuffer * _reader.Channels());
        size_t count = _reader.Read(samples);
        // A loop is joined inside the buffer, so no gap is heard. A mono loop of 3000 frames fills
        // 8192 as 3000, 3000 and 2192, and the next buffer goes on from there. A file without
        // samples would repeat forever but for the break.
        while (_loop && count < samples.size()) {
            _reader.Rewind();
            const size_t more = _reader.Read(std::span(samples).subspan(count));
            if (more == 0) break;
            count += more;
        }
        if (count == 0) return false;

        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        // Only the `count` samples read are handed over, so a short last buffer adds no silence.
        // OpenAL copies them, and the vector may go.
        alBufferData(buffer, _reader.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     samples.data(), static_cast<ALsizei>(count * sizeof(float)), _reader.SampleRate());
        alSourceQueueBuffers(_source, 1, &buffer);
        return alGetError() == AL_NO_ERROR;
    }

    SoundFileReader _reader;
    bool _loop;
    bool _paused = false;
    ALuint _source = 0;
};

using DeviceHandle = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;

template <class Interface>
class OpenAlDevice : public Interface {
public:
    // A missing device and a failed context both leave `_context` null and end in the one throw;
    // `_device` then closes whatever was opened.
    OpenAlDevice(ALCdevice* device, const ALCint* attributes) : _device(device, alcCloseDevice) {
        if (_device) _context = alcCreateContext(device, attributes);
        if (!_context) Throw("No sound device can be opened");
    }
    // The streams need the context to delete their sources, so they go first. The context is
    // released before it is destroyed, and `_device` closes last, as a member.
    ~OpenAlDevice() override {
        MakeCurrent();
        _streams.clear();
        alcSetThreadContext(nullptr);
        alcDestroyContext(_context);
    }

    bool IsAudible() const override { return true; }

    SoundId Play(std::string file, const SoundControls& controls, bool loop) override {
        MakeCurrent();
        try {
            // Counting up before use makes the first id 1, so none equals `None`. The stream is
            // built in place because it cannot be copied or moved, and a throwing constructor
            // leaves no entry.
            return _streams.try_emplace(SoundId{++_started}, std::move(file), controls, loop).first->first;
        } catch (const std::exception& error) {
            Log::Warning("A sound is left out: {}", error.what());
            return SoundId::None;
        }
    }
    void Control(SoundId id, const SoundControls& controls) override {
        MakeCurrent();
        if (auto found = _streams.find(id); found != _streams.end()) found->second.Control(controls);
    }
    void Stop(SoundId id) override {
        MakeCurrent();
        _streams.erase(id);
    }
    void Update() override {
        MakeCurrent();
        for (auto at = _streams.begin(); at != _streams.end();) {
            at = at->second.Feed() ? std::next(at) : _streams.erase(at);
        }
    }

protected:
    DeviceHandle _device;

private:
    // A process may hold several devices, one for each client.
    void MakeCurrent() { alcSetThreadContext(_context); }

    ALCcontext* _context = nullptr;
    std::map<SoundId, Stream> _streams;
    uint64_t _started = 0;
};

class LoopbackDevice final : public OpenAlDevice<LoopbackSoundDevice> {
public:
    LoopbackDevice() : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr), Format) {}

    void Render(std::span<float> samples) override {
        // OpenAL counts frames, not floats: 960 floats are 480 stereo frames, or 10 ms. A loopback
        // device has no clock, so its sounds advance only by what is rendered.
        alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    static constexpr ALCint Format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate, 0};
};

// The sound system's library tells the terminal of every way to a speaker that it tries. Those lines go to our
// debug log, and the game says in one line whether it has sound.
void LogAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    Log::Debug("sound system: {}:{} ({}) {}", file, line, function, text);
}

void QuietenSoundLibraries() {
    snd_lib_error_set_handler(LogAlsa);
    // This version of OpenAL takes no log callback: it is quiet unless the player asks for its log.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

}  // namespace

std::shared_ptr<SoundDevice> OpenSoundDevice() {
    QuietenSoundLibraries();
    try {
        // alcOpenDevice gives null when there is no output; the constructor turns that into the
        // exception caught here.
        return std::make_shared<OpenAlDevice<SoundDevice>>(alcOpenDevice(nullptr), nullptr);
    } catch (const std::exception& error) {
        Log::Warning("{}; the game will be silent", error.what());
        return OpenSilentSoundDevice();
    }
}

std::shared_ptr<SoundDevice> OpenSilentSoundDevice() { return std::make_shared<SilentDevice>(); }

std::shared_ptr<LoopbackSoundDevice> OpenLoopbackSoundDevice() { return std::make_shared<LoopbackDevice>(); }

}  // namespace Orvane::Platform
