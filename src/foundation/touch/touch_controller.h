// Turns presses on its node's collider into taps and long presses.
#pragma once

#include "engine/core/component.h"

namespace Orvane::Halvery {

class TouchController : public Component {
public:
    enum class State { NONE, TOUCH, DECISION };
    using DelegateFunc = Callback<>;

    virtual void SetState(State state, bool updateFlg = false);
    virtual State GetState() const { return _state; }

    // The tap.
    virtual void Action();
    virtual void SetActionFunction(DelegateFunc func) { _action.Set(std::move(func)); }
    virtual void AddActionFunction(DelegateFunc func) { _action.Add(std::move(func)); }
    virtual void ResetActionFunction() { _action.Clear(); }
    virtual bool GetActionFunctionFlg() const { return !_action.IsEmpty(); }

    // The long press.
    virtual void TouchingAction();
    virtual void SetSelectingActionFunction(DelegateFunc func) { _touchingAction.Set(std::move(func)); }
    virtual void AddSelectingActionFunction(DelegateFunc func) { _touchingAction.Add(std::move(func)); }
    virtual void ResetSelectingActionFunction() { _touchingAction.Clear(); }
    virtual bool GetSelectingActionFunctionFlg() const { return !_touchingAction.IsEmpty(); }

    virtual void ResetState() { SetState(State::NONE); }
    // Ends DECISION once it has lasted its time.
    virtual void ChangeStateDecision();

    // The state that follows a tap or a long press. No press begins during DECISION.
    void SetDecisionState(State state) { _decisionState = state; }
    State GetDecisionState() const { return _decisionState; }
    // The controller's own switch; unlike that of other components, it leaves the node as it is.
    void SetActive(bool active) { _active = active; }
    bool GetActive() const { return _active; }
    // Called when a press begins.
    void SetChangeSelectAction(DelegateFunc func) { _changeTouchAction = std::move(func); }

protected:
    // The release and the drag go to the node on which the press began, wherever the pointer is by then.
    virtual void OnPointerUp();
    virtual void OnPointerDown();
    virtual void OnPointerExit();
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerDrag() {}

    bool _invalidFlg = false;
    // Seconds.
    float _decisionNoneTime = 8, _touchingTime = 3;

private:
    void OnUpdate() override;
    void FollowPointer();
    void StepState();
    bool TakesPointer() const { return _active && !_invalidFlg; }
    double SecondsInState() const { return Time::Elapsed() - _stateTime; }

    bool _active = true;
    State _state = State::NONE, _decisionState = State::NONE;
    double _stateTime = 0;
    Event<> _action, _touchingAction;
    DelegateFunc _changeTouchAction;
    bool _isPointerOver = false, _isPressedHere = false;
};

}  // namespace Orvane::Halvery
