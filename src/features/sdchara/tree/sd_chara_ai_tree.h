// The behaviour-tree core that the practice ground's figures and the rooms' members think with. Each place keeps its
// own states, status and leaves; what is the same in both lives here once: what a figure's brain knows of itself, the
// node kinds, the branches of the random walk down the tree, the talk and the walk to a partner, the wait, and the
// brain's own steps between a decision tick and the frame. Everything is a template over the place's status, so that
// each place keeps its own state numbers and the narrow side of its own figure.
#pragma once

#include <array>
#include <cmath>

#include "base/geometry.h"
#include "base/random.h"
#include "config/sd_chara_animation_info.h"
#include "features/sdchara/tree/sd_chara_ai_tree_types.h"
#include "util/math_utility.h"

namespace Orvane::View::SdChara::Tree {

using Ai::SdCharaAISituation;
using Ai::SdCharaDirection;
using Ai::UpdateResultMode;

// What a brain knows of itself and has reserved for the next frame; each place sets positions and targets its own way.
template <class StateT, class ViewT>
class StatusBase {
public:
    using State = StateT;
    using ViewType = ViewT;

    // Position units per second; a move is set up as a target this far away, covered in about a second.
    static constexpr float WALK_SPEED_OF_SEC = 50, LITTLE_RUN_SPEED_OF_SEC = 75, RUN_SPEED_OF_SEC = 125;

    void ChangeMoveVectorRate() {
        if (!_isMoveVectorChange) return;
        _moveVector.x *= _moveVectorChangeRate;
        _moveVector.y /= _moveVectorChangeRate;
        const float length = glm::length(_moveVector);
        if (length > WALK_SPEED_OF_SEC) _moveVector *= WALK_SPEED_OF_SEC / length;
    }
    void EntryMoveVectorChange() {
        _moveVectorChangeRate = 1 + static_cast<float>(RandomRange(-100, 100)) * 0.0002f;
        _isMoveVectorChange = true;
    }
    void ChangeDir(SdCharaDirection dir) {
        isReserveChangeDir = false;
        isReserveApproachChangeDir = false;
        if (dir == _dir) return;
        _dir = dir;
        _view->SetLocalScale(_sdCharaDirScale.at(static_cast<size_t>(dir)));
        reserveDir = dir;
    }
    void ChangeDir(Vec3 targetPos) {
        ChangeDir(targetPos.x - _pos.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left);
    }

    void ReserveAnimation(int no) {
        if (no == -1) return;
        isReserveAnimation = true;
        reserveAnimationNo = no;
    }
    void ReservePosVec(Vec3 pos) {
        isReservePos = true;
        reservePos = pos;
    }
    void SetReserveDir(SdCharaDirection dir) {
        isReserveChangeDir = true;
        reserveDir = dir;
    }
    void CancelReserveAll() {
        isReserveAnimation = false;
        isReserveApproachCancel = false;
        isReserveRandomState = false;
        isReserveRandomStateReturnEnd = false;
        approachTargetCharaIndex = -1;
    }

    Vec3 Pos() const { return _pos; }
    Vec3 TargetPos() const { return _targetPos; }
    Vec3 MoveVector() const { return _moveVector; }
    SdCharaDirection Dir() const { return _dir; }
    RandomSource& Random() { return _random; }
    // A whole number with min <= n < max, from this figure's own source.
    int RandomRange(int min, int max) { return _random.Range(min, max); }
    ViewT& View() const { return *_view; }
    SdCharaAISituation& Situation() const { return *_situation; }

    State state = State::FreeTime;
    bool isReserveChangeDir = false, isReserveApproachChangeDir = false;
    SdCharaDirection reserveDir = SdCharaDirection::Left;
    bool isReserveAnimation = false;
    int reserveAnimationNo = -1;
    bool isReturnEnd = false;
    bool isReserveApproachCancel = false;
    bool isReserveRandomState = false, isReserveRandomStateReturnEnd = false;
    bool isReservePos = false;
    Vec3 reservePos{0};
    Vec2 alignmentPos{0};
    uint32_t seed;
    int charaId;
    int approachTargetCharaIndex = -1;

protected:
    // The scales that face the figure left and right.
    StatusBase(int charaId, ViewT& view, SdCharaAISituation& situation, uint32_t seed, std::array<Vec3, 2> dirScale)
        : seed(seed),
          charaId(charaId),
          _view(&view),
          _situation(&situation),
          _sdCharaDirScale(dirScale),
          _random(seed) {}

