// Turns the polled finger into pointer events, once per frame.
#pragma once

#include <initializer_list>

#include "engine/widgets/pointer.h"

namespace Orvane {

class PointerRouter {
public:
    // The node that a tap on this graphic would press, or null.
    static Node* PressTarget(Node* hit);
    // The node that a drag begun on this graphic would move, or null.
    static Node* DragTarget(Node* hit);

    void Route();

private:
    static Node* Nearest(Node* from, std::initializer_list<PointerAction> actions, const PointerEvent& event);
    void Send(const Ref<Node>& target, PointerAction action) const;
    void Hover(Node* hit);
    void Press();
    void Drag();
    void Release();

    PointerEvent _event;
    Ref<Node> _pressTarget;
    // The hovered graphic and its ancestors.
    std::vector<Ref<Node>> _entered;
};

}  // namespace Orvane
