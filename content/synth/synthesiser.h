// Turns a score into samples. The same score always gives the same samples.
#pragma once

#include <vector>

#include "content/synth/score.h"

namespace Orvane::Content {

struct Recording {
    static constexpr int SampleRate = 32000;
    static constexpr int Channels = 2;

    // Left and right in turn, within -1 to 1.
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / Channels / SampleRate; }
};

Recording Synthesise(const Score& score);

}  // namespace Orvane::Content
