/*
 * Runs the audio manager and its wrapper on a real engine, with settings and cue sheets of
 * generated tones written to a temporary folder. The Audio tests have no sound device and ask the
 * manager what is playing as frames pass. RenderedAudio installs a loopback device and measures
 * the loudness and pitch that come out. A tone lasts one second, which is 30 engine frames, and
 * the frame counts in the tests build on that.
 */
#include "base/files.h"
#include "engine/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/middleware_audio_wrapper.h"
#include "platform/sound/sound_device.h"
#include "tests/support/tones/tones.h"

namespace Orvane::Halvery {
namespace {

using enum AudioTypeEnum;
using Testing::Heard;

// Exists to own callbacks, which are dropped when their owner is missing or inactive.
struct Speaker : Component {};

class Audio : public testing::Test {
protected:
    // Runs after the constructors, so the device that RenderedAudio installs in its own is in
    // place before the wrapper is created. The settings are registered ahead of the sheets, which
    // are refused without them.
    void SetUp() override {
        _wrapper = MiddlewareAudioWrapper::CreateInstance();
        _audio = AudioManager::CreateInstance();
        _audio->SetAudioWrapper(_wrapper, false);
        _audio->SetDirectoryPath(_folder.Path().string() + "/");
        WriteFile(_folder.Path() / "settings.acf", AudioSettings{{{"VOICE", 0.5f}}}.ToText());
        ASSERT_TRUE(_wrapper->EntryAcf("settings"));
        WriteSheet("music", {"BGM_0001", "BGM_0002"}, true);
        WriteSheet("short", {"SE_1", "VOICE_1", "VOICE_3000000"});
        ASSERT_TRUE(_audio->EntryStreamingSoundFile("music"));
        // The name counts up to its first dot, so this registers short.
        ASSERT_TRUE(_audio->EntrySoundFile("short.any.thing"));
    }

    void WriteSheet(const std::string& name, const std::vector<std::string>& cues, bool streamed = false) {
        const auto files = Testing::ToneSheet(cues, streamed);
        WriteFile(_folder.Path() / (name + ".acb"), files.sheet);
        // A streamed sheet keeps its sound in a second file of the same name.
        if (streamed) WriteFile(_folder.Path() / (name + ".awb"), files.streamBank);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) _engine.Step();
    }

