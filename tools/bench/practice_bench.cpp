// The practice ground with fourteen figures deciding on their workers: the main thread's frame, and what the workers
// cost together.
#include <ctime>

#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "features/practice/practice_scene.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/game.h"

namespace Orvane::Bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// At 30 frames a second, 900 frames are 30 seconds of play.
constexpr int Figures = 14, Frames = 900;
constexpr double MostFrameMs = 1, MostWorkerShareOfACore = 0.1;

// The clock decides whose time is read: the calling thread's alone, or that of all threads of the
// process together.
Milliseconds CpuTime(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void PracticeGroundWithFourteenFigures(benchmark::State& state) {
    Testing::Game game({.scene = "Practice"});
    // The textures and all the figures must be there first, or the frames would time loading and a
    // ground that is half empty.
    game.WaitUntil("the figures", [] {
        const auto* scene = Scenes::Find<Scene::PracticeScene>();
        return scene && scene->IsLoaded() && scene->IsLoadEndAllSdTexture() &&
               scene->SdController()->CharaViewNum() >= Figures;
    });
    game.RunFrames(60);
    DrawList list;
    std::vector<double> frames;
    double others = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            // Read before the thread's clock and again after it, so that the process's span
            // encloses the main thread's and the difference is what the other threads spent.
            const Milliseconds processBefore = CpuTime(CLOCK_PROCESS_CPUTIME_ID);
            const Milliseconds start = CpuTime(CLOCK_THREAD_CPUTIME_ID);
            game.Step();
            list.Begin(Letterbox({1920, 1080}).pixelScale);
            game.GetEngine().Draw(list);
            const Milliseconds main = CpuTime(CLOCK_THREAD_CPUTIME_ID) - start;
            frames.push_back(main.count());
            // What the rest of the process spent meanwhile: the workers, which take their turns between frames.
            others += (CpuTime(CLOCK_PROCESS_CPUTIME_ID) - processBefore - main).count();
        }
    }
    std::ranges::sort(frames);
    // Of 900 sorted frames this is the one at index 891, so the eight slowest do not count.
    const double p99 = frames.at(frames.size() * 99 / 100);
    // Measured against the time the frames stand for in play, 30,000 ms, not the time they took
    // here. The limit of 0.1 therefore allows the workers 3,000 ms in all, about 3.3 ms a frame.
    const double share = others / (Frames * 1000.0 / 30);
    state.counters["p99_ms"] = p99;
    state.counters["workers_share_of_a_core"] = share;
    Require(state, p99 <= MostFrameMs, fmt::format("a frame at the 99th percentile took {:.2f} ms", p99));
    Require(state, share <= MostWorkerShareOfACore, fmt::format("the workers took {:.3f} of a core", share));
}
// One iteration holds all 900 frames; with more, the workers' time would add up while the share
// still divided by a single round.
BENCHMARK(PracticeGroundWithFourteenFigures)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
