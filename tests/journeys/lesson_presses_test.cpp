// Every control of every lesson pressed out of turn. At each step of the tutorial a run presses one of the controls
// that a tap would work there, the lesson's own among them, and then follows the lesson on; over the runs each control
// of each step has its turn, in an order that the seed shuffles. Whatever was pressed, the run must end the tutorial
// owning what the plain run owns, every step reported in turn: no dead end, no lesson item spent, no step skipped, and
// nothing started whose screen the coach is then not shown. A few runs go in every test; ORVANE_EVERY_PRESS=1 gives
// every control of every step its turn, ORVANE_SEED picks other orders, and ORVANE_PRESS_TURN=N plays the one run
// that a failure names.
#include "base/random.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/core/scenes.h"
#include "engine/widgets/text.h"
#include "features/practice/practice_scene.h"
#include "tests/journeys/lesson_fault_lines.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/trips.h"
#include "tools/harness/player/sight.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::IsEmpty;

// The screen has stood still this long before a stray press: a step at rest, not one in passing.
constexpr int SettleFrames = 4;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// Where the lesson stands: its step and screen, the practice ground's wait, the guide with what she says, and the
// controls that a tap would work, by name. Empty where no lesson runs: before the coach has signed in, at the title,
// and once the tutorial is over.
std::string LessonStop() {
    if (!Game::IsUncovered() || !Domain::GlobalData::Instance()) return {};
    const auto tutorial = Store().UserTutorial();
    const std::string_view scene = Scenes::ActiveName();
    if (!tutorial || tutorial->Progress() == TutorialProgress::End || scene == SceneName::Title) return {};
    std::string stop = fmt::format("{} {}", tutorial->Progress(), scene);
    if (const auto* ground = Scenes::Find<Scene::PracticeScene>())
        stop += fmt::format(" state {}", static_cast<int>(ground->TutorialState()));
    if (const auto* guide = Scenes::ActiveRoot().FindInChildren<View::TutorialCharaView>();
        guide && guide->IsEnable()) {
        for (const Ref<Text>& text : guide->GetNode().FindAllInChildren<Text>())
            if (text->IsActiveAndEnabled() && !text->GetText().empty()) stop += " | " + text->PlainText();
    }
    std::set<std::string> controls;
    for (const Sight::Pressable& control : Sight().Pressables()) controls.insert(control.node->Name());
    return fmt::format("{}: {}", stop, fmt::join(controls, " "));
}

struct Press {
    std::string stop, control;
};

// Presses, at each stop of the lesson once it has come to rest, the turn-th of its controls in the seeded order.
class StrayPresses {
public:
    StrayPresses(int turn, uint64_t seed) : _turn(turn), _seed(seed) {}

    void operator()(Game& game) {
        const std::string stop = LessonStop();
        if (stop != _stop) {
            _stop = stop;
            _still = 0;
            return;
        }
        if (stop.empty() || ++_still != SettleFrames || !_stops.insert(stop).second) return;
        if (std::getenv("ORVANE_SHOW_STOPS")) fmt::print("stop {}: {}\n", stop, fmt::join(game.Buttons(), ", "));
        std::vector<Sight::Pressable> controls = Sight().Pressables();
        _mostControls = std::max(_mostControls, static_cast<int>(controls.size()));
        if (controls.empty() || _turn < 0) return;
        std::ranges::sort(controls, {}, [](const Sight::Pressable& each) { return each.node->Path(); });
        RandomSource random(_seed ^ std::hash<std::string>{}(stop));
        for (size_t i = controls.size() - 1; i > 0; --i)
            std::swap(controls[i], controls[static_cast<size_t>(random.Range(0, static_cast<int>(i) + 1))]);
        const Sight::Pressable& chosen = controls[static_cast<size_t>(_turn) % controls.size()];
        _presses.push_back({stop, chosen.node->Path()});
        game.Tap({chosen.position.x, chosen.position.y});
    }

