// Components that place a node's active children, or size the node, at the end of every frame.
#pragma once

#include "engine/widgets/slider.h"

namespace Orvane {

class Layout : public Component {
public:
    // For code that needs the result within the frame.
    virtual void Arrange() = 0;

private:
    void OnLayout() override { Arrange(); }
};

// Marks a child that its parent's layout leaves alone.
class IgnoreLayout : public Component {};

struct StackOptions {
    float spacing = 0;
    Insets padding;
    // Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::TopLeft;
    // The node takes the children's length along the axis.
    bool fitsLength = false;
    // The children take the node's breadth across the axis.
    bool stretchesChildren = false;
};

// A row from the left, or a column from the top, of children that keep their own length.
class StackLayout : public Layout {
public:
    explicit StackLayout(Axis axis, const StackOptions& options = {}) : _axis(axis), _options(options) {}

    StackOptions& Options() { return _options; }
    void Arrange() override;

private:
    Axis _axis;
    StackOptions _options;
};

struct GridOptions {
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    // Set at most one. With neither, as many columns as fit.
    int columns = 0, rows = 0;
    Vec2 alignment = Anchor::TopLeft;
    bool fitsWidth = false, fitsHeight = false;
};

// Equal cells, filled row by row from the upper left.
class GridLayout : public Layout {
public:
    explicit GridLayout(const GridOptions& options) : _options(options) {}

    GridOptions& Options() { return _options; }
    void Arrange() override;

private:
    GridOptions _options;
};

}  // namespace Orvane