    // Members are destroyed from the last to the first: the audio objects go before the engine,
    // and the folder goes last.
    TemporaryFolder _folder;
    Engine _engine;
    Shared<MiddlewareAudioWrapper> _wrapper;
    Shared<AudioManager> _audio;
};

TEST_F(Audio, MusicReplacesMusicUnlessThatIsPaused) {
    _audio->PlayBGM(1);
    _audio->PlayBGM(2);
    // No cue has this number, so the music that is playing goes on.
    _audio->PlayBGM(99);
    Step(100);
    EXPECT_FALSE(_audio->IsPlayingBGM(1));
    EXPECT_TRUE(_audio->IsPlayingBGM(2));

    _audio->PauseBGM(2);
    // Paused music no longer counts here, though asking for it by number still finds it, as the
    // last check shows.
    EXPECT_FALSE(_audio->IsPlayingAllBGM());
    _audio->PlayBGM(1);
    EXPECT_TRUE(_audio->IsPlayingBGM(1) && _audio->IsPlayingBGM(2));
}

TEST_F(Audio, WithoutADeviceCuesEndByTheFrameClock) {
    const Ref<Speaker> owner = Scenes::ActiveRoot().AddChild("Owner").With<Speaker>();
    int calls = 0;
    const Callback<> count{owner, [&] { ++calls; }};

    // Number and suffix together name the cue VOICE_3000000. It plays 10 frames before the pause
    // and 19 after, 29 of its 30, so two more end it; the 50 paused frames do not count.
    _audio->PlayVOICE(3, "000000", owner, count);
    Step(10);
    _audio->PauseVOICE(3, "000000");
    Step(50);
    _audio->ResumeVOICE(3000000);
    Step(19);
    EXPECT_TRUE(_audio->IsPlayingVOICE(3000000));
    Step(2);
    EXPECT_FALSE(_audio->IsPlayingAllVOICE());
    EXPECT_EQ(calls, 1);

    _audio->ControlPitchSE(1, 1200);
    _audio->PlaySE(1, owner, count);
    Step(16);
    EXPECT_EQ(calls, 2) << "an octave up is half as long";

    _audio->PlayBGM(1, owner, count);
    _audio->StopBGM(1);
    Step(1);
    EXPECT_EQ(calls, 3) << "stopping counts as ending";

    // Without an owner the cue plays but its callback is not called. The effect after it loses its
    // owner's activity midway, with the same result; 40 frames outlast both.
    _audio->PlayVOICE(3, "000000", nullptr, count);
    EXPECT_TRUE(_audio->IsPlayingVOICE(3000000));
    _audio->PlaySE(1, owner, count);
    owner->SetActive(false);
    Step(40);
    EXPECT_EQ(calls, 3) << "no callback without a live owner";
    EXPECT_ANY_THROW(_audio->PlayVOICE(3, "00x"));
}

TEST_F(Audio, RegistrationReportsFailure) {
    WriteSheet("late", {"SE_5"}, true);
    WriteFile(_folder.Path() / "broken.acb", "not an archive");
    // A stream bank without the sheet that describes it.
    WriteFile(_folder.Path() / "lonely.awb", Testing::ToneSheet({"BGM_9"}, true).streamBank);
    EXPECT_FALSE(_audio->EntrySoundFile("absent"));
    EXPECT_FALSE(_audio->EntrySoundFile("broken"));
    EXPECT_FALSE(_audio->EntryStreamingSoundFile("lonely"));
    EXPECT_TRUE(_audio->EntrySoundFile("short")) << "registered already";

    _audio->DestroyEntryFile("settings");
    EXPECT_TRUE(_audio->EntryStreamingSoundFile("late")) << "the settings stay while cues exist";
    // Takes the settings along with the sheets, so they must be registered again before a sheet is
    // accepted.
    _audio->DestroyEntryFileAll();
    EXPECT_FALSE(_audio->EntryStreamingSoundFile("late")) << "no settings";
    EXPECT_FALSE(_audio->IsEntrySE(5));
    ASSERT_TRUE(_wrapper->EntryAcf("settings"));
    EXPECT_TRUE(_audio->EntryStreamingSoundFile("late"));
    EXPECT_TRUE(_audio->IsEntrySE(5));
}

TEST_F(Audio, BadCueNamesAreSkippedAndLeaveOtherSheetsAlone) {
    WriteSheet("odd", {"SE", "SE_000", "SE_x", "SE_1", "JINGLE_4", "voice_001", "SE_8"});
    // Names without a usable number or with an unknown category are passed over, and the rest of
    // the sheet still counts. Zero is no usable number, and JINGLE_4 does not become effect 4.
    EXPECT_TRUE(_audio->EntrySoundFile("odd"));
    EXPECT_TRUE(_audio->IsEntrySE(8));
    EXPECT_FALSE(_audio->IsEntrySE(0) || _audio->IsEntrySE(4));

    _audio->DestroyEntryFile("odd.acb");
    // Both sheets carry SE_1, so removing one must leave the other's in place.
    EXPECT_TRUE(_audio->IsEntrySE(1));
    EXPECT_FALSE(_audio->IsEntrySE(8));

    ASSERT_TRUE(_audio->EntrySoundFile("odd"));
    _audio->DestroyEntryFile("short");
    // Comes from voice_001 in the odd sheet: neither case nor leading zeros matter.
    EXPECT_TRUE(_audio->IsEntryVOICE(1)) << "the later sheet owns the number";
}

TEST_F(Audio, FreeingACategoryTakesWholeSheetsAndTheirCuesBecomeHarmless) {
    _audio->PlaySE(1);
    // The short sheet holds the voices and SE_1 alike, so the effect goes too, even while it
    // plays. The music is in another sheet and stays.
    _audio->DestroyEntryType(VOICE);
    EXPECT_FALSE(_audio->IsEntrySE(1) || _audio->IsPlayingSE(1));
    EXPECT_TRUE(_audio->IsEntryBGM(1));

    // The number has no cue any more; these calls must neither throw nor leave a fade behind.
    _audio->ControlVolumeSE(1, 1);
    _audio->ControlPitchSE(1, 1);
    _audio->SetFadeInSE(1, 100);
    _audio->SetFadeOutSE(1, 100);
    _audio->StopSE(1);
    EXPECT_FALSE(_audio->IsFadingSE(1));
}

class RenderedAudio : public Audio {
protected:
    RenderedAudio() { Runtime::Install<Platform::SoundDevice>(_device); }

    // What is heard in the last of these frames.
    Heard Listen(int frames = 2) {
        Heard heard;
        for (int i = 0; i < frames; ++i) {
            _engine.Step();
            // Listens after each step, also when the result is thrown away, so that sound and
            // engine advance together.
            heard = Testing::ListenForAFrame(*_device);
        }
        return heard;
    }