    // Sets the target as the place has placed it, then reserves the facing towards it.
    void FaceTowardsTarget() {
        _isMoveVectorChange = false;
        const SdCharaDirection toward = _moveVector.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left;
        if (std::abs(_moveVector.x) >= 10 && toward != _dir) SetReserveDir(toward);
    }
    // The figure starts unmirrored, so a first facing to the left still sets the scale.
    void FaceFirst(SdCharaDirection dir) {
        _dir = dir == SdCharaDirection::Left ? SdCharaDirection::Right : SdCharaDirection::Left;
        ChangeDir(dir);
    }

    ViewT* _view;
    SdCharaAISituation* _situation;
    Vec3 _pos{0}, _targetPos{0}, _returnPos{0}, _moveVector{0};
    bool _isMoveVectorChange = false;
    float _moveVectorChangeRate = 1;
    SdCharaDirection _dir = SdCharaDirection::Left;
    std::array<Vec3, 2> _sdCharaDirScale;
    RandomSource _random;
};

// Every node of the tree: one object per figure, made once with its brain and reused.
template <class Status>
class Node {
public:
    using State = typename Status::State;

    explicit Node(Status& status) : _aiStatus(&status) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Resets the counts of the activity.
    virtual void init() {}
    // Enters what a forced state needs; the animation to play, or -1.
    virtual int changeState(State state) = 0;
    // Chooses at random, writing the new state where the activity sets one.
    virtual int changeRandomState(State& state) = 0;
    // One decision tick.
    virtual UpdateResultMode updateState() = 0;
    virtual void CancelNode() {}

protected:
    Status* _aiStatus;
};

// A node that hands each operation to one of its children, which then stays current.
template <class Status>
class StateNode : public Node<Status> {
public:
    using Node<Status>::Node;
    using typename Node<Status>::State;

    int changeState(State state) override { return Current(state); }
    UpdateResultMode updateState() override { return _aiNode ? _aiNode->updateState() : UpdateResultMode::ChangeState; }

protected:
    Node<Status>& Pick(Node<Status>& child) {
        _aiNode = &child;
        child.init();
        return child;
    }
    int Current(State state) { return _aiNode ? _aiNode->changeState(state) : -1; }

    Node<Status>* _aiNode = nullptr;
};

template <class Status>
int Roll(Status& status) {
    return status.RandomRange(1, 100);
}

// The figure that a talk or an approach is tried with: anyone but oneself, -1 when nobody has entered yet.
template <class Status>
int PickPartner(Status& status) {
    const int count = status.Situation().GetCharaNum();
    const int target = count > 0 ? status.RandomRange(0, count) : -1;
    return status.Situation().GetRandomCharaIndex(status.charaId, target);
}

// The branches of the random walk down the tree; each place routes the forced states itself.

// The root: a neighbour within reach makes moving likelier.
template <class Status, class NoMove, class Move>
class FreeTimeNode : public StateNode<Status> {
public:
    using typename StateNode<Status>::State;
    explicit FreeTimeNode(Status& status) : StateNode<Status>(status), _noMove(status), _move(status) {}
    int changeRandomState(State& state) override {
        int roll = Roll(*this->_aiStatus);
        if (this->_aiStatus->Situation().IsCharaNeard(this->_aiStatus->charaId)) roll += 20;
        return (roll > 50 ? this->Pick(_move) : this->Pick(_noMove)).changeRandomState(state);
    }
    void CancelNode() override { this->_aiNode = nullptr; }

protected:
    NoMove _noMove;
    Move _move;
};

template <class Status, class DeepBreath, class OriginalMotion, class Wait>
class NoMoveNode : public StateNode<Status> {
public:
    using typename StateNode<Status>::State;
    explicit NoMoveNode(Status& status)
        : StateNode<Status>(status), _deepBreath(status), _originalMotion(status), _wait(status) {}
    int changeRandomState(State& state) override {
        const int roll = Roll(*this->_aiStatus);
        if (roll < 41) return this->Pick(_deepBreath).changeRandomState(state);
        if (roll < 61) return this->Pick(_originalMotion).changeRandomState(state);
        return this->Pick(_wait).changeRandomState(state);
    }

protected:
    DeepBreath _deepBreath;
    OriginalMotion _originalMotion;
    Wait _wait;
};

// Alone a figure only walks.
template <class Status, class Walk, class Talk, class WantTalk>
class MoveNode : public StateNode<Status> {
public:
    using typename StateNode<Status>::State;
    explicit MoveNode(Status& status) : StateNode<Status>(status), _walk(status), _talk(status), _wantTalk(status) {}
    int changeRandomState(State& state) override {
        int roll = Roll(*this->_aiStatus);
        if (this->_aiStatus->Situation().GetCharaNum() < 2) roll = 1;
        return (roll < 71 ? this->Pick(_walk) : this->Pick(_wantTalk)).changeRandomState(state);
    }

protected:
    Walk _walk;
    Talk _talk;
    WantTalk _wantTalk;
};

template <class Status, class Call, class Go>
class WantTalkNode : public StateNode<Status> {
public:
    using typename StateNode<Status>::State;
    explicit WantTalkNode(Status& status) : StateNode<Status>(status), _call(status), _go(status) {}
    int changeRandomState(State& state) override {
        return (Roll(*this->_aiStatus) < 51 ? this->Pick(_call) : this->Pick(_go)).changeRandomState(state);
    }

private:
    Call _call;
    Go _go;
};

// A branch with one child, which it always takes in the state it sets.
template <class Status, class Child, typename Status::State SetState>
class OneWayNode : public StateNode<Status> {
public:
    using typename StateNode<Status>::State;
    explicit OneWayNode(Status& status) : StateNode<Status>(status), _child(status) {}
    int changeRandomState(State& state) override {
        state = SetState;
        return this->Pick(_child).changeRandomState(state);
    }

private:
    Child _child;
};

// The leaves that both places share the rules of; each place adds its own init and tick around them.

// A wait; standing where one is put, as at a line-up place, lasts longer than waiting about.
template <class Status>
class WaitLeaf : public Node<Status> {
public:
    using typename Node<Status>::State;
    static constexpr int ACTION_FRAME = 40;
    using Node<Status>::Node;
    int changeState(State /*state*/) override {
        _actionFrame = this->_aiStatus->RandomRange(240, 320);
        return SdCharaAnimationInfo::No::Wait;
    }
    int changeRandomState(State& state) override {
        _actionFrame = this->_aiStatus->RandomRange(40, 60);
        state = State::FreeTime;
        return SdCharaAnimationInfo::No::Wait;
    }
    int ActionFrame() const { return _actionFrame; }

protected:
    // Every tick counts: the counter goes down, and the activity ends below 1.
    UpdateResultMode CountDown() { return --_actionFrame < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None; }

