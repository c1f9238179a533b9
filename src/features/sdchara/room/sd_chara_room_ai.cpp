/*
 * Runs a room member in two halves that meet in the status: the decision tick drives the tree, and
 * the frame step moves the figure by the chosen state and then carries out what was reserved.
 * Forced states pass from the free-time node down to a leaf, which answers with the number of the
 * animation to play. A landing stands outside the tree and keeps it from starting again until the
 * state changes.
 */
#include "features/sdchara/room/sd_chara_room_ai.h"

#include "config/sd_chara_animation_info.h"
#include "util/math_utility.h"

namespace Orvane::View::SdCharaRoom::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using enum WhatOfState;

// Every tick counts: the counter goes down, and the activity ends below 1.
UpdateResultMode CountDown(int& frames) {
    // A count of 45 ends on the 45th tick, about 1.5 seconds at 33 ms a tick.
    return --frames < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
}

}  // namespace

// The status.

void SdCharaAIStatus::EntryMoveTargetPos(Vec3 target) {
    // Targets lie in the figure's own plane.
    _targetPos = {target.x, target.y, target.z};
    _moveVector = _targetPos - _pos;
    // The walk must not change the figure's depth: from (10, 5, 2) to (40, 5, 6) the vector is
    // (30, 0, 0).
    _moveVector.z = 0;
    FaceTowardsTarget();
}

// The tree.

int SdCharaAIStateFreeTime::changeState(WhatOfState state) {
    // These three states need the move branch, whichever child was running; its own switch then
    // parts talk from approach.
    switch (state) {
        case TalkTweet:
        case Talking:
        case ApproachWalk: return Pick(_move).changeState(state);
        default: return Current(state);
    }
}

int SdCharaAIStateToDoMove::changeState(WhatOfState state) {
    switch (state) {
        case TalkTweet:
        case Talking: return Pick(_talk).changeState(state);
        case ApproachWalk: return Pick(_walk).changeState(state);
        default: return Current(state);
    }
}

// The leaves.

int SdCharaAIAnimationDeepBreath::changeState(WhatOfState /*state*/) { return No::DeepBreath; }

int SdCharaAIAnimationDeepBreath::changeRandomState(WhatOfState& state) {
    state = FreeTime;
    return No::DeepBreath;
}

UpdateResultMode SdCharaAIAnimationDeepBreath::updateState() { return CountDown(_actionFrame); }

// Has to run after `init()`, whose drawn count would otherwise replace the -1. The own motions
// take the even numbers in order of id: id 1 gives 0, id 11 gives 20.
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
    // The endless member's -1 stops here and is never counted. Others don't reach it at 0, since
    // the tick from 1 to 0 already asks for the change.
    if (_actionFrame <= 0) return UpdateResultMode::None;
    return CountDown(_actionFrame);
}

int SdCharaAIAnimationWalk::changeState(WhatOfState state) {
    RestartMoveCheck();
    return state == ApproachWalk ? EnterCalledApproach() : No::Run;
}

UpdateResultMode SdCharaAIAnimationWalk::updateState() {
    if (IsApproaching()) return ApproachTick();
    --_actionFrame;
    // A wall or a piece of furniture may hold the walk back.
    return WalkTick(_aiStatus->Pos());
}

// The brain.

SdCharaAI::SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed, bool isFacingRight)
    : Brain(charaId, view, situation, seed) {
    _status.ChangeRandomDir(isFacingRight);
}

void SdCharaAI::AiUpdate() {
    if (!_aiNode) {
        // After a landing there is no node, and this state holds the tree back so that no new
        // choice replaces the landing.
        if (_status.state == PickupEnd) return;
        _aiNode = &_aiStateFreeTime;
        _status.state = FreeTime;
    }
    TakeTick();
}

void SdCharaAI::ChangeStateRandom(bool isReserveRandomStateReturnEnd) {
    // A call or an approach involves a second figure, so a random choice may not break it off.
    switch (_status.state) {
        case CallToTalkSetUp:
        case CallToTalk:
        case ApproachWalkSetUp:
        case ApproachWalk: return;
        default: break;
    }
    ReserveRandomState(isReserveRandomStateReturnEnd);
}

void SdCharaAI::ChangeStateLanding(Vec3 pos) {
    _status.state = PickupEnd;
    CancelNode();
    // Old reserves go first; cancelled later, they would take the landing's animation and position
    // with them.
    _status.CancelReserveAll();
    _status.ReserveAnimation(No::Landing);
    _status.ReservePosVec(pos);
}

void SdCharaAI::ActionUpdate() {
    SdCharaAIStatus& status = _status;
    switch (status.state) {
        case TalkTweet:
        case Talking:
        case CallToTalk: TalkStep(); break;
        case Walking: {
            const Vec3 p = _view->LocalPosition() + status.MoveVector() * FrameSeconds;
            // The rate changes the vector after this frame's step, so it first shows in the next
            // frame.
            status.ChangeMoveVectorRate();
            _view->SetLocalPosition(p);
            status.SetPos(p.x, p.y, p.z);
            break;
        }
        case ApproachWalk: ApproachStep(); break;
        default: break;
    }
    // Comes after the step, so a reserved position wins over this frame's walk.
    CarryOutReserves();
}

}  // namespace Orvane::View::SdCharaRoom::Ai
