// What one tick of an activity asks for, the two facings, the others around a figure as the pairing broker sees them,
// and what every brain reaches of the figure it moves: the words that the brains of the practice ground and of the
// rooms share.
#pragma once

#include "base/geometry.h"

namespace Orvane::View::SdChara::Ai {

enum class UpdateResultMode { None = 0, ChangeState = 1, ReturnEnd = 2, AnimationChangeRun = 3 };

enum class SdCharaDirection { Left = 0, Right = 1 };

// The others on the same ground, as the pairing broker sees them. Called from a figure's decision tick, while the
// ground's lock is held.
class SdCharaAISituation {
public:
    virtual ~SdCharaAISituation() = default;

    // The figures that can be picked; 0 until every figure has entered.
    virtual int GetCharaNum() const = 0;
    virtual int GetRandomCharaIndex(int omitCharaId, int targetIndex) const = 0;
    virtual bool IsCharaNeard(int charaId) const = 0;
    virtual bool CallChara(int charaId, int targetIndex) = 0;
    virtual bool GoChara(int charaId, int targetIndex, bool isCallGo) = 0;
};

// The figure that a brain moves, as far as both places' brains reach it. The decision tick reaches only
// IsApproachTarget and CancelApproachReserve, which touch no node; the rest is the main thread's.
class SdCharaAIViewBase {
public:
    virtual ~SdCharaAIViewBase() = default;

    // Paired, with no reset pending: the brain may reserve the end of the pairing.
    virtual bool IsApproachTarget() const = 0;
    virtual void CancelApproachReserve() = 0;
    virtual bool IsApproach() const = 0;
    // The partner's place as its brain knows it.
    virtual Vec3 ApproachTargetPos() const = 0;
    virtual void CancelApproach() = 0;
    virtual void ArrivalCalledForChara() = 0;

    virtual void PlayAnimation(int animationNo, int playTimes) = 0;
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual void SetLocalScale(Vec3 scale) = 0;
};

}  // namespace Orvane::View::SdChara::Ai
