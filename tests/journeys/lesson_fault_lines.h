// What the look at the lessons found, one line each, for the journeys that look.
#pragma once

#include "tools/harness/game/lesson_sight.h"

namespace Orvane::Testing {

// One line a fault: "step 31 (SoccerGameConfirm, look 4): ...".
inline std::vector<std::string> LessonFaultLines(const LessonLooks& looks) {
    std::vector<std::string> faults;
    for (const LessonLooks::Fault& fault : looks.Faults())
        faults.push_back(fmt::format("step {} ({}, look {}): {}", fault.step, fault.scene, fault.look, fault.text));
    return faults;
}

}  // namespace Orvane::Testing
