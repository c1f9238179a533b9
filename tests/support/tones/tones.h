// Plain tones to play in tests, and a measure of what was heard.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/sheets/cue_sheet.h"

namespace Orvane::Platform {
class LoopbackSoundDevice;
}

namespace Orvane::Testing {

inline constexpr int ToneFrequency = 600, ToneSampleRate = 48000;
inline constexpr float ToneAmplitude = 0.1f;

// One second, in stereo.
std::vector<float> Tone();
// Every cue is that tone, in the category that its name begins with. Music loops.
CueSheetWriter::Files ToneSheet(const std::vector<std::string>& cueNames, bool streamed = false);

struct Heard {
    // As a multiple of the tone's.
    float amplitude = 0;
    float frequency = 0;
};
// Renders one frame's worth of sound.
Heard ListenForAFrame(Platform::LoopbackSoundDevice& device);

}  // namespace Orvane::Testing
