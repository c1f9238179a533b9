#include "tests/support/journey/journey.h"

namespace Orvane::Testing {

Journey::~Journey() { EXPECT_THAT(LoggedFaults(), testing::IsEmpty()); }

void Journey::Look(const std::string& name) {
    constexpr int DialogFrames = 7, LongestWait = 150;
    // Pictures come one after another, with a frame or two between them.
    for (int frame = 0, quiet = 0; frame < LongestWait && quiet < DialogFrames; ++frame) {
        Step();
        quiet = Http().IsIdle() ? quiet + 1 : 0;
    }
    EXPECT_THAT(Blemishes(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ORVANE_SHOTS")) Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace Orvane::Testing
