// Each touch game of a practice match while it is played: the frame's step and draw list, in the main thread's
// processor time, over the frames from the touch that starts it, with the finger at work.
#include <ctime>

#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "engine/widgets/input.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "tests/support/journey/bare_scenes.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/game.h"

namespace Orvane::Bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double MostFrameMs = 1;
constexpr int PlayFrames = 240;

Milliseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

template <class View>
bool IsPlaying() {
    const View* view = Scenes::ActiveRoot().FindInChildren<View>();
    return view && view->GetNode().IsActiveInHierarchy() && !view->IsEndGame();
}

// Whether the game is in play, rather than held for a technique or between games, which the scene's own frames cost.
bool IsPlaying(int game) {
    using namespace View::SoccerGame;
    switch (game) {
        case 1: return IsPlaying<DribbleGameView>();
        case 2: return IsPlaying<PassGameView>();
        case 3: return IsPlaying<ShootGameView>();
        default: return IsPlaying<DefenseGameView>();
    }
}

// The finger's work in one frame of a game: a path drawn slowly from the dribbler's place, or a flick up from the
// ball's, and again every 60 frames, so that balls fly, figures run and trails fade while the frames are timed.
void Finger(int firstGame, int frame) {
    const int beat = frame % 60;
    const Vec2 start = firstGame == 1 ? Vec2(-330, 0) : Vec2(0, firstGame == 4 ? 0 : -200);
    const Vec2 toward = firstGame == 1 ? Vec2(16, 0) : Vec2(20, 50);
    if (beat == 0) Input::Press(start);
    if (beat > 0 && beat <= (firstGame == 1 ? 40 : 3)) Input::Move(start + toward * static_cast<float>(beat));
    if (beat == (firstGame == 1 ? 41 : 4)) Input::Release(start + toward * static_cast<float>(beat - 1));
}

// Plays a match's first game by the finger until the match has left it, and starts the next match at its touch.
void StartMatch(Testing::Game& game, int firstGame, int manId) {
    if (Scenes::ActiveName() == SceneName::SoccerGame)
        for (int frame = 0; frame < 30 * 60 && Scenes::ActiveName() == SceneName::SoccerGame; ++frame) {
            Finger(firstGame, frame);
            game.Step();
        }
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
    scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, manId);
    scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 1);
    game.Goto(SceneName::SoccerGame);
    game.WaitForText("タップでスタート");
    game.Tap("タップでスタート");
    game.RunFrames(20);
}

void FrameOfAGame(benchmark::State& state) {
    const int firstGame = static_cast<int>(state.range(0));
    Testing::Game game({.scene = "", .firstMiniGame = firstGame});
    Scenes::Register<Testing::BareScene>(SceneName::SoccerGameResult);
    // A first match warms the pictures and glyphs that the games draw; the second is timed.
    const auto encounters = Domain::Store().EncounterList()->GetEncounters(true);
    if (encounters.size() < 2) return state.SkipWithError("the account waits for fewer than two rivals");
    StartMatch(game, firstGame, encounters.at(0)->ManId());
    StartMatch(game, firstGame, encounters.at(1)->ManId());

    DrawList list;
    std::vector<double> frames;
    for (auto _ : state) {
        for (int frame = 0; frame < PlayFrames && Scenes::ActiveName() == SceneName::SoccerGame; ++frame) {
            Finger(firstGame, frame);
            const bool isPlaying = IsPlaying(firstGame);
            const Milliseconds start = ThreadTime();
            game.Step();
            list.Begin(Letterbox({1920, 1080}).pixelScale);
            game.GetEngine().Draw(list);
            // The frame that ends the game holds the scene's turn to the next one, which is not the game's.
            const Milliseconds spent = ThreadTime() - start;
            if (isPlaying && IsPlaying(firstGame) && frame > 0) frames.push_back(spent.count());
        }
    }
    if (frames.empty()) return state.SkipWithError("the game was never in play");
    std::ranges::sort(frames);
    const double p99 = frames.at(std::min(frames.size() - 1, frames.size() * 99 / 100));
    state.counters["p99_ms"] = p99;
    state.counters["frames"] = static_cast<double>(frames.size());
    Require(state, p99 <= MostFrameMs, fmt::format("a frame of the game at the 99th percentile takes {:.2f} ms", p99));
}
// 1 the dribble, 2 the pass, 3 the shot, 4 the defense.
BENCHMARK(FrameOfAGame)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Orvane::Bench
