// `co_await WaitForAnimation(animator)`.
#pragma once

#include "engine/animation/animator.h"

namespace Orvane::Halvery {

// Waits until the state has played once through, or the animator has left it or is gone.
inline Wait WaitForAnimation(Ref<Animator> animator, std::string state) {
    return While([animator, state = std::move(state)] {
        return animator && animator->StateName() == state && animator->NormalizedTime() < 1;
    });
}

// For the state that the animator is in now.
inline Wait WaitForAnimation(Ref<Animator> animator) { return WaitForAnimation(animator, animator->StateName()); }

}  // namespace Orvane::Halvery
