/*
 * Decodes and encodes sounds in memory with libsndfile, which reaches the bytes through callbacks
 * instead of a file on disk. A reader keeps the bytes, the format and the open handle together for
 * as long as it lives. The encoder writes into the same kind of memory file and takes the bytes
 * out once the handle is closed.
 */
#include "platform/sound/sound_file.h"

#include <sndfile.h>

#include "base/errors.h"

namespace Orvane::Platform {
namespace {

using Handle = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

class MemoryFile {
public:
    explicit MemoryFile(std::string bytes = {}) : _bytes(std::move(bytes)) {}

    // The handle points at this object and must be closed before it goes.
    Handle Open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* self) { return Of(self).Size(); },
            .seek = [](sf_count_t offset, int whence, void* self) { return Of(self).Seek(offset, whence); },
            .read = [](void* to, sf_count_t count, void* self) { return Of(self).Read(to, count); },
            .write = [](const void* from, sf_count_t count, void* self) { return Of(self).Write(from, count); },
            .tell = [](void* self) { return Of(self)._position; }};
        Handle handle(sf_open_virtual(&io, mode, &info, this), sf_close);
        if (!handle) Throw("Cannot open a sound: {}", sf_strerror(nullptr));
        return handle;
    }
    std::string TakeBytes() { return std::move(_bytes); }

private:
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    sf_count_t Size() const { return std::ssize(_bytes); }

    sf_count_t Seek(sf_count_t offset, int whence) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? _position : Size();
        // Keeps the position from 0 to the size, as the string calls in Read and Write throw
        // beyond the end. With 100 bytes, 20 onward from 90 stops at 100.
        return _position = origin + std::clamp(offset, -origin, Size() - origin);
    }
    sf_count_t Read(void* to, sf_count_t count) {
        const auto copied = static_cast<sf_count_t>(_bytes.copy(static_cast<char*>(to), count, _position));
        _position += copied;
        return copied;
    }
    sf_count_t Write(const void* from, sf_count_t count) {
        // Overwrites what is there and grows past the end: 4 bytes written at 8 of 10 replace two
        // and leave 12. This lets the encoder go back and rewrite its header.
        _bytes.replace(_position, count, static_cast<const char*>(from), count);
        _position += count;
        return count;
    }

    std::string _bytes;
    sf_count_t _position = 0;
};

}  // namespace

struct SoundFileReader::State {
    explicit State(std::string bytes) : file(std::move(bytes)), handle(file.Open(SFM_READ, info)) {}

    // The order matters: `handle` is opened last, when the bytes and `info` exist, and closed
    // first, while the bytes it points at are still there.
    MemoryFile file;
    SF_INFO info{};
    Handle handle;
};

SoundFileReader::SoundFileReader(std::string file) : _state(std::make_unique<State>(std::move(file))) {
    if (Channels() > 2) Throw("A sound has {} channels", Channels());
}

SoundFileReader::~SoundFileReader() = default;

int SoundFileReader::Channels() const { return _state->info.channels; }

int SoundFileReader::SampleRate() const { return _state->info.samplerate; }

size_t SoundFileReader::Read(std::span<float> samples) {
    // libsndfile counts frames here, while the caller counts samples. A stereo span of 5 floats
    // takes 2 frames and gives 4.
    return sf_readf_float(_state->handle.get(), samples.data(), std::ssize(samples) / Channels()) * Channels();
}

void SoundFileReader::Rewind() { sf_seek(_state->handle.get(), 0, SEEK_SET); }

std::string EncodeFlac(std::span<const float> samples, int channels, int sampleRate) {
    MemoryFile file;
    SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    Handle handle = file.Open(SFM_WRITE, info);
    // Samples beyond -1 to 1 are held at the 16-bit limits instead of wrapping round.
    sf_command(handle.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    if (sf_write_float(handle.get(), samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        Throw("Cannot encode a sound: {}", sf_strerror(handle.get()));
    }
    // Closing writes out what the encoder still holds, so the bytes are complete only after this.
    handle.reset();
    return file.TakeBytes();
}

}  // namespace Orvane::Platform
