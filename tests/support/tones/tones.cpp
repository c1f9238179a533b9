/*
 * Makes a sine tone, packs it into a cue sheet, and measures loudness and pitch in what a loopback
 * device renders. The header's constants tie both ends together: the tone rendered unchanged
 * measures an amplitude near 1 and a frequency near 600.
 */
#include "tests/support/tones/tones.h"

#include "base/strings.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/sound_file.h"

namespace Orvane::Testing {

std::vector<float> Tone() {
    std::vector<float> samples;
    for (int i = 0; i < ToneSampleRate; ++i) {
        const double angle = 2 * std::numbers::pi * ToneFrequency * i / ToneSampleRate;
        samples.insert(samples.end(), 2, ToneAmplitude * static_cast<float>(std::sin(angle)));
    }
    return samples;
}

CueSheetWriter::Files ToneSheet(const std::vector<std::string>& cueNames, bool streamed) {
    CueSheetWriter writer;
    writer.AddSound("tone.flac", Platform::EncodeFlac(Tone(), 2, ToneSampleRate));
    for (const std::string& name : cueNames) {
        // "BGM_x" falls in category "BGM" and loops; a name without "_" is its own category.
        const std::string category = Split(name, '_').front();
        writer.AddCue({name, category, "tone.flac", 1, category == "BGM"});
    }
    return writer.Finish(streamed);
}

Heard ListenForAFrame(Platform::LoopbackSoundDevice& device) {
    constexpr int FramesPerSecond = 30;
    std::vector<float> samples(2 * Platform::LoopbackSoundDevice::SampleRate / FramesPerSecond);
    device.Render(samples);
    Heard heard;
    // The device glides to a new gain, so only the frame's last stretch counts for loudness.
    for (size_t i = samples.size() * 3 / 4; i < samples.size(); i += 2) {
        heard.amplitude = std::max(heard.amplitude, samples[i] / ToneAmplitude);
    }
    for (size_t i = 2; i < samples.size(); i += 2) {
        // Each rise through zero is one cycle in a thirtieth of a second, so 20 of them read as
        // 600 Hz and the result moves in steps of 30.
        if (samples[i - 2] < 0 && samples[i] >= 0) heard.frequency += FramesPerSecond;
    }
    return heard;
}

}  // namespace Orvane::Testing
