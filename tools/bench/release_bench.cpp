// What a release build must not carry: the testers' overlay and the scenes behind it, even when the game is started
// as for testers. Nothing here is timed; the check fails when either can be opened.
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Bench {
namespace {

using Testing::Game;

void NoTestersOverlay(benchmark::State& state) {
    std::string found;
    for (auto _ : state) {
        Game game({.isDebug = true});
        game.WaitForScreen(SceneName::Clubroom);
        Testing::ComeToRest(game);
        for (const char* scene : {SceneName::DebugMenu, SceneName::DebugChara}) {
            if (Scenes::IsRegistered(scene)) found += fmt::format(" the scene {} is registered;", scene);
            try {
                Scenes::Load(scene, SceneMode::Additive);
                found += fmt::format(" the scene {} opens;", scene);
            } catch (const std::exception&) {
                // Unknown to the scene table, as it should be.
            }
        }
        game.RunFrames(2);
        if (Scenes::FindNode("ButtonDebugMenuOpen")) found += " the overlay's button is shown;";
    }
    Require(state, found.empty(), "this build opens the testers' overlay:" + found);
}
BENCHMARK(NoTestersOverlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
