// Controls that are dragged along an axis: sliders, which also serve as gauges, and scroll bars.
#pragma once

#include "engine/widgets/button.h"

namespace Orvane {

// Also the index of the axis in a vector.
enum Axis { Horizontal = 0, Vertical = 1 };

// The value grows to the right or upwards. Code and finger alike report a change, also from within a listener.
class Slider : public Control {
public:
    explicit Slider(Axis axis = Horizontal) : _axis(axis) {}

    float Value() const { return _value; }
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float min) { SetRange(min, _max); }
    void SetMaxValue(float max) { SetRange(_min, max); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool isWhole);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    // The fill stretches over its parent up to the value; the handle sits there in its own. Either may be empty.
    void SetParts(Ref<Node> fill, Ref<Node> handle = nullptr);

    // A slider without a handle is a gauge, and takes no events.
    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    void ShowValue();

    Axis _axis;
    float _min = 0, _max = 1, _value = 0;
    bool _isWhole = false;
    Ref<Node> _fill, _handle;
    Event<float> _onValueChanged;
};

// The value runs from 0 at the left or bottom to 1. The handle hides while it would fill the whole bar.
class Scrollbar : public Control {
public:
    Scrollbar(Axis axis, Ref<Node> handle) : _axis(axis), _handle(std::move(handle)) {}

    float Value() const { return _value; }
    // Moves the handle without telling the listeners. `size` is the handle's share of the bar.
    void Show(float value, float size);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    Axis _axis;
    Ref<Node> _handle;
    float _value = 0, _size = 1;
    // Where on the handle the finger holds it, as a share of the bar.
    float _grip = 0;
    Event<float> _onValueChanged;
};

}  // namespace Orvane
