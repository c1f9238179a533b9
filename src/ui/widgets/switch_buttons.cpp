/*
 * Swaps the faces or the colour of small controls and connects presses to callbacks. The controls
 * store no flag of their own: whether one is on shows only in which face is active or which colour
 * is set.
 */
#include "ui/widgets/switch_buttons.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

Text& FirstText(const Node& face) { return *Ref(face.FindInChildren<Text>()); }

}  // namespace

void SwitchButton::Select(bool isSelected) {
    _selectedObject->SetActive(isSelected);
    _noSelectObject->SetActive(!isSelected);
}

void SwitchButton::SetButtonAction(Callback<> callback) {
    // Set goes first because it clears earlier handlers, and SetOff must run ahead of the
    // callback, or it would undo the callback's SetOn.
    GetButton().OnClick().Set({this, &SwitchButton::SetOff});
    GetButton().OnClick().Add(std::move(callback));
}

Button& SwitchButton::GetButton() const { return _noSelectObject->Get<Button>(); }
Text& SwitchButton::OnText() const { return FirstText(*_selectedObject); }
Text& SwitchButton::OffText() const { return FirstText(*_noSelectObject); }

void SwitchButton::SetLabel(const std::string& label) {
    OnText().SetText(label);
    OffText().SetText(label);
}

void ToggleButton::Switch(bool isOn) {
    _onObject->SetActive(isOn);
    _offObject->SetActive(!isOn);
    // This button sits on the root, not on a face, so hiding a face does not stop presses.
    GetButton().SetEnabled(!isOn);
}

Button& ToggleButton::GetButton() const { return GetNode().Get<Button>(); }

void SliderNavigation::SetActiveColor(bool isActive) {
    _navigationItemImage->SetColor(isActive ? _activeColor : _nonActiveColor);
}

void SliderNavigation::SetOnNavigationItemTouchCallBack(Callback<> callback) {
    _navigationItemButton->OnClick().Add(std::move(callback));
}

}  // namespace Orvane::View
