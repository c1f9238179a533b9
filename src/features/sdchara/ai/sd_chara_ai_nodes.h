// The tree of decisions beneath a small figure's brain. State nodes choose what kind of activity comes next; leaves
// set one activity up (its animation, target and count) and count it down a decision tick at a time.
#pragma once

#include <memory>

#include "features/sdchara/ai/sd_chara_ai_status.h"

namespace Orvane::View::SdChara::Ai {

class SdCharaAINode {
public:
    explicit SdCharaAINode(SdCharaAIStatus& status) : _aiStatus(&status) {}
    virtual ~SdCharaAINode() = default;
    SdCharaAINode(const SdCharaAINode&) = delete;
    SdCharaAINode& operator=(const SdCharaAINode&) = delete;

    // Resets the counts of the activity.
    virtual void init() {}
    // Enters what a forced state needs; the animation to play, or -1.
    virtual int changeState(WhatOfState state) = 0;
    // Chooses at random, writing the new state where the activity sets one.
    virtual int changeRandomState(WhatOfState& state) = 0;
    // One decision tick.
    virtual UpdateResultMode updateState() = 0;
    virtual void CancelNode() {}

protected:
    SdCharaAIStatus* _aiStatus;
};

// A node that hands each operation to one of its children, which then stays current.
class SdCharaAIStateNode : public SdCharaAINode {
public:
    using SdCharaAINode::SdCharaAINode;

    int changeState(WhatOfState state) override;
    UpdateResultMode updateState() override;

protected:
    SdCharaAINode& Pick(SdCharaAINode& child);
    int Current(WhatOfState state);

    SdCharaAINode* _aiNode = nullptr;
};

// Skip states: every leaf's tick waits through them without counting.
bool IsSkipState(WhatOfState state);

class SdCharaAIAnimationDeepBreath final : public SdCharaAINode {
public:
    static constexpr int ACTION_COUNT_MIN = 1, ACTION_COUNT_MAX = 5;
    using SdCharaAINode::SdCharaAINode;
    void init() override;
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo();
    int ActionCount() const { return _actionCount; }

private:
    int _actionCount = 0;
    float _animationFrameRate = 0;
    bool isAction = false;
};

class SdCharaAIAnimationOriginalMotion final : public SdCharaAINode {
public:
    static constexpr int ACTION_COUNT_MIN = 1, ACTION_COUNT_MAX = 3;
    using SdCharaAINode::SdCharaAINode;
    void init() override;
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo();
    int ActionCount() const { return _actionCount; }

private:
    int Enter();

    int _actionCount = 0;
    float _animationFrameRate = 0;
    bool isAction = false;
};

class SdCharaAIAnimationWait final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME = 40;
    using SdCharaAINode::SdCharaAINode;
    void init() override;
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo();
    int ActionFrame() const { return _actionFrame; }

private:
    int _actionFrame = 0;
    bool isAction = false;
};

class SdCharaAIAnimationTalk final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME_MIN = 150, ACTION_FRAME_MAX = 170;
    using SdCharaAINode::SdCharaAINode;
    void init() override;
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo();
    int ActionFrame() const { return _actionFrame; }

private:
    int _actionFrame = 0;
    bool isAction = false, _isCall = false, _isCallSuccess = false;
};

class SdCharaAIAnimationWalk final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME_MIN = 60, ACTION_FRAME_MAX = 150;
    using SdCharaAINode::SdCharaAINode;
    void init() override;
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo();
    int ActionFrame() const { return _actionFrame; }

private:
    void RestartMoveCheck();

    int _actionFrame = 0;
    bool isAction = false, _isApproach = false;
    Vec2 _backWalkPos{0};
    bool _isMoveCheck = false;
    int _littleMoveCnt = 0;
};

class SdCharaAIStateWantTalkCall final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateWantTalkCall(SdCharaAIStatus& status) : SdCharaAIStateNode(status), _talk(status) {}
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return SdCharaAIStateNode::updateState(); }

private:
    SdCharaAIAnimationTalk _talk;
};

class SdCharaAIStateWantTalkGo final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateWantTalkGo(SdCharaAIStatus& status) : SdCharaAIStateNode(status), _walk(status) {}
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return SdCharaAIStateNode::updateState(); }

private:
    SdCharaAIAnimationWalk _walk;
};

class SdCharaAIStateWantTalk final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateWantTalk(SdCharaAIStatus& status) : SdCharaAIStateNode(status), _call(status), _go(status) {}
    int changeRandomState(WhatOfState& state) override;

private:
    SdCharaAIStateWantTalkCall _call;
    SdCharaAIStateWantTalkGo _go;
};

class SdCharaAIStateToDoNoMove final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateToDoNoMove(SdCharaAIStatus& status)
        : SdCharaAIStateNode(status), _deepBreath(status), _originalMotion(status), _wait(status) {}
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return SdCharaAIStateNode::updateState(); }

private:
    SdCharaAIAnimationDeepBreath _deepBreath;
    SdCharaAIAnimationOriginalMotion _originalMotion;
    SdCharaAIAnimationWait _wait;
};

class SdCharaAIStateToDoMove final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateToDoMove(SdCharaAIStatus& status)
        : SdCharaAIStateNode(status), _walk(status), _talk(status), _wantTalk(status) {}
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override { return updateStateToDo(); }
    UpdateResultMode updateStateToDo() { return SdCharaAIStateNode::updateState(); }

private:
    SdCharaAIAnimationWalk _walk;
    SdCharaAIAnimationTalk _talk;
    SdCharaAIStateWantTalk _wantTalk;
};

// The root.
class SdCharaAIStateFreeTime final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateFreeTime(SdCharaAIStatus& status)
        : SdCharaAIStateNode(status), _noMove(status), _move(status) {}
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    void CancelNode() override { _aiNode = nullptr; }

private:
    SdCharaAIStateToDoNoMove _noMove;
    SdCharaAIStateToDoMove _move;
};

}  // namespace Orvane::View::SdChara::Ai
