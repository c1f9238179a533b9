/*
 * Tests the text notation for tunes and voice lists, and the synthesiser that turns a parsed score
 * into stereo samples. The notation tests compare start times, lengths and pitches, or the file
 * and line in an error. The synthesiser tests measure the samples themselves.
 */
#include "content/synth/notation.h"
#include "content/synth/synthesiser.h"
#include "content/synth/voices.h"
#include "platform/sound/sound_file.h"

namespace Orvane::Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Parses the text with a single instrument, "sine", and returns the score of cue 1, so a text that
// passes here must define that cue.
Score Read(const std::string& text) {
    return ReadScores(text, "tune.txt", ReadInstruments("sine partials=1 sustain=1 note=a3", "band.txt")).at(1);
}

TEST(Notation, PartsFollowTheChordsAndFillTheirBars) {
    const Score score = Read("cue 1 tempo=120 # a comment\nchords Am F,G\nsine step=2 3\nsine bars=2 c#5>bb4 - . *'");
    // Two bars of four beats at tempo 120 last 4 seconds. The comma splits the second bar, so F
    // begins at 2 seconds and G at 3.
    EXPECT_DOUBLE_EQ(score.loopSeconds, 4);
    const auto describe = [](const Track& track) {
        std::vector<std::string> notes;
        for (const Note& n : track.notes)
            notes.push_back(fmt::format("{}+{} {}>{}", n.start, n.length, n.pitch, n.endPitch));
        return notes;
    };
    // Times are in seconds, so step=2 is two beats, or 1 second. The 3 follows the chord's third:
    // C (60) over Am, then A (69) over F and B (71) over G.
    EXPECT_THAT(describe(score.tracks.at(0)), ElementsAre("0+1 60>60", "1+1 60>60", "2+1 69>69", "3+1 71>71"));
    // bars=2 places the part in the second bar, from 2 seconds on. The dash lengthens the gliding
    // note to two beats, the dot rests, and the star sounds the three notes of G.
    EXPECT_THAT(describe(score.tracks.at(1)),
                ElementsAre("2+1 73>70", "3.5+0.5 67>67", "3.5+0.5 59>59", "3.5+0.5 62>62"));
}

TEST(Notation, AMistakeNamesFileAndLine) {
    for (const char* line : {"harp c4", "sine h4", "sine c4 c4 c4 |", "sine step=0 c4", "sine loud=1 c4", "sine 3",
                             "sine", "chords Cx", "cue 1"}) {
        // "cue 1" and the empty line put the faulty line third, which the message must name.
        EXPECT_THAT([&] { Read(std::string("cue 1\n\n") + line); },
                    ThrowsMessage<std::exception>(HasSubstr("tune.txt:3: ")))
            << line;
    }
    EXPECT_THAT([] { ReadVoiceList("1_02_100_00 talk", "v.txt"); },
                ThrowsMessage<std::exception>(HasSubstr("v.txt:1: ")));
}

TEST(Notation, VoicePatternsExpand) {
    const std::map<int, Mood> expected{{42, Mood::Sad},
                                       {9'130'100, Mood::Shout},
                                       {9'130'101, Mood::Shout},
                                       {10'130'100, Mood::Shout},
                                       {10'130'101, Mood::Shout}};
    // Ranges multiply out: two members times two endings give four voices. The fields 9, 13, 01
    // and 00 make 9,130,100.
    EXPECT_EQ(ReadVoiceList("9-10_13_01_00-01 shout\n42 sad", "voices.txt"), expected);
}

TEST(Synthesiser, PlaysInTuneAtTheLevelAskedAndReproducibly) {
    const std::vector<float> samples = Synthesise(Read("cue 1 level=.2\nsine a4")).samples;
    int cycles = 0;
    // Samples are interleaved, so steps of two follow one channel. Each rise through zero is one
    // cycle, and one second of a4 has 440.
    for (size_t i = 2; i < 2 * Recording::SampleRate; i += 2) cycles += samples.at(i - 2) < 0 && samples.at(i) >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // The level is an RMS value; a sine peaks at √2 times that, here about 0.283.
    EXPECT_NEAR(std::ranges::max(samples), 0.2 * std::numbers::sqrt2, 0.01);

    const auto record = [] {
        return Platform::EncodeFlac(Synthesise(Read("cue 1 reverb=.5\nsine noise=1 x")).samples, 2,
                                    Recording::SampleRate);
    };
    EXPECT_TRUE(record() == record());
}

TEST(Synthesiser, ALoopKeepsItsLengthAndRingsOnIntoItsStart) {
    // At tempo 240 the bar lasts 1 second and the only note fills its last quarter. Its release of
    // 0.2 seconds passes the end, so sound in the silent opening can only be that tail, folded
    // back.
    const Recording loop = Synthesise(Read("cue 1 tempo=240\nchords C\nsine release=.2 . . . x"));
    EXPECT_DOUBLE_EQ(loop.Seconds(), 1);
    EXPECT_GT(std::ranges::max(std::span(loop.samples).first(1000)), 0.1f);
}

}  // namespace
}  // namespace Orvane::Content
