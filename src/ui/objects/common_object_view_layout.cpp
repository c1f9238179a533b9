/*
 * Builds the widget trees of the list cell and of the three detail pictures. Each Build fills the
 * references that the views' other methods write to, so it must run before any of them. No
 * object's picture is set here; only the item window's default background is.
 */
#include "kit/kit.h"
#include "ui/objects/common_object_view.h"
#include "ui/objects/holdings.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {
namespace {

constexpr float DetailImageSide = 224;

// Words and colour are fixed, so its users need only show or hide the node.
Built<Text> EquippedBand(Node& parent) { return StateBand(parent, EquippedText).Colored(kit::Sun).Hidden(); }

}  // namespace

void CommonObjectView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _backImage = RoundedPicture(root, "Back");
    _itemImage = RoundedPicture(root, "Picture").Dock(Anchor::Center, ItemImageSize);
    // Costume marks and skill marks sit in two groups, so that one switch shows or hides a whole
    // set.
    _costumeObject = kit::Group(root, "Costume").Hidden();
    _costumeCGIcon = CGMark(*_costumeObject);
    _costumeSpecialView = CornerBadge<CostumeSpecialView>(*_costumeObject);
    _skillObject = kit::Group(root, "Skill").Hidden();
    _skillFrame = _skillObject->Create<SkillFrameView>("Frame");
    _skillSpecialView = CornerBadge<SkillSpecialView>(*_skillObject);
    const auto state = StateBand(root).Hidden();
    // One band under two references: the node for showing it, the text for its words.
    _stateObject = state;
    _stateText = state;
}

void CostumeDetailImage::Build(Node& root) {
    Place(root).Size(DetailImageSide, DetailImageSide);
    _image = RoundedPicture(root, "Picture");
    _costumeSpecialView = CornerBadge<CostumeSpecialView>(root);
    _stateObject = EquippedBand(root);
}

void ItemDetailImage::Build(Node& root) {
    Place(root).Size(DetailImageSide, DetailImageSide);
    RoundedPicture(root, "Back")->SetSprite(DefaultObjectBackground());
    _image = kit::Picture(root, "Picture").Fill({24, 16, 24, 32});
    const auto state = StateBand(root).Hidden();
    _stateObject = state;
    _itemStateText = state;
}

void SkillDetailImage::Build(Node& root) {
    Place(root).Size(DetailImageSide, DetailImageSide);
    _image = RoundedPicture(root, "Picture");
    _skillFrame = root.Create<SkillFrameView>("Frame");
    _skillSpecialView = CornerBadge<SkillSpecialView>(root);
    _stateObject = EquippedBand(root);
}

}  // namespace Orvane::View
