// A control that shows one of its options and, when tapped, opens a list of all of them to pick from. The list has a
// canvas of its own, sorted just above the canvases around the control, so no clip cuts it; a tap beside the
// list closes it. Options are rich texts.
#pragma once

#include <functional>

#include "engine/widgets/button.h"

namespace Orvane {

class ScrollView;
class Text;

class DropDown : public Control {
public:
    // The look, which the kit makes. `list` is a child with a Canvas, hidden until opened; `view` lies within it and
    // holds the rows; `blocker`, also within it, covers the screen behind the list and closes it when tapped.
    // `panel`, the list's visible window, is sized to at most `visibleRows` rows of `rowHeight` plus `padding`, and
    // opens beneath the control, or above it where there is no room beneath.
    struct Parts {
        Ref<Text> caption;
        Ref<Node> list, blocker, panel;
        Ref<ScrollView> view;
        float rowHeight = 44, padding = 8;
        int visibleRows = 5;
    };
    // Adds one row to the list's content and gives its text. The row is made a button.
    using RowTemplate = std::function<Ref<Text>(Node& content)>;

    void SetParts(Parts parts, RowTemplate row);
    const Parts& GetParts() const { return _parts; }

    const std::vector<std::string>& Options() const { return _options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    void AddOption(std::string option) { AddOptions({std::move(option)}); }

    // The chosen option's index, clamped to the options; 0 while there are none.
    int Value() const { return _value; }
    // Tells the listeners when the value changes.
    void SetValue(int value);
    // Shows the chosen option's text again, after its options were changed.
    void RefreshShownValue();
    // The text that the control shows now.
    std::string CaptionText() const;
    // Raised on every pick from the list, also of the option already chosen, and on a change by code.
    Event<int>& OnValueChanged() { return _onValueChanged; }

    bool IsExpanded() const { return _isExpanded; }
    void Show();
    void Hide();

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void Clicked() override { Show(); }

private:
    void Pick(int index);
    void PlacePanel();
    void AddRows(int first);

    Parts _parts;
    RowTemplate _row;
    std::vector<std::string> _options;
    int _value = 0;
    bool _isExpanded = false;
    Event<int> _onValueChanged;
};

}  // namespace Orvane
