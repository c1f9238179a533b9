// A scene that takes the audio facade through its operations once, on whatever sheets a folder holds.
#include "base/files.h"
#include "engine/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/middleware_audio_wrapper.h"
#include "tests/support/tones/tones.h"

namespace Orvane::Halvery {
namespace {

namespace fs = std::filesystem;
using testing::Each;

// Runs everything in OnStart: Register fills the audio manager from the folder, and Exercise then
// drives it. The pass flag is set last, so an exception on the way leaves it false. A failed
// EXPECT does not clear the flag; GoogleTest records it separately.
class AudioIntegrationTest : public Component {
public:
    explicit AudioIntegrationTest(std::string directoryPath) : _directoryPath(std::move(directoryPath)) {}

    bool HasPassed() const { return _hasPassed; }

private:
    // One number serves all three kinds, so the sheets together must hold a BGM, an SE and a VOICE
    // cue with it, such as BGM_1, SE_1 and VOICE_1 in the test below.
    static constexpr int Cue = 1;

    void OnStart() override {
        Register();
        Exercise();
        _hasPassed = true;
    }

    void Register() {
        const auto wrapper = MiddlewareAudioWrapper::CreateInstance();
        wrapper->SetDirectoryPath(_directoryPath);
        const std::set<std::string> settings = Names(".acf"), banks = Names(".awb");
        if (settings.empty()) Throw("there is no audio settings file in {}", _directoryPath);
        EXPECT_TRUE(wrapper->EntryAcf(*settings.begin()));

        _audioManager = AudioManager::CreateInstance();
        _audioManager->SetAudioWrapper(wrapper, false);
        _audioManager->SetDirectoryPath(_directoryPath);
        // A sheet is entered as streaming when a bank with the same stem lies beside it. In the
        // test's folder "music" has both files and "short" has only its sheet.
        for (const std::string& sheet : Names(".acb"))
            EXPECT_TRUE(banks.contains(sheet) ? _audioManager->EntryStreamingSoundFile(sheet)
                                              : _audioManager->EntrySoundFile(sheet));
        // The last bank in sorted order names the sheet that Exercise destroys first; without a
        // bank the name stays empty.
        if (!banks.empty()) _destroyName = *banks.rbegin();
    }

    void Exercise() {
        AudioManager& audio = *_audioManager;
        const auto playing = [&] {
            return std::array{audio.IsPlayingBGM(Cue), audio.IsPlayingSE(Cue), audio.IsPlayingVOICE(Cue)};
        };
        const auto sounding = [&] {
            return std::array{audio.IsPlayingAllBGM(), audio.IsPlayingAllSE(), audio.IsPlayingAllVOICE()};
        };
        const auto registered = [&] {
            return std::array{audio.IsEntryBGM(Cue), audio.IsEntrySE(Cue), audio.IsEntryVOICE(Cue)};
        };

        audio.PlayBGM(Cue);
        audio.PlaySE(Cue);
        audio.PlayVOICE(Cue);
        EXPECT_THAT(playing(), Each(true));

        audio.ControlVolumeBGM(Cue, 2);
        audio.ControlVolumeSE(Cue, 2);
        audio.ControlVolumeVOICE(Cue, 2);
        audio.ControlPitchBGM(Cue, 100);
        audio.ControlPitchSE(Cue, 100);
        audio.ControlPitchVOICE(Cue, 100);
        for (const auto category : {AudioTypeEnum::BGM, AudioTypeEnum::SE, AudioTypeEnum::VOICE})
            audio.ControlCategoryVolume(category, 1);

        audio.PauseBGM(Cue);
        audio.PauseSE(Cue);
        audio.PauseVOICE(Cue);
        // A paused cue must not count as sounding, and the resume below has to bring back all
        // three kinds.
        EXPECT_THAT(sounding(), Each(false));

        audio.ResumeBGM(Cue);
        audio.ResumeSE(Cue);
        audio.ResumeVOICE(Cue);
        EXPECT_THAT(sounding(), Each(true));

        audio.StopBGM(Cue);
        audio.StopSE(Cue);
        audio.StopVOICE(Cue);
        EXPECT_THAT(playing(), Each(false));

        audio.DestroyEntryFile(_destroyName);
        // Exactly one kind may lose its cue here, so the destroyed sheet must hold one kind and no
        // more: "music" holds BGM_1, while SE_1 and VOICE_1 live in "short".
        EXPECT_THAT(registered(), testing::Contains(false).Times(1));
        audio.DestroyEntryFileAll();
        EXPECT_THAT(registered(), Each(false));
    }

    // Gives the stems of the files with this extension, dot included. A directory is listed in no
    // fixed order; the set sorts the names, so that the first and the last are the same on each
    // run.
    std::set<std::string> Names(std::string_view extension) const {
        std::set<std::string> names;
        for (const auto& file : fs::directory_iterator(_directoryPath))
            if (file.path().extension() == extension) names.insert(file.path().stem());
        return names;
    }

    std::string _directoryPath, _destroyName;
    Shared<AudioManager> _audioManager;
    bool _hasPassed = false;
};

TEST(AudioSelfTestScene, Passes) {
    // Declared before the engine and so destroyed after it: the files outlast everything that may
    // have them open.
    const TemporaryFolder folder;
    const auto music = Testing::ToneSheet({"BGM_1"}, true);
    WriteFile(folder.Path() / "settings.acf", AudioSettings{}.ToText());
    WriteFile(folder.Path() / "music.acb", music.sheet);
    WriteFile(folder.Path() / "music.awb", music.streamBank);
    WriteFile(folder.Path() / "short.acb", Testing::ToneSheet({"SE_1", "VOICE_1"}).sheet);

    Engine engine;
    const auto build = [&](Node& root) { root.Add<AudioIntegrationTest>(folder.Path().string() + "/"); };
    const auto load = Scenes::Load("AudioIntegrationTest", build, SceneMode::Single);
    while (!load->IsDone()) engine.Step();
    EXPECT_TRUE(load->Root()->Get<AudioIntegrationTest>().HasPassed());
}

}  // namespace
}  // namespace Orvane::Halvery
