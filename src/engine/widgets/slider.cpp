/*
 * Turns a finger's place on a track into a value, and a value into the anchors of a fill or a
 * handle. The track is the handle's parent, so the handle's own movement does not disturb the
 * measurement. Slider reports only real changes, from code or finger; Scrollbar reports each
 * tracked finger event, but not Show.
 */
#include "engine/widgets/slider.h"

#include "engine/widgets/camera.h"

namespace Orvane {
namespace {

// How far along the track the finger is, from 0 to 1.
float ShareAt(const Node& track, Axis axis, const PointerEvent& event) {
    const Rect& rect = track.LocalRect();
    return InverseLerp(rect.min[axis], rect.max[axis], ScreenToLocal(track, event.position)[axis]);
}

// With `from` equal to `to`, the anchors meet at one point along the axis. The other axis is left
// alone.
void Span(Node& node, Axis axis, float from, float to) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

bool IsTracking(PointerAction action) { return action == PointerAction::Down || action == PointerAction::Drag; }

}  // namespace

void Slider::SetValue(float value) {
    // std::clamp would let NaN through, and needs its bounds in order: with a minimum of 5 and a
    // maximum of 3, every value becomes 5.
    value = std::isnan(value) ? _min : std::clamp(value, _min, std::max(_min, _max));
    if (_isWhole) value = std::nearbyint(value);
    const bool hasChanged = std::exchange(_value, value) != value;
    // Runs even for an unchanged value, since a new range moves the parts. Listeners come last, so
    // they may set the value again.
    ShowValue();
    if (hasChanged) _onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool isWhole) {
    _isWhole = isWhole;
    SetValue(_value);
}

void Slider::SetParts(Ref<Node> fill, Ref<Node> handle) {
    _fill = std::move(fill);
    _handle = std::move(handle);
    ShowValue();
}

void Slider::ShowValue() {
    if (_fill) Span(*_fill, _axis, 0, NormalizedValue());
    if (_handle) Span(*_handle, _axis, NormalizedValue(), NormalizedValue());
}

bool Slider::Takes(PointerAction action, const PointerEvent& event) const {
    return _handle && (action == PointerAction::Drag || Control::Takes(action, event));
}

void Slider::Handle(PointerAction action, const PointerEvent& event) {
    Control::Handle(action, event);
    if (IsTracking(action) && IsInteractable()) SetValue(Lerp(_min, _max, ShareAt(*_handle->Parent(), _axis, event)));
}

void Scrollbar::Show(float value, float size) {
    constexpr float SmallestSize = 0.08f;
    _value = Clamp01(value);
    _size = std::clamp(size, SmallestSize, 1.0f);
    // A value of 0.5 and a size of 0.25 span 0.375 to 0.625.
    const float start = _value * (1 - _size);
    Span(*_handle, _axis, start, start + _size);
    _handle->SetActive(_size < 1);
}

bool Scrollbar::Takes(PointerAction action, const PointerEvent& event) const {
    // A full-size bar takes nothing, which keeps Handle from dividing by zero.
    return _size < 1 && (action == PointerAction::Drag || Control::Takes(action, event));
}

void Scrollbar::Handle(PointerAction action, const PointerEvent& event) {
    Control::Handle(action, event);
    if (!IsTracking(action) || !IsInteractable()) return;
    const float share = ShareAt(*_handle->Parent(), _axis, event);
    if (action == PointerAction::Down) {
        const float onHandle = share - _value * (1 - _size);
        // With a handle from 0.4 to 0.6, a press at 0.45 holds it 0.05 from its start and nothing
        // moves. A press at 0.9 misses, so the handle centres there, from 0.8 to 1.
        _grip = onHandle >= 0 && onHandle <= _size ? onHandle : _size / 2;
    }
    Show((share - _grip) / (1 - _size), _size);
    _onValueChanged(_value);
}

}  // namespace Orvane
