#include "features/sdchara/ai/sd_chara_ai_nodes.h"

#include "config/sd_chara_animation_info.h"
#include "util/math_utility.h"

namespace Orvane::View::SdChara::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::MathUtility::getFromToAngle;
using Halvery::MathUtility::getPosOfCircleForThread;
using enum WhatOfState;

// The figure that a talk or an approach is tried with: anyone but oneself, -1 when nobody has entered yet.
int PickPartner(SdCharaAIStatus& status) {
    const int count = status.Situation().GetCharaNum();
    const int target = count > 0 ? status.RandomRange(0, count) : -1;
    return status.Situation().GetRandomCharaIndex(status.charaId, target);
}

// The point this far from the figure, straight towards the goal.
Vec3 Toward(SdCharaAIStatus& status, Vec2 goal, float distance) {
    const int angle = static_cast<int>(getFromToAngle(status.Pos(), goal));
    return getPosOfCircleForThread(status.Pos(), distance, angle, angle, &status.Random());
}

int Roll(SdCharaAIStatus& status) { return status.RandomRange(1, 100); }

// One loop of a repeating animation has ended when its progress is at the end or has gone back to the start.
UpdateResultMode CountLoops(SdCharaAIStatus& status, int& count, float& previous) {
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

bool IsSkipState(WhatOfState state) { return state == AlignmentRun || state == AlignmentWalk || state == Return; }

SdCharaAINode& SdCharaAIStateNode::Pick(SdCharaAINode& child) {
    _aiNode = &child;
    child.init();
    return child;
}

int SdCharaAIStateNode::Current(WhatOfState state) { return _aiNode ? _aiNode->changeState(state) : -1; }
int SdCharaAIStateNode::changeState(WhatOfState state) { return Current(state); }

UpdateResultMode SdCharaAIStateNode::updateState() {
    return _aiNode ? _aiNode->updateState() : UpdateResultMode::ChangeState;
}

// The root: a neighbour within reach makes moving likelier.
int SdCharaAIStateFreeTime::changeRandomState(WhatOfState& state) {
    int roll = Roll(*_aiStatus);
    if (_aiStatus->Situation().IsCharaNeard(_aiStatus->charaId)) roll += 20;
    return (roll > 50 ? Pick(_move) : Pick(_noMove)).changeRandomState(state);
}

int SdCharaAIStateFreeTime::changeState(WhatOfState state) {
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

int SdCharaAIStateToDoNoMove::changeRandomState(WhatOfState& state) {
    const int roll = Roll(*_aiStatus);
    if (roll < 41) return Pick(_deepBreath).changeRandomState(state);
    if (roll < 61) return Pick(_originalMotion).changeRandomState(state);
    return Pick(_wait).changeRandomState(state);
}

int SdCharaAIStateToDoNoMove::changeState(WhatOfState state) {
    return state == AlignmentWait ? Pick(_wait).changeState(state) : Current(state);
}

// Alone on the ground a figure only walks.
int SdCharaAIStateToDoMove::changeRandomState(WhatOfState& state) {
    int roll = Roll(*_aiStatus);
    if (_aiStatus->Situation().GetCharaNum() < 2) roll = 1;
    return (roll < 71 ? Pick(_walk) : Pick(_wantTalk)).changeRandomState(state);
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

int SdCharaAIStateWantTalk::changeRandomState(WhatOfState& state) {
    return (Roll(*_aiStatus) < 51 ? Pick(_call) : Pick(_go)).changeRandomState(state);
}

int SdCharaAIStateWantTalkCall::changeRandomState(WhatOfState& state) {
    state = CallToTalkSetUp;
    return Pick(_talk).changeRandomState(state);
}

int SdCharaAIStateWantTalkGo::changeRandomState(WhatOfState& state) {
    state = ApproachWalkSetUp;
    return Pick(_walk).changeRandomState(state);
}

void SdCharaAIAnimationDeepBreath::init() {
    _actionCount = _aiStatus->RandomRange(ACTION_COUNT_MIN, ACTION_COUNT_MAX);
    isAction = true;
}

int SdCharaAIAnimationDeepBreath::changeState(WhatOfState /*state*/) { return No::DeepBreath; }

int SdCharaAIAnimationDeepBreath::changeRandomState(WhatOfState& state) {
    state = FreeTime;
    return No::DeepBreath;
}

UpdateResultMode SdCharaAIAnimationDeepBreath::updateStateToDo() {
    return CountLoops(*_aiStatus, _actionCount, _animationFrameRate);
}

void SdCharaAIAnimationOriginalMotion::init() {
    _actionCount = _aiStatus->RandomRange(ACTION_COUNT_MIN, ACTION_COUNT_MAX);
    isAction = true;
}

// Member 11's own motion never ends by counting.
int SdCharaAIAnimationOriginalMotion::Enter() {
    constexpr int EndlessCharaId = 11;
    if (_aiStatus->charaId == EndlessCharaId) _actionCount = -1;
    _animationFrameRate = 0;
    return 2 * _aiStatus->charaId - 2;
}

int SdCharaAIAnimationOriginalMotion::changeState(WhatOfState /*state*/) { return Enter(); }

int SdCharaAIAnimationOriginalMotion::changeRandomState(WhatOfState& state) {
    state = OriginalMotion;
    return Enter();
}

UpdateResultMode SdCharaAIAnimationOriginalMotion::updateStateToDo() {
    return CountLoops(*_aiStatus, _actionCount, _animationFrameRate);
}

void SdCharaAIAnimationWait::init() {
    _actionFrame = ACTION_FRAME;
    isAction = true;
}

// Standing at a line-up place lasts longer than waiting about.
int SdCharaAIAnimationWait::changeState(WhatOfState /*state*/) {
    _actionFrame = _aiStatus->RandomRange(240, 320);
    return No::Wait;
}

int SdCharaAIAnimationWait::changeRandomState(WhatOfState& state) {
    _actionFrame = _aiStatus->RandomRange(40, 60);
    state = FreeTime;
    return No::Wait;
}

UpdateResultMode SdCharaAIAnimationWait::updateStateToDo() {
    if (IsSkipState(_aiStatus->state)) return UpdateResultMode::None;
    return --_actionFrame < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
}

void SdCharaAIAnimationTalk::init() {
    _actionFrame = _aiStatus->RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX);
    isAction = true;
}

int SdCharaAIAnimationTalk::changeState(WhatOfState state) {
    if (state == CallToTalkSetUp) _isCall = _isCallSuccess = false;
    _aiStatus->isReserveApproachChangeDir = true;
    return No::Talk;
}

int SdCharaAIAnimationTalk::changeRandomState(WhatOfState& state) {
    if (state == CallToTalkSetUp)
        _isCall = _isCallSuccess = false;
    else
        state = Talking;
    _aiStatus->isReserveApproachChangeDir = true;
    return No::Talk;
}

UpdateResultMode SdCharaAIAnimationTalk::updateStateToDo() {
    SdCharaAIStatus& status = *_aiStatus;
    if (IsSkipState(status.state)) return UpdateResultMode::None;
    if (status.state == CallToTalkSetUp) {
        if (!_isCall) {
            _isCall = true;
            if (status.Situation().CallChara(status.charaId, PickPartner(status))) {
                _isCallSuccess = true;
                status.state = CallToTalk;
            } else {
                // A talk alone, which the frame step ends at once for want of a partner.
                status.state = Talking;
                _actionFrame = status.RandomRange(37, 57);
            }
        }
        return UpdateResultMode::None;
    }
    if (status.state == CallToTalk && _isCallSuccess) return UpdateResultMode::None;
    if (--_actionFrame < 1) {
        status.isReserveApproachCancel = true;
        return UpdateResultMode::ChangeState;
    }
    return UpdateResultMode::None;
}

void SdCharaAIAnimationWalk::init() {
    _actionFrame = 60;
    isAction = true;
}

void SdCharaAIAnimationWalk::RestartMoveCheck() {
    _isMoveCheck = false;
    _littleMoveCnt = 0;
}

int SdCharaAIAnimationWalk::changeState(WhatOfState state) {
    SdCharaAIStatus& status = *_aiStatus;
    RestartMoveCheck();
    switch (state) {
        case AlignmentRun:
        case AlignmentWalk:
            status.EntryMoveTargetPos(Toward(status, status.alignmentPos, SdCharaAIStatus::RUN_SPEED_OF_SEC));
            _actionFrame = status.RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX);
            return No::Run;
        case ApproachWalk:
            if (status.approachTargetCharaIndex != -1 &&
                status.Situation().GoChara(status.charaId, status.approachTargetCharaIndex, true)) {
                _isApproach = true;
                return No::Run;
            }
            status.state = FreeTime;
            return -1;
        case Return: {
            // A budget of 100 ticks for each whole 75 units of the way.
            const float distance = glm::distance(Vec2(status.Pos()), Vec2(status.ReturnPos()));
            _actionFrame = static_cast<int>(distance / SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC) * 100;
            status.EntryMoveTargetPos(Toward(status, status.ReturnPos(), SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC));
            return No::Run;
        }
        default: return No::Run;
    }
}

int SdCharaAIAnimationWalk::changeRandomState(WhatOfState& state) {
    SdCharaAIStatus& status = *_aiStatus;
    int animation = -1;
    if (state == ApproachWalkSetUp) {
        _isApproach = false;
    } else {
        state = Walking;
        const float angle = static_cast<float>(status.RandomRange(0, 36000)) / 100;
        status.EntryMoveTargetPos(status.Pos() +
                                  Halvery::MathUtility::getDirVector3(angle) * SdCharaAIStatus::WALK_SPEED_OF_SEC);
        if (status.RandomRange(1, 100) <= 30) status.EntryMoveVectorChange();
        animation = No::Walk;
    }
    RestartMoveCheck();
    _actionFrame = status.RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX);
    return animation;
}