    int _actionFrame = 0;
};

// A talk, and a call for a partner to come and talk.
template <class Status>
class TalkLeaf : public Node<Status> {
public:
    using typename Node<Status>::State;
    static constexpr int ACTION_FRAME_MIN = 150, ACTION_FRAME_MAX = 170;
    using Node<Status>::Node;
    int changeState(State state) override {
        if (state == State::CallToTalkSetUp) _isCall = _isCallSuccess = false;
        this->_aiStatus->isReserveApproachChangeDir = true;
        return SdCharaAnimationInfo::No::Talk;
    }
    int changeRandomState(State& state) override {
        if (state == State::CallToTalkSetUp)
            _isCall = _isCallSuccess = false;
        else
            state = State::Talking;
        this->_aiStatus->isReserveApproachChangeDir = true;
        return SdCharaAnimationInfo::No::Talk;
    }
    int ActionFrame() const { return _actionFrame; }

protected:
    void Restart() { _actionFrame = this->_aiStatus->RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX); }
    UpdateResultMode Tick() {
        Status& status = *this->_aiStatus;
        if (status.state == State::CallToTalkSetUp) {
            if (!_isCall) {
                _isCall = true;
                if (status.Situation().CallChara(status.charaId, PickPartner(status))) {
                    _isCallSuccess = true;
                    status.state = State::CallToTalk;
                } else {
                    // A talk alone, which the frame step ends at once for want of a partner.
                    status.state = State::Talking;
                    _actionFrame = status.RandomRange(37, 57);
                }
            }
            return UpdateResultMode::None;
        }
        if (status.state == State::CallToTalk && _isCallSuccess) return UpdateResultMode::None;
        if (--_actionFrame < 1) {
            status.isReserveApproachCancel = true;
            return UpdateResultMode::ChangeState;
        }
        return UpdateResultMode::None;
    }

    int _actionFrame = 0;
    bool _isCall = false, _isCallSuccess = false;
};

