// The largest sample bond map, dragged and pinched as a player would, one frame at a time.
#include "config/scene_arg.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "engine/core/scenes.h"
#include "engine/graphics/draw_list.h"
#include "engine/widgets/input.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "master/tables/all_tables.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/game.h"

namespace Orvane::Bench {
namespace {

using Scene::OrvaneMapScene;

// The pair whose map has the most squares.
std::pair<int, int> LargestPair() {
    std::map<std::pair<int, int>, int> squares;
    for (const auto& square : Domain::Tables().MasterOrvaneMapChara()->FindAll())
        ++squares[{square->chara_id, square->target_chara_id}];
    return std::ranges::max_element(squares, {}, [](const auto& entry) { return entry.second; })->first;
}

void FrameOfTheLargestBondMap(benchmark::State& state) {
    Testing::Game game({.scene = SceneName::Clubroom});
    const auto [charaId, targetCharaId] = LargestPair();
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, static_cast<int>(OrvaneMapScene::OrvaneMapChara));
    scenes->AddSceneArg(SceneArg::OrvaneMap_CharaCharaId1, charaId);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CharaCharaId2, targetCharaId);
    game.Goto(SceneName::OrvaneMap);
    game.RunFrames(60);
    const int squares = static_cast<int>(
        Domain::Tables().MasterOrvaneMapChara()->FindCharaIdAndTargetCharaId(charaId, targetCharaId).size());

    // Half a second of dragging to the left, then a notch of the wheel, which pinches, in and out by turns.
    constexpr int DragFrames = 15;
    Engine& engine = game.GetEngine();
    DrawList drawn;
    int frame = 0;
    Vec2 finger(200, 0);
    for (auto _ : state) {
        const int phase = frame++ % (DragFrames + 2);
        if (phase == 0) {
            Input::Press(finger);
        } else if (phase < DragFrames) {
            finger.x -= 12;
            Input::Move(finger);
        } else if (phase == DragFrames) {
            Input::Release(finger);
            finger.x = finger.x < -300 ? 200 : finger.x;
        } else {
            Input::TurnWheel(frame / (DragFrames + 2) % 2 == 0 ? 1 : -1);
        }
        engine.Step();
        drawn.Begin(1);
        engine.Draw(drawn);
    }
    state.counters["squares"] = squares;
    SetBudget(state, std::chrono::milliseconds(1));
    Require(state, Scenes::Find<OrvaneMapScene>() && Scenes::Find<OrvaneMapScene>()->IsOrvaneMapCharaDisp(),
            "the map was not on the screen");
}
BENCHMARK(FrameOfTheLargestBondMap)->Iterations(600);

}  // namespace
}  // namespace Orvane::Bench
