/*
 * Builds the shared object grid at the common cell size and keeps the references that the
 * refilling and the empty notice work through.
 */
#include "ui/lists/object_list_view.h"
#include "ui/objects/common_object_view.h"

namespace Orvane::View {

void ObjectListView::BuildGrid(Node& root, Template cell, std::string noneIcon) {
    const auto grid = ObjectGrid::Build(root, CommonObjectView::CellSize, std::move(cell), std::move(noneIcon));
    _scrollManager = grid.scrollManager;
    _noneObject = grid.noneObject;
    _noneObjectText = grid.noneObjectText;
}

}  // namespace Orvane::View