// A walk about at random, and a run to a partner.
template <class Status>
class WalkLeaf : public Node<Status> {
public:
    using typename Node<Status>::State;
    static constexpr int ACTION_FRAME_MIN = 60, ACTION_FRAME_MAX = 150;
    using Node<Status>::Node;
    int changeRandomState(State& state) override {
        Status& status = *this->_aiStatus;
        int animation = -1;
        if (state == State::ApproachWalkSetUp) {
            _isApproach = false;
        } else {
            state = State::Walking;
            const float angle = static_cast<float>(status.RandomRange(0, 36000)) / 100;
            status.EntryMoveTargetPos(status.Pos() +
                                      Halvery::MathUtility::getDirVector3(angle) * Status::WALK_SPEED_OF_SEC);
            if (status.RandomRange(1, 100) <= 30) status.EntryMoveVectorChange();
            animation = SdCharaAnimationInfo::No::Walk;
        }
        RestartMoveCheck();
        _actionFrame = status.RandomRange(ACTION_FRAME_MIN, ACTION_FRAME_MAX);
        return animation;
    }
    int ActionFrame() const { return _actionFrame; }

protected:
    void RestartMoveCheck() {
        _isMoveCheck = false;
        _littleMoveCnt = 0;
    }
    // Called over to a partner: runs to him when he can still be gone to, else back to free time.
    int EnterCalledApproach() {
        Status& status = *this->_aiStatus;
        if (status.approachTargetCharaIndex != -1 &&
            status.Situation().GoChara(status.charaId, status.approachTargetCharaIndex, true)) {
            _isApproach = true;
            return SdCharaAnimationInfo::No::Run;
        }
        status.state = State::FreeTime;
        return -1;
    }
    bool IsApproaching() const {
        const State state = this->_aiStatus->state;
        return state == State::ApproachWalkSetUp || state == State::ApproachWalk;
    }
    // The first tick of a walk to a partner asks for one.
    UpdateResultMode ApproachTick() {
        Status& status = *this->_aiStatus;
        if (_isApproach) return UpdateResultMode::None;
        _isApproach = true;
        if (status.Situation().GoChara(status.charaId, PickPartner(status), false)) {
            status.state = State::ApproachWalk;
            return UpdateResultMode::AnimationChangeRun;
        }
        status.state = State::FreeTime;
        return UpdateResultMode::ChangeState;
    }
    // A walk that a wall holds back ends after ten ticks of hardly moving, in a row or not.
    UpdateResultMode WalkTick(Vec2 pos) {
        constexpr float LittleMove = 0.99f;
        constexpr int StuckTicks = 10;
        if (_isMoveCheck && glm::distance(pos, _backWalkPos) < LittleMove && ++_littleMoveCnt >= StuckTicks)
            return UpdateResultMode::ChangeState;
        _isMoveCheck = true;
        _backWalkPos = pos;
        return _actionFrame < 1 ? UpdateResultMode::ChangeState : UpdateResultMode::None;
    }

    int _actionFrame = 0;
    bool _isApproach = false;
    Vec2 _backWalkPos{0};
    bool _isMoveCheck = false;
    int _littleMoveCnt = 0;
};

// The brain's steps that both places take alike: the decision tick's result, the random and forced changes, and the
// frame steps of a talk and of a run to a partner.
template <class StatusT, class Root>
class Brain {
public:
    using StateType = typename StatusT::State;

    virtual ~Brain() = default;
    Brain(const Brain&) = delete;
    Brain& operator=(const Brain&) = delete;

    void ChangeRandomState(bool isReturnEnd) {
        if (!_aiNode) _aiNode = &_aiStateFreeTime;
        const StateType before = _status.state;
        const int animation = _aiNode->changeRandomState(_status.state);
        if (_status.state != before) _aiNode = &_aiStateFreeTime;
        _status.ReserveAnimation(animation);
        if (isReturnEnd) _status.isReturnEnd = true;
        _status.isReserveRandomState = false;
        _status.isReserveRandomStateReturnEnd = false;
    }
    void ChangeStateTalk() {
        _aiNode = &_aiStateFreeTime;
        _status.ReserveAnimation(_aiNode->changeState(StateType::Talking));
        _status.state = StateType::Talking;
        _status.isReserveRandomState = false;
        _status.isReserveRandomStateReturnEnd = false;
    }
    void CalledToChara(int callCharaIndex) {
        _aiNode = &_aiStateFreeTime;
        _status.CancelReserveAll();
        _status.approachTargetCharaIndex = callCharaIndex;
        const int animation = _aiNode->changeState(StateType::ApproachWalk);
        if (animation == -1) {
            ReserveRandomState(false);
            return;
        }
        _status.ReserveAnimation(animation);
        _status.state = StateType::ApproachWalk;
    }
    void CancelNode() {
        if (_aiNode) _aiNode->CancelNode();
        _aiNode = nullptr;
    }
    void PlayAnimation(int animationNo) {
        _status.isReserveAnimation = false;
        if (animationNo == -1 || (animationNo == _animationNo && _playTimes == 0)) return;
        const int playTimes = SdCharaAnimationInfo::PlayTimes.at(static_cast<size_t>(animationNo));
        _view->PlayAnimation(animationNo, playTimes);
        _animationNo = animationNo;
        _playTimes = playTimes;
    }

