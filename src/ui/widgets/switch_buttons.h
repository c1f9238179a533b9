// Small controls with two looks, whose owners decide which is on: a tab, a latch and a page dot.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

// A tab that can be pressed only while it is not selected.
class SwitchButton : public ViewComponent {
public:
    // A tab of the kit, 124 by 44 and not selected.
    void Build(Node& root, std::string label = {});

    void SetOn() { Select(true); }
    void SetOff() { Select(false); }
    // Replaces what a press does. The callback must call SetOn for the tab to show as selected.
    void SetButtonAction(Callback<> callback);
    Button& GetButton() const;
    Text& OnText() const;
    Text& OffText() const;
    // On both faces.
    void SetLabel(const std::string& label);

protected:
    void Select(bool isSelected);

    // A derived tab may build faces of its own. The button is on the second.
    Ref<Node> _selectedObject, _noSelectObject;
};

// A button that cannot be pressed while it is on.
class ToggleButton : public Component {
public:
    // 124 by 44, and off.
    void Build(Node& root, std::string label);

    void Initialize() {}
    void On() { Switch(true); }
    void Off() { Switch(false); }
    Button& GetButton() const;

private:
    void Switch(bool isOn);

    Ref<Node> _onObject, _offObject;
};

// One dot of a page indicator.
class SliderNavigation : public Component {
public:
    void Build(Node& root, Color activeColor = Colors::White, Color nonActiveColor = {0.5f, 0.5f, 0.5f, 1});

    void SetActiveColor(bool isActive);
    // Adds to what a press does.
    void SetOnNavigationItemTouchCallBack(Callback<> callback);

private:
    Ref<Graphic> _navigationItemImage;
    Ref<Button> _navigationItemButton;
    Color _activeColor, _nonActiveColor;
};

}  // namespace Orvane::View
