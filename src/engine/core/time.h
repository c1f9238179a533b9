// The frame clock. Logic advances in fixed steps, whatever the wall clock does.
#pragma once

#include <cstdint>

namespace Orvane::Time {

inline constexpr int FramesPerSecond = 30;
inline constexpr float Delta = 1.0f / FramesPerSecond;

// The number of steps begun so far.
int64_t Frame();
// Seconds of running time.
inline double Elapsed() { return static_cast<double>(Frame()) / FramesPerSecond; }

}  // namespace Orvane::Time
