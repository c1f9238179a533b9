/*
 * Lays out the widgets of four gacha views: one box slot, the list of slots, the contents screen
 * and the dialog for choosing a costume. Each Build creates child nodes and keeps the references
 * that the rest of its class later fills in, so it has to run before that class's Initialize and
 * update methods. The two lists give their scroller just a cell type and a grid here; it gets its
 * cells and callback in Initialize.
 */
#include "engine/widgets/image.h"
#include "features/gacha/gacha_contents_view.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/objects/object_detail.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Gacha {
namespace {

// The order shoot, defense, dribble, pass is shared with ParamColors and with the array of stats
// in GachaContentView::UpdateData. The three are matched by index alone, so reorder them together.
constexpr const char* ParamIcons[] = {"Textures/UI/Gacha/param_shoot", "Textures/UI/Gacha/param_defense",
                                      "Textures/UI/Gacha/param_dribble", "Textures/UI/Gacha/param_pass"};
constexpr Color ParamColors[] = {kit::Coral, kit::Sky, kit::Grass, kit::Amber};

}  // namespace

void GachaContentView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _textLineImage = kit::Picture(root, "Frame").Fill();
    const auto well = kit::Box(root, "Well", kit::White, 12).Dock(Anchor::Left, {96, 96}, {12, 4});
    _iconBackImage = kit::Picture(well, "IconBack").Fill(2);
    _iconImage = kit::Picture(well, "Icon").Fill(6);
    _nameText = kit::FittedLabel(root, "Name", kit::Strong.Sized(18)).Box(120, 10, 316, 26);
    // Three lines under the name: a costume tells its move's name, what it looks like and what it does.
    _descriptionText =
        kit::Label(root, "Description", kit::Caption.Sized(14)).Box(118, 38, 326, 62).Aligned(Anchor::TopLeft);
    _numText = kit::Label(root, "Num", kit::Strong.Sized(18).In(kit::Coral)).Box(328, 102, 108, 26).RightAligned();
    _costumeParam = kit::Row(root, "Params", 6).Box(118, 102, 204, 26);
    // The count of 4 is also the size of _paramTexts and _paramImages, whose at() throws past it.
    // Four groups 46 wide with gaps of 6 take 202 of the row's 204.
    for (size_t index = 0; index < 4; ++index) {
        const auto param = kit::Group(*_costumeParam, fmt::format("Param{}", index)).Size(46, 26);
        _paramImages.at(index) = kit::Picture(param, "Image").Dock(Anchor::Left, {16, 16});
        _paramImages.at(index)->SetSprite(kit::BuiltInSprite(ParamIcons[index]));
        _paramTexts.at(index) =
            kit::Label(param, "Value", kit::Small.Sized(15).In(ParamColors[index])).Fill({18, 0, 0, 0});
    }
    _noneObj = kit::Box(root, "None", kit::Navy.WithAlpha(0.55f), 14).Fill().PassThrough();
    kit::Chip(*_noneObj, "Label", "SOLD OUT", kit::Coral).Dock(Anchor::Center, {140, 36});
    // A slot starts out as available; UpdateNum turns this cover on when fewer than one is left,
    // and off again otherwise.
    _noneObj->SetActive(false);
}

void GachaContentListView::Build(Node& root) {
    Place(root).Fill();
    _contentsScrollManager = ScrollManager::Create(root, "Slots",
                                                   {.cellSize = GachaContentView::CellSize,
                                                    .padding = {4, 4, 4, 4},
                                                    .spacingLeftTop = 4,
                                                    .spacingRightBottom = 4,
                                                    .maxRows = 2},
                                                   ScrollManager::CellOf<GachaContentView>())
                                 .Fill();
}

void GachaContentsView::Build(Node& root) {
    Place(root).Fill();
    kit::Scrim(root);
    const auto panel = kit::Panel(root, "Panel").Fill({40, 32, 40, 32});
    const auto bar = kit::Box(panel, "TitleBar", kit::Navy, 16).FillTop(52);
    _gachaNameText = kit::FittedLabel(bar, "Name", kit::Strong.In(kit::White)).Fill({20, 0, 220, 0});
    // The right inset of 84 clears the close button, which takes 52 plus a margin of 8, and leaves
    // 24 between them.
    _gachaValueText = kit::Label(bar, "Value", kit::Strong.In(kit::Sun)).Fill({0, 0, 84, 0}).RightAligned();
    kit::IconButton(bar, "ButtonClose", "close", kit::Tone::Paper)
        .Dock(Anchor::Right, {52, 44}, {8, 0})
        .OnClick({this, &GachaContentsView::OnClickCloseButton});
    // Starts 8 below the 52-high title bar. Box and Rate fill the same area, and ShowGachaContents
    // switches them by the kind of gacha.
    _boxGachaContentsObject = kit::Group(panel, "Box").Fill({12, 60, 12, 12});
    _gachaContentListView = _boxGachaContentsObject->Create<GachaContentListView>("Slots");
    _rateGachaContentsObject = kit::Group(panel, "Rate").Fill({12, 60, 12, 12}).Hidden();
}

void GachaSelectListView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {1000, 520}, "もらう衣装をえらんでください");
    _contentsScrollManager =
        ScrollManager::Create(
            dialog.content, "Choices",
            {.cellSize = ObjectDetail::CellSize, .spacingLeftTop = 4, .spacingRightBottom = 4, .maxRows = 2},
            ScrollManager::CellOf<ObjectDetail>())
            .Fill();
    kit::SecondaryButton(dialog.buttons, "ButtonReturn", "もどる")
        .Size(184, 52)
        .OnClick({this, &GachaSelectListView::OnClickReturn});
}

}  // namespace Orvane::View::Gacha
