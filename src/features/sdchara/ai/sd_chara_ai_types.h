// The words that a small figure's brain on the practice ground thinks in: its states and the narrow side through
// which it moves its figure. What a tick asks for, the facings and the others around it are shared with the rooms.
#pragma once

#include "base/geometry.h"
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

// The figure that a brain moves. Everything but the first two runs on the main thread; those two read plain values
// that the main thread publishes, so that a decision tick touches no node.
class SdCharaAIView {
public:
    virtual ~SdCharaAIView() = default;

    // Within the current round of the animation, from 0 to 1.
    virtual float AnimationProgress() const = 0;
    // Paired, with no reset pending: the brain may reserve the end of the pairing.
    virtual bool IsApproachTarget() const = 0;

    virtual void CancelApproachReserve() = 0;
    virtual bool IsApproach() const = 0;
    // The partner's place as its brain knows it.
    virtual Vec3 ApproachTargetPos() const = 0;
    virtual void CancelApproach() = 0;
    virtual void ArrivalCalledForChara() = 0;
    virtual void WaitAlignment() = 0;
    virtual void AreaOverInReturn() = 0;

    virtual void PlayAnimation(int animationNo, int playTimes) = 0;
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual void SetLocalScale(Vec3 scale) = 0;
};

}  // namespace Orvane::View::SdChara::Ai
