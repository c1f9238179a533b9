/*
 * Turns pointer actions into presses and clicks, and lets a toggle keep an on or off state, alone
 * or in a group. Handle passes a click on to the virtual Clicked, which a toggle answers through
 * SetOn. Listeners of a state are told only when its value really changes.
 */
#include "engine/widgets/button.h"

namespace Orvane {

bool Control::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Find<OpacityGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _isInteractable;
}

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable) _onInteractableChanged(isInteractable);
}

void Control::HandDown(Inherited& state) const {
    if (!_isInteractable) {
        state.tint = state.tint * _tints.disabled;
    } else if (_isPressed) {
        state.tint = state.tint * _tints.pressed;
    }
}

// Does not ask whether the control is interactable, so that a greyed one still swallows its taps.
bool Control::Takes(PointerAction action, const PointerEvent&) const {
    return action == PointerAction::Down || action == PointerAction::Up || action == PointerAction::Click;
}

void Control::Handle(PointerAction action, const PointerEvent&) {
    // Comes before the check, so a control that is switched off while held is still released.
    if (action == PointerAction::Up) SetPressed(false);
    if (!IsInteractable()) return;
    if (action == PointerAction::Down) SetPressed(true);
    if (action == PointerAction::Click) Clicked();
}

void Control::SetPressed(bool isPressed) {
    if (std::exchange(_isPressed, isPressed) != isPressed) _onPressedChanged(isPressed);
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    if (isOn && _group) {
        // Walks a copy, since the listeners of the others run within the loop and may change the
        // group. Those listeners hear of their change before this toggle's own do.
        for (const Ref<Toggle>& other : std::vector(_group->_toggles))
            if (other && other.Get() != this) other->SetOn(false);
    }
    _onValueChanged(_isOn);
}

void Toggle::SetLooks(Ref<Node> on, Ref<Node> off) {
    _onLook = std::move(on);
    _offLook = std::move(off);
    ShowState();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaving first keeps a toggle from being listed twice when it is given the same group again.
    if (_group) std::erase(_group->_toggles, Ref<Toggle>(this));
    _group = std::move(group);
    if (_group) _group->_toggles.emplace_back(this);
}

void Toggle::Clicked() {
    if (!_isOn || !_group) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_isOn);
    if (_offLook) _offLook->SetActive(!_isOn);
}

}  // namespace Orvane
