/*
 * Makes a scroll view settle on whole pages, and plays a tick as content scrolls. The pager keeps
 * an index and a normalized target for its axes; the end of a drag or a call by index changes
 * these, and the frame update then eases the position to the target, except while a drag is on.
 * The ticking part works apart from this, from the content's own position and the place where it
 * last ticked.
 */
#include "ui/widgets/scroll_views.h"

#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "engine/widgets/layout.h"

namespace Orvane::View {
namespace {

constexpr std::array Axes{Horizontal, Vertical};
constexpr float Smooth = 10;
// In normalized units: from where it jumps onto the page, and what still counts as being on it.
constexpr float SnapDistance = 0.001f, Tolerance = 1e-5f;
// The share of a page that a drag must pass to turn it.
constexpr float TurningShare = 0.05f;

}  // namespace

ScrollSnapSelector::ScrollSnapSelector(int horizontalPages, int verticalPages)
    : _pages{horizontalPages, verticalPages} {
    SetInertia(false);
    SetTakesWheel(false);
}

void ScrollSnapSelector::InitPage(int horizontalPages, int verticalPages) {
    _pages = {horizontalPages, verticalPages};
    // The old index survives a new page count, so it is brought back into range: index 4 of 5
    // pages becomes 2 when 3 are left.
    for (const Axis axis : Axes) _index[axis] = ClampPage(axis, _index[axis]);
    SetNormalizedPosition({0, 0});
    _targetPosition = SnapPosition();

    auto* grid = Content().Find<GridLayout>();
    // The grid is touched only when exactly one axis has pages. The other axis then passes its 0
    // on as the row or column count.
    if (!grid || (horizontalPages > 0) == (verticalPages > 0)) return;
    grid->Options().columns = horizontalPages;
    grid->Options().rows = verticalPages;
}

float ScrollSnapSelector::PerPage(Axis axis) const {
    // The first and last page lie at the ends of the range, so 3 pages are 0.5 apart, at 0, 0.5
    // and 1. A single page would divide by zero.
    return _pages[axis] > 1 ? 1 / static_cast<float>(_pages[axis] - 1) : 0;
}

// The lower bound is applied last, so an axis with no pages gives 0 and not -1.
int ScrollSnapSelector::ClampPage(Axis axis, int index) const { return std::max(std::min(index, _pages[axis] - 1), 0); }

Vec2 ScrollSnapSelector::SnapPosition() const {
    Vec2 position = NormalizedPosition();
    for (const Axis axis : Axes)
        if (IsPaged(axis)) position[axis] = static_cast<float>(_index[axis]) * PerPage(axis);
    // An axis without pages keeps its current position here, so nothing pulls it back.
    return position;
}

bool ScrollSnapSelector::IsScrolling() const {
    return glm::distance(NormalizedPosition(), _targetPosition) > Tolerance;
}

void ScrollSnapSelector::ChangePage(Axis axis, int index) {
    _index[axis] = ClampPage(axis, index);
    _targetPosition[axis] = static_cast<float>(_index[axis]) * PerPage(axis);
    _onSnapStart(_index[axis]);
}

void ScrollSnapSelector::OnUpdate() {
    if (!IsDragging() && IsScrolling()) {
        const Vec2 eased = Lerp(NormalizedPosition(), _targetPosition, Smooth * Time::Delta);
        // Easing covers only a share of the remaining gap, so the last bit is jumped. The distance
        // is then 0 and IsScrolling false, which keeps the end event from firing again.
        const bool hasArrived = glm::distance(eased, _targetPosition) < SnapDistance;
        SetNormalizedPosition(hasArrived ? _targetPosition : eased);
        if (hasArrived) _onSnapEnd(hIndex());
    }
    // Reads and clears the request in one step, so the target is worked out once for each request.
    if (std::exchange(_forcePositionUpdate, false)) _targetPosition = SnapPosition();
}

void ScrollSnapSelector::OnBeginDrag(const PointerEvent& event) {
    _onDragStart();
    ScrollView::OnBeginDrag(event);
}

void ScrollSnapSelector::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    for (const Axis axis : Axes) {
        if (!IsPaged(axis)) continue;
        const float offset = NormalizedPosition()[axis] - static_cast<float>(_index[axis]) * PerPage(axis);
        // With 3 pages a page spans 0.5, so the drag must pass 0.025. From page 1, an offset of
        // 0.03 leads to page 2 and one of 0.02 back to page 1.
        const bool isTurned = std::abs(offset) > PerPage(axis) * TurningShare;
        ChangePage(axis, _index[axis] + (isTurned ? offset > 0 ? 1 : -1 : 0));
    }
    // ChangePage has set only the paged axes. Without this, a free axis would ease back to where
    // it was before the drag.
    _targetPosition = SnapPosition();
}

void ScrollRectEx::OnEnable() {
    if (const auto bar = GetScrollbar(Horizontal)) bar->OnValueChanged().Clear();
}

ScrollSE& ScrollSE::AddTo(ScrollView& view, Axis direction, float distance) {
    auto& sound = view.Content().Add<ScrollSE>(direction, Vec2(distance));
    view.OnValueChanged().Add({&sound, &ScrollSE::ChangedScroll});
    return sound;
}

float ScrollSE::BaseSize() {
    // Measured on first use and then kept, so a later change of size has no effect.
    if (!_baseSize) _baseSize = (_contentObjectRect ? _contentObjectRect->Size() : _sizeDelta)[_direction];
    return *_baseSize;
}

void ScrollSE::ChangedScroll() {
    if (!Core::AudioAssetManager::Instance()) return;
    const float position = GetNowScrollPos();
    if (!_scrollPlaySEPos) _scrollPlaySEPos = position;
    // One move gives at most one tick: with a distance of 100, a jump of 350 plays once and
    // counting restarts from there.
    if (std::abs(position - *_scrollPlaySEPos) <= BaseSize()) return;
    PlaySE(DefineSE::SCROLL);
    _scrollPlaySEPos = position;
}

}  // namespace Orvane::View