    const std::vector<Press>& Presses() const { return _presses; }
    size_t Stops() const { return _stops.size(); }
    int MostControls() const { return _mostControls; }

private:
    int _turn;
    uint64_t _seed;
    std::string _stop;
    int _still = 0;
    std::set<std::string> _stops;
    std::vector<Press> _presses;
    int _mostControls = 0;
};

// The steps reported, in turn; a report sent again for a step already reported is no step of its own.
std::vector<int> StepsReported(Game& game) {
    std::vector<int> steps;
    for (const Server::Exchange& exchange : game.LocalServer().Traffic())
        if (exchange.path == "tutorial/update" && !exchange.reply.IsNull()) {
            const int step = exchange.request["progress"].AsInt();
            if (std::ranges::find(steps, step) == steps.end()) steps.push_back(step);
        }
    return steps;
}

struct Outcome {
    std::string holdings;
    std::vector<int> steps;
    // What the look at each stop found there, and at what a stray press opened.
    std::vector<std::string> faults;
};

// The tutorial's trip, which also closes what a stray press opened, as a player would.
Trip TheTutorial() {
    Trip trip = FindTrip("tutorial");
    trip.buttons.insert(trip.buttons.end(), {"閉じる", "戻る"});
    return trip;
}

Outcome Play(StrayPresses& presses) {
    const Trip trip = TheTutorial();
    Journey game(trip.options);
    LessonLooks looks;
    game.EachFrame(&looks, [&] { looks(game); });
    Pursue(game, trip, std::ref(presses));
    game.EachFrame(&looks, {});
    return {trip.holdings(game), StepsReported(game), LessonFaultLines(looks)};
}

std::string Describe(const std::vector<Press>& presses) {
    std::string text;
    for (const Press& press : presses) text += fmt::format("\n  at {}: {}", press.stop, press.control);
    return text;
}

TEST(LessonPresses, NoPressAtAnyStepBreaksTheTutorial) {
    StrayPresses none(-1, 0);
    const Outcome plain = Play(none);
    ASSERT_GT(none.Stops(), 20u);
    EXPECT_THAT(plain.faults, IsEmpty()) << fmt::format("\n{}", fmt::join(plain.faults, "\n"));
    const uint64_t seed = static_cast<uint64_t>(FromEnvironment("ORVANE_SEED", 38));
    std::vector<int> turns;
    if (const char* turn = std::getenv("ORVANE_PRESS_TURN")) {
        turns.push_back(std::atoi(turn));
    } else if (std::getenv("ORVANE_EVERY_PRESS")) {
        for (int turn = 0; turn < none.MostControls(); ++turn) turns.push_back(turn);
    } else {
        RandomSource random(seed);
        for (int run = 0; run < 2; ++run) turns.push_back(random.Range(0, none.MostControls()));
    }
    size_t pressed = 0;
    for (const int turn : turns) {
        StrayPresses presses(turn, seed);
        SCOPED_TRACE(fmt::format("turn {} of {}, seed {}", turn, none.MostControls(), seed));
        try {
            const Outcome run = Play(presses);
            EXPECT_EQ(run.holdings, plain.holdings) << Describe(presses.Presses());
            EXPECT_EQ(run.steps, plain.steps) << Describe(presses.Presses());
            EXPECT_THAT(run.faults, IsEmpty())
                << fmt::format("\n{}", fmt::join(run.faults, "\n")) << Describe(presses.Presses());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << Describe(presses.Presses());
        }
        pressed += presses.Presses().size();
    }
    RecordProperty("steps", static_cast<int>(none.Stops()));
    RecordProperty("runs", static_cast<int>(turns.size()));
    RecordProperty("pressed", static_cast<int>(pressed));
    fmt::print("{} stops of the lessons, at most {} controls at one; {} runs pressed {} controls\n", none.Stops(),
               none.MostControls(), turns.size(), pressed);
}

}  // namespace
}  // namespace Orvane::Testing
