// Pointer events. Each starts at the graphic under the finger and goes to the nearest node above it that takes it.
#pragma once

#include <array>

#include "engine/core/component.h"

namespace Orvane {

// A drag takes the press away from a button in the dragged view. On release, Drop comes before EndDrag. Enter and Exit
// go to every node that takes them, and only while the finger is down.
enum class PointerAction { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Enter, Exit, Wheel, Count };

struct PointerEvent {
    // In screen units; see ScreenToLocal.
    Vec2 position{0}, pressPosition{0}, movement{0};
    float wheel = 0;
    // The graphics under the finger now, and when it came down.
    Ref<Node> hovered, pressed;
    // The node that took the drag.
    Ref<Node> dragged;
    bool isDragging = false;
};

// For a component that takes pointer events itself.
class PointerHandler {
public:
    virtual bool Takes(PointerAction action, const PointerEvent& event) const = 0;
    virtual void Handle(PointerAction action, const PointerEvent& event) = 0;

protected:
    ~PointerHandler() = default;
};

// Takes the events that have listeners:
//
//     node.Add<PointerEvents>().On(PointerAction::Drop, {this, &Slot::OnDrop});
class PointerEvents : public Component, public PointerHandler {
public:
    PointerEvents& On(PointerAction action, Callback<const PointerEvent&> listener) {
        Listeners(action).Add(std::move(listener));
        return *this;
    }
    Event<const PointerEvent&>& Listeners(PointerAction action) { return _events.at(static_cast<size_t>(action)); }

    bool Takes(PointerAction action, const PointerEvent&) const override {
        return !_events.at(static_cast<size_t>(action)).IsEmpty();
    }
    void Handle(PointerAction action, const PointerEvent& event) override { Listeners(action)(event); }

private:
    std::array<Event<const PointerEvent&>, static_cast<size_t>(PointerAction::Count)> _events;
};

}  // namespace Orvane
