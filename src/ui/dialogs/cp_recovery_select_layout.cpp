/*
 * Builds the nodes of the recovery dialog: the list's row, and the window with its two faces. Both
 * faces fill the same area below the message, so ShowFace has to keep one of them inactive. The
 * texts that change are kept in members and filled later by SetObject and UpdateText.
 */
#include "kit/kit.h"
#include "ui/dialogs/cp_recovery_select_pop_up_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {
namespace {

constexpr Vec2 WindowSize{640, 512}, RowSize{592, 70};
constexpr float MessageHeight = 32;

// A captioned "before → after".
Built<Text> Change(Node& face, std::string name, std::string caption, float left) {
    // Returns the value's label, not the well, because the caller rewrites that text. Its left
    // inset of 96 leaves room for the caption.
    const auto well = kit::Well(face, std::move(name)).Box(left, 240, 292, 64);
    kit::Label(well, "Caption", kit::Strong.Sized(18).In(kit::Slate), std::move(caption)).Fill({20, 0});
    return kit::Label(well, "Value", kit::Heading).Fill({96, 0, 20, 0}).RightAligned();
}

}  // namespace

void CPRecoverySelectView::Build(Node& root) {
    kit::MakeCard(root);
    // The button sits on the row's root, so the whole card takes the tap.
    _button = root.Add<Button>();
    // 7 + 56 + 7 makes the row's height of 70, which centres the picture.
    _objectImage = kit::Thumbnail(root, "Picture").Box(7, 7, 56, 56);
    _titleText = kit::Label(root, "Title", kit::Strong).Box(80, 6, 320, 32);
    kit::Label(root, "Held", kit::Caption, "所持数").Box(80, 38, 56, 26);
    _numText = kit::Label(root, "Num", kit::Small).Box(136, 38, 200, 26);
    // The inset of 48 clears the arrow, which takes 8 + 32 = 40 from the right edge.
    _recoveryText = kit::Chip(root, "Recovery", "", kit::Grass).Dock(Anchor::Right, {112, 36}, {48, 0});
    _recoveryText->SetFontSize(kit::Body.size);
    kit::Icon(root, "Arrow", "chevron_right", 32, kit::Steel).Dock(Anchor::Right, {32, 32}, {8, 0});
}

void CPRecoverySelectPopUpView::Build(Node& root) {
    Node& content = BuildWindow(root, WindowSize, "CP回復");
    Place(_text->GetNode()).FillTop(MessageHeight);
    // The faces begin at 32 + 12 = 44, just under the message.
    const Insets belowMessage{0, MessageHeight + 12, 0, 8};
    _itemSelectObj = kit::Group(content, "ItemSelect").Fill(belowMessage);
    _scrollManager = ScrollManager::Create(*_itemSelectObj, "List", {.cellSize = RowSize},
                                           ScrollManager::CellOf<CPRecoverySelectView>())
                         .Fill();
    _numSelectObj = kit::Group(content, "NumSelect").Fill(belowMessage);
    BuildNumSelect(*_numSelectObj);
}

void CPRecoverySelectPopUpView::BuildNumSelect(Node& face) {
    const auto card = kit::Card(face, "Item").FillTop(128);
    _itemImage = kit::Thumbnail(card, "Picture").Box(16, 16, 96, 96);
    _itemText = kit::Label(card, "Text", kit::Body).Fill({128, 8, 16, 8});

    // The count spans 220 to 380. The buttons end at 144 + 64 = 208 and begin at 392, a gap of 12
    // on either side.
    _useNumText = kit::Label(face, "UseNum", kit::Heading).Box(220, 144, 160, 80).Centered();
    _downButton = kit::IconButton(face, "ButtonDown", "remove")
                      .Box(144, 156, 64, 56)
                      .OnClick({this, &CPRecoverySelectPopUpView::OnClickDown});
    _upButton = kit::IconButton(face, "ButtonUp", "add")
                    .Box(392, 156, 64, 56)
                    .OnClick({this, &CPRecoverySelectPopUpView::OnClickUp});

    _itemNumText = Change(face, "Held", "所持数", 0);
    // The first well ends at 292, so starting at 308 leaves 16 between the two.
    _cpText = Change(face, "CP", "CP", 308);
}

}  // namespace Orvane::View
