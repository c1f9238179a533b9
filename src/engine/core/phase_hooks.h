// Lets a part of the engine that lives above its core take a turn in every step, right after a phase.
#pragma once

#include <functional>

namespace Orvane::PhaseHooks {

// Runs after every component's physics hook, once a step, from then on for this client. A hook that throws is logged.
void AfterPhysics(std::function<void()> hook);

}  // namespace Orvane::PhaseHooks
