/*
 * Runs a drop-down control: its options, the chosen value, the caption and a list that opens over
 * the screen. AddOptions stores the texts and makes a row for each; a tap on a row goes to Pick,
 * which sets the value, closes the list and tells the listeners. SetParts comes before AddOptions,
 * since rows are made only when options are added. The value stays a valid index, or 0 without
 * options, which the caption relies on.
 */
#include "engine/widgets/drop_down.h"

#include "engine/widgets/camera.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace Orvane {

void DropDown::SetParts(Parts parts, RowTemplate row) {
    _parts = std::move(parts);
    _row = std::move(row);
    if (_parts.blocker) _parts.blocker->Add<Button>().OnClick().Add({this, &DropDown::Hide});
    if (_parts.list) _parts.list->SetActive(false);
    RefreshShownValue();
}

// Puts the value back to 0 without telling the listeners.
void DropDown::ClearOptions() {
    _options.clear();
    _value = 0;
    if (_parts.view)
        for (Node& old : _parts.view->Content().Children()) {
            old.SetActive(false);
            Destroy(old);
        }
    RefreshShownValue();
}

void DropDown::AddOptions(const std::vector<std::string>& options) {
    const int first = static_cast<int>(_options.size());
    _options.insert(_options.end(), options.begin(), options.end());
    // Only the new options get rows: pages that add their options one by one would otherwise build their list anew
    // for each of them.
    AddRows(first);
    RefreshShownValue();
}

void DropDown::SetValue(int value) {
    // Out of range means the nearest option: with five options, 9 becomes 4.
    value = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    _onValueChanged(_value);
}

void DropDown::RefreshShownValue() {
    if (!_parts.caption) return;
    _parts.caption->SetText(_options.empty() ? std::string() : _options.at(_value));
}

std::string DropDown::CaptionText() const { return _parts.caption ? _parts.caption->GetText() : std::string(); }

void DropDown::Show() {
    if (_isExpanded || !_parts.list || !IsInteractable()) return;
    _isExpanded = true;
    // Just above the highest canvas that holds the control: its screen, or the dialog that it stands in.
    int order = 0;
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const Canvas* canvas = node->Find<Canvas>(); canvas && node != _parts.list.Get())
            order = std::max(order, canvas->SortingOrder());
    // With canvases of order 0 and 20 around the control, the list gets 21. The list's own canvas
    // is left out above, or the order could climb with each opening.
    if (Canvas* own = _parts.list->Find<Canvas>()) own->SetSortingOrder(order + 1);
    _parts.list->SetActive(true);
    PlacePanel();
    // A single option has nowhere to scroll, and would divide by zero. With five options, value 1
    // gives a share of 0.25 and a position of 0.75.
    if (_parts.view && _options.size() > 1) {
        // The chosen option in view: the top row at 1, the last at 0.
        const float share = static_cast<float>(_value) / static_cast<float>(_options.size() - 1);
        _parts.view->SetNormalizedPosition(Vertical, 1 - share);
    }
}

void DropDown::PlacePanel() {
    if (!_parts.panel) return;
    Node& panel = *_parts.panel;
    // Twelve options with six visible rows make a panel of six rows. An empty list still gets one,
    // and the inner max keeps the upper bound from falling below the lower.
    const int rows = std::clamp(static_cast<int>(_options.size()), 1, std::max(1, _parts.visibleRows));
    const float height = static_cast<float>(rows) * _parts.rowHeight + _parts.padding;
    // Hangs the panel from the control's lower edge by its top, or stands it on the upper edge by
    // its bottom, 4 units away and as wide as the control.
    const auto place = [&](bool isBeneath) {
        panel.SetAnchors({0, isBeneath ? 0.0f : 1.0f}, {1, isBeneath ? 0.0f : 1.0f});
        panel.SetPivot({0.5f, isBeneath ? 1.0f : 0.0f});
        panel.SetAnchoredPosition({0, isBeneath ? -4.0f : 4.0f});
        panel.SetSizeDelta({0, height});
    };
    // Tried beneath first, as the bounds can be measured only once it is placed. The loop ends at
    // the outermost canvas, and the panel goes above if it would reach below that canvas's lower
    // edge.
    place(true);
    const Node* screen = &GetNode();
    for (const Node* node = screen; node; node = node->Parent())
        if (node->Find<Canvas>() && node != _parts.list.Get()) screen = node;
    if (panel.WorldBounds().min.y < screen->WorldBounds().min.y) place(false);
}

void DropDown::Hide() {
    if (!_isExpanded) return;
    _isExpanded = false;
    if (_parts.list) _parts.list->SetActive(false);
}

void DropDown::OnDisable() {
    Control::OnDisable();
    Hide();
}

// With the flag cleared, a later Hide returns before it touches the list.
void DropDown::OnDestroy() { _isExpanded = false; }

// Unlike SetValue, tells the listeners even if the same option is picked again. The list is closed
// by then.
void DropDown::Pick(int index) {
    _value = std::clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
    RefreshShownValue();
    Hide();
    _onValueChanged(_value);
}

void DropDown::AddRows(int first) {
    if (!_parts.view || !_row) return;
    Node& content = _parts.view->Content();
    for (int index = first; index < static_cast<int>(_options.size()); ++index) {
        const Ref<Text> text = _row(content);
        text->SetText(_options.at(index));
        // The text may lie deep within its row, so this climbs to the child of the content that
        // holds it. The template must therefore build the row beneath the content it is given.
        Node* row = &text->GetNode();
        while (row->Parent() != &content) row = row->Parent();
        Button* button = row->Find<Button>();
        if (!button) button = &row->Add<Button>();
        // The index stays right because options are only appended, or cleared together with their
        // rows.
        button->OnClick().Add({this, [this, index] { Pick(index); }});
    }
}

}  // namespace Orvane
