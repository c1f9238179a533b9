/*
 * Fits a grid's lines to its view and paints cells that hold no object.
 */
#include "ui/lists/object_grid.h"

#include "config/define.h"
#include "engine/widgets/text.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {
namespace {

Color PersonalColor(int charaId) {
    const auto chara = Master::MasterDataManager::Instance()->MasterChara()->TryFind(charaId);
    // White stands in for a member who is not in the table or has no colour set.
    return chara && !chara->PersonalColor.empty() ? DefineColor::HexToColor(chara->PersonalColor) : Colors::White;
}

}  // namespace

int ObjectGrid::FitRows(ScrollManager& grid, float viewHeight) {
    const float line = grid.BaseSizeVector().y + grid.Top() + grid.Bottom();
    const float room = viewHeight - (grid.SpacingLeftTop() + grid.SpacingRightBottom());
    // The fraction is cut off: room for 3.2 lines gives 3. Room for less than one still gives 1,
    // so the grid keeps a line.
    const int rows = std::max(1, static_cast<int>(room / line));
    grid.SetMaxRows(rows);
    return rows;
}

void ObjectCell::ShowOff(int objectId, std::string memberName, Color filler) {
    const bool isHeader = objectId < 0;
    // The sign marks a heading and the rest is the member's id: -12 takes the colour of member 12.
    _backOffImage->SetColor(isHeader ? PersonalColor(-objectId) : filler);
    _backText->SetText(isHeader ? std::move(memberName) : "");
    _underTriangleText->SetActive(isHeader);
    _edgeObject->SetActive(isHeader);
}

}  // namespace Orvane::View
