/*
 * Lays out the detail panels. DetailPanel::Build makes one window with name, rule and description
 * and stores them in the parts it is given; DetailPanels::Build calls it for each of the three
 * kinds and puts the matching picture on the window returned.
 */
#include "kit/kit.h"
#include "ui/lists/detail_panel.h"
#include "ui/objects/common_object_view.h"

namespace Orvane::View {

Node& DetailPanel::Build(Node& parent, std::string name, DetailPanel& parts, const Look& look) {
    parts.window = kit::Group(parent, std::move(name));
    // Both offsets follow the name's height: with 36, the rule lies from 40 to 42 and the
    // description starts at 50.
    const float left = look.textLeft, rule = look.nameHeight + 4, text = look.nameHeight + 14;
    parts.name = (look.fitsName ? kit::FittedLabel(*parts.window, "Name", look.name)
                                : kit::Label(*parts.window, "Name", look.name))
                     .FillTop(look.nameHeight, {left, 0, 0, 0});
    kit::Divider(*parts.window).FillTop(2, {left, rule, 0, 0});
    parts.description = kit::Label(*parts.window, "Description", kit::Small)
                            .Fill({left, text, 0, look.bottom})
                            .Aligned(Anchor::TopLeft);
    return *parts.window;
}

void DetailPanels::Build(Node& parent, float imageSide, const DetailPanel::Look& look) {
    itemImage =
        DetailPanel::Build(parent, "Item", item, look).Create<ItemDetailImage>("Image").Box(0, 0, imageSide, imageSide);
    Node& costumeWindow = DetailPanel::Build(parent, "Costume", costume, look);
    // Made before the picture and in the same square, so that it lies behind it.
    kit::Box(costumeWindow, "Well", kit::Ice, 14).Box(0, 0, imageSide, imageSide);
    costumeImage = costumeWindow.Create<CostumeDetailImage>("Image").Box(0, 0, imageSide, imageSide);
    skillImage = DetailPanel::Build(parent, "Skill", skill, look)
                     .Create<SkillDetailImage>("Image")
                     .Box(0, 0, imageSide, imageSide);
}

}  // namespace Orvane::View
