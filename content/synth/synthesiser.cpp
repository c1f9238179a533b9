/*
 * Renders each track's notes to mono buffers, pans them into one interleaved stereo mix, then
 * applies reverb, loop folding, levelling and trimming to that mix in place. A note starts as one
 * frequency per block of 32 samples; partials and noise add into the same buffer, and the envelope
 * then shapes their sum. The stages after the notes depend on their order in Synthesise, and each
 * must keep left and right samples paired.
 */
#include "content/synth/synthesiser.h"

#include "base/geometry.h"
#include "base/random.h"

namespace Orvane::Content {
namespace {

using Samples = std::vector<float>;

constexpr float Rate = Recording::SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float HighestFrequency = 0.45f * Rate;
// Pitch is worked out once for this many samples.
constexpr size_t Block = 32;
constexpr float VibratoFrequency = 5.5f, VibratoOnset = 0.35f;
constexpr float ReverbSeconds = 1.2f;
constexpr float PeakLimit = 0.9f, Inaudible = 0.001f;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * Rate)); }

// Of an angle in turns, not below 0. The error is far below hearing, at a fraction of the library's cost.
float Sine(float turns) {
    // The cast cuts towards zero, which is why the angle must not be negative. Over one turn x
    // falls from 1 to -1; a quarter turn gives x = 0.5 and a result of about 1.
    const float x = 1 - 2 * (turns - static_cast<float>(static_cast<int>(turns)));
    const float square = x * x;
    return x * (1 - square) * (3.141527f + square * (-2.024773f + square * (0.517491f - square * 0.063691f)));
}

float FrequencyAt(const Instrument& instrument, const Note& note, float time) {
    // The drop is an offset in semitones that dies away from the note's start, while the vibrato
    // grows in. Pitch 69 gives 440 Hz, 81 gives 880.
    const float pitch = Lerp(note.pitch, note.endPitch, time / static_cast<float>(note.length)) +
                        instrument.drop * std::exp(-time / instrument.settle) +
                        instrument.vibrato * Clamp01(time / VibratoOnset) * Sine(time * VibratoFrequency);
    return 440 * std::exp2((pitch - 69) / 12);
}

// `frequencies` holds one for each block of `samples`.
void AddPartial(Samples& samples, const Samples& frequencies, Instrument::Partial partial, float damping) {
    // Only partials above ratio 1 fade here: damping 2 and ratio 3 leave exp(-4) of the level
    // after a second, which is 1000 blocks.
    const float fade = std::exp(-damping * std::max(partial.ratio - 1, 0.0f) * Block / Rate);
    float phase = 0, level = partial.level;
    for (size_t block = 0; block < frequencies.size() && level > Inaudible; ++block, level *= fade) {
        const float frequency = frequencies[block] * partial.ratio;
        if (frequency > HighestFrequency) continue;
        const float step = frequency / Rate;
        float* out = &samples[block * Block];
        for (int i = 0; i < int{Block}; ++i) out[i] += level * Sine(phase + step * static_cast<float>(i));
        // Carrying the phase over keeps the wave unbroken where the frequency changes, and
        // dropping whole turns keeps the float precise in long notes.
        phase = std::fmod(phase + step * Block, 1.0f);
    }
}

// White noise through a state-variable band-pass, scaled to be about as loud at every pitch and width.
void AddNoise(Samples& samples, const Samples& frequencies, const Instrument& instrument) {
    RandomSource random(samples.size());
    float band = 0, low = 0;
    for (size_t block = 0; block < frequencies.size(); ++block) {
        const float g = std::tan(Pi * std::min(frequencies[block], HighestFrequency) / Rate);
        const float feedback = 1 / (1 + g * (g + 1 / instrument.resonance));
        // The energy that the filter passes grows with both pitch and resonance, so the level is
        // divided by the root of their product.
        const float level = instrument.noise / std::sqrt(std::min(g, 0.5f) * instrument.resonance);
        for (float& sample : std::span(samples).subspan(block * Block, Block)) {
            const float out = feedback * (band + g * (2 * random.Value() - 1 - low));
            band = 2 * out - band;
            low += 2 * g * out;
            sample += level * out;
        }
    }
}

void ApplyEnvelope(Samples& samples, const Instrument& instrument, float length) {
    const float fade = std::exp(-1 / (instrument.decay * Rate));
    float struck = 1 - instrument.sustain;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / Rate;
        // Stays 1 until the note's length and reaches 0 one release later. It is squared below, so
        // halfway through the release a quarter is left.
        const float released = Clamp01(1 - (time - length) / instrument.release);
        const float flutter = instrument.flutter > 0 ? 0.7f + 0.3f * Sine(time * instrument.flutter) : 1;
        samples[i] *= Clamp01(time / instrument.attack) * (instrument.sustain + struck) * released * released * flutter;
        // Stops short of the denormal numbers, which are slow.
        if (struck > Inaudible * Inaudible) struck *= fade;
    }
}

