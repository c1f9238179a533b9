/*
 * Turns commands from the game into state changes and reservations on the shared _status. AiUpdate
 * ticks the decision tree, while ActionUpdate moves the figure by frame and then carries out the
 * reservations, so a command takes visible effect there. Forced states cancel the current node;
 * lining up and returning instead re-enter the tree at its free-time root.
 */
#include "features/sdchara/ai/sd_chara_ai.h"

#include "config/sd_chara_animation_info.h"

namespace Orvane::View::SdChara::Ai {
namespace {

namespace No = SdCharaAnimationInfo::No;
using enum WhatOfState;

}  // namespace

SdCharaAI::SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
    : Brain(charaId, view, situation, seed) {
    _status.ChangeRandomDir();
}

void SdCharaAI::AiUpdate() {
    if (!_aiNode) {
        // Without a node, a held or landing figure stays undecided; any other state starts again
        // from free time.
        if (_status.state == Pickup || _status.state == PickupEnd) return;
        _aiNode = &_aiStateFreeTime;
        _status.state = FreeTime;
    }
    if (_status.state == AlignmentRun) return;
    TakeTick();
}

void SdCharaAI::ChangeStateRandom(bool isReserveRandomStateReturnEnd) {
    // Talk calls, approaches, lining up and being held ignore the request, so a random change
    // cannot break them off.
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
    ReserveRandomState(isReserveRandomStateReturnEnd);
}

void SdCharaAI::Force(WhatOfState state, int animationNo) {
    // The state is set before the node is cancelled, because AiUpdate falls back to free time when
    // it finds no node outside Pickup and PickupEnd. Old reservations go before the new animation
    // is reserved, or it would be dropped with them.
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

// Member 3 gets animation 5, one above the 4 that the own-motion leaf returns for the same member.
void SdCharaAI::ChangeStateInGroundArea(int charaId) { Force(Pickup, charaId == 0 ? -1 : 2 * charaId - 1); }

void SdCharaAI::MoveAlignment(float x, float y) {
    // Must be set before changeState, since the walk leaf aims at this position.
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
    // Return only plans the way, and the leaves skip their tick in it. ReturnNow lets the walk
    // leaf count down and notice the arrival.
    _status.state = ReturnNow;
    _view->CancelApproach();
}

void SdCharaAI::ActionUpdate() {
    SdCharaAIStatus& status = _status;
    switch (status.state) {
        case TalkTweet:
        case Talking:
        case CallToTalk: TalkStep(); break;
        case Walking:
        case AlignmentRun:
        case AlignmentWalk:
        case ReturnNow: {
            // Taken before the rate changes, so a new rate first counts in the next frame.
            const Vec3 step = status.MoveVector() * FrameSeconds;
            if (status.state == Walking) status.ChangeMoveVectorRate();
            const Vec3 p = _view->LocalPosition() + step;
            const float m = glm::distance(Vec2(p), status.alignmentPos), u = glm::length(Vec2(step));
            // Distances are measured in steps of the current frame, so the limits follow the
            // speed. A distance that no longer shrinks also ends the walk, which stops a figure
            // that has passed its place.
            if (status.state == AlignmentWalk && (m <= 14 * u || m >= _backAlignmentDis)) {
                _view->WaitAlignment();
                status.SetReserveDir(SdCharaDirection::Left);
                _backAlignmentDis = m;
                break;
            }
            if (status.state == AlignmentRun) {
                // With a step of 5 units, a run stops at 50 units or less and becomes a walk at
                // 100 or less. Stopping leaves the switch before the step is applied.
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
        case ApproachWalk: ApproachStep(); break;
        default: break;
    }

    CarryOutReserves();
}

}  // namespace Orvane::View::SdChara::Ai
