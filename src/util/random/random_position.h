// The part of MathUtility that draws from the client's random source. Main thread only.
#pragma once

#include "engine/runtime/runtime.h"
#include "util/math_utility.h"

namespace Orvane::Halvery::MathUtility {

inline Vec3 getRandomPosOfCircle(Vec3 basePos, float disMin, float disMax, float angleMin, float angleMax) {
    const float distance = Runtime::Random().Range(disMin, disMax);
    return basePos + getDirVector3(Runtime::Random().Range(angleMin, angleMax)) * distance;
}

}  // namespace Orvane::Halvery::MathUtility
