// Random gestures on the whole game: no logged exception and no dead end, and a seed plays the same game again. The
// long runs go through orvane-drive's `monkey` command.
#include "engine/core/scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

constexpr int Gestures = 250;

struct Played {
    std::vector<std::string> requests;
    std::string scene;
    std::vector<std::string> texts;
    bool operator==(const Played&) const = default;
};

Played PlayMonkey(uint64_t seed) {
    Journey game({.seed = seed});
    game.Monkey(Gestures, seed);
    return {game.Requests(), std::string(Scenes::ActiveName()), game.Texts()};
}

TEST(Monkey, FindsNoFaultNorDeadEndAndASeedReplaysExactly) {
    for (const uint64_t seed : {3, 15}) {
        SCOPED_TRACE(seed);
        const Played first = PlayMonkey(seed);
        EXPECT_GT(first.requests.size(), 1u);
        EXPECT_EQ(PlayMonkey(seed), first);
    }
}

}  // namespace
}  // namespace Orvane::Testing
