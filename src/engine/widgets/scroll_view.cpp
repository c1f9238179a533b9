/*
 * Shifts the content node under drags, wheel and scroll bars, and lets it coast and spring back
 * afterwards. Drag events only place the content; OnLateUpdate then measures its speed while the
 * finger holds it, or calls Coast once it is free. ContentBounds and Overshoot give every path the
 * same idea of where the ends are. OnLateUpdate also refreshes the bars and tells the listeners,
 * so a move made in any way is reported there.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/camera.h"

namespace Orvane {
namespace {

constexpr std::array Axes{Horizontal, Vertical};
constexpr float UnitsPerNotch = 64;
// Per frame: the share of its speed that coasting keeps, and the share of an overshoot that springs back.
constexpr float Friction = 0.92f, Spring = 0.35f;
// Speeds are in units per second, distances in units.
constexpr float RestingSpeed = 8, RestingDistance = 0.5f;

// How far content follows a finger that pulls it `pull` past its end: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    // In a view of 400, a pull of 100 gives about 33 and one of 400 about 67; the limit is a
    // quarter of the view, 100.
    return pull * viewSize / (2 * std::abs(pull) + std::max(viewSize, 1.0f)) / 2;
}

}  // namespace

void ScrollView::SetScrollbar(Axis axis, Scrollbar& bar) {
    _bars[axis] = bar;
    // Scrollbar::Show raises no event, so refreshing the bar in OnLateUpdate does not come back
    // here.
    bar.OnValueChanged().Add({this, [this, axis](float value) { SetNormalizedPosition(axis, value); }});
}

Rect ScrollView::ContentBounds() const {
    const Vec2 position = _content->LocalPosition(), scale = _content->LocalScale();
    const Rect bounds = Affine::From(position, 0, scale).Bounds(_content->LocalRect());
    // Content 300 high in a view of 400 lacks 100. With its pivot at the top, all of that is added
    // below, so short content rests against the top.
    const Vec2 lacking = glm::max(GetNode().Size() - bounds.Size(), 0.0f);
    return {bounds.min - lacking * _content->Pivot(), bounds.max + lacking * (1.0f - _content->Pivot())};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect content = ContentBounds().Moved(shift), view = GetNode().LocalRect();
    // Content from 30 to 630 over a view from 0 to 400 gives -30. The content is at least as large
    // as the view, so at most one of the two terms differs from zero on an axis.
    const Vec2 back = glm::min(view.min - content.min, 0.0f) + glm::max(view.max - content.max, 0.0f);
    return back * Vec2(_scrolls[Horizontal], _scrolls[Vertical]);
}

void ScrollView::Shift(Vec2 by) { _content->SetAnchoredPosition(_content->AnchoredPosition() + by); }

Vec2 ScrollView::NormalizedPosition() const {
    const Rect content = ContentBounds(), view = GetNode().LocalRect();
    Vec2 position(0);
    for (const Axis axis : Axes) {
        const float range = content.Size()[axis] - view.Size()[axis];
        // Content that barely exceeds the view stays at 0, which also avoids dividing by almost
        // nothing. Otherwise, content from -150 to 850 over a view from 0 to 400 gives 150 / 600 =
        // 0.25.
        if (range > RestingDistance) position[axis] = (view.min[axis] - content.min[axis]) / range;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : Axes) SetNormalizedPosition(axis, position[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const Rect content = ContentBounds(), view = GetNode().LocalRect();
    Vec2 shift(0);
    // The position is not clamped: one outside 0 to 1 leaves an overshoot for Coast to take back.
    shift[axis] = view.min[axis] - position * (content.Size()[axis] - view.Size()[axis]) - content.min[axis];
    Shift(shift);
    _velocity[axis] = 0;
}

bool ScrollView::Takes(PointerAction action, const PointerEvent& event) const {
    if (!_content) return false;
    if (action == PointerAction::Wheel) return _takesWheel;
    if (action != PointerAction::BeginDrag && action != PointerAction::Drag && action != PointerAction::EndDrag)
        return false;
    // The direction matters only until the drag is taken; later turns of the finger do not lose
    // it.
    if (event.isDragging) return true;
    // A drag across this view's axis is left to a view around it, if there is one.
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return _scrolls[travel.x > travel.y ? Horizontal : Vertical] || !GetNode().Parent()->FindInParents<ScrollView>();
}

void ScrollView::Handle(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::BeginDrag) OnBeginDrag(event);
    // A view disabled during a drag ignores the rest of it until the next BeginDrag.
    if (action == PointerAction::Drag && _isDragging) OnDrag(event);
    if (action == PointerAction::EndDrag) OnEndDrag(event);
    if (action == PointerAction::Wheel) {
        const Vec2 direction = _scrolls[Vertical] ? Vec2(0, -1) : Vec2(_scrolls[Horizontal], 0);
        const Vec2 shift = direction * event.wheel * UnitsPerNotch;
        // The wheel stops at the ends even in an elastic view: with 20 units left, a notch of 64
        // moves 20.
        Shift(shift + Overshoot(shift));
        StopMovement();
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Measured from the press, so the content catches up on the travel that went into passing the
    // drag threshold.
    _dragStartFinger = ScreenToLocal(GetNode(), event.pressPosition);
    _dragStartPosition = _content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Reckoned from the start of the drag, not from the last frame, so the stretch is not applied
    // to itself again and again.
    const Vec2 wanted = _dragStartPosition + ScreenToLocal(GetNode(), event.position) - _dragStartFinger;
    Vec2 shift = (wanted - _content->AnchoredPosition()) * Vec2(_scrolls[Horizontal], _scrolls[Vertical]);
    const Vec2 back = Overshoot(shift);
    for (const Axis axis : Axes)
        shift[axis] += back[axis] - (_isElastic ? Stretch(back[axis], GetNode().Size()[axis]) : 0);
    Shift(shift);
}

// The velocity stays, and Coast carries on with it.
void ScrollView::OnEndDrag(const PointerEvent&) { _isDragging = false; }

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::Coast() {
    if (!_hasInertia || glm::length(_velocity) < RestingSpeed) StopMovement();
    _velocity *= Friction;
    Shift(_velocity * Time::Delta);

    // An elastic overshoot of 100 shrinks to 65, then to about 42, and the last half unit goes at
    // once. Inelastic content returns in one step.
    Vec2 back = Overshoot();
    for (const Axis axis : Axes) {
        if (back[axis] != 0) _velocity[axis] *= _isElastic ? Spring : 0;
        if (_isElastic && std::abs(back[axis]) > RestingDistance) back[axis] *= Spring;
    }
    // Skips tiny remainders, since any shift would count as movement and reach the listeners.
    if (!Approximately(back * 0.01f, Vec2(0))) Shift(back);
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    if (_isDragging) {
        // Averages the old velocity with this frame's, so one uneven frame does not decide the
        // throw.
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / Time::Delta, 0.5f);
    } else {
        Coast();
    }

    // Taking off RestingDistance lets content that only just exceeds the view give a share above
    // 1, which hides the bar's handle.
    const Vec2 position = NormalizedPosition(), shown = GetNode().Size() / (ContentBounds().Size() - RestingDistance);
    for (const Axis axis : Axes)
        if (_bars[axis]) _bars[axis]->Show(position[axis], shown[axis]);
    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        _onValueChanged(position);
}

}  // namespace Orvane
