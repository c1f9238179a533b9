// The brain of a member who lives in his room. On its own it breathes, plays his own motion, waits, walks about, and
// with a visitor in the room calls him over or goes to him to talk. Nobody picks a room's figure up: the only forced
// state is the landing where he is put. Positions are the figure's own local ones, kept as they are; the room gives
// him his depth. Plain C++: the world is reached only through the figure and the others in the room.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/random.h"
#include "features/sdchara/ai/sd_chara_ai_types.h"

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

// What a tick asks for, the facings and the others in the room are the practice ground's own; in a room they are
// called from a decision tick under the room's lock.
using SdChara::Ai::SdCharaAISituation;
using SdChara::Ai::SdCharaDirection;
using SdChara::Ai::UpdateResultMode;

// The figure that a brain moves. The decision tick reaches only IsApproachTarget and CancelApproachReserve, which
// touch no node; the rest is the main thread's.
class SdCharaAIView {
public:
    virtual ~SdCharaAIView() = default;
    virtual bool IsApproachTarget() const = 0;
    virtual void CancelApproachReserve() = 0;
    virtual bool IsApproach() const = 0;
    virtual Vec3 ApproachTargetPos() const = 0;
    virtual void CancelApproach() = 0;
    virtual void ArrivalCalledForChara() = 0;
    virtual void PlayAnimation(int animationNo, int playTimes) = 0;
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual void SetLocalScale(Vec3 scale) = 0;
};

class SdCharaAIStatus {
public:
    static constexpr float WALK_SPEED_OF_SEC = 50, LITTLE_RUN_SPEED_OF_SEC = 75, RUN_SPEED_OF_SEC = 125;

    SdCharaAIStatus(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
        : seed(seed), charaId(charaId), _view(&view), _situation(&situation), _random(seed) {}

    Vec3 SetPos(float x, float y, float z) { return _pos = {x, y, z}; }
    void SetReturnPos(float x, float y, float z) { _returnPos = {x, y, z}; }
    void EntryMoveTargetPos(Vec3 target);
    void ChangeMoveVectorRate();
    void EntryMoveVectorChange();
    void ChangeDir(SdCharaDirection dir);
    void ChangeDir(Vec3 targetPos) {
        ChangeDir(targetPos.x - _pos.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left);
    }
    void ChangeRandomDir(bool isRight);
    void SetReservePosVec();

    void ReserveAnimation(int no);
    void ReservePosVec(Vec3 pos) {
        isReservePos = true;
        reservePos = pos;
    }
    void SetReserveDir(SdCharaDirection dir) {
        isReserveChangeDir = true;
        reserveDir = dir;
    }
    void CancelReserveAll();

    Vec3 Pos() const { return _pos; }
    Vec3 TargetPos() const { return _targetPos; }
    Vec3 MoveVector() const { return _moveVector; }
    SdCharaDirection Dir() const { return _dir; }
    RandomSource& Random() { return _random; }
    // min <= n < max, from this figure's own source.
    int RandomRange(int min, int max) { return _random.Range(min, max); }
    SdCharaAIView& View() const { return *_view; }
    SdCharaAISituation& Situation() const { return *_situation; }

    WhatOfState state = WhatOfState::FreeTime;
    bool isReserveChangeDir = false, isReserveApproachChangeDir = false;
    SdCharaDirection reserveDir = SdCharaDirection::Left;
    bool isReserveAnimation = false;
    int reserveAnimationNo = -1;
    bool isReturnEnd = false;
    bool isReserveApproachCancel = false;
    bool isReserveRandomState = false, isReserveRandomStateReturnEnd = false;
    bool isReservePos = false;
    Vec3 reservePos{0};
    // Kept for likeness with the practice ground; nothing in a room sets it.
    Vec2 alignmentPos{0};
    uint32_t seed;
    int charaId;
    int approachTargetCharaIndex = -1;

private:
    SdCharaAIView* _view;
    SdCharaAISituation* _situation;
    Vec3 _pos{0}, _targetPos{0}, _returnPos{0}, _moveVector{0};
    bool _isMoveVectorChange = false;
    float _moveVectorChangeRate = 1;
    SdCharaDirection _dir = SdCharaDirection::Left;
    std::array<Vec3, 2> _sdCharaDirScale{Vec3(0.9f, 0.9f, 1), Vec3(-0.9f, 0.9f, 1)};
    RandomSource _random;
};

class SdCharaAINode {
public:
    explicit SdCharaAINode(SdCharaAIStatus& status) : _aiStatus(&status) {}
    virtual ~SdCharaAINode() = default;
    SdCharaAINode(const SdCharaAINode&) = delete;
    SdCharaAINode& operator=(const SdCharaAINode&) = delete;