Samples RenderNote(const Instrument& instrument, const Note& note) {
    // The extra block covers the remainder of the division and gives even the shortest note some
    // samples, by which AddTrack tells a rendered note from a new entry.
    Samples frequencies(ToSamples(note.length + instrument.release) / Block + 1);
    for (size_t block = 0; block < frequencies.size(); ++block) {
        frequencies[block] = FrequencyAt(instrument, note, static_cast<float>(block * Block) / Rate);
    }
    Samples samples(frequencies.size() * Block);
    for (const auto& partial : instrument.partials) AddPartial(samples, frequencies, partial, instrument.damping);
    if (instrument.noise > 0) AddNoise(samples, frequencies, instrument);
    ApplyEnvelope(samples, instrument, static_cast<float>(note.length));
    return samples;
}

void AddTrack(Samples& mix, const Track& track) {
    // Pan -1 gives angle 0 and the left side only, 0 gives about 0.71 on both sides, and 1 the
    // right side only, so the total power stays the same.
    const float angle = (track.instrument.pan + 1) * Pi / 4;
    const Vec2 balance = Vec2(std::cos(angle), std::sin(angle)) * track.instrument.gain;
    // A tune strikes the same few notes again and again.
    std::map<std::tuple<float, float, size_t>, Samples> rendered;
    for (const Note& note : track.notes) {
        // The key leaves out the gain, which is applied while mixing, and the instrument, since
        // the cache lasts for one track.
        Samples& samples = rendered[{note.pitch, note.endPitch, ToSamples(note.length)}];
        if (samples.empty()) samples = RenderNote(track.instrument, note);
        const size_t start = 2 * ToSamples(note.start);
        // A note may end before an earlier one does, so the mix must not shrink here. The pointer
        // is taken afterwards because growing can move the samples.
        mix.resize(std::max(mix.size(), start + 2 * samples.size()));
        float* out = &mix[start];
        for (const float sample : samples) {
            *out++ += sample * note.gain * balance.x;
            *out++ += sample * note.gain * balance.y;
        }
    }
}

class DelayLine {
public:
    explicit DelayLine(size_t length) : _samples(length) {}

    // An echo that grows duller each time round.
    float Comb(float input) {
        float& slot = Next();
        const float output = slot;
        _dulled += 0.55f * (output - _dulled);
        slot = input + 0.78f * _dulled;
        return output;
    }
    // Smears a sound in time without colouring it.
    float AllPass(float input) {
        float& slot = Next();
        const float output = slot - 0.5f * input;
        slot = input + 0.5f * output;
        return output;
    }

private:
    float& Next() { return _samples[_at = _at + 1 == _samples.size() ? 0 : _at + 1]; }

    Samples _samples;
    size_t _at = 0;
    float _dulled = 0;
};

void AddReverb(Samples& mix, float amount) {
    // Room for the tail: the longest comb, 1337 samples, goes round 28 times in these 38400 per
    // side, and 0.78 to the 28th is below 0.001.
    mix.resize(mix.size() + 2 * ToSamples(ReverbSeconds));
    for (size_t side = 0; side < 2; ++side) {
        // Lengths without common factors, and other ones for each ear, make a wide and even tail.
        const size_t spread = side * 18;
        std::array combs{DelayLine(929 + spread), DelayLine(1061 + spread), DelayLine(1193 + spread),
                         DelayLine(1319 + spread)};
        std::array diffusers{DelayLine(401 + spread), DelayLine(163 + spread)};
        for (size_t i = side; i < mix.size(); i += 2) {
            float wet = 0;
            for (DelayLine& comb : combs) wet += comb.Comb(mix[i]);
            for (DelayLine& diffuser : diffusers) wet = diffuser.AllPass(wet);
            mix[i] += amount * wet / combs.size();
        }
    }
}

void FoldIntoLoop(Samples& mix, double seconds) {
    const size_t length = 2 * ToSamples(seconds);
    // With a loop of 2 seconds, value 128000 adds to value 0; the even length keeps the sides
    // apart. The resize pads a shorter mix with silence.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void Normalise(Samples& mix, float level) {
    // About the time over which the ear judges loudness.
    const size_t window = 2 * ToSamples(0.1);
    float loudest = 0, peak = 0;
    for (size_t start = 0; start < mix.size(); start += window) {
        float energy = 0;
        for (const float sample : std::span(mix).subspan(start, std::min(window, mix.size() - start))) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        loudest = std::max(loudest, std::sqrt(energy / static_cast<float>(window)));
    }
    if (peak == 0) return;
    // The smaller gain wins: level 0.2, loudest 0.1 and peak 0.6 allow 2 and 1.5, so the peak
    // lands on 0.9 and the loudness stays under its target.
    const float gain = std::min(level / loudest, PeakLimit / peak);
    for (float& sample : mix) sample *= gain;
}

void TrimSilence(Samples& mix) {
    while (mix.size() > 2 && std::abs(mix.back()) + std::abs(mix[mix.size() - 2]) < Inaudible) {
        mix.resize(mix.size() - 2);
    }
}

}  // namespace

Recording Synthesise(const Score& score) {
    const bool loops = score.loopSeconds > 0;
    Samples mix;
    for (const Track& track : score.tracks) AddTrack(mix, track);
    // Reverb precedes folding so that its tail wraps into the start, and levelling follows because
    // overlaps raise the peaks. A loop is not trimmed, as that would shift its repeat.
    if (score.reverb > 0) AddReverb(mix, score.reverb);
    if (loops) FoldIntoLoop(mix, score.loopSeconds);
    Normalise(mix, score.level);
    if (!loops) TrimSilence(mix);
    return {std::move(mix)};
}

}  // namespace Orvane::Content
