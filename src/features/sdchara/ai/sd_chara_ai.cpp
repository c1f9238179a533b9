#include "features/sdchara/ai/sd_chara_ai.h"

#include "config/sd_chara_animation_info.h"
#include "util/math_utility.h"

namespace Orvane::View::SdChara::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::MathUtility::getFromToAngle;
using Halvery::MathUtility::getPosOfCircleForThread;
using enum WhatOfState;

constexpr float FrameSeconds = 0.033f;

}  // namespace

SdCharaAI::SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
    : _status(charaId, view, situation, seed), _aiStateFreeTime(_status), _aiNode(&_aiStateFreeTime), _view(&view) {
    _status.ChangeRandomDir();
}

void SdCharaAI::AiUpdate() {
    if (!_aiNode) {
        if (_status.state == Pickup || _status.state == PickupEnd) return;
        _aiNode = &_aiStateFreeTime;
        _status.state = FreeTime;
    }
    if (_status.state == AlignmentRun) return;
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
    if (isReturnEnd) _status.ReserveReturnEnd();
    _status.isReserveRandomState = false;
    _status.isReserveRandomStateReturnEnd = false;
}

void SdCharaAI::ChangeStateRandom(bool isReserveRandomStateReturnEnd) {
    switch (_status.state) {
        case CallToTalkSetUp:
        case CallToTalk:
        case ApproachWalkSetUp:
        case ApproachWalk:
        case AlignmentRun:
        case AlignmentWalk:
        case Pickup: return;
        default: break;
    }
    _status.isReserveRandomState = true;
    _status.isReserveRandomStateReturnEnd = isReserveRandomStateReturnEnd;
}

void SdCharaAI::CancelNode() {
    if (_aiNode) _aiNode->CancelNode();
    _aiNode = nullptr;
}

void SdCharaAI::Force(WhatOfState state, int animationNo) {
    _status.state = state;
    CancelNode();
    _status.CancelReserveAll();
    _status.ReserveAnimation(animationNo);
}

void SdCharaAI::ChangeStatePickup() { Force(Pickup, No::Pickup); }

void SdCharaAI::ChangeStateLanding(Vec3 pos) {
    Force(PickupEnd, No::Landing);
    _status.ReservePosVec(pos);
}

void SdCharaAI::ChangeStateLittlePresentPickup() { Force(Pickup, No::UketoriAppeal); }
void SdCharaAI::ChangeStateLittlePresentPickupCancel() { Force(PickupEnd, No::UketoriGakkari); }

void SdCharaAI::ChangeStateLittlePresent() {
    Force(PickupEnd, No::UketoriYatta);
    _status.ChangeDir(SdCharaDirection::Left);
}

void SdCharaAI::ChangeStateInGroundArea(int charaId) { Force(Pickup, charaId == 0 ? -1 : 2 * charaId - 1); }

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

void SdCharaAI::MoveAlignment(float x, float y) {
    _status.alignmentPos = {x, y};
    _aiNode = &_aiStateFreeTime;
    const int animation = _aiNode->changeState(AlignmentRun);
    _status.CancelReserveAll();
    _status.ReserveAnimation(animation);
    _status.state = AlignmentRun;
    _backAlignmentDis = std::numeric_limits<float>::max();
}

void SdCharaAI::WaitAlignment() {
    _aiNode = &_aiStateFreeTime;
    _status.ReserveAnimation(_aiNode->changeState(AlignmentWait));
    _status.state = AlignmentWait;
    _status.isReserveRandomState = false;
    _status.isReserveRandomStateReturnEnd = false;
}

void SdCharaAI::ChangeStateReturn(Vec3 returnPos) {
    _status.state = Return;
    _status.SetReturnPos(returnPos.x, returnPos.y, returnPos.z);
    _aiNode = &_aiStateFreeTime;
    _status.ReserveAnimation(_aiNode->changeState(Return));
    _status.state = ReturnNow;
    _view->CancelApproach();
}

bool SdCharaAI::IsFreeState() const { return _status.state == FreeTime || _status.state == Walking; }

void SdCharaAI::PlayAnimation(int animationNo) {
    _status.isReserveAnimation = false;
    if (animationNo == -1 || (animationNo == _animationNo && _playTimes == 0)) return;
    const int playTimes = SdCharaAnimationInfo::PlayTimes.at(static_cast<size_t>(animationNo));
    _view->PlayAnimation(animationNo, playTimes);
    _animationNo = animationNo;
    _playTimes = playTimes;
}

void SdCharaAI::MoveBy(Vec3 step) {
    const Vec3 p = _view->LocalPosition() + step;
    _view->SetLocalPosition(_status.SetPos(p.x, p.y, p.z, 0));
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
        case Walking:
        case AlignmentRun:
        case AlignmentWalk:
        case ReturnNow: {
            const Vec3 step = status.MoveVector() * FrameSeconds;
            if (status.state == Walking) status.ChangeMoveVectorRate();
            const Vec3 p = _view->LocalPosition() + step;
            const float m = glm::distance(Vec2(p), status.alignmentPos), u = glm::length(Vec2(step));
            if (status.state == AlignmentWalk && (m <= 14 * u || m >= _backAlignmentDis)) {
                _view->WaitAlignment();
                status.SetReserveDir(SdCharaDirection::Left);
                _backAlignmentDis = m;
                break;
            }
            if (status.state == AlignmentRun) {
                if (m <= 10 * u) {
                    _view->WaitAlignment();
                    status.SetReserveDir(SdCharaDirection::Left);
                    _backAlignmentDis = m;
                    break;
                }
                if (m <= 20 * u) {
                    status.state = AlignmentWalk;
                    status.ChangeMoveSpeedVectorRate(0.4f);
                    status.ReserveAnimation(No::Walk);
                }
            }
            _view->SetLocalPosition(status.SetPos(p.x, p.y, p.z, 0));
            _backAlignmentDis = m;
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
            MoveBy(status.MoveVector() * FrameSeconds);
            break;
        }
        default: break;
    }

    if (status.isReserveRandomState) ChangeRandomState(status.isReserveRandomStateReturnEnd);
    if (status.isReserveChangeDir) status.ChangeDir(status.reserveDir);
    if (status.isReserveAnimation) {
        if (status.isReturnEnd) {
            _view->AreaOverInReturn();
            status.isReturnEnd = false;
        }
        PlayAnimation(status.reserveAnimationNo);
    }
    if (status.isReservePos) status.SetReservePosVec();
}

}  // namespace Orvane::View::SdChara::Ai
