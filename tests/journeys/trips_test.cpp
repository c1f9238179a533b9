// Each listed trip, with one request spoilt and with kills at seeded frames, ends owning what it owns when nothing goes
// wrong. Here a few seeded cases run; with ORVANE_EVERY_REQUEST set, every request is spoilt in turn, each way, and
// ORVANE_KILLS=N kills N runs; ORVANE_EVERY_REQUEST=K/N spoils only the K-th of N shares of the requests.
// ORVANE_KILL_FRAMES=603,637,724 plays the one kill run that a failure names, with those kills.
#include "tools/harness/game/trips.h"
#include "base/random.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Spoil = LockstepHttp::Spoil;

constexpr Spoil Spoils[] = {Spoil::Stall, Spoil::Http500, Spoil::Garbage};
constexpr const char* SpoilNames[] = {"stall", "http500", "garbage"};

struct Outcome {
    std::string holdings;
    int requests = 0;
    int64_t frames = 0;
};

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

Outcome Play(const Trip& trip, const std::function<void(Game&)>& before = {},
             const std::function<void(Game&)>& eachFrame = {}) {
    Journey game(trip.options);
    const int sent = game.Http().Sent();
    if (before) before(game);
    int64_t frames = 0;
    Pursue(game, trip, [&](Game& game) {
        ++frames;
        if (eachFrame) eachFrame(game);
    });
    return {trip.holdings ? trip.holdings(game) : Holdings(game), game.Http().Sent() - sent, frames};
}

// A failure within the trace of the case, rather than out of the whole test.
std::optional<Outcome> Try(const std::function<Outcome()>& play) {
    try {
        return play();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return std::nullopt;
    }
}

class Trips : public testing::TestWithParam<std::string> {};

TEST_P(Trips, EndOwningTheSameWhicheverRequestFails) {
    const Trip& trip = FindTrip(GetParam());
    const Outcome clean = Play(trip);
    ASSERT_GT(clean.requests, 0);
    RecordProperty("requests", clean.requests);
    std::vector<std::pair<int, int>> cases;
    if (const char* every = std::getenv("ORVANE_EVERY_REQUEST")) {
        // "K/N" takes the K-th of N shares of the requests, for runs side by side.
        int share = 1, shares = 1;
        if (std::sscanf(every, "%d/%d", &share, &shares) != 2 || shares < 1) share = shares = 1;
        for (int request = share; request <= clean.requests; request += shares)
            for (int spoil = 0; spoil < 3; ++spoil) cases.emplace_back(request, spoil);
    } else {
        RandomSource random(FromEnvironment("ORVANE_SEED", 15));
        for (int spoil = 0; spoil < 3; ++spoil) cases.emplace_back(random.Range(1, clean.requests + 1), spoil);
    }
    for (const auto& [request, spoil] : cases) {
        SCOPED_TRACE(fmt::format("request {} of {}, {}", request, clean.requests, SpoilNames[spoil]));
        const auto spoilt =
            Try([&] { return Play(trip, [&](Game& game) { game.Http().SpoilRequest(request, Spoils[spoil]); }); });
        if (spoilt) EXPECT_EQ(spoilt->holdings, clean.holdings);
    }
}

TEST_P(Trips, EndOwningTheSameAfterKills) {
    const Trip& trip = FindTrip(GetParam());
    const Outcome clean = Play(trip);
    RandomSource random(FromEnvironment("ORVANE_SEED", 15));
    const char* given = std::getenv("ORVANE_KILL_FRAMES");
    const int runs = given ? 1 : FromEnvironment("ORVANE_KILLS", 3);
    for (int run = 0; run < runs; ++run) {
        // Up to three kills, anywhere in the frames that the clean run waited.
        std::vector<int64_t> kills(random.Range(1, 4));
        for (int64_t& frame : kills) frame = random.Range(1, static_cast<int>(clean.frames));
        if (given) {
            kills.clear();
            for (const std::string& frame : Split(given, ',')) kills.push_back(std::stoll(frame));
        }
        std::ranges::sort(kills);
        SCOPED_TRACE(fmt::format("kills at frames {} of {}", fmt::join(kills, ", "), clean.frames));
        int64_t frame = 0;
        size_t next = 0;
        const auto killed = Try([&] {
            return Play(trip, {}, [&](Game& game) {
                if (next == kills.size() || ++frame < kills[next]) return;
                ++next;
                const int user = game.UserId();
                game.Restart();
                // The account survives: the new client finds the one that the old one had.
                EXPECT_EQ(game.UserId(), user);
            });
        });
        if (killed) EXPECT_EQ(killed->holdings, clean.holdings);
    }
}

std::vector<std::string> TripNames() {
    std::vector<std::string> names;
    for (const Trip& trip : Orvane::Testing::Trips()) names.push_back(trip.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, Trips, testing::ValuesIn(TripNames()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace Orvane::Testing
