// The whole game, headless: every screen at rest, scene switches, and a match played through.
#include <fstream>

#include "engine/core/scenes.h"
#include "engine/graphics/draw_list.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/screens.h"
#include "tools/harness/game/trips.h"

namespace Orvane::Bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Testing::Game;

constexpr double MostMegabytes = 150, MostGrowth = 1.05;

// "VmHWM" is the peak so far, "VmRSS" what is held now.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Each scene, once it has come to rest: the 99th percentile of its frames, and the worst of those over all scenes.
void EveryScreenAtRest(benchmark::State& state) {
    constexpr int Frames = 300;
    double worst = 0, before = 0;
    std::string slowest;
    for (auto _ : state) {
        before = Megabytes("VmRSS:");
        Game game({.scene = ""});
        DrawList list;
        for (const std::string& scene : Scenes::RegisteredNames()) {
            Testing::OpenScene(game, scene);
            Testing::ComeToRest(game);
            std::vector<double> times;
            for (int frame = 0; frame < Frames; ++frame) {
                const auto start = Clock::now();
                game.Step();
                list.Begin();
                game.GetEngine().Draw(list);
                times.push_back(Milliseconds(Clock::now() - start));
            }
            std::ranges::nth_element(times, times.begin() + Frames * 99 / 100);
            if (const double p99 = times[Frames * 99 / 100]; p99 > worst)
                std::tie(worst, slowest) = std::tie(p99, scene);
        }
    }
    const double peak = Megabytes("VmHWM:");
    state.counters["worst_p99_ms"] = worst;
    state.counters["peak_mb"] = peak;
    state.SetLabel("slowest at rest: " + slowest);
    // A missed budget hides the counters.
    // The process holds the local server and the harness beside the client, so this is more than the client's own.
    fmt::print(
        "every screen at rest: worst 99th percentile {:.3f} ms, on {}; peak {:.1f} MB, {:.1f} MB before the game\n",
        worst, slowest, peak, before);
    Require(state, worst <= 1, "a screen at rest took over 1 ms for step and draw list at the 99th percentile");
    Require(state, peak <= MostMegabytes, "the client's peak memory over all screens was over 150 MB");
}
BENCHMARK(EveryScreenAtRest)->Iterations(1)->Unit(benchmark::kSecond);

// Memory held after 200 switches, against after 20: what a switch leaves behind.
void SceneSwitches(benchmark::State& state) {
    double after20 = 0, after200 = 0;
    for (auto _ : state) {
        Game game({.scene = ""});
        const std::vector<std::string> scenes = Scenes::RegisteredNames();
        for (int switches = 1; switches <= 200; ++switches) {
            Testing::OpenScene(game, scenes[switches % scenes.size()]);
            Testing::ComeToRest(game);
            if (switches == 20) after20 = Megabytes("VmRSS:");
        }
        after200 = Megabytes("VmRSS:");
    }
    state.counters["mb_after_20"] = after20;
    state.counters["mb_after_200"] = after200;
    fmt::print("scene switches: {:.1f} MB after 20, {:.1f} MB after 200\n", after20, after200);
    Require(state, after200 <= after20 * MostGrowth, "200 scene switches held over 5 % more memory than 20");
}
BENCHMARK(SceneSwitches)->Iterations(1)->Unit(benchmark::kSecond);

// A match from the club room to the club room: its slowest frame, loading included, and how much faster than real
// time headless play runs.
void MatchJourney(benchmark::State& state) {
    double slowest = 0, timesRealTime = 0;
    for (auto _ : state) {
        const Testing::Trip& trip = Testing::FindTrip("match");
        Game game(trip.options);
        int64_t frames = 0;
        auto last = Clock::now();
        const auto began = last;
        Testing::Pursue(game, trip, [&](Game&) {
            const auto now = Clock::now();
            slowest = std::max(slowest, Milliseconds(now - last));
            last = now;
            ++frames;
        });
        const double played = static_cast<double>(frames) / Time::FramesPerSecond;
        timesRealTime = played * 1000 / Milliseconds(Clock::now() - began);
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["times_real_time"] = timesRealTime;
    fmt::print("match journey: slowest frame {:.1f} ms, {:.0f} times real time\n", slowest, timesRealTime);
    Require(state, slowest <= 33, "a frame of the match journey took over 33 ms");
    Require(state, timesRealTime >= 100, "headless play ran under 100 times real time");
}
BENCHMARK(MatchJourney)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
