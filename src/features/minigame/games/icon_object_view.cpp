/*
 * Passes drags on a figure to the callbacks that its derived class has set, and finds the figure a
 * collider belongs to.
 */
#include "features/minigame/games/icon_object_view.h"

namespace Orvane::View::SoccerGame {

void IconObjectView::OnBeginDrag(const PointerEvent& event) {
    if (_playerType != CharacterPlayerType::Enemy) _onBeginDrag(event);
}

void IconObjectView::OnDrag(const PointerEvent& event) {
    if (_playerType != CharacterPlayerType::Enemy) _onDrag(event);
}

void IconObjectView::OnEndDrag(const PointerEvent& event) {
    if (_playerType != CharacterPlayerType::Enemy) _onEndDrag(event);
}

// Looks only at whether a callback is set, not at the player type: an Enemy with callbacks still
// takes the drag here, and the On methods then drop it.
bool IconObjectView::Takes(PointerAction action, const PointerEvent&) const {
    switch (action) {
        case PointerAction::BeginDrag: return static_cast<bool>(_onBeginDrag);
        case PointerAction::Drag: return static_cast<bool>(_onDrag);
        case PointerAction::EndDrag: return static_cast<bool>(_onEndDrag);
        default: return false;
    }
}

void IconObjectView::Handle(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::BeginDrag) OnBeginDrag(event);
    if (action == PointerAction::Drag) OnDrag(event);
    if (action == PointerAction::EndDrag) OnEndDrag(event);
}

IconObjectView* IconObjectView::IconOf(const Collider2D& collider) {
    // The search goes up the parents, so a collider may sit on a node beneath its figure.
    return collider.GetNode().FindInParents<IconObjectView>();
}

}  // namespace Orvane::View::SoccerGame
