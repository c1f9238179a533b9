/*
 * Checks the harness parts that make a run repeatable by tying network replies and worker threads
 * to frames. Nothing moves on by itself here: a reply is released and a worker gets its turn only
 * within Step. The same seed or the same naps therefore give the same order each time.
 */
#include "tests/support/loopback/loopback_server.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/lockstep/lockstep_workers.h"

namespace Orvane::Testing {
namespace {

using namespace std::chrono_literals;

TEST(LockstepHttp, HoldsRepliesBackForOneToTenFramesByTheSeed) {
    LoopbackServer server;
    const auto delaysOf = [&](uint64_t seed) {
        LockstepHttp http(seed);
        // Sixty draws are enough with this seed to meet both ends of the range, 1 and 10.
        std::vector<int> delays(60);
        for (int& frames : delays)
            for (const auto transfer = http.Send({server.Url()}); !transfer->IsDone(); ++frames) http.Step();
        return delays;
    };
    const auto delays = delaysOf(1);
    EXPECT_EQ(std::ranges::min(delays), 1);
    EXPECT_EQ(std::ranges::max(delays), 10);
    EXPECT_EQ(delays, delaysOf(1));
    EXPECT_NE(delays, delaysOf(2));
}

TEST(LockstepHttp, SpoilsOnlyTheNextRequestToThePath) {
    LoopbackServer server;
    LockstepHttp http(1);
    // The path is compared without its query, so the request with "?v=1" is the one held. The one
    // after it goes through, and the held one neither reaches the server nor keeps IsIdle from
    // turning true.
    http.StallNext("user/signin");
    const auto other = http.Send({server.Url("user/register")});
    const auto stalled = http.Send({server.Url("user/signin?v=1")});
    const auto again = http.Send({server.Url("user/signin")});
    while (!http.IsIdle()) http.Step();
    EXPECT_TRUE(other->IsDone() && again->IsDone());
    EXPECT_FALSE(stalled->IsDone());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(LockstepWorkers, TakeTurnsInSlotOrderAndSleepInGameTime) {
    LockstepWorkers workers;
    std::string turns;
    bool isStopping = false;
    const auto start = [&](int slot, std::chrono::milliseconds nap) {
        return workers.Start(slot, [&, slot, nap](Platform::Worker& self) {
            while (!isStopping) {
                turns += std::to_string(slot);
                self.Sleep(nap);
            }
        });
    };
    const auto late = start(2, 33ms), early = start(0, 60ms), asleep = start(1, 1h);
    for (int frame = 0; frame < 4; ++frame) {
        turns += ' ';
        workers.Step();
    }
    // In the first frame all run by slot, though slot 2 was started first. A nap of 33 ms is over
    // by the next frame and one of 60 ms by the second, so slot 2 runs each frame and slot 0 every
    // other; slot 1 sleeps on.
    EXPECT_EQ(turns, " 012 2 02 2");
    // The workers loop until this is set, so it has to be set before they are torn down at the end
    // of the test.
    isStopping = true;
}

}  // namespace
}  // namespace Orvane::Testing
