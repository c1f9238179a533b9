#include "features/sdchara/room/sd_chara_room_ai.h"

#include "config/sd_chara_animation_info.h"
#include "util/math_utility.h"

namespace Orvane::View::SdCharaRoom::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::MathUtility::getFromToAngle;
using Halvery::MathUtility::getPosOfCircleForThread;
using enum WhatOfState;

constexpr float FrameSeconds = 0.033f;

int PickPartner(SdCharaAIStatus& status) {
    const int count = status.Situation().GetCharaNum();
    const int target = count > 0 ? status.RandomRange(0, count) : -1;
    return status.Situation().GetRandomCharaIndex(status.charaId, target);
}

int Roll(SdCharaAIStatus& status) { return status.RandomRange(1, 100); }

// Every tick counts: the counter goes down, and the activity ends below 1.
UpdateResultMode CountDown(int& frames) {
    return --frames < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
}

}  // namespace

// The status.

void SdCharaAIStatus::EntryMoveTargetPos(Vec3 target) {
    // Targets lie in the figure's own plane.
    _targetPos = {target.x, target.y, target.z};
    _moveVector = _targetPos - _pos;
    _moveVector.z = 0;
    _isMoveVectorChange = false;
    const SdCharaDirection toward = _moveVector.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left;
    if (std::abs(_moveVector.x) >= 10 && toward != _dir) SetReserveDir(toward);
}

void SdCharaAIStatus::ChangeMoveVectorRate() {
    if (!_isMoveVectorChange) return;
    _moveVector.x *= _moveVectorChangeRate;
    _moveVector.y /= _moveVectorChangeRate;
    const float length = glm::length(_moveVector);
    if (length > WALK_SPEED_OF_SEC) _moveVector *= WALK_SPEED_OF_SEC / length;
}

void SdCharaAIStatus::EntryMoveVectorChange() {
    _moveVectorChangeRate = 1 + static_cast<float>(RandomRange(-100, 100)) * 0.0002f;
    _isMoveVectorChange = true;
}

void SdCharaAIStatus::ChangeDir(SdCharaDirection dir) {
    isReserveChangeDir = false;
    isReserveApproachChangeDir = false;
    if (dir == _dir) return;
    _dir = dir;
    _view->SetLocalScale(_sdCharaDirScale.at(static_cast<size_t>(dir)));
    reserveDir = dir;
}

void SdCharaAIStatus::ChangeRandomDir(bool isRight) {
    const SdCharaDirection dir = isRight ? SdCharaDirection::Right : SdCharaDirection::Left;
    // The figure starts unmirrored, so a first facing to the left still sets the scale.
    _dir = isRight ? SdCharaDirection::Left : SdCharaDirection::Right;
    ChangeDir(dir);
}

void SdCharaAIStatus::SetReservePosVec() {
    isReservePos = false;
    _view->SetLocalPosition(SetPos(reservePos.x, reservePos.y, reservePos.z));
}

void SdCharaAIStatus::ReserveAnimation(int no) {
    if (no == -1) return;
    isReserveAnimation = true;
    reserveAnimationNo = no;
}

void SdCharaAIStatus::CancelReserveAll() {
    isReserveAnimation = false;
    isReserveApproachCancel = false;
    isReserveRandomState = false;
    isReserveRandomStateReturnEnd = false;
    approachTargetCharaIndex = -1;
}

// The tree.

SdCharaAINode& SdCharaAIStateNode::Pick(SdCharaAINode& child) {
    _aiNode = &child;
    child.init();
    return child;
}

int SdCharaAIStateFreeTime::changeRandomState(WhatOfState& state) {
    int roll = Roll(*_aiStatus);
    if (_aiStatus->Situation().IsCharaNeard(_aiStatus->charaId)) roll += 20;
    return (roll > 50 ? Pick(_move) : Pick(_noMove)).changeRandomState(state);
}

int SdCharaAIStateFreeTime::changeState(WhatOfState state) {
    switch (state) {
        case TalkTweet:
        case Talking:
        case ApproachWalk: return Pick(_move).changeState(state);
        default: return Current(state);
    }
}

int SdCharaAIStateToDoNoMove::changeRandomState(WhatOfState& state) {
    const int roll = Roll(*_aiStatus);
    if (roll < 41) return Pick(_deepBreath).changeRandomState(state);
    if (roll < 61) return Pick(_originalMotion).changeRandomState(state);
    return Pick(_wait).changeRandomState(state);
}

// Alone in the room a figure only walks.
int SdCharaAIStateToDoMove::changeRandomState(WhatOfState& state) {
    int roll = Roll(*_aiStatus);
    if (_aiStatus->Situation().GetCharaNum() < 2) roll = 1;
    return (roll < 71 ? Pick(_walk) : Pick(_wantTalk)).changeRandomState(state);
}

