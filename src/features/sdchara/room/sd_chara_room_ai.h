// The brain of a member who lives in his room. On its own it breathes, plays his own motion, waits, walks about, and
// with a visitor in the room calls him over or goes to him to talk. Nobody picks a room's figure up: the only forced
// state is the landing where he is put. Positions are the figure's own local ones, kept as they are; the room gives
// him his depth. The node kinds and what a room shares with the practice ground come from the shared tree. Plain C++:
// the world is reached only through the figure and the others in the room.
#pragma once

#include "features/sdchara/tree/sd_chara_ai_tree.h"

namespace Orvane::View::SdCharaRoom::Ai {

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
    OriginalMotion = 9,
    PickupEnd = 10,
};

// What a tick asks for, the facings and the others in the room are shared with the practice ground; in a room they
// are called from a decision tick under the room's lock.
using SdChara::Ai::SdCharaAISituation;
using SdChara::Ai::SdCharaDirection;
using SdChara::Ai::UpdateResultMode;

// The figure that a brain in a room moves: just what both places' brains reach.
class SdCharaAIView : public SdChara::Ai::SdCharaAIViewBase {};

class SdCharaAIStatus : public SdChara::Tree::StatusBase<WhatOfState, SdCharaAIView> {
public:
    SdCharaAIStatus(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
        : StatusBase(charaId, view, situation, seed, {Vec3(0.9f, 0.9f, 1), Vec3(-0.9f, 0.9f, 1)}) {}

    Vec3 SetPos(float x, float y, float z) { return _pos = {x, y, z}; }
    void SetReturnPos(float x, float y, float z) { _returnPos = {x, y, z}; }
    void EntryMoveTargetPos(Vec3 target);
    void ChangeRandomDir(bool isRight) { FaceFirst(isRight ? SdCharaDirection::Right : SdCharaDirection::Left); }
    void SetReservePosVec() {
        isReservePos = false;
        _view->SetLocalPosition(SetPos(reservePos.x, reservePos.y, reservePos.z));
    }
};

using SdCharaAINode = SdChara::Tree::Node<SdCharaAIStatus>;
using SdCharaAIStateNode = SdChara::Tree::StateNode<SdCharaAIStatus>;

// Counts its ticks down, as do the own motion, the wait and the talk.
class SdCharaAIAnimationDeepBreath final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME = 45;
    using SdCharaAINode::SdCharaAINode;
    void init() override { _actionFrame = _aiStatus->RandomRange(ACTION_FRAME, 75); }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override;
    int ActionFrame() const { return _actionFrame; }

private:
    int _actionFrame = 0;
};

class SdCharaAIAnimationOriginalMotion final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME = 120;
    // This member's own motion goes on until something else ends it.
    static constexpr int EndlessCharaId = 11;
    using SdCharaAINode::SdCharaAINode;
    void init() override { _actionFrame = _aiStatus->RandomRange(ACTION_FRAME, 180); }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override;
    int ActionFrame() const { return _actionFrame; }

private:
    int Enter();

    int _actionFrame = 0;
};

class SdCharaAIAnimationWait final : public SdChara::Tree::WaitLeaf<SdCharaAIStatus> {
public:
    using WaitLeaf::WaitLeaf;
    void init() override { _actionFrame = ACTION_FRAME; }
    UpdateResultMode updateState() override { return CountDown(); }
};

class SdCharaAIAnimationTalk final : public SdChara::Tree::TalkLeaf<SdCharaAIStatus> {
public:
    static constexpr int ACTION_FRAME = ACTION_FRAME_MIN;
    using TalkLeaf::TalkLeaf;
    void init() override { Restart(); }
    UpdateResultMode updateState() override { return Tick(); }
};

class SdCharaAIAnimationWalk final : public SdChara::Tree::WalkLeaf<SdCharaAIStatus> {
public:
    using WalkLeaf::WalkLeaf;
    void init() override { _actionFrame = ACTION_FRAME_MIN; }
    int changeState(WhatOfState state) override;
    UpdateResultMode updateState() override;
};

using SdCharaAIStateWantTalkCall =
    SdChara::Tree::OneWayNode<SdCharaAIStatus, SdCharaAIAnimationTalk, WhatOfState::CallToTalkSetUp>;
using SdCharaAIStateWantTalkGo =
    SdChara::Tree::OneWayNode<SdCharaAIStatus, SdCharaAIAnimationWalk, WhatOfState::ApproachWalkSetUp>;
using SdCharaAIStateWantTalk =
    SdChara::Tree::WantTalkNode<SdCharaAIStatus, SdCharaAIStateWantTalkCall, SdCharaAIStateWantTalkGo>;
using SdCharaAIStateToDoNoMove = SdChara::Tree::NoMoveNode<SdCharaAIStatus, SdCharaAIAnimationDeepBreath,
                                                           SdCharaAIAnimationOriginalMotion, SdCharaAIAnimationWait>;

class SdCharaAIStateToDoMove final : public SdChara::Tree::MoveNode<SdCharaAIStatus, SdCharaAIAnimationWalk,
                                                                    SdCharaAIAnimationTalk, SdCharaAIStateWantTalk> {
public:
    using MoveNode::MoveNode;
    int changeState(WhatOfState state) override;
};

class SdCharaAIStateFreeTime final
    : public SdChara::Tree::FreeTimeNode<SdCharaAIStatus, SdCharaAIStateToDoNoMove, SdCharaAIStateToDoMove> {
public:
    using FreeTimeNode::FreeTimeNode;
    int changeState(WhatOfState state) override;
};

class SdCharaAI final : public SdChara::Tree::Brain<SdCharaAIStatus, SdCharaAIStateFreeTime> {
public:
    // The facing is drawn by the caller, on the main thread.
    SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed, bool isFacingRight);

    // One decision tick, every 33 ms on the figure's worker.
    void AiUpdate();
    // The frame step, on the main thread: moves the figure and carries out what was reserved.
    void ActionUpdate();

    void ChangeStateRandom(bool isReserveRandomStateReturnEnd);
    void ChangeStateLanding(Vec3 pos);
    Vec3 SetPos(float x, float y, float z) { return _status.SetPos(x, y, z); }
};

}  // namespace Orvane::View::SdCharaRoom::Ai
