// Reading and writing sound files in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Orvane::Platform {

class SoundFileReader {
public:
    // Throws unless the bytes are a mono or stereo sound.
    explicit SoundFileReader(std::string file);
    ~SoundFileReader();

    int Channels() const;
    int SampleRate() const;
    // Fills the span with interleaved samples from -1 to 1 and tells how many it wrote: fewer at the end.
    size_t Read(std::span<float> samples);
    void Rewind();

private:
    struct State;
    std::unique_ptr<State> _state;
};

// 16-bit FLAC from interleaved samples. The same samples always give the same bytes.
std::string EncodeFlac(std::span<const float> samples, int channels, int sampleRate);

}  // namespace Orvane::Platform
