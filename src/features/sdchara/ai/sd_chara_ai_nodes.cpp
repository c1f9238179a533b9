/*
 * Chooses what a figure does and decides when that is over. A state passed to changeState travels
 * from free time through the moving or non-moving branch to a leaf, which prepares its counters
 * and returns an animation number. The leaf's updateStateToDo then runs on the ticks and answers
 * None to carry on, or another result to end the action. All nodes work on the same status, where
 * the walk also enters its target.
 */
#include "features/sdchara/ai/sd_chara_ai_nodes.h"

#include "config/sd_chara_animation_info.h"
#include "util/math_utility.h"

namespace Orvane::View::SdChara::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::MathUtility::getFromToAngle;
using Halvery::MathUtility::getPosOfCircleForThread;
using enum WhatOfState;

// The point this far from the figure, straight towards the goal.
Vec3 Toward(SdCharaAIStatus& status, Vec2 goal, float distance) {
    // The angle is cut to a whole number and given as both ends of the range, which leaves the
    // random source no choice of direction. The point can lie beyond a goal nearer than the
    // distance.
    const int angle = static_cast<int>(getFromToAngle(status.Pos(), goal));
    return getPosOfCircleForThread(status.Pos(), distance, angle, angle, &status.Random());
}

// One loop of a repeating animation has ended when its progress is at the end or has gone back to the start.
UpdateResultMode CountLoops(SdCharaAIStatus& status, int& count, float& previous) {
    // A count below 1 is never reduced, so such an animation repeats without end. With a count of
    // 2, progress of 0.4, 0.9 and 0.1 lowers it to 1 at the drop, and the next finished loop
    // returns ChangeState.
    if (IsSkipState(status.state) || count < 1) return UpdateResultMode::None;
    const float progress = status.GetFrameNoNowRate();
    if (progress == 1 || progress < previous) {
        previous = 0;
        if (--count < 1) return UpdateResultMode::ChangeState;
    }
    previous = progress;
    return UpdateResultMode::None;
}

}  // namespace

// ReturnNow and AlignmentWait are left out on purpose of the check: leaves keep ticking in them.
bool IsSkipState(WhatOfState state) { return state == AlignmentRun || state == AlignmentWalk || state == Return; }

int SdCharaAIStateFreeTime::changeState(WhatOfState state) {
    // ApproachWalk, for example, goes to the moving branch, then to the walk leaf, while
    // AlignmentWait ends at the wait leaf. States not listed stay with the current child.
    switch (state) {
        case Talking:
        case ApproachWalk:
        case AlignmentRun:
        case AlignmentWalk:
        case Return:
        case ReturnNow:
        case TalkTweet: return Pick(_move).changeState(state);
        case AlignmentWait: return Pick(_noMove).changeState(state);
        default: return Current(state);
    }
}

int SdCharaAIStateToDoNoMove::changeState(WhatOfState state) {
    return state == AlignmentWait ? Pick(_wait).changeState(state) : Current(state);
}

int SdCharaAIStateToDoMove::changeState(WhatOfState state) {
    switch (state) {
        case ApproachWalk:
        case AlignmentRun:
        case AlignmentWalk:
        case Return: return Pick(_walk).changeState(state);
        case TalkTweet:
        case Talking: return Pick(_talk).changeState(state);
        default: return Current(state);
    }
}

void LoopCountLeaf::Restart(int min, int max) {
    _actionCount = _aiStatus->RandomRange(min, max);
    isAction = true;
}

UpdateResultMode LoopCountLeaf::updateStateToDo() { return CountLoops(*_aiStatus, _actionCount, _animationFrameRate); }

int SdCharaAIAnimationDeepBreath::changeState(WhatOfState /*state*/) { return No::DeepBreath; }

int SdCharaAIAnimationDeepBreath::changeRandomState(WhatOfState& state) {
    state = FreeTime;
    return No::DeepBreath;
}

// Member 11's own motion never ends by counting.
int SdCharaAIAnimationOriginalMotion::Enter() {
    constexpr int EndlessCharaId = 11;
    if (_aiStatus->charaId == EndlessCharaId) _actionCount = -1;
    // Progress left from an earlier motion would make the first lower reading count as a finished
    // loop.
    _animationFrameRate = 0;
    return 2 * _aiStatus->charaId - 2;
}

int SdCharaAIAnimationOriginalMotion::changeState(WhatOfState /*state*/) { return Enter(); }

int SdCharaAIAnimationOriginalMotion::changeRandomState(WhatOfState& state) {
    // The state is passed by reference, so the random choice reports back which state the figure
    // is now in.
    state = OriginalMotion;
    return Enter();
}

void SdCharaAIAnimationWait::init() {
    _actionFrame = ACTION_FRAME;
    isAction = true;
}

UpdateResultMode SdCharaAIAnimationWait::updateStateToDo() {
    if (IsSkipState(_aiStatus->state)) return UpdateResultMode::None;
    return CountDown();
}

void SdCharaAIAnimationTalk::init() {
    Restart();
    isAction = true;
}

UpdateResultMode SdCharaAIAnimationTalk::updateStateToDo() {
    if (IsSkipState(_aiStatus->state)) return UpdateResultMode::None;
    return Tick();
}

void SdCharaAIAnimationWalk::init() {
    _actionFrame = ACTION_FRAME_MIN;
    isAction = true;
}

int SdCharaAIAnimationWalk::changeState(WhatOfState state) {
    SdCharaAIStatus& status = *_aiStatus;
    RestartMoveCheck();
    switch (state) {
        case AlignmentRun:
        case AlignmentWalk:
            // The target is a point one RUN_SPEED_OF_SEC away in the direction of the place, not
            // the place itself. ActionUpdate judges the arrival against alignmentPos.
            status.EntryMoveTargetPos(Toward(status, status.alignmentPos, SdCharaAIStatus::RUN_SPEED_OF_SEC));
            _actionFrame = status.RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX);
            return No::Run;
        case ApproachWalk: return EnterCalledApproach();
        case Return: {
            // A budget of 100 ticks for each whole 75 units of the way.
            const float distance = glm::distance(Vec2(status.Pos()), Vec2(status.ReturnPos()));
            // The quotient is cut before multiplying: 200 units give 2, so 200 ticks. Under 75
            // units the budget is 0, but that is already within the radius that counts as back.
            _actionFrame = static_cast<int>(distance / SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC) * 100;
            status.EntryMoveTargetPos(Toward(status, status.ReturnPos(), SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC));
            return No::Run;
        }
        default: return No::Run;
    }
}

UpdateResultMode SdCharaAIAnimationWalk::updateStateToDo() {
    SdCharaAIStatus& status = *_aiStatus;
    if (IsSkipState(status.state)) return UpdateResultMode::None;
    if (IsApproaching()) return ApproachTick();
    --_actionFrame;
    const Vec2 pos = status.Pos();
    if (status.state == ReturnNow) {
        constexpr float Reached = 100;
        const bool isBack = glm::distance(pos, Vec2(status.ReturnPos())) < Reached;
        // A spent budget ends the return as well as an arrival does, so a figure that never gets
        // near still leaves ReturnNow.
        return isBack || _actionFrame <= 0 ? UpdateResultMode::ReturnEnd : UpdateResultMode::None;
    }
    return WalkTick(pos);
}

}  // namespace Orvane::View::SdChara::Ai