UpdateResultMode SdCharaAIAnimationWalk::updateStateToDo() {
    SdCharaAIStatus& status = *_aiStatus;
    if (IsSkipState(status.state)) return UpdateResultMode::None;
    if (status.state == ApproachWalkSetUp || status.state == ApproachWalk) {
        if (_isApproach) return UpdateResultMode::None;
        _isApproach = true;
        if (status.Situation().GoChara(status.charaId, PickPartner(status), false)) {
            status.state = ApproachWalk;
            return UpdateResultMode::AnimationChangeRun;
        }
        status.state = FreeTime;
        return UpdateResultMode::ChangeState;
    }
    --_actionFrame;
    const Vec2 pos = status.Pos();
    if (status.state == ReturnNow) {
        constexpr float Reached = 100;
        const bool isBack = glm::distance(pos, Vec2(status.ReturnPos())) < Reached;
        return isBack || _actionFrame <= 0 ? UpdateResultMode::ReturnEnd : UpdateResultMode::None;
    }
    // A walk that a wall holds back ends after ten ticks of hardly moving, in a row or not.
    constexpr float LittleMove = 0.99f;
    constexpr int StuckTicks = 10;
    if (_isMoveCheck && glm::distance(pos, _backWalkPos) < LittleMove && ++_littleMoveCnt >= StuckTicks)
        return UpdateResultMode::ChangeState;
    _isMoveCheck = true;
    _backWalkPos = pos;
    return _actionFrame < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
}

}  // namespace Orvane::View::SdChara::Ai
