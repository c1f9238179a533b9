/*
 * Places a node's children in a row, a column or a grid. Both layouts settle sizes first, then fit
 * the node to its content if asked, and only then place the children, because Start reads the
 * node's final size.
 */
#include "engine/widgets/layout.h"

namespace Orvane {
namespace {

std::vector<Node*> Arranged(const Node& parent) {
    std::vector<Node*> children;
    for (Node& child : parent.Children())
        if (child.IsActiveSelf() && !child.Find<IgnoreLayout>()) children.push_back(&child);
    return children;
}

// Layouts measure from the upper left, downwards.
Vec2 Downwards(Vec2 share) { return {share.x, 1 - share.y}; }

void Put(Node& child, Vec2 topLeft, Vec2 size) {
    // A child of 100 by 40 with a centred pivot, put at (10, 20), has its pivot at (60, 40) and so
    // the anchored position (60, -40).
    const Vec2 pivot = topLeft + size * Downwards(child.Pivot());
    child.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition({pivot.x, -pivot.y});
}

// Where something of this size starts within the padded node.
Vec2 Start(const Node& node, const Insets& padding, Vec2 alignment, Vec2 size) {
    // An alignment of y = 1 starts at the top; y = 0 puts all the spare height above. Content
    // larger than the node makes the spare room negative.
    return Vec2(padding.left, padding.top) + (node.Size() - padding.Total() - size) * Downwards(alignment);
}

void SetLength(Node& node, Axis axis, float length) {
    Vec2 delta = node.SizeDelta();
    // Changing the delta by the difference works for stretched anchors too, where the delta is not
    // the size.
    const float change = length - node.Size()[axis];
    delta[axis] += change;
    if (std::abs(change) > 1e-3f) node.SetSizeDelta(delta);
}

}  // namespace

void StackLayout::Arrange() {
    Node& node = GetNode();
    const Axis across = _axis == Horizontal ? Vertical : Horizontal;
    const std::vector<Node*> children = Arranged(node);

    // Starts one spacing short, as each child adds one: three of 50 with a spacing of 10 give 170.
    float length = children.empty() ? 0 : -_options.spacing;
    for (Node* child : children) {
        if (_options.stretchesChildren) SetLength(*child, across, (node.Size() - _options.padding.Total())[across]);
        // An inner layout runs after its width or height across is set and before its length is
        // read, since the one can determine the other.
        if (auto* inner = child->Find<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
        length += child->Size()[_axis] + _options.spacing;
    }
    if (_options.fitsLength) SetLength(node, _axis, length + _options.padding.Total()[_axis]);

    float along = Start(node, _options.padding, _options.alignment, Vec2(length))[_axis];
    for (Node* child : children) {
        // Read before Put, which replaces the anchors: a stretched child's delta is not its size.
        const bool isStretched = child->AnchorMin() != child->AnchorMax();
        const Vec2 size = isStretched ? child->Size() : child->SizeDelta();
        Vec2 topLeft = Start(node, _options.padding, _options.alignment, size);
        topLeft[_axis] = along;
        Put(*child, topLeft, size);
        along += size[_axis] + _options.spacing;
    }
}

void GridLayout::Arrange() {
    Node& node = GetNode();
    const std::vector<Node*> children = Arranged(node);
    const int count = static_cast<int>(children.size());
    const Vec2 pitch = _options.cellSize + _options.spacing;

    int columns = _options.columns;
    // Rounds up: 7 children in 3 rows need 3 columns.
    if (_options.rows > 0) columns = (count + _options.rows - 1) / _options.rows;
    // The last column needs no spacing, so one is added: a width of 320 with cells of 100 and a
    // spacing of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a column.
    if (columns <= 0 && _options.rows <= 0 && pitch.x > 0)
        columns = static_cast<int>((node.Size() - _options.padding.Total() + _options.spacing).x / pitch.x + 1e-3f);
    columns = std::max(columns, 1);

    const Vec2 cells(std::min(columns, count), (count + columns - 1) / columns);
    // Without children the spacing would make this negative.
    const Vec2 size = glm::max(cells * pitch - _options.spacing, 0.0f);
    if (_options.fitsWidth) SetLength(node, Horizontal, size.x + _options.padding.Total().x);
    if (_options.fitsHeight) SetLength(node, Vertical, size.y + _options.padding.Total().y);

    const Vec2 start = Start(node, _options.padding, _options.alignment, size);
    for (int i = 0; i < count; ++i)
        Put(*children[i], start + pitch * Vec2(i % columns, i / columns), _options.cellSize);
}

}  // namespace Orvane
