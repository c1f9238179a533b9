// Scroll views with a twist, and the sound of scrolling. kit::MakeScrollArea sets up either view.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "foundation/view_component.h"

namespace Orvane::View {

// Shows whole pages: a drag turns at most one, and the view then eases onto it.
class ScrollSnapSelector : public ScrollView {
public:
    explicit ScrollSnapSelector(int horizontalPages = 3, int verticalPages = 3);

    // Give 0 for an axis without pages; a grid on the content is then made a single row or column.
    void InitPage(int horizontalPages, int verticalPages);
    void ChangeHorizontalPositionByIndex(int index) { ChangePage(Horizontal, index); }
    void ChangeVerticalPositionByIndex(int index) { ChangePage(Vertical, index); }
    int hIndex() const { return _index[Horizontal]; }
    int vIndex() const { return _index[Vertical]; }
    // Until it rests on its page.
    bool IsScrolling() const;
    // The next frame works out the resting place afresh.
    void ForcePositionUpdate() { _forcePositionUpdate = true; }

    // With the page that a change leads to, which after a short drag is the same one.
    Event<int>& OnSnapStart() { return _onSnapStart; }
    // With the horizontal page.
    Event<int>& OnSnapEnd() { return _onSnapEnd; }
    Event<>& OnDragStart() { return _onDragStart; }

private:
    void OnStart() override { InitPage(_pages[Horizontal], _pages[Vertical]); }
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool IsPaged(Axis axis) const { return Scrolls(axis) && _pages[axis] > 0; }
    // One page's share of the normalized range.
    float PerPage(Axis axis) const;
    int ClampPage(Axis axis, int index) const;
    Vec2 SnapPosition() const;
    void ChangePage(Axis axis, int index);

    std::array<int, 2> _pages, _index{};
    Vec2 _targetPosition{0};
    bool _forcePositionUpdate = false;
    Event<int> _onSnapStart, _onSnapEnd;
    Event<> _onDragStart;
};

// Its horizontal bar only shows the position.
class ScrollRectEx : public ScrollView {
    void OnEnable() override;
};

// Ticks each time its node, a scroll view's content, has moved a set distance.
class ScrollSE : public ViewComponent {
public:
    // The distance is `sizeDelta` along the direction, or the size of `contentObjectRect` if there is one.
    ScrollSE(Axis direction, Vec2 sizeDelta, Ref<Node> contentObjectRect = {})
        : _direction(direction), _sizeDelta(sizeDelta), _contentObjectRect(std::move(contentObjectRect)) {}

    // Puts one on the view's content, and has it listen to the view.
    static ScrollSE& AddTo(ScrollView& view, Axis direction, float distance);

    void ChangedScroll();
    float BaseSize();
    float GetNowScrollPos() const { return GetNode().AnchoredPosition()[_direction]; }

private:
    Axis _direction;
    Vec2 _sizeDelta;
    Ref<Node> _contentObjectRect;
    std::optional<float> _baseSize, _scrollPlaySEPos;
};

}  // namespace Orvane::View
