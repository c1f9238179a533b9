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

// The peak of the game's memory in its window, against an empty window of a small game engine: at its start, the two
// take turns on the same display and run for as many frames; through every screen, the game plays in a window of the
// same size against the local server, whose own memory is taken off.
constexpr int WindowFrames = 90;
constexpr double MostMemoryRatio = 1.3;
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
    const std::string game = (std::filesystem::path(OwnFile()).parent_path() / "orvane").string();
    const TemporaryFolder emptyWindow;
    WriteEmptyWindow(emptyWindow.Path());
    std::vector<double> empty, ours;
    double everyScreen = 0, server = 0;
    std::string fullest;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            const TemporaryFolder data;
            empty.push_back(PeakMebibytesOf({EmptyWindowProgram, emptyWindow.Path().string()}));
            ours.push_back(
                PeakMebibytesOf({game, "--data", data.Path().string(), "--frames", std::to_string(WindowFrames)}));
        }
        std::istringstream(RunChild("window-screens-peak")) >> everyScreen >> server >> fullest;
    }
    const double start = Median(ours), emptyPeak = Median(empty), client = everyScreen - server;
    state.counters["start_MiB"] = start;
    state.counters["every_screen_MiB"] = client;
    state.counters["empty_window_MiB"] = emptyPeak;
    state.counters["start_ratio"] = start / emptyPeak;
    state.counters["every_screen_ratio"] = client / emptyPeak;
    state.SetLabel("fullest: " + fullest);
    Require(state, std::max(start, client) <= MostMemoryRatio * emptyPeak,
            fmt::format("the game's window holds at most {:.0f} MiB at its start and {:.0f} MiB through every screen "
                        "({:.2f} and {:.2f} times the {:.0f} MiB of an empty window)",
                        start, client, start / emptyPeak, client / emptyPeak, emptyPeak));
}
BENCHMARK(PeakMemoryAgainstAnEmptyWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
