// Moves a child, the content, within its own node by drag and wheel. Give the node a Clip and something to hit.
#pragma once

#include "engine/widgets/slider.h"

namespace Orvane {

class ScrollView : public Component, public PointerHandler {
public:
    Node& Content() const { return *_content; }
    void SetContent(Ref<Node> content) { _content = std::move(content); }
    bool Scrolls(Axis axis) const { return _scrolls[axis]; }
    void SetScrolls(Axis axis, bool scrolls) { _scrolls[axis] = scrolls; }
    void SetInertia(bool hasInertia) { _hasInertia = hasInertia; }
    // Elastic content can be pulled past its ends and springs back; other content stops there.
    void SetElastic(bool isElastic) { _isElastic = isElastic; }
    // Off for a view whose screen uses the wheel for something else.
    void SetTakesWheel(bool takesWheel) { _takesWheel = takesWheel; }
    Ref<Scrollbar> GetScrollbar(Axis axis) const { return _bars[axis]; }
    void SetScrollbar(Axis axis, Scrollbar& bar);

    // (0, 0) shows the content's lower left corner, (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    void ScrollToTop() { SetNormalizedPosition(Vertical, 1); }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _isDragging; }
    // Raised with the normalized position at the end of each frame in which the content has moved.
    Event<Vec2>& OnValueChanged() { return _onValueChanged; }

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

protected:
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    // The content in the view's units, widened around its pivot to at least the view's size.
    Rect ContentBounds() const;
    // How far the content, moved by `shift`, would have to go back to cover the view.
    Vec2 Overshoot(Vec2 shift = Vec2(0)) const;
    void Shift(Vec2 by);
    void Coast();

    Ref<Node> _content;
    std::array<bool, 2> _scrolls{true, true};
    std::array<Ref<Scrollbar>, 2> _bars;
    bool _hasInertia = true, _isElastic = true, _takesWheel = true, _isDragging = false;
    Vec2 _velocity{0}, _lastPosition{0}, _dragStartFinger{0}, _dragStartPosition{0};
    Event<Vec2> _onValueChanged;
};

}  // namespace Orvane
