// How long a player waits at a change of screen: from the moment the switch starts until the next screen takes input,
// to every registered scene from the club room and back. The game steps 30 times a second, so a frame costs the player
// a thirtieth of a second or its own work when that is longer; the frames in which the loading overlay fades, the
// scene manager's settling after a load, and the frames that the next screen counts as held by its design (a story's
// manifest taken a line a frame, a grid filled a cell a frame) are the design's and are not counted against the
// switch. Replies come after one frame, as from a server on this machine.
//
// With ORVANE_SWITCH_TRACE set to scene names joined by commas, the switches to those scenes and back print a line a
// frame to stderr: its number, its work, whether it faded (F) or was held (H), and the requests sent in it.
#include "config/scene_name.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "core/scene/scene_base.h"
#include "engine/core/scenes.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Bench {
namespace {

using Testing::Game;
using Seconds = std::chrono::duration<double>;

constexpr double MostSecondsBeyondFades = 0.4;
constexpr double FrameSeconds = 1.0 / 30;

struct Switch {
    std::string to;
    double waited = 0, faded = 0, held = 0;
    bool isScene = false;
    int frames = 0;
    double Beyond() const { return waited - faded - held; }
};

class SwitchTimer : public Game {
public:
    using Game::Game;

    void Step() override {
        const size_t sentBefore = Http().Traffic().size();
        const auto start = std::chrono::steady_clock::now();
        const bool isFading = Core::Loading::Instance() && Core::Loading::Instance()->IsFade();
        const int64_t heldBefore = Core::SceneBase::AllHeldFrames();
        Game::Step();
        const bool isHeld = Core::SceneBase::AllHeldFrames() > heldBefore;
        // The frame of the tap that starts a switch counts too.
        if (!_current && !IsUncovered()) _current.emplace();
        if (!_current) return;
        const Seconds spent = std::chrono::steady_clock::now() - start;
        _current->waited += std::max(spent.count(), FrameSeconds);
        // A frame is taken off once, even when a hold and a fade share it.
        if (isFading) {
            _current->faded += FrameSeconds;
        } else if (isHeld) {
            _current->held += FrameSeconds;
        }
        if (isTraced) {
            std::string sent;
            for (const auto& exchange : Http().Traffic() | std::views::drop(sentBefore))
                sent += " " + exchange.request.url.substr(
                                  exchange.request.url.rfind('/', exchange.request.url.find('?')) + 1);
            fmt::print(stderr, "{:3} {:6.1f} ms {}{}{}\n", _current->frames++, spent.count() * 1000,
                       isFading ? 'F' : ' ', isHeld ? 'H' : ' ', sent);
        }
        _current->isScene = _current->isScene || Core::OrvaneSceneManager::Instance()->IsSwitching();
        if (IsUncovered()) {
            if (_current->isScene) _current->faded += Core::OrvaneSceneManager::SettleSeconds;
            _current->to = Scenes::ActiveName();
            switches.push_back(*std::exchange(_current, std::nullopt));
        }
    }

    std::vector<Switch> switches;
    bool isTraced = false;

private:
    std::optional<Switch> _current;
};

void SceneSwitchWaits(benchmark::State& state) {
    SwitchTimer game({.scene = ""});
    game.Http().HoldRepliesFor(1);
    game.Goto(SceneName::Clubroom);
    Testing::ComeToRest(game);
    for (auto _ : state) {
        for (const std::string& screen : Scenes::RegisteredNames()) {
            if (screen == SceneName::Clubroom) continue;
            const char* traced = std::getenv("ORVANE_SWITCH_TRACE");
            game.isTraced =
                traced && fmt::format(",{},", traced).find(fmt::format(",{},", screen)) != std::string::npos;
            if (game.isTraced) fmt::print(stderr, "to {}\n", screen);
            game.switches.clear();
            Testing::OpenScene(game, screen);
            std::vector<Switch> there = game.switches;
            Testing::ComeToRest(game);
            if (game.isTraced) fmt::print(stderr, "back from {}\n", screen);
            game.switches.clear();
            game.Goto(SceneName::Clubroom);
            std::vector<Switch> back = game.switches;
            Testing::ComeToRest(game);
            game.isTraced = false;
            const auto worst = [](const std::vector<Switch>& all) {
                double most = 0;
                for (const Switch& done : all) most = std::max(most, done.Beyond());
                return most;
            };
            state.counters["to_" + screen + "_s"] = worst(there);
            state.counters["back_from_" + screen + "_s"] = worst(back);
        }
    }
    double worst = 0;
    std::string worstName, over;
    for (const auto& [name, counter] : state.counters) {
        if (counter.value > worst) std::tie(worst, worstName) = std::pair(counter.value, name);
        if (counter.value > MostSecondsBeyondFades) over += fmt::format(" {} ({:.2f} s)", name, counter.value);
    }
    state.counters["worst_s"] = worst;
    state.SetLabel("slowest: " + worstName);
    Require(state, over.empty(), "a switch keeps the player waiting more than 0.4 s beyond its fades:" + over);
}
BENCHMARK(SceneSwitchWaits)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Orvane::Bench
