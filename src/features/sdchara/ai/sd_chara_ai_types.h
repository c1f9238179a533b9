// The words that a small figure's brain on the practice ground thinks in: its states and the narrow side through
// which it moves its figure. What a tick asks for, the facings and the others around it are shared with the rooms.
#pragma once

#include "features/sdchara/tree/sd_chara_ai_tree_types.h"

namespace Orvane::View::SdChara::Ai {

enum class WhatOfState {
    FreeTime = 0,
    TalkTweet = 1,
    Talking = 2,
    Walking = 3,
    WalkingToTalk = 4,
    CallToTalkSetUp = 5,
    CallToTalk = 6,
    ApproachWalkSetUp = 7,
    ApproachWalk = 8,
    AlignmentRun = 9,
    AlignmentWalk = 10,
    AlignmentWait = 11,
    OriginalMotion = 12,
    Pickup = 13,
    PickupEnd = 14,
    Return = 15,
    ReturnNow = 16,
};

// The figure that a brain on the ground moves: besides what both places' brains reach, the animation's progress,
// which the decision tick reads as a plain value that the main thread publishes, and two calls of the main thread.
class SdCharaAIView : public SdCharaAIViewBase {
public:
    // Within the current round of the animation, from 0 to 1.
    virtual float AnimationProgress() const = 0;
    virtual void WaitAlignment() = 0;
    virtual void AreaOverInReturn() = 0;
};

}  // namespace Orvane::View::SdChara::Ai
