/*
 * Builds the widgets of one filter entry, and the scrolling list that uses such entries as its
 * cells. Whether an entry has a face and which form of the name it shows is fixed when it is
 * built; SetChara and ShowChara then follow that choice.
 */
#include "kit/kit.h"
#include "ui/objects/chara_filter_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {

void CharaFilterView::Build(Node& root, bool hasIcon, bool isFullName) {
    // Kept for SetChara, which picks the source of the name by it.
    _isFullName = isFullName;
    Place(root).Size(CellSize.x, CellSize.y);
    const auto button = kit::CardButton(root, "Button").Fill().OnClick({this, &CharaFilterView::OnClickButton});
    // The plate covers the button's face, so it lets the pointer through for clicks to reach the
    // button.
    _image = kit::Box(kit::FaceOf(*button), "Plate",
                      {.fill = kit::White, .radii = 12, .borderWidth = 2, .borderColor = kit::Mist})
                 .Fill(4)
                 .PassThrough();
    // Without an icon both members stay null, which SetChara, ShowChara and UpdateImage allow for.
    if (hasIcon) {
        const auto well = kit::Box(_image->GetNode(), "Well", kit::White, 10).Dock(Anchor::Left, {48, 48}, {4, 0});
        _iconImage = kit::Picture(well, "Icon").Fill(2);
        _allIcon = kit::Icon(well, "All", "groups", 32, kit::Sky).Fill().Centered();
    }
    // The well starts at 4 and is 48 wide, so it ends at 52; an inset of 60 leaves 8 before the
    // name.
    _nameText = kit::Label(_image->GetNode(), "Name", kit::Strong.Sized(18).Outlined(kit::White, kit::Navy))
                    .Fill({hasIcon ? 60.0f : 12.0f, 0, 8, 0});
}

Ref<ScrollManager> CharaFilterView::BuildList(Node& content, Node& buttons, Callback<> onClose, bool isFullName) {
    const auto list =
        ScrollManager::Create(content, "Members",
                              {.cellSize = CellSize, .spacingLeftTop = 4, .spacingRightBottom = 4, .maxRows = 3},
                              ScrollManager::CellOf<CharaFilterView>(true, isFullName))
            .Fill({0, 0, 0, 4});
    kit::SecondaryButton(buttons, "ButtonClose", "閉じる").Size(184, 52).OnClick(std::move(onClose));
    // No entries are added here; that is left to the caller, through the list it gets back.
    return list;
}

}  // namespace Orvane::View
