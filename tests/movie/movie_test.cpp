/*
 * Encodes a small movie whose colours tell which frame is showing, writes it to a temporary folder
 * and plays it through a MoviePlayer onto an Image. The tests step the player by hand and read
 * pixels back from the image's texture, so the picture is checked against the number of steps
 * taken. Sound is measured through a loopback device. Broken and absent files go the same way and
 * must come to an end instead of stalling.
 */
#include "base/files.h"
#include "content/movie/encoder.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/movie/movie_player.h"
#include "engine/widgets/image.h"
#include "tests/support/tones/tones.h"

namespace Orvane {
namespace {

using enum MoviePlayer::Status;

// Long enough to have more than one key frame, and at half the pace of the frame clock.
constexpr Content::MovieFormat Format{.width = 64, .height = 32, .framesPerSecond = 15, .frameCount = 80};

// The upper half grows redder with each frame; the lower half is blue.
std::string Encode() {
    const auto draw = [](int frame) {
        Content::Pixels pixels{Format.width, Format.height,
                               std::vector<uint32_t>(Format.width * Format.height, 0xff0000ff)};
        // The first half of the pixels is the upper half of the picture. Red is three times the
        // frame number, so frame 30 has 90 and the last, 79, has 237, which still fits in one
        // byte.
        std::fill_n(pixels.argb.begin(), pixels.argb.size() / 2, 0xff008000 | frame * 3 << 16);
        return pixels;
    };
    return Content::EncodeMovie(Format, draw, {Testing::Tone()});
}

class Movie : public testing::Test {
protected:
    // The file is written with a forward slash and opened with backslashes, so the player has to
    // accept both. Ready is expected for broken bytes too; damage shows only in playing. A failed
    // ASSERT leaves this helper, not the test that called it.
    void Play(std::string_view bytes) {
        WriteFile(_folder.Path() / "movie/opening.usm", bytes);
        _player->Prepare(_folder.Path().string() + "\\movie\\opening.usm", _image);
        ASSERT_EQ(_player->GetStatus(), Ready);
        _player->Start();
    }
    // Tells how many steps it took.
    int Advance(int limit) {
        int steps = 0;
        for (; steps < limit && _player->GetStatus() == Playing; ++steps) _player->Advance();
        return steps;
    }
    // A tolerance of 4 allows for what encoding does to the colours; neighbouring frames, 3 apart
    // in red, are therefore not told apart.
    void ExpectColor(int x, int y, std::array<int, 3> expected) {
        const uint8_t* pixel = _image->GetSprite()->texture->Pixels().At(x, y);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(pixel[channel], expected[channel], 4) << channel;
    }

    // Declared first, so the folder is removed after the engine and the player are gone.
    TemporaryFolder _folder;
    Engine _engine;
    Ref<Image> _image = Scenes::ActiveRoot().AddChild("Screen").With<Image>();
    Ref<MoviePlayer> _player = Scenes::ActiveRoot().AddChild("Holder").With<MoviePlayer>();
};

TEST_F(Movie, ShowsTheFrameThatIsDueHoweverManyWentUnseen) {
    const std::string file = Encode();
    EXPECT_TRUE(file == Encode());
    Play(file);
    int steps = 0;
    for (const int frame : {0, 1, 2, 30, 75, 79}) {
        SCOPED_TRACE(frame);
        // Two steps make one frame, and steps already taken are subtracted: going from frame 2 to
        // 30 takes 60 - 4 = 56.
        steps += Advance(2 * frame - steps);
        ExpectColor(30, 4, {frame * 3, 128, 0});
        ExpectColor(30, 28, {0, 0, 255});
    }
    // Frame 79 came up at step 158, and 80 frames last 160 steps, so two remain.
    EXPECT_EQ(Advance(100), 2);
    EXPECT_EQ(_player->GetStatus(), PlayEnd);
    _player->Stop();
    EXPECT_EQ(_player->GetStatus(), Stopped);
    ExpectColor(0, 0, {0, 0, 0});
}

TEST_F(Movie, ItsSoundFollowsVolumePauseAndTheEndOfThePlayer) {
    const auto device = Platform::OpenLoopbackSoundDevice();
    Runtime::Install<Platform::SoundDevice>(device);
    const auto loudness = [&] {
        // The first frame heard is thrown away, so the measurement is taken from the one after a
        // change.
        Testing::ListenForAFrame(*device);
        return Testing::ListenForAFrame(*device).amplitude;
    };
    Play(Encode());
    EXPECT_NEAR(loudness(), 1, 0.1);
    _player->SetVolume(0.5f);
    _engine.Pause(true);
    EXPECT_NEAR(loudness(), 0, 0.01);
    _engine.Pause(false);
    EXPECT_NEAR(loudness(), 0.5, 0.1);
    Destroy(*_player);
    // Destroy takes effect with the step, so the silence is measured after it.
    _engine.Step();
    EXPECT_NEAR(loudness(), 0, 0.01);
}

TEST_F(Movie, OneThatCannotBePlayedEnds) {
    const std::string file = Encode();
    std::string holed = file;
    // Overwrites 100 bytes at three quarters of the file and keeps its length, so the damage lies
    // in the middle and not at the end.
    holed.replace(file.size() * 3 / 4, 100, 100, 'x');
    for (const std::string& bytes :
         {std::string(), std::string("no movie"), file.substr(0, 200), holed, file.substr(0, file.size() - 50)}) {
        Play(bytes);
        Advance(2 * Format.frameCount);
        EXPECT_EQ(_player->GetStatus(), PlayEnd);
        _image->GetSprite()->texture->Pixels();
    }
    _player->Prepare(_folder.Path() / "absent.usm", _image);
    _player->Start();
    // Start leaves even a missing file playing, and the first step ends it.
    EXPECT_EQ(Advance(100), 1);
}

TEST_F(Movie, TheSampleOpeningIsListedAndLastsAFewSeconds) {
    const std::string resources = ORVANE_CONTENT_DIR "/resources/", path = "movie/Android/orvane_opening.usm";
    EXPECT_THAT(ReadFile(resources + "movie_download_android.txt"), testing::StartsWith(path + ","));
    Play(ReadFile(resources + path));
    EXPECT_EQ(_image->GetSprite()->size, Vec2(1024, 576));
    // The limit of 1000 lies above the longest length accepted, so a movie that never ends fails
    // here.
    EXPECT_NEAR(Advance(1000), 8 * Time::FramesPerSecond, 4 * Time::FramesPerSecond);
}

}  // namespace
}  // namespace Orvane
