// From starting the game to its first frame on screen, against the least that any program with a window pays: SDL, a
// window and a renderer that presents once. Both run on the same display in the same run, taking turns, and each is
// timed from its start to its exit.
#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>

#include <unistd.h>
#include <sstream>

#include "base/files.h"
#include "tools/bench/budget.h"
#include "tools/bench/child.h"

namespace Orvane::Bench {
namespace {

constexpr int Rounds = 5;
constexpr double MostRatio = 1.5;

const bool bareWindow = Child("bare-window", [] {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return std::string("presented");
});

// A display of its own when there is none, for as long as the benchmark runs.
class Display {
public:
    Display() {
        if (std::getenv("DISPLAY")) return;
        int output = -1;
        _server =
            SpawnWithOutput({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"}, &output);
        std::string number;
        for (char got = 0; read(output, &got, 1) == 1 && got != '\n';) number += got;
        close(output);
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~Display() {
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
        unsetenv("DISPLAY");
    }

private:
    pid_t _server = 0;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void StartToFirstFrame(benchmark::State& state) {
    const Display display;
    const std::string game = (std::filesystem::path(OwnFile()).parent_path() / "orvane").string();
    std::vector<double> bare, ours;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const TemporaryFolder data;
            bare.push_back(TimeProgram({OwnFile(), "--child", "bare-window"}).count());
            ours.push_back(TimeProgram({game, "--data", data.Path().string(), "--frames", "1"}).count());
        }
    }
    const double ratio = Median(ours) / Median(bare);
    state.counters["game_ms"] = Median(ours);
    state.counters["bare_window_ms"] = Median(bare);
    state.counters["ratio"] = ratio;
    Require(state, ratio <= MostRatio,
            fmt::format("the game shows its first frame after {:.0f} ms, {:.2f} times the {:.0f} ms of a bare window",
                        Median(ours), ratio, Median(bare)));
}
BENCHMARK(StartToFirstFrame)->Iterations(1)->Unit(benchmark::kSecond);

// The peak of the game's memory in its window. At its start, against an empty window of a small game engine: the two
// take turns on the same display and run for as many frames. Through every screen, against a floor of what a window
// must hold on top of the game: the game plays in a window of the same size against the local server, whose own
// memory is taken off, and beside it without a window; the floor is the latter's peak with that of a bare window
// that draws one picture, by SDL's same choice of renderer.
constexpr int WindowFrames = 90;
constexpr double MostStartRatio = 1.3, MostOverFloor = 1.2;
constexpr const char* EmptyWindowProgram = "/usr/bin/love";

void WriteEmptyWindow(const std::filesystem::path& folder) {
    WriteFile(folder / "conf.lua", "function love.conf(t) t.window.width = 1280; t.window.height = 720 end\n");
    WriteFile(folder / "main.lua", fmt::format("local frames = 0\n"
                                               "function love.draw()\n"
                                               "  frames = frames + 1\n"
                                               "  if frames >= {} then love.event.quit() end\n"
                                               "end\n",
                                               WindowFrames));
}

struct ScreensPeak {
    double client = 0;
    std::string fullest;
};

ScreensPeak PeakOf(const std::string& child) {
    double peak = 0, server = 0;
    std::string fullest;
    std::istringstream(RunChild(child)) >> peak >> server >> fullest;
    return {peak - server, fullest};
}

void PeakMemoryAgainstAnEmptyWindow(benchmark::State& state) {
    if (!std::filesystem::exists(EmptyWindowProgram)) {
        for (auto _ : state) {
        }
        state.SetLabel("skipped: the empty window to weigh against needs the love package");
        fmt::print(stderr, "PeakMemoryAgainstAnEmptyWindow is skipped: {} is missing (Debian's love package)\n",
                   EmptyWindowProgram);
        return;
    }
    const Display display;
    const std::filesystem::path programs = std::filesystem::path(OwnFile()).parent_path();
    const std::string game = (programs / "orvane").string(), bareWindow = (programs / "orvane-bare-window").string();
    const TemporaryFolder emptyWindow;
    WriteEmptyWindow(emptyWindow.Path());
    std::vector<double> empty, ours, bare;
    ScreensPeak windowed, headless;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const TemporaryFolder data;
            empty.push_back(PeakMebibytesOf({EmptyWindowProgram, emptyWindow.Path().string()}));
            ours.push_back(
                PeakMebibytesOf({game, "--data", data.Path().string(), "--frames", std::to_string(WindowFrames)}));
            bare.push_back(PeakMebibytesOf({bareWindow, std::to_string(WindowFrames)}));
        }
        headless = PeakOf("headless-screens-peak");
        windowed = PeakOf("window-screens-peak");
    }
    const double start = Median(ours), emptyPeak = Median(empty), floor = Median(bare) + headless.client;
    state.counters["start_MiB"] = start;
    state.counters["empty_window_MiB"] = emptyPeak;
    state.counters["start_ratio"] = start / emptyPeak;
    state.counters["every_screen_MiB"] = windowed.client;
    state.counters["headless_MiB"] = headless.client;
    state.counters["bare_window_MiB"] = Median(bare);
    state.counters["every_screen_over_floor"] = windowed.client / floor;
    state.SetLabel("fullest: " + windowed.fullest);
    std::vector<std::string> misses;
    if (start > MostStartRatio * emptyPeak)
        misses.push_back(
            fmt::format("the game's window holds {:.0f} MiB at its start, {:.2f} times the {:.0f} MiB of "
                        "an empty window",
                        start, start / emptyPeak, emptyPeak));
    if (windowed.client > MostOverFloor * floor)
        misses.push_back(
            fmt::format("the game's window holds {:.0f} MiB through every screen, {:.2f} times the floor "
                        "of {:.0f} MiB ({:.0f} MiB without a window and {:.0f} MiB of a bare one)",
                        windowed.client, windowed.client / floor, floor, headless.client, Median(bare)));
    Require(state, misses.empty(), fmt::format("{}", fmt::join(misses, "; ")));
}
BENCHMARK(PeakMemoryAgainstAnEmptyWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
