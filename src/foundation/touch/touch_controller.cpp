/*
 * Takes a press through its states once per frame. FollowPointer compares the node under the
 * pointer with its own and calls the pointer handlers, which change the state; StepState then ends
 * a state that has lasted too long. In this order, a release in the very frame in which the long
 * press falls due is still a tap.
 */
#include "foundation/touch/touch_controller.h"

#include "engine/widgets/input.h"
#include "foundation/touch/touch_manager.h"

namespace Orvane::Halvery {

void TouchController::SetState(State state, bool updateFlg) {
    // Setting the same state again does not restart its time.
    if (_state == state) return;
    _state = state;
    _stateTime = Time::Elapsed();
    if (state == State::TOUCH) _changeTouchAction();
    if (updateFlg) StepState();
}

void TouchController::Action() {
    SetState(_decisionState);
    _action();
}

void TouchController::TouchingAction() {
    SetState(_decisionState);
    _touchingAction();
}

void TouchController::ChangeStateDecision() {
    if (SecondsInState() > _decisionNoneTime) ResetState();
}

void TouchController::OnPointerUp() {
    if (TakesPointer() && _state != State::NONE) Action();
}

void TouchController::OnPointerDown() {
    if (TakesPointer() && _state == State::NONE) SetState(State::TOUCH);
}

void TouchController::OnPointerExit() {
    // A pointer that slides off loses its press: OnPointerUp then finds NONE and calls no action,
    // even if the pointer has come back.
    if (TakesPointer()) ResetState();
}

void TouchController::OnUpdate() {
    FollowPointer();
    StepState();
}

void TouchController::FollowPointer() {
    const bool isOver = NodeUnderTouch(Input::Position()) == &GetNode();
    if (std::exchange(_isPointerOver, isOver) != isOver) isOver ? OnPointerEnter() : OnPointerExit();
    if (isOver) OnPointerOver();

    if (Input::WentDown()) _isPressedHere = isOver;
    if (!_isPressedHere) return;
    if (Input::WentDown()) return OnPointerDown();
    if (Input::IsDown()) return OnPointerDrag();
    _isPressedHere = false;
    OnPointerUp();
}

void TouchController::StepState() {
    if (!_active) return;
    if (_invalidFlg) ResetState();
    if (_state == State::DECISION) ChangeStateDecision();
    if (_state == State::TOUCH && SecondsInState() > _touchingTime) TouchingAction();
}

}  // namespace Orvane::Halvery
