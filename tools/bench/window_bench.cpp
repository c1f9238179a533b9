// The busiest screens drawn in a real window by one of SDL's drivers: every frame's step, draw list and presentation
// in wall-clock time, for that is what a player sees stutter. The game plays headless against the local server, and
// each frame also goes to the window. It weighs the drivers against each other on one machine, one process each:
//
//     DISPLAY=:1 orvane-bench --child window-frames-opengl
//     DISPLAY=:1 orvane-bench --child window-frames-software
//
// Each prints a line per screen: the median, the 99th percentile and the slowest frame, in milliseconds.
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/input.h"
#include "features/room/room_scene.h"
#include "platform/window/window.h"
#include "server/context.h"
#include "server/local_server.h"
#include "tests/support/journey/matches.h"
#include "tools/bench/child.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Bench {
namespace {

using Testing::Game;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int SampleMatch = 1010101, ShowFrames = 450, ScreenFrames = 240, RoomMember = 2;
constexpr int WindowWidth = 1280, WindowHeight = 720;
constexpr double Mebibyte = 1 << 20;

// The game, with each of its frames shown in the window and timed under the name of what is being played.
class WindowedGame : public Game {
public:
    WindowedGame(Testing::GameOptions options, const std::string& driver)
        : Game(std::move(options)), _window("Orvane", WindowWidth, WindowHeight), _renderer(_window, driver) {}

    void Step() override {
        const auto start = std::chrono::steady_clock::now();
        Game::Step();
        _window.Poll();
        const Letterbox view = _renderer.View();
        Runtime::State<ScreenPixels>().size = view.pixels;
        _list.Begin(view.pixelScale);
        GetEngine().Draw(_list);
        _renderer.Present(_list);
        if (!_screen.empty())
            _frames[_screen].push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }

    // Frames from now on count for this screen; empty counts none.
    void Time(std::string screen) { _screen = std::move(screen); }

    // "screen p50 p99 slowest" per line, in milliseconds.
    std::string Figures() const {
        std::string figures;
        for (auto [screen, frames] : _frames) {
            std::ranges::sort(frames);
            const auto at = [&](double share) {
                return frames.at(std::min(frames.size() - 1, static_cast<size_t>(share * frames.size())));
            };
            figures += fmt::format("{} {:.2f} {:.2f} {:.2f}\n", screen, at(0.5), at(0.99), frames.back());
        }
        return figures;
    }

private:
    Platform::Window _window;
    Renderer _renderer;
    DrawList _list;
    std::string _screen;
    std::map<std::string, std::vector<double>> _frames;
};

// The finger's work in a frame of the dribble: a path drawn slowly from the dribbler, again every 60 frames.
void Dribble(int frame) {
    const int beat = frame % 60;
    const Vec2 start(-330, 0), toward(16, 0);
    if (beat == 0) Input::Press(start);
    if (beat > 0 && beat <= 40) Input::Move(start + toward * static_cast<float>(beat));
    if (beat == 41) Input::Release(start + toward * 40.0f);
}

std::string PlayTheBusiestScreens(const std::string& driver) {
    WindowedGame game({.scene = "",
                       .prepare = [](Server::Context& context) { context.account.sstar.freeSStar = 3000; },
                       .firstMiniGame = 1},
                      driver);
    game.Time("title");
    Testing::OpenScene(game, SceneName::Title);
    game.RunFrames(ScreenFrames);
    game.Time("");
    game.Goto(SceneName::Clubroom);

    // The match's show, with its cut-ins, as it plays by itself.
    game.StartMatch(SampleMatch);
    Testing::KickOff(game);
    game.Time("match");
    game.RunFrames(ShowFrames);
    game.Time("");
    if (Scenes::ActiveName() != SceneName::SoccerResult) Testing::SkipMatchShow(game);
    Testing::ReadMatchResult(game);
    game.WaitForScreen(SceneName::Clubroom);

    // Ten draws, played out.
    game.Goto(SceneName::Gacha);
    game.Tap("10回ガチャ");
    game.Time("gacha");
    game.Tap("10回ガチャ！");
    for (int frame = 0; frame < ShowFrames && !game.Shows("ガチャ結果"); ++frame) game.Step();
    game.Time("");

    game.Goto(SceneName::Room);
    const auto room = [] { return Scenes::Find<Scene::RoomScene>(); };
    game.WaitUntil("the members", [&] { return room() && room()->IsReady(); });
    game.Tap(fmt::format("@Chara{}", RoomMember));
    game.Time("room");
    Vec2 finger(200, -100);
    for (int frame = 0; frame < ScreenFrames; ++frame) {
        const int phase = frame % 30;
        if (phase == 0) Input::Press(finger);
        if (phase > 0 && phase < 15) Input::Move(finger -= Vec2(10, 0));
        if (phase == 15) Input::Release(finger);
        if (phase == 15 && finger.x < -300) finger.x = 200;
        game.Step();
    }
    game.Time("");

    Testing::OpenScene(game, SceneName::SoccerGame);
    game.WaitForText("タップでスタート");
    game.Tap("タップでスタート");
    game.Time("minigame");
    for (int frame = 0; frame < ScreenFrames && Scenes::ActiveName() == SceneName::SoccerGame; ++frame) {
        Dribble(frame);
        game.Step();
    }
    return game.Figures();
}

// Every registered scene, from the club room, as the headless peak over every screen visits them; each is drawn
// for a second once it has come to rest. Prints the peak, what a local server of its own holds (to be taken off),
// and the screen that held the most. The game plays in a window, or without one for the floor to weigh the window
// against; both take the same road.
std::string PeakThroughEveryScreen(bool isWindowed) {
    constexpr int ShownFrames = 30;
    const double before = ResidentBytes() / Mebibyte;
    double server = 0;
    {
        const Server::LocalServer alone({.contentFolder = ORVANE_CONTENT_DIR});
        server = ResidentBytes() / Mebibyte - before;
    }
    const std::unique_ptr<Game> game = isWindowed
                                           ? std::make_unique<WindowedGame>(Testing::GameOptions{.scene = ""}, "")
                                           : std::make_unique<Game>(Testing::GameOptions{.scene = ""});
    std::pair<double, std::string> most{0, ""};
    for (const std::string screen : SceneName::All) {
        if (!Scenes::IsRegistered(screen) || screen == SceneName::DebugMenu) continue;
        if (Scenes::ActiveName() != SceneName::Clubroom) game->Goto(SceneName::Clubroom);
        Testing::OpenScene(*game, screen);
        Testing::ComeToRest(*game);
        game->RunFrames(ShownFrames);
        game->ClearRequests();
        game->Http().ClearTraffic();
        most = std::max(most, {ResidentBytes() / Mebibyte, screen});
    }
    return fmt::format("{} {} {}", PeakBytes() / Mebibyte, server, most.second);
}

const bool screensPeak = Child("window-screens-peak", [] { return PeakThroughEveryScreen(true); });
const bool headlessPeak = Child("headless-screens-peak", [] { return PeakThroughEveryScreen(false); });

const bool software = Child("window-frames-software", [] { return PlayTheBusiestScreens("software"); });
const bool opengl = Child("window-frames-opengl", [] { return PlayTheBusiestScreens("opengl"); });

}  // namespace
}  // namespace Orvane::Bench