    static constexpr float Tolerance = 0.05f;
    std::shared_ptr<Platform::LoopbackSoundDevice> _device = Platform::OpenLoopbackSoundDevice();
};

TEST_F(RenderedAudio, EveryControlIsHeardInEveryCategory) {
    for (const AudioTypeEnum type : AudioTypes) {
        SCOPED_TRACE(NameOf(type));
        // The settings written in SetUp halve the voices.
        const float level = type == VOICE ? 0.5f : 1;
        _audio->Play(type, 1);
        EXPECT_NEAR(Listen().amplitude, level, Tolerance);
        EXPECT_NEAR(Listen().frequency, Testing::ToneFrequency, 30);
        // Values out of range are limited: 3 and the category's 5 both act as 2, and -5000 as one
        // octave down. A voice thus goes from 0.5 to 1 and then to 2.
        _wrapper->ControlVolume(type, 1, 3);
        EXPECT_NEAR(Listen().amplitude, 2 * level, Tolerance);
        _audio->ControlCategoryVolume(type, 5);
        EXPECT_NEAR(Listen().amplitude, 4 * level, Tolerance);
        _wrapper->ControlPitch(type, 1, -5000);
        EXPECT_NEAR(Listen().frequency, Testing::ToneFrequency / 2.0, 30);
        _wrapper->Pause(type, 1);
        EXPECT_NEAR(Listen().amplitude, 0, Tolerance);
        _wrapper->Resume(type, 1);
        EXPECT_NEAR(Listen().amplitude, 4 * level, Tolerance);
        _wrapper->StopAll(type);
        EXPECT_NEAR(Listen().amplitude, 0, Tolerance);
    }
}

TEST_F(RenderedAudio, MusicFadesInLoopsAndFadesOut) {
    _audio->SetFadeInBGM(1, 1000);
    _audio->PlayBGM(1);
    // Half of a fade of 1000 ms, or 30 frames.
    EXPECT_NEAR(Listen(15).amplitude, 0.5f, Tolerance);
    EXPECT_TRUE(_audio->IsFadingBGM(1));
    Listen(15);
    EXPECT_FALSE(_audio->IsFadingBGM(1));
    // Four seconds of a one-second tone: a gap where the loop starts over would show in one of
    // these frames.
    for (int frame = 0; frame < 120; ++frame) ASSERT_NEAR(Listen(1).amplitude, 1, Tolerance) << frame;

    _engine.Pause(true);
    EXPECT_NEAR(Listen().amplitude, 0, Tolerance);
    EXPECT_TRUE(_audio->IsPlayingAllBGM());
    _engine.Pause(false);

    _audio->SetFadeOutBGM(1, 2000);
    _audio->StopBGM(1);
    // Music that is fading out no longer counts as playing, though it is still heard: after 15 of
    // 60 frames at 0.75, after 61 not at all.
    EXPECT_FALSE(_audio->IsPlayingBGM(1));
    EXPECT_NEAR(Listen(15).amplitude, 0.75f, Tolerance);
    EXPECT_NEAR(Listen(46).amplitude, 0, 0.001f);
    EXPECT_FALSE(_audio->IsFadingBGM(1));
}

TEST_F(RenderedAudio, AnEffectOverlapsItselfAndStopsAsAWhole) {
    _audio->PlaySE(1);
    _audio->PlaySE(1);
    // Two equal tones started in the same frame add up to twice the amplitude.
    EXPECT_NEAR(Listen().amplitude, 2, Tolerance);
    _audio->StopSE(1);
    EXPECT_NEAR(Listen().amplitude, 0, Tolerance);

    _audio->PlaySE(1);
    // Frame 29 is still within the tone; three more lead past its end at 30.
    EXPECT_NEAR(Listen(29).amplitude, 1, Tolerance);
    EXPECT_NEAR(Listen(3).amplitude, 0, Tolerance);
}

TEST_F(RenderedAudio, ADamagedSoundPlaysInSilence) {
    CueSheetWriter writer;
    // One cue has data that cannot be decoded, the other names a sound the sheet does not have.
    // Neither keeps the sheet from being registered.
    writer.AddSound("noise", "not a sound");
    writer.AddCue({"SE_7", "SE", "noise", 0.5});
    writer.AddCue({"SE_8", "SE", "absent", 0.5});
    WriteFile(_folder.Path() / "damaged.acb", writer.Finish(false).sheet);
    ASSERT_TRUE(_audio->EntrySoundFile("damaged"));
    _audio->PlaySE(7);
    _audio->PlaySE(8);
    EXPECT_NEAR(Listen().amplitude, 0, Tolerance);
    EXPECT_TRUE(_audio->IsPlayingSE(7) && _audio->IsPlayingSE(8));
    // The length given in the sheet still counts: 0.5 s is 15 frames, 2 above and 13 here.
    Listen(13);
    EXPECT_FALSE(_audio->IsPlayingAllSE());
}

}  // namespace
}  // namespace Orvane::Halvery
