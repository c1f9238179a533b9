// Random gestures on the whole game: no logged exception and no dead end, and a seed plays the same game again.
//
// Each run is short by default. ORVANE_MONKEY_GESTURES sets the length of the runs from a fresh install and from a
// veteran; from 20,000 gestures on, together they must also have found every registered scene. ORVANE_MONKEY_START,
// "fresh" or "veteran", plays only one of them, so that two processes can share a long run:
//
//     ORVANE_MONKEY_GESTURES=200000 build/sanitized/bin/journeys --gtest_filter='Monkey.*'
#include "app/client.h"
#include "base/errors.h"
#include "base/strings.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

constexpr int ShortRun = 250, LongEnoughToFindEveryScene = 20'000;

int Gestures() {
    const char* length = std::getenv("ORVANE_MONKEY_GESTURES");
    return length ? ParseInt(length) : ShortRun;
}

std::vector<StartAs> Starts() {
    const char* start = std::getenv("ORVANE_MONKEY_START");
    if (!start) return {StartAs::Visitor, StartAs::Veteran};
    if (start == std::string_view("fresh")) return {StartAs::Visitor};
    if (start == std::string_view("veteran")) return {StartAs::Veteran};
    Throw("ORVANE_MONKEY_START is \"fresh\" or \"veteran\", not \"{}\"", start);
}

struct Played {
    std::vector<std::string> requests;
    std::string scene;
    std::vector<std::string> texts;
    bool operator==(const Played&) const = default;
};

Played PlayMonkey(uint64_t seed) {
    Journey game({.seed = seed});
    game.Monkey(ShortRun, seed);
    return {game.Requests(), std::string(Scenes::ActiveName()), game.Texts()};
}

TEST(Monkey, FindsNoFaultNorDeadEndAndASeedReplaysExactly) {
    for (const uint64_t seed : {3, 15}) {
        SCOPED_TRACE(seed);
        const Played first = PlayMonkey(seed);
        EXPECT_GT(first.requests.size(), 1u);
        EXPECT_EQ(PlayMonkey(seed), first);
    }
}

// A fresh install has the testers' overlay in a debug build, whose pages are one more way in; the veteran has not,
// for the overlay's deletion of the account would soon make it a second fresh install.
TEST(Monkey, FromAFreshInstallAndFromAVeteranFindsNoFaultAndEveryScene) {
    const int gestures = Gestures();
    std::set<std::string> found, wanted;
    const std::vector<StartAs> starts = Starts();
    for (const StartAs player : starts) {
        SCOPED_TRACE(player == StartAs::Visitor ? "fresh install" : "veteran");
        Journey game({.player = player, .seed = 30, .isDebug = App::IsDebugBuild && player == StartAs::Visitor});
        // The game's own scenes, not the harness's; the overlay lies over all of them and is never the active one.
        for (const char* scene : SceneName::All)
            if (Scenes::IsRegistered(scene) && scene != std::string_view(SceneName::DebugMenu)) wanted.insert(scene);
        const std::set<std::string> scenes = game.Monkey(gestures, 30);
        fmt::print("{} gestures from {} found {} scenes: {}\n", gestures,
                   player == StartAs::Visitor ? "a fresh install" : "a veteran", scenes.size(), fmt::join(scenes, " "));
        // A fresh install spends a short run on the title's terms, movie and downloads.
        if (player == StartAs::Veteran) EXPECT_GT(scenes.size(), 1u);
        found.insert(scenes.begin(), scenes.end());
    }
    if (gestures < LongEnoughToFindEveryScene || starts.size() < 2) return;
    for (const std::string& scene : wanted) EXPECT_TRUE(found.contains(scene)) << scene;
}

}  // namespace
}  // namespace Orvane::Testing
