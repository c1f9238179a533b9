// The way out of a lesson, which the screens of story and practice matches have in common.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace Orvane::Scene {

// Reports the step as done. Unless `screen` is gone by the reply, it then tracks the event and goes to the next step's
// scene. `onAccepted` runs with the reply.
void FinishLessonStep(Owner screen, int progress, std::string eventName, Callback<> onAccepted = {});

}  // namespace Orvane::Scene
