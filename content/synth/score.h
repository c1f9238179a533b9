// What the synthesiser plays: instruments, and notes placed in time. Pitches are MIDI note numbers, times seconds.
#pragma once

#include <vector>

namespace Orvane::Content {

// Sine partials and a band of noise under one envelope. content/sound/README.md explains each figure.
struct Instrument {
    struct Partial {
        float ratio = 1, level = 1;
    };
    std::vector<Partial> partials;
    float noise = 0, resonance = 1;
    float attack = 0.004f, decay = 0.3f, sustain = 0, release = 0.05f, damping = 0;
    float drop = 0, settle = 0.03f;
    float vibrato = 0, flutter = 0;
    float note = 60, gain = 1, pan = 0;
};

struct Note {
    double start = 0, length = 0;
    // The pitch glides from one to the other over the note's length.
    float pitch = 0, endPitch = 0;
    float gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    // Above 0 the piece repeats after this time, and what still rings at its end carries into its start.
    double loopSeconds = 0;
    float reverb = 0;
    // The loudness it is brought to, as the RMS of its loudest moment.
    float level = 0.2f;
};

}  // namespace Orvane::Content
