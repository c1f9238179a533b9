// The whole game as a player meets it, headless against the local server: every screen at rest, the match journey,
// and the memory that screens and scene switches hold. Every registered scene joins by being registered.
#include <ctime>

#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "tests/support/journey/matches.h"
#include "tools/bench/budget.h"
#include "tools/bench/child.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Bench {
namespace {

using namespace std::chrono_literals;
using Testing::Game;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int SampleMatch = 1010101;
constexpr int RestFrames = 300, SettleFrames = 30;
constexpr double MostFrameAtRestMs = 1, MostMatchFrameMs = 33, LeastSpeedUp = 100, MostPeakMegabytes = 150,
                 MostGrowth = 0.05;
constexpr int ManySwitches = 200;

Milliseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size()))));
}

// The scenes in the order the table gives them.
std::vector<std::string> Screens() { return Scenes::RegisteredNames(); }

// From the club room, the way a player finds it.
void Visit(Game& game, const std::string& screen) {
    if (Scenes::ActiveName() != SceneName::Clubroom) game.Goto(SceneName::Clubroom);
    Testing::OpenScene(game, screen);
}

// One frame of a screen at rest: the step and the draw list, in the main thread's processor time.
double FrameAtRest(Game& game, DrawList& list) {
    const Milliseconds start = ThreadTime();
    game.Step();
    list.Begin(Letterbox({1920, 1080}).pixelScale);
    game.GetEngine().Draw(list);
    return (ThreadTime() - start).count();
}

void EveryScreenAtRest(benchmark::State& state) {
    Game game({.scene = ""});
    DrawList list;
    double worst = 0;
    std::string worstScreen, over;
    for (auto _ : state) {
        for (const std::string& screen : Screens()) {
            Visit(game, screen);
            // From the moment its pictures have come and its dialogs have opened: a screen that plays on, as the
            // match's loading screen does, never stands still for a look, so a wait for that would only start its
            // frames wherever the wait gives up.
            Testing::LetThePicturesCome(game);
            // Drawn as well, as the window draws it while it is uncovered: its first picture is no frame at rest.
            for (int frame = 0; frame < SettleFrames; ++frame) FrameAtRest(game, list);
            std::vector<double> frames;
            for (int frame = 0; frame < RestFrames; ++frame) frames.push_back(FrameAtRest(game, list));
            const double p99 = Percentile(frames, 0.99);
            state.counters["p99_ms_" + screen] = p99;
            if (p99 > worst) std::tie(worst, worstScreen) = std::pair(p99, screen);
            if (p99 > MostFrameAtRestMs) over += fmt::format(" {} ({:.2f} ms)", screen, p99);
        }
    }
    state.counters["worst_p99_ms"] = worst;
    state.SetLabel("slowest: " + worstScreen);
    Require(state, over.empty(), "a frame at rest, at the 99th percentile, is over 1 ms on" + over);
}
BENCHMARK(EveryScreenAtRest)->Iterations(1)->Unit(benchmark::kSecond);

// The match from the club room and back, by taps: every frame in wall-clock time, for that is what stutters.
void MatchJourney(benchmark::State& state) {
    struct TimedGame : Game {
        using Game::Game;
        void Step() override {
            const auto start = std::chrono::steady_clock::now();
            Game::Step();
            const Milliseconds spent = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, spent.count());
            total += spent.count();
            ++frames;
        }
        double slowest = 0, total = 0;
        int frames = 0;
    };
    TimedGame game;
    game.WaitForScreen(SceneName::Clubroom);
    game.slowest = game.total = 0;
    game.frames = 0;
    for (auto _ : state) {
        game.StartMatch(SampleMatch);
        Testing::PlayMatch(game);
        game.WaitForScreen(SceneName::Clubroom);
    }
    const double played = game.frames * 1000.0 / Time::FramesPerSecond, speedUp = played / game.total;
    state.counters["slowest_frame_ms"] = game.slowest;
    state.counters["frames"] = game.frames;
    state.counters["times_real_time"] = speedUp;
    Require(state, game.slowest <= MostMatchFrameMs,
            fmt::format("the slowest frame of the match journey takes {:.1f} ms", game.slowest));
    Require(state, speedUp >= LeastSpeedUp, fmt::format("headless play runs at {:.0f} times real time", speedUp));
}
BENCHMARK(MatchJourney)->Iterations(1)->Unit(benchmark::kSecond);

// What the harness keeps of the traffic would grow with every request; the client keeps none of it.
void ForgetTraffic(Game& game) {
    game.ClearRequests();
    game.Http().ClearTraffic();
}

// In a process of its own, so that nothing else that the benchmarks did counts. The local server shares the process,
// so what a server of its own holds once it has read the content is measured first and taken off.
const bool peakChild = Child("screens-peak", [] {
    const double before = ResidentBytes() / 1e6;
    double server = 0;
    {
        const Server::LocalServer alone({.contentFolder = ORVANE_CONTENT_DIR});
        server = ResidentBytes() / 1e6 - before;
    }
    Game game({.scene = ""});
    for (const std::string& screen : Screens()) {
        Visit(game, screen);
        Testing::ComeToRest(game);
        ForgetTraffic(game);
    }
    return fmt::format("{} {}", PeakBytes() / 1e6, server);
});

void PeakMemoryOverEveryScreen(benchmark::State& state) {
    double peak = 0, server = 0;
    for (auto _ : state) std::istringstream(RunChild("screens-peak")) >> peak >> server;
    const double client = peak - server;
    state.counters["client_peak_MB"] = client;
    state.counters["process_peak_MB"] = peak;
    state.counters["server_MB"] = server;
    Require(state, client <= MostPeakMegabytes,
            fmt::format("the client's peak over every screen is {:.0f} MB ({:.0f} MB with the server)", client, peak));
}
BENCHMARK(PeakMemoryOverEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

// Round and round the scene table, each switch to the next scene. The first round sees every scene once, so what
// is held after it is what the screens need; the rounds after it may add little more.
const bool switchesChild = Child("scene-switches", [] {
    Game game({.scene = ""});
    const std::vector<std::string> screens = Screens();
    double afterFew = 0;
    for (int done = 1; done <= ManySwitches; ++done) {
        Testing::OpenScene(game, screens[static_cast<size_t>(done) % screens.size()]);
        ForgetTraffic(game);
        if (done == static_cast<int>(screens.size())) afterFew = ResidentBytes() / 1e6;
    }
    return fmt::format("{} {}", afterFew, ResidentBytes() / 1e6);
});

void MemoryOver200SceneSwitches(benchmark::State& state) {
    double few = 0, many = 0;
    for (auto _ : state) std::istringstream(RunChild("scene-switches")) >> few >> many;
    state.counters["after_one_round_MB"] = few;
    state.counters["after_200_MB"] = many;
    state.counters["growth_percent"] = (many / few - 1) * 100;
    Require(state, many <= few * (1 + MostGrowth),
            fmt::format("after 200 scene switches the client holds {:.1f} MB, after one round of them {:.1f} MB", many,
                        few));
}
BENCHMARK(MemoryOver200SceneSwitches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
