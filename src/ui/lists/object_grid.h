// What the grids of objects share: the item screen's, the collection book's and the exchange's. A grid that scrolls
// sideways in up to three lines, over a well that says when there is nothing to show; and the cell of the item screen
// and the book, which holds an object or, without one, stands for a member's heading or an empty filler.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class CommonObjectView;
class ScrollManager;

struct ObjectGrid {
    Ref<ScrollManager> scrollManager;
    Ref<Node> noneObject;
    Ref<Text> noneObjectText;

    // Fills `root`; `noneIcon` stands over the well's text.
    static ObjectGrid Build(Node& root, Vec2 cellSize, Template cell, std::string noneIcon);
    // As many lines as the grid's view has room for, at least one, set as its lines.
    static int FitRows(ScrollManager& grid, float viewHeight);
};

class ObjectCell : public ViewComponent {
protected:
    // The button over the object, which covers the cell.
    void BuildObject(Node& root, Callback<> onClick);
    // The face without an object; built after the rest of the cell, it lies over it.
    void BuildOff(Node& root);
    // A negative id heads the member's objects with his name on his colour; 0 is a filler in `filler`.
    void ShowOff(int objectId, std::string memberName, Color filler);

    Ref<Node> _onObject, _offObject, _edgeObject;
    Ref<Button> _button;
    Ref<Graphic> _backOffImage;
    Ref<Text> _backText, _underTriangleText;
    Ref<CommonObjectView> _commonObjectView;
    ObjectType _objectType = ObjectType::None;
    int _objectId = -1;
};

}  // namespace Orvane::View
