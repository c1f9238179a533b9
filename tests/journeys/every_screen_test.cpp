// Opens each registered scene as a veteran. A scene joins by being registered.
#include "app/client.h"
#include "assets/pictures.h"
#include "config/scene_name.h"
#include "engine/widgets/camera.h"
#include "features/debug/debug_menu_scene.h"
#include "kit/kit.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> GameScenes() {
    const Engine engine;
    App::RegisterFeatures();
    return Scenes::RegisteredNames();
}

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, OpensStaysAndLooksWhole) {
    constexpr int StayFrames = 3 * Time::FramesPerSecond;
    const std::string& scene = GetParam();
    Journey game({.scene = ""});
    // The second time, it finds its pictures cached and whatever the first visit left behind.
    for (const char* visit : {"first", "second"}) {
        SCOPED_TRACE(visit);
        OpenScene(game, scene);
        const Ref<Node> root = Scenes::ActiveRoot();
        game.RunFrames(StayFrames);
        game.Look(fmt::format("screen-{}-{}", scene, visit));
        ASSERT_TRUE(root) << "it left for " << Scenes::ActiveName();
        EXPECT_THAT(MissingPictures(game), IsEmpty());
        EXPECT_FALSE(game.Shows("エラー"));
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(GameScenes()), [](const auto& info) { return info.param; });

// The testers' overlay lies over each scene and leaves it the active one. The character viewer, a scene of debug
// builds alone, opens as a screen of its own; reached this way, it has the overlay too.
class EveryScreenWithTheMenu : public testing::TestWithParam<std::string> {};

std::vector<std::string> ScenesWithTheMenu() {
    auto scenes = GameScenes();
    scenes.push_back(SceneName::DebugChara);
    return scenes;
}

TEST_P(EveryScreenWithTheMenu, OpensUnderTheOverlay) {
    const std::string& scene = GetParam();
    Journey game({.scene = "", .isDebug = true});
    OpenScene(game, scene);
    game.RunFrames(Time::FramesPerSecond);
    EXPECT_EQ(Scenes::ActiveName(), scene);
    EXPECT_TRUE(Scenes::Find<Scene::DebugMenuScene>()) << "no overlay over " << scene;
    EXPECT_TRUE(Scenes::FindNode("ButtonDebugMenuOpen"));
    EXPECT_THAT(MissingPictures(game), IsEmpty());
    EXPECT_FALSE(game.Shows("エラー"));
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenWithTheMenu, testing::ValuesIn(ScenesWithTheMenu()),
                         [](const auto& info) { return info.param; });

TEST(MissingPictures, AreThoseNeverFilledAndThoseThatFailed) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot());
    const auto picture = [&](const char* name) -> Ref<Image> { return kit::Picture(canvas, name).Size(64, 64); };
    picture("Forgotten");
    Core::Pictures::Into(picture("NotFound"))(nullptr);
    Core::Pictures::Clear(picture("EmptySlot"));
    Core::Pictures::ShowCharaIcon(picture("Icon"), 1);
    game.Http().AnswerNext("background_00200.bundle", 404);
    Core::Pictures::ShowBackground(picture("Place"), 200);
    ComeToRest(game);
    EXPECT_THAT(MissingPictures(game), UnorderedElementsAre(HasSubstr("Forgotten"), HasSubstr("NotFound"),
                                                            HasSubstr("Place"), HasSubstr("00200.bundle")));
}

}  // namespace
}  // namespace Orvane::Testing