    bool IsFreeState() const { return _status.state == StateType::FreeTime || _status.state == StateType::Walking; }
    Vec3 StatusPos() const { return _status.Pos(); }
    StatusT& Status() { return _status; }
    const StatusT& Status() const { return _status; }
    StateType State() const { return _status.state; }
    int AnimationNo() const { return _animationNo; }

protected:
    static constexpr float FrameSeconds = 0.033f;

    Brain(int charaId, typename StatusT::ViewType& view, SdCharaAISituation& situation, uint32_t seed)
        : _status(charaId, view, situation, seed),
          _aiStateFreeTime(_status),
          _aiNode(&_aiStateFreeTime),
          _view(&view) {}

    // A new activity chosen at random at the next frame step.
    void ReserveRandomState(bool isReturnEnd) {
        _status.isReserveRandomState = true;
        _status.isReserveRandomStateReturnEnd = isReturnEnd;
    }

    // Reserves what the tick's result asks for, and lets a partner go once a talk is over.
    void TakeTick() {
        switch (_aiNode->updateState()) {
            case UpdateResultMode::ChangeState: ReserveRandomState(false); break;
            case UpdateResultMode::ReturnEnd: ReserveRandomState(true); break;
            case UpdateResultMode::AnimationChangeRun: _status.ReserveAnimation(SdCharaAnimationInfo::No::Run); break;
            case UpdateResultMode::None: break;
        }
        if (_status.isReserveApproachCancel) {
            _status.isReserveApproachCancel = false;
            if (_view->IsApproachTarget()) _view->CancelApproachReserve();
        }
    }

    // The frame step of a talk: it ends when the partner has gone, and faces him.
    void TalkStep() {
        if (!_view->IsApproach()) {
            _view->CancelApproach();
            ChangeRandomState(false);
            return;
        }
        if (_status.isReserveApproachChangeDir) {
            const int angle =
                static_cast<int>(Halvery::MathUtility::getFromToAngle(_status.Pos(), _view->ApproachTargetPos()));
            _status.ChangeDir(Halvery::MathUtility::getPosOfCircleForThread(
                _status.Pos(), StatusT::LITTLE_RUN_SPEED_OF_SEC, angle - 5, angle + 5, &_status.Random()));
        }
    }

    // The frame step of a run to a partner: close enough, both talk.
    void ApproachStep() {
        if (!_view->IsApproach()) {
            _view->CancelApproach();
            ChangeRandomState(false);
            return;
        }
        const Vec3 partner = _view->ApproachTargetPos();
        constexpr float MeetingDistance = 125;
        if (glm::distance(Vec2(_status.Pos()), Vec2(partner)) < MeetingDistance) {
            ChangeStateTalk();
            _view->ArrivalCalledForChara();
            return;
        }
        const int angle = static_cast<int>(Halvery::MathUtility::getFromToAngle(_status.Pos(), partner));
        _status.EntryMoveTargetPos(Halvery::MathUtility::getPosOfCircleForThread(
            _status.Pos(), StatusT::LITTLE_RUN_SPEED_OF_SEC, angle - 5, angle + 5, &_status.Random()));
        MoveBy(_status.MoveVector() * FrameSeconds);
    }

    void MoveBy(Vec3 step) {
        const Vec3 p = _view->LocalPosition() + step;
        _view->SetLocalPosition(_status.SetPos(p.x, p.y, p.z));
    }

    // Carries out at the end of the frame step what the tick and the step reserved.
    void CarryOutReserves() {
        if (_status.isReserveRandomState) ChangeRandomState(_status.isReserveRandomStateReturnEnd);
        if (_status.isReserveChangeDir) _status.ChangeDir(_status.reserveDir);
        if (_status.isReserveAnimation) {
            if (_status.isReturnEnd) {
                ReturnEnded();
                _status.isReturnEnd = false;
            }
            PlayAnimation(_status.reserveAnimationNo);
        }
        if (_status.isReservePos) _status.SetReservePosVec();
    }
    // A walk back from a wall has ended, as the next animation starts.
    virtual void ReturnEnded() {}

    StatusT _status;
    Root _aiStateFreeTime;
    Node<StatusT>* _aiNode = nullptr;
    typename StatusT::ViewType* _view;
    int _animationNo = 0, _playTimes = 0;
};

}  // namespace Orvane::View::SdChara::Tree
