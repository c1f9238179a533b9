/*
 * Polls the finger and the wheel, finds the graphic under the pointer with Stage::HitTest, and
 * turns what changed into events for the nodes above it. Route leads each frame: wheel first, then
 * Hover, Press, Drag and Release. They share `_event`, which keeps the press and the drag from
 * frame to frame until Release resets it.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/widgets/input.h"
#include "engine/widgets/stage.h"

namespace Orvane {
namespace {

using enum PointerAction;

constexpr float DragThreshold = 8;

// PointerHandler is no base of Component, so a dynamic cast finds it. A disabled handler counts as
// none, and the search goes on above it.
PointerHandler* HandlerOf(Component& component, PointerAction action, const PointerEvent& event) {
    auto* handler = dynamic_cast<PointerHandler*>(&component);
    return handler && component.IsActiveAndEnabled() && handler->Takes(action, event) ? handler : nullptr;
}

}  // namespace

Node* PointerRouter::PressTarget(Node* hit) { return Nearest(hit, {Down, Up, Click}, {}); }
// Asks with an empty event, so a ScrollView sees no travel and answers as for a vertical drag.
// `Drag` needs its full name because the method Drag hides it here.
Node* PointerRouter::DragTarget(Node* hit) { return Nearest(hit, {BeginDrag, PointerAction::Drag, EndDrag}, {}); }

// One component that takes one of the actions is enough; Send asks again for the action it
// delivers.
Node* PointerRouter::Nearest(Node* from, std::initializer_list<PointerAction> actions, const PointerEvent& event) {
    for (Node* node = from; node; node = node->Parent())
        for (const auto& component : node->Components())
            for (const PointerAction action : actions)
                if (HandlerOf(*component, action, event)) return node;
    return nullptr;
}

void PointerRouter::Send(const Ref<Node>& target, PointerAction action) const {
    // By index: a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        if (PointerHandler* handler = HandlerOf(*target->Components()[i], action, _event))
            Faults::Guard("a pointer handler", [&] { handler->Handle(action, _event); });
    }
}

void PointerRouter::Route() {
    // WentUp counts as touching, so that the frame of the release still reaches Release.
    const bool isTouching = Input::IsDown() || Input::WentUp();
    if (!isTouching && Input::Wheel() == 0) return;

    _event.position = Input::Position();
    _event.movement = Input::Movement();
    _event.wheel = Input::Wheel();
    _event.hovered = Stage::HitTest(_event.position);
    if (_event.wheel != 0) Send(Nearest(_event.hovered.Get(), {Wheel}, _event), Wheel);
    if (!isTouching) return;

    Hover(_event.hovered.Get());
    if (Input::WentDown()) Press();
    if (_event.movement != Vec2(0)) Drag();
    if (Input::WentUp()) Release();
}

void PointerRouter::Hover(Node* hit) {
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
    // `_entered` is replaced before any handler runs. Moving between two buttons of one panel
    // sends Exit to the first and Enter to the second, and nothing to the panel.
    const std::vector<Ref<Node>> before = std::exchange(_entered, chain);
    for (const Ref<Node>& node : before)
        if (std::ranges::count(chain, node) == 0) Send(node, Exit);
    for (const Ref<Node>& node : chain)
        if (std::ranges::count(before, node) == 0) Send(node, Enter);
}

void PointerRouter::Press() {
    _event.pressPosition = _event.position;
    _event.pressed = _event.hovered;
    _pressTarget = PressTarget(_event.hovered.Get());
    Send(_pressTarget, Down);
}

void PointerRouter::Drag() {
    if (!_event.isDragging) {
        if (glm::distance(_event.position, _event.pressPosition) < DragThreshold) return;
        // Starts from the pressed graphic, since the finger may have left it. If nothing takes the
        // drag, the next movement asks again.
        _event.dragged = Nearest(_event.pressed.Get(), {BeginDrag, PointerAction::Drag, EndDrag}, _event);
        if (!_event.dragged) return;
        _event.isDragging = true;
        Send(_event.dragged, BeginDrag);
        // A node that takes both press and drag, such as a slider, keeps its press until the
        // release.
        if (_pressTarget != _event.dragged) Send(std::exchange(_pressTarget, nullptr), Up);
    }
    Send(_event.dragged, PointerAction::Drag);
}

void PointerRouter::Release() {
    // Decided before Up is sent, whose handlers may change the tree.
    const bool isClick = !_event.isDragging && _pressTarget.Get() == PressTarget(_event.hovered.Get());
    Send(_pressTarget, Up);
    if (isClick) Send(_pressTarget, Click);
    if (_event.isDragging) {
        Send(Nearest(_event.hovered.Get(), {Drop}, _event), Drop);
        Send(_event.dragged, EndDrag);
    }
    _event = {.position = _event.position};
    _pressTarget = nullptr;
    Hover(nullptr);
}

}  // namespace Orvane
