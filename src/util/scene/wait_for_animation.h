// `co_await WaitForAnimation(animator)`.
#pragma once

#include "engine/animation/animator.h"

namespace Orvane::Halvery {

// Waits until the state has played once through, or the animator has left it, is gone or has been hidden: a hidden
// animator stands still, and a skipped animation must not keep its waiter for the next one to wake.
inline Wait WaitForAnimation(Ref<Animator> animator, std::string state) {
    return While([animator, state = std::move(state)] {
        return animator && animator->IsActiveAndEnabled() && animator->StateName() == state &&
               animator->NormalizedTime() < 1;
    });
}

// For the state that the animator is in now.
inline Wait WaitForAnimation(Ref<Animator> animator) { return WaitForAnimation(animator, animator->StateName()); }

}  // namespace Orvane::Halvery
