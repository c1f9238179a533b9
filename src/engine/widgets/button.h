// Controls that are pressed: buttons and toggles.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/visual.h"

namespace Orvane {

// A control has two switches. Not interactable, it is greyed and still swallows its taps; disabled, it looks as usual
// and its taps go to the controls around it. It is hit through the graphics of its node and of that node's children.
class Control : public Visual, public PointerHandler {
public:
    // What the control's whole branch is tinted with.
    struct Tints {
        Color pressed{0.88f, 0.88f, 0.9f, 1};
        Color disabled{0.66f, 0.68f, 0.73f, 1};
    };

    // Its own switch, and that of every opacity group around it.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    Event<bool>& OnInteractableChanged() { return _onInteractableChanged; }
    void SetTints(const Tints& tints) { _tints = tints; }
    bool IsPressed() const { return _isPressed; }
    Event<bool>& OnPressedChanged() { return _onPressedChanged; }

    void HandDown(Inherited& state) const override;
    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

protected:
    void OnDisable() override { SetPressed(false); }
    virtual void Clicked() {}

private:
    void SetPressed(bool isPressed);

    Tints _tints;
    Event<bool> _onPressedChanged, _onInteractableChanged;
    bool _isInteractable = true;
    bool _isPressed = false;
};

class Button : public Control {
public:
    using Listener = Callback<>;

    Event<>& OnClick() { return _onClick; }

private:
    void Clicked() override { _onClick(); }

    Event<> _onClick;
};

class ToggleGroup;

class Toggle : public Control {
public:
    bool IsOn() const { return _isOn; }
    // Tells the listeners of a change, as a tap does.
    void SetOn(bool isOn);
    Event<bool>& OnValueChanged() { return _onValueChanged; }
    // The nodes shown while on and while off; either may be empty.
    void SetLooks(Ref<Node> on, Ref<Node> off = nullptr);
    void SetGroup(Ref<ToggleGroup> group);

private:
    void Clicked() override;
    void ShowState();

    Event<bool> _onValueChanged;
    Ref<Node> _onLook, _offLook;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

// At most one of its toggles is on, and a tap cannot switch that one off.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Orvane
