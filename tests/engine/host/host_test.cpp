/*
 * Feeds a FramePacer made-up times, so no test has to sleep, and expects a window under SDL's
 * dummy driver to be refused.
 */
#include "engine/host/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsThirtyStepsASecondThroughJitter) {
    const FramePacer::TimePoint start;
    FramePacer pacer(start);
    int steps = 0;
    for (auto now = start; now < start + 10s; now += steps % 7 == 0 ? 90ms : 5ms) steps += pacer.TakeDueSteps(now);
    // Steps fall due from the start on: the 300th at 9966.7 ms, the 301st at 10 s.
    steps += pacer.TakeDueSteps(start + 10s - 1ms);
    EXPECT_EQ(steps, 300);
}

TEST(FramePacer, DoesNotRaceAfterALongStall) {
    FramePacer pacer({});
    const FramePacer::TimePoint later(1h);
    // Of the hour's 108,000 steps at most four are made up; the rest are dropped.
    EXPECT_LE(pacer.TakeDueSteps(later), 4);
    EXPECT_EQ(pacer.TakeDueSteps(later), 0);
    EXPECT_LE(pacer.NextStep(), later + 34ms);
}

TEST(Window, RefusesADriverThatShowsNothing) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT([] { Platform::Window("Test", 640, 360); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace Orvane