    virtual void init() {}
    // The animation that a forced state plays, or -1.
    virtual int changeState(WhatOfState state) = 0;
    virtual int changeRandomState(WhatOfState& state) = 0;
    virtual UpdateResultMode updateState() = 0;
    virtual void CancelNode() {}

protected:
    SdCharaAIStatus* _aiStatus;
};

class SdCharaAIStateNode : public SdCharaAINode {
public:
    using SdCharaAINode::SdCharaAINode;
    int changeState(WhatOfState state) override { return Current(state); }
    UpdateResultMode updateState() override { return _aiNode ? _aiNode->updateState() : UpdateResultMode::ChangeState; }

protected:
    SdCharaAINode& Pick(SdCharaAINode& child);
    int Current(WhatOfState state) { return _aiNode ? _aiNode->changeState(state) : -1; }

    SdCharaAINode* _aiNode = nullptr;
};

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

class SdCharaAIAnimationWait final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME = 40;
    using SdCharaAINode::SdCharaAINode;
    void init() override { _actionFrame = ACTION_FRAME; }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override;
    int ActionFrame() const { return _actionFrame; }

private:
    int _actionFrame = 0;
};

class SdCharaAIAnimationTalk final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME = 150;
    using SdCharaAINode::SdCharaAINode;
    void init() override { _actionFrame = _aiStatus->RandomRange(ACTION_FRAME, 170); }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override;

private:
    int _actionFrame = 0;
    bool _isCall = false, _isCallSuccess = false;
};

class SdCharaAIAnimationWalk final : public SdCharaAINode {
public:
    static constexpr int ACTION_FRAME_MIN = 60, ACTION_FRAME_MAX = 150;
    using SdCharaAINode::SdCharaAINode;
    void init() override { _actionFrame = ACTION_FRAME_MIN; }
    int changeState(WhatOfState state) override;
    int changeRandomState(WhatOfState& state) override;
    UpdateResultMode updateState() override;
    int ActionFrame() const { return _actionFrame; }

private:
    void RestartMoveCheck() {
        _isMoveCheck = false;
        _littleMoveCnt = 0;
    }

    int _actionFrame = 0;
    bool _isApproach = false;
    Vec2 _backWalkPos{0};
    bool _isMoveCheck = false;
    int _littleMoveCnt = 0;
};

class SdCharaAIStateWantTalkCall final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateWantTalkCall(SdCharaAIStatus& status) : SdCharaAIStateNode(status), _talk(status) {}
    int changeRandomState(WhatOfState& state) override;

private:
    SdCharaAIAnimationTalk _talk;
};

class SdCharaAIStateWantTalkGo final : public SdCharaAIStateNode {
public:
    explicit SdCharaAIStateWantTalkGo(SdCharaAIStatus& status) : SdCharaAIStateNode(status), _walk(status) {}
    int changeRandomState(WhatOfState& state) override;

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
    int changeRandomState(WhatOfState& state) override;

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

private:
    SdCharaAIAnimationWalk _walk;
    SdCharaAIAnimationTalk _talk;
    SdCharaAIStateWantTalk _wantTalk;
};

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

class SdCharaAI {
public:
    // The facing is drawn by the caller, on the main thread.
    SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed, bool isFacingRight);

    // One decision tick, every 33 ms on the figure's worker.
    void AiUpdate();
    // The frame step, on the main thread: moves the figure and carries out what was reserved.
    void ActionUpdate();

    void ChangeRandomState(bool isReturnEnd);
    void ChangeStateRandom(bool isReserveRandomStateReturnEnd);
    void ChangeStateLanding(Vec3 pos);
    void ChangeStateTalk();
    void CalledToChara(int callCharaIndex);
    bool IsFreeState() const { return _status.state == WhatOfState::FreeTime || _status.state == WhatOfState::Walking; }
    void PlayAnimation(int animationNo);
    Vec3 SetPos(float x, float y, float z) { return _status.SetPos(x, y, z); }
    Vec3 StatusPos() const { return _status.Pos(); }
    void CancelNode();

    SdCharaAIStatus& Status() { return _status; }
    const SdCharaAIStatus& Status() const { return _status; }
    WhatOfState State() const { return _status.state; }
    int AnimationNo() const { return _animationNo; }

private:
    SdCharaAIStatus _status;
    SdCharaAIStateFreeTime _aiStateFreeTime;
    SdCharaAINode* _aiNode = nullptr;
    SdCharaAIView* _view;
    int _animationNo = 0, _playTimes = 0;
};

}  // namespace Orvane::View::SdCharaRoom::Ai
