// The tree of decisions beneath a small figure's brain on the practice ground. State nodes choose what kind of
// activity comes next; leaves set one activity up (its animation, target and count) and count it down a decision tick
// at a time. The node kinds and what the ground shares with the rooms come from the shared tree; here stand the
// ground's own routing of forced states, its loop-counting leaves, the line-up and the walk back from a wall.
#pragma once

#include "features/sdchara/ai/sd_chara_ai_status.h"

namespace Orvane::View::SdChara::Ai {

using SdCharaAINode = Tree::Node<SdCharaAIStatus>;
using SdCharaAIStateNode = Tree::StateNode<SdCharaAIStatus>;

// Skip states: every leaf's tick waits through them without counting.
bool IsSkipState(WhatOfState state);

// A leaf of the ground: its tick is `updateStateToDo`, and it is marked in action once set up.
template <class Base>
class GroundLeaf : public Base {
public:
    using Base::Base;
    UpdateResultMode updateState() final { return updateStateToDo(); }
    virtual UpdateResultMode updateStateToDo() = 0;

protected:
    bool isAction = false;
};

// Counts the loops of its animation, as does the own motion.
class LoopCountLeaf : public GroundLeaf<SdCharaAINode> {
public:
    using GroundLeaf::GroundLeaf;
    UpdateResultMode updateStateToDo() override;
    int ActionCount() const { return _actionCount; }

protected:
    void Restart(int min, int max);

    int _actionCount = 0;
    float _animationFrameRate = 0;
};

class SdCharaAIAnimationDeepBreath final : public LoopCountLeaf {
public:
    static constexpr int ACTION_COUNT_MIN = 1, ACTION_COUNT_MAX = 5;
    using LoopCountLeaf::LoopCountLeaf;
    void init() override { Restart(ACTION_COUNT_MIN, ACTION_COUNT_MAX); }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
};

class SdCharaAIAnimationOriginalMotion final : public LoopCountLeaf {
public:
    static constexpr int ACTION_COUNT_MIN = 1, ACTION_COUNT_MAX = 3;
    using LoopCountLeaf::LoopCountLeaf;
    void init() override { Restart(ACTION_COUNT_MIN, ACTION_COUNT_MAX); }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;

private:
    int Enter();
};

class SdCharaAIAnimationWait final : public GroundLeaf<Tree::WaitLeaf<SdCharaAIStatus>> {
public:
    using GroundLeaf::GroundLeaf;
    void init() override;
    UpdateResultMode updateStateToDo() override;
};

class SdCharaAIAnimationTalk final : public GroundLeaf<Tree::TalkLeaf<SdCharaAIStatus>> {
public:
    using GroundLeaf::GroundLeaf;
    void init() override;
    UpdateResultMode updateStateToDo() override;
};

class SdCharaAIAnimationWalk final : public GroundLeaf<Tree::WalkLeaf<SdCharaAIStatus>> {
public:
    using GroundLeaf::GroundLeaf;
    void init() override;
    int changeState(WhatOfState state) override;
    UpdateResultMode updateStateToDo() override;
};

class SdCharaAIStateWantTalkCall final
    : public Tree::OneWayNode<SdCharaAIStatus, SdCharaAIAnimationTalk, WhatOfState::CallToTalkSetUp> {
public:
    using OneWayNode::OneWayNode;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return OneWayNode::updateState(); }
};

class SdCharaAIStateWantTalkGo final
    : public Tree::OneWayNode<SdCharaAIStatus, SdCharaAIAnimationWalk, WhatOfState::ApproachWalkSetUp> {
public:
    using OneWayNode::OneWayNode;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return OneWayNode::updateState(); }
};

class SdCharaAIStateWantTalk final
    : public Tree::WantTalkNode<SdCharaAIStatus, SdCharaAIStateWantTalkCall, SdCharaAIStateWantTalkGo> {
public:
    using WantTalkNode::WantTalkNode;
};

class SdCharaAIStateToDoNoMove final
    : public Tree::NoMoveNode<SdCharaAIStatus, SdCharaAIAnimationDeepBreath, SdCharaAIAnimationOriginalMotion,
                              SdCharaAIAnimationWait> {
public:
    using NoMoveNode::NoMoveNode;
    int changeState(WhatOfState state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return NoMoveNode::updateState(); }
};

class SdCharaAIStateToDoMove final
    : public Tree::MoveNode<SdCharaAIStatus, SdCharaAIAnimationWalk, SdCharaAIAnimationTalk, SdCharaAIStateWantTalk> {
public:
    using MoveNode::MoveNode;
    int changeState(WhatOfState state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return MoveNode::updateState(); }
};

// The root.
class SdCharaAIStateFreeTime final
    : public Tree::FreeTimeNode<SdCharaAIStatus, SdCharaAIStateToDoNoMove, SdCharaAIStateToDoMove> {
public:
    using FreeTimeNode::FreeTimeNode;
    int changeState(WhatOfState state) override;
};

}  // namespace Orvane::View::SdChara::Ai
