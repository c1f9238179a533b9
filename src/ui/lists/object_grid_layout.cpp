/*
 * Builds the scrolling grid with its notice for an empty list, and the two faces of a cell.
 * BuildObject makes the button and the object view inside it; BuildOff makes the heading or filler
 * that ShowOff later colours and labels. The faces are separate groups, so a cell can switch
 * between them without being rebuilt.
 */
#include "kit/kit.h"
#include "ui/lists/object_grid.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {

ObjectGrid ObjectGrid::Build(Node& root, Vec2 cellSize, Template cell, std::string noneIcon) {
    ObjectGrid grid;
    // Three lines is the starting value; FitRows replaces it with what the view has room for.
    grid.scrollManager = ScrollManager::Create(root, "Grid",
                                               {.cellSize = cellSize,
                                                .direction = ScrollManager::Direction::Horizontal,
                                                .padding = {4, 2, 4, 2},
                                                .spacingLeftTop = 4,
                                                .spacingRightBottom = 4,
                                                .maxRows = 3},
                                               std::move(cell))
                             .Fill();
    // Starts hidden; whoever fills the grid shows it and sets its text when there are no entries.
    grid.noneObject = kit::Well(root, "None").Fill(8).Hidden();
    kit::Icon(*grid.noneObject, "Icon", std::move(noneIcon), 64, kit::Steel).At(0, 32);
    grid.noneObjectText =
        kit::Label(*grid.noneObject, "Text", kit::Body.In(kit::Slate)).Size(560, 30).At(0, -32).Centered();
    return grid;
}

void ObjectCell::BuildObject(Node& root, Callback<> onClick) {
    // The cell takes its size from the object view, so the view can fill it unscaled.
    Place(root).Size(CommonObjectView::CellSize.x, CommonObjectView::CellSize.y);
    const auto button = kit::PlainButton(root, "Button").Fill().OnClick(std::move(onClick));
    _button = button;
    // The object hangs under the button, so hiding this group leaves the button itself in place.
    _onObject = kit::Group(button, "On");
    _commonObjectView = _onObject->Create<CommonObjectView>("Object").Fill();
}

void ObjectCell::BuildOff(Node& root) {
    _offObject = kit::Group(root, "Off");
    _backOffImage = kit::Box(*_offObject, "Back", kit::Cloud, 14).Fill(2).PassThrough();
    // The strip along the top and the arrow below belong to headings; ShowOff turns both off for a
    // filler.
    _edgeObject = kit::Box(*_offObject, "Edge", kit::White.WithAlpha(0.6f), 14).FillTop(8, {10, 10, 10, 0});
    _backText = kit::Label(*_offObject, "Name", kit::Heading.Sized(20).Outlined(kit::White, kit::Navy))
                    .Fill({8, 22, 8, 30})
                    .Centered();
    _underTriangleText = kit::Label(*_offObject, "Arrow", kit::Strong.Sized(16).In(kit::White), "▶")
                             .FillBottom(26, {0, 0, 8, 6})
                             .RightAligned();
}

}  // namespace Orvane::View
