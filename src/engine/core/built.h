// What a layout gets back for a thing that it has just made: a handle to place it with, which then converts to a Ref
// of the thing, or to its node to serve as a parent.
//
//     _name = kit::Label(row, "Name", kit::Heading).Box(96, 8, 240, 32);
#pragma once

#include "engine/core/node.h"

namespace Orvane {

// The nine points of a rectangle, as shares of it.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

namespace Detail {
void Dock(Node& node, Vec2 anchor, Vec2 size, Vec2 margin);
void PlaceBox(Node& node, Vec2 topLeft, Vec2 size);
void Stretch(Node& node, const Rect& anchors, const Insets& margins);
void MovePivot(Node& node, Vec2 pivot);
}  // namespace Detail

template <class T>
class Built {
public:
    Built(T& thing, Node& node) : _thing(&thing), _node(&node) {}

    T* operator->() const { return _thing; }
    T& operator*() const { return *_thing; }
    Node& GetNode() const { return *_node; }
    operator Node&() const { return *_node; }
    template <class U>
        requires(std::convertible_to<T*, U*> || std::same_as<U, Node>)
    operator Ref<U>() const {
        if constexpr (std::same_as<U, Node>) {
            return Ref<U>(_node);
        } else {
            return Ref<U>(static_cast<U*>(_thing));
        }
    }

    // A new node lies in the middle of its parent.
    Built Size(float width, float height) const {
        return Do([&](Node& node) { node.SetSize({width, height}); });
    }
    Built At(float x, float y) const {
        return Do([&](Node& node) { node.SetAnchoredPosition({x, y}); });
    }
    // As on a drawing: measured from the parent's upper left corner, downwards. The pivot is in the middle.
    Built Box(float left, float top, float width, float height) const {
        return Do([&](Node& node) { Detail::PlaceBox(node, {left, top}, {width, height}); });
    }
    // Against one of the parent's nine points, which is also its pivot, with the margin counted inwards.
    Built Dock(Vec2 anchor, Vec2 size, Vec2 margin = {0, 0}) const {
        return Do([&](Node& node) { Detail::Dock(node, anchor, size, margin); });
    }
    // Stretched over the parent, or along one of its edges.
    Built Fill(const Insets& margins = {}) const { return Stretch({{0, 0}, {1, 1}}, margins); }
    Built FillTop(float height, const Insets& m = {}) const {
        return Stretch({{0, 1}, {1, 1}}, {m.left, m.top, m.right, -m.top - height});
    }
    Built FillBottom(float height, const Insets& m = {}) const {
        return Stretch({{0, 0}, {1, 0}}, {m.left, -m.bottom - height, m.right, m.bottom});
    }
    Built FillLeft(float width, const Insets& m = {}) const {
        return Stretch({{0, 0}, {0, 1}}, {m.left, m.top, -m.left - width, m.bottom});
    }
    Built FillRight(float width, const Insets& m = {}) const {
        return Stretch({{1, 0}, {1, 1}}, {-m.right - width, m.top, m.right, m.bottom});
    }
    Built Stretch(const Rect& anchors, const Insets& margins = {}) const {
        return Do([&](Node& node) { Detail::Stretch(node, anchors, margins); });
    }
    // Moves the pivot and leaves the rectangle where it is.
    Built Pivot(Vec2 pivot) const {
        return Do([&](Node& node) { Detail::MovePivot(node, pivot); });
    }
    Built Scaled(float scale) const {
        return Do([&](Node& node) { node.SetLocalScale(scale); });
    }
    Built Rotated(float degrees) const {
        return Do([&](Node& node) { node.SetRotation(degrees); });
    }
    Built Hidden() const {
        return Do([](Node& node) { node.SetActive(false); });
    }

    // For graphics.
    Built Colored(Color color) const {
        return Do([&](Node&) { _thing->SetColor(color); });
    }
    // Taps reach what lies beneath it.
    Built PassThrough() const {
        return Do([&](Node&) { _thing->SetBlocksPointer(false); });
    }
    // For texts.
    Built Aligned(Vec2 anchor) const {
        return Do([&](Node&) { _thing->SetAlignment(anchor); });
    }
    Built Centered() const { return Aligned(Anchor::Center); }
    Built RightAligned() const { return Aligned(Anchor::Right); }
    Built WithText(std::string text) const {
        return Do([&](Node&) { _thing->SetText(std::move(text)); });
    }
    // For buttons: `.OnClick({this, &MenuView::OnBack})`.
    template <class Button = T>
    Built OnClick(typename Button::Listener listener) const {
        return Do([&](Node&) { _thing->OnClick().Add(std::move(listener)); });
    }

    // Adds another component to the node, and goes on with that.
    template <class U, class... Args>
    Built<U> With(Args&&... args) const {
        return {_node->Add<U>(std::forward<Args>(args)...), *_node};
    }

private:
    template <class Change>
    Built Do(Change change) const {
        change(*_node);
        return *this;
    }

    T* _thing;
    Node* _node;
};

template <class T, class... Args>
Built<T> Node::Create(std::string name, Args... args) {
    Node& child = Instantiate(std::move(name), [args...](Node& root) { root.Add<T>().Build(root, args...); });
    return {child.Get<T>(), child};
}

// For placing a node that is already there, such as a template's root.
inline Built<Node> Place(Node& node) { return {node, node}; }

}  // namespace Orvane
