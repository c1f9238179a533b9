// The fingers on the screen. The mouse is one finger. While a screen takes two (Input::SetMultiTouchEnabled), a turn
// of the wheel plays as a short pinch around the pointer, so that screens need to know only about fingers.
#pragma once

#include <vector>

#include "base/geometry.h"

namespace Orvane::Halvery {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// In screen units.
struct MultiTouchData {
    int Id = 0;
    Vec2 Pos{0}, DeltaPosition{0};
    TouchPhase Phase = TouchPhase::Began;
};

// This frame's fingers, a just lifted mouse button included. A pinch advances in the frames in which someone asks.
std::vector<MultiTouchData> CurrentTouches();

}  // namespace Orvane::Halvery