int SdCharaAIStateToDoMove::changeState(WhatOfState state) {
    switch (state) {
        case TalkTweet:
        case Talking: return Pick(_talk).changeState(state);
        case ApproachWalk: return Pick(_walk).changeState(state);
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

// The leaves.

int SdCharaAIAnimationDeepBreath::changeState(WhatOfState /*state*/) { return No::DeepBreath; }

int SdCharaAIAnimationDeepBreath::changeRandomState(WhatOfState& state) {
    state = FreeTime;
    return No::DeepBreath;
}

UpdateResultMode SdCharaAIAnimationDeepBreath::updateState() { return CountDown(_actionFrame); }

int SdCharaAIAnimationOriginalMotion::Enter() {
    if (_aiStatus->charaId == EndlessCharaId) _actionFrame = -1;
    return 2 * _aiStatus->charaId - 2;
}

int SdCharaAIAnimationOriginalMotion::changeState(WhatOfState /*state*/) { return Enter(); }

int SdCharaAIAnimationOriginalMotion::changeRandomState(WhatOfState& state) {
    state = OriginalMotion;
    return Enter();
}

UpdateResultMode SdCharaAIAnimationOriginalMotion::updateState() {
    if (_actionFrame <= 0) return UpdateResultMode::None;
    return CountDown(_actionFrame);
}

int SdCharaAIAnimationWait::changeState(WhatOfState /*state*/) {
    _actionFrame = _aiStatus->RandomRange(240, 320);
    return No::Wait;
}

int SdCharaAIAnimationWait::changeRandomState(WhatOfState& state) {
    _actionFrame = _aiStatus->RandomRange(40, 60);
    state = FreeTime;
    return No::Wait;
}

UpdateResultMode SdCharaAIAnimationWait::updateState() { return CountDown(_actionFrame); }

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

UpdateResultMode SdCharaAIAnimationTalk::updateState() {
    SdCharaAIStatus& status = *_aiStatus;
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

int SdCharaAIAnimationWalk::changeState(WhatOfState state) {
    SdCharaAIStatus& status = *_aiStatus;
    RestartMoveCheck();
    if (state != ApproachWalk) return No::Run;
    if (status.approachTargetCharaIndex != -1 &&
        status.Situation().GoChara(status.charaId, status.approachTargetCharaIndex, true)) {
        _isApproach = true;
        return No::Run;
    }
    status.state = FreeTime;
    return -1;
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

UpdateResultMode SdCharaAIAnimationWalk::updateState() {
    SdCharaAIStatus& status = *_aiStatus;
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
    // A walk that a wall or a piece of furniture holds back ends after ten ticks of hardly moving.
    constexpr float LittleMove = 0.99f;
    constexpr int StuckTicks = 10;
    const Vec2 pos = status.Pos();
    if (_isMoveCheck && glm::distance(pos, _backWalkPos) < LittleMove && ++_littleMoveCnt >= StuckTicks)
        return UpdateResultMode::ChangeState;
    _isMoveCheck = true;
    _backWalkPos = pos;
    return _actionFrame < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
}

// The brain.

SdCharaAI::SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed, bool isFacingRight)
    : _status(charaId, view, situation, seed), _aiStateFreeTime(_status), _aiNode(&_aiStateFreeTime), _view(&view) {
    _status.ChangeRandomDir(isFacingRight);
}

void SdCharaAI::AiUpdate() {
    if (!_aiNode) {
        if (_status.state == PickupEnd) return;
        _aiNode = &_aiStateFreeTime;
        _status.state = FreeTime;
    }
    switch (_aiNode->updateState()) {
        case UpdateResultMode::ChangeState:
            _status.isReserveRandomState = true;
            _status.isReserveRandomStateReturnEnd = false;
            break;
        case UpdateResultMode::ReturnEnd:
            _status.isReserveRandomState = true;
            _status.isReserveRandomStateReturnEnd = true;
            break;
        case UpdateResultMode::AnimationChangeRun: _status.ReserveAnimation(No::Run); break;
        case UpdateResultMode::None: break;
    }
    if (_status.isReserveApproachCancel) {
        _status.isReserveApproachCancel = false;
        if (_view->IsApproachTarget()) _view->CancelApproachReserve();
    }
}

void SdCharaAI::ChangeRandomState(bool isReturnEnd) {
    if (!_aiNode) _aiNode = &_aiStateFreeTime;
    const WhatOfState before = _status.state;
    const int animation = _aiNode->changeRandomState(_status.state);
    if (_status.state != before) _aiNode = &_aiStateFreeTime;
    _status.ReserveAnimation(animation);
    if (isReturnEnd) _status.isReturnEnd = true;
    _status.isReserveRandomState = false;
    _status.isReserveRandomStateReturnEnd = false;
}

void SdCharaAI::ChangeStateRandom(bool isReserveRandomStateReturnEnd) {
    switch (_status.state) {
        case CallToTalkSetUp:
        case CallToTalk:
        case ApproachWalkSetUp:
        case ApproachWalk: return;
        default: break;
    }
    _status.isReserveRandomState = true;
    _status.isReserveRandomStateReturnEnd = isReserveRandomStateReturnEnd;
}

void SdCharaAI::CancelNode() {
    if (_aiNode) _aiNode->CancelNode();
    _aiNode = nullptr;
}

void SdCharaAI::ChangeStateLanding(Vec3 pos) {
    _status.state = PickupEnd;
    CancelNode();
    _status.CancelReserveAll();
    _status.ReserveAnimation(No::Landing);
    _status.ReservePosVec(pos);
}

void SdCharaAI::ChangeStateTalk() {
    _aiNode = &_aiStateFreeTime;
    _status.ReserveAnimation(_aiNode->changeState(Talking));
    _status.state = Talking;
    _status.isReserveRandomState = false;
    _status.isReserveRandomStateReturnEnd = false;
}

void SdCharaAI::CalledToChara(int callCharaIndex) {
    _aiNode = &_aiStateFreeTime;
    _status.CancelReserveAll();
    _status.approachTargetCharaIndex = callCharaIndex;
    const int animation = _aiNode->changeState(ApproachWalk);
    if (animation == -1) {
        _status.isReserveRandomState = true;
        _status.isReserveRandomStateReturnEnd = false;
        return;
    }
    _status.ReserveAnimation(animation);
    _status.state = ApproachWalk;
}

void SdCharaAI::PlayAnimation(int animationNo) {
    _status.isReserveAnimation = false;
    if (animationNo == -1 || (animationNo == _animationNo && _playTimes == 0)) return;
    const int playTimes = SdCharaAnimationInfo::PlayTimes.at(static_cast<size_t>(animationNo));
    _view->PlayAnimation(animationNo, playTimes);
    _animationNo = animationNo;
    _playTimes = playTimes;
}

void SdCharaAI::ActionUpdate() {
    SdCharaAIStatus& status = _status;
    switch (status.state) {
        case TalkTweet:
        case Talking:
        case CallToTalk:
            if (!_view->IsApproach()) {
                _view->CancelApproach();
                ChangeRandomState(false);
                break;
            }
            if (status.isReserveApproachChangeDir) {
                const int angle = static_cast<int>(getFromToAngle(status.Pos(), _view->ApproachTargetPos()));
                status.ChangeDir(getPosOfCircleForThread(status.Pos(), SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC,
                                                         angle - 5, angle + 5, &status.Random()));
            }
            break;
        case Walking: {
            const Vec3 p = _view->LocalPosition() + status.MoveVector() * FrameSeconds;
            status.ChangeMoveVectorRate();
            _view->SetLocalPosition(p);
            status.SetPos(p.x, p.y, p.z);
            break;
        }
        case ApproachWalk: {
            if (!_view->IsApproach()) {
                _view->CancelApproach();
                ChangeRandomState(false);
                break;
            }
            const Vec3 partner = _view->ApproachTargetPos();
            constexpr float MeetingDistance = 125;
            if (glm::distance(Vec2(status.Pos()), Vec2(partner)) < MeetingDistance) {
                ChangeStateTalk();
                _view->ArrivalCalledForChara();
                break;
            }
            const int angle = static_cast<int>(getFromToAngle(status.Pos(), partner));
            status.EntryMoveTargetPos(getPosOfCircleForThread(status.Pos(), SdCharaAIStatus::LITTLE_RUN_SPEED_OF_SEC,
                                                              angle - 5, angle + 5, &status.Random()));
            const Vec3 p = _view->LocalPosition() + status.MoveVector() * FrameSeconds;
            _view->SetLocalPosition(status.SetPos(p.x, p.y, p.z));
            break;
        }
        default: break;
    }

    if (status.isReserveRandomState) ChangeRandomState(status.isReserveRandomStateReturnEnd);
    if (status.isReserveChangeDir) status.ChangeDir(status.reserveDir);
    if (status.isReserveAnimation) {
        status.isReturnEnd = false;
        PlayAnimation(status.reserveAnimationNo);
    }
    if (status.isReservePos) status.SetReservePosVec();
}

}  // namespace Orvane::View::SdCharaRoom::Ai
