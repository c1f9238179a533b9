/*
 * Lays out the album screen, without putting any of the user's records in it. AlbumScene::Build
 * makes the canvas with its tabs, the two panels for categories and contents, the voice sign, the
 * still viewer and the opening movie. Each panel holds a list view, whose scroll manager is given
 * the cell type to use. The Build methods keep the widgets they make in members, and several of
 * these share one place, so that one can be shown instead of another.
 */
#include "engine/widgets/button.h"
#include "features/collection/album/album_scene.h"
#include "features/collection/album/album_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/movie/opening_view.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Album {
namespace {

// The indent is the room for two steps of depth, which a row's face and its stills give up from
// the full width.
constexpr float RowWidth = 880, Indent = 2 * AlbumContentsView::DefaultDepthDisplace;

// A look of a category cell: a card that can be pressed, with an icon and a name.
Built<Button> CategoryLook(Node& parent, std::string name, std::string icon, std::string label, Color tint) {
    // The well and the icon share one box of 88 by 88, the same as the member's portrait in
    // AlbumCategoryDetailIcon, so that all the cells line up.
    const auto button = kit::CardButton(parent, std::move(name)).Fill(4);
    kit::Box(button, "Well", tint, 12).Box(44, 10, 88, 88).PassThrough();
    kit::Icon(button, "Icon", std::move(icon), 56, kit::White).Box(44, 10, 88, 88).Centered().PassThrough();
    kit::Label(button, "Name", kit::Strong.Sized(18), std::move(label)).FillBottom(36, {8, 0, 8, 6}).Centered();
    return button;
}

}  // namespace

// Builds the cell's three looks, for a member, the main story and the opening movie, over the same
// area. Each has its own group and button, so a look can be switched as a whole. The badge sits
// outside the three groups and does not depend on which one is shown.
void AlbumCategoryDetailIcon::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _charaAlbumObject = kit::Group(root, "Chara");
    _charaAlbumButton = kit::CardButton(*_charaAlbumObject, "Button").Fill(4);
    _charaAlbumIcon = kit::Thumbnail(_charaAlbumButton->GetNode(), "Icon").Box(44, 10, 88, 88);
    _charaAlbumNameText =
        kit::Label(_charaAlbumButton->GetNode(), "Name", kit::Strong.Sized(18)).FillBottom(36, {8, 0, 8, 6}).Centered();
    _mainStoryAlbumObject = kit::Group(root, "MainStory");
    _mainStoryAlbumButton =
        CategoryLook(*_mainStoryAlbumObject, "Button", "auto_stories", "メインストーリー", kit::Sky);
    _movieObject = kit::Group(root, "Movie");
    _movieButton = CategoryLook(*_movieObject, "Button", "movie", "オープニング", kit::Coral);
    _newScenarioNumObject = kit::Group(root, "New").Fill(4);
    _newScenarioNumText = kit::Badge(*_newScenarioNumObject, "Badge");
}

void AlbumCategoryListView::Build(Node& root) {
    // The grid is two cells high and runs on sideways.
    _scrollManager = ScrollManager::Create(root, "Grid",
                                           {.cellSize = AlbumCategoryDetailIcon::CellSize,
                                            .direction = ScrollManager::Direction::Horizontal,
                                            .padding = {4, 6, 4, 6},
                                            .spacingLeftTop = 4,
                                            .spacingRightBottom = 4,
                                            .maxRows = 2},
                                           ScrollManager::CellOf<AlbumCategoryDetailIcon>())
                         .Fill();
}

void AlbumContentsCGView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _button = kit::PlainButton(root, "Button").Fill();
    _thumbnailImage = kit::Thumbnail(_button->GetNode(), "Thumbnail", 10).Fill();
}

void AlbumContentsView::Build(Node& root) {
    Place(root).Size(RowWidth, RowHeight);
    // The face is stretched in height and pivots on its left edge. Being narrower than the row by
    // the indent, it can move right by two depth steps and still end at the row's edge: with a
    // step of 40 it would be 800 wide and end at 80 + 800 = 880.
    _contentsObject = kit::Group(root, "Text").Stretch({{0, 0}, {0, 1}}, {0, 4, 0, 4}).Pivot(Anchor::Left);
    _contentsObject->SetSizeDelta({RowWidth - Indent, _contentsObject->SizeDelta().y});
    _button = kit::CardButton(*_contentsObject, "Button").Fill();
    Node& face = _button->GetNode();
    // The icons for the three levels are docked at the same spot, as they are alternatives.
    _parentImage = kit::Icon(face, "Parent", "folder", 28, kit::Sky).Dock(Anchor::Left, {28, 28}, {12, 0});
    _childImage =
        kit::Icon(face, "Child", "subdirectory_arrow_right", 26, kit::Steel).Dock(Anchor::Left, {28, 28}, {12, 0});
    _grandChildImage =
        kit::Icon(face, "GrandChild", "play_circle", 26, kit::Grass).Dock(Anchor::Left, {28, 28}, {12, 0});
    // The insets clear the icons on both sides. On the left these end at 12 + 28 = 40, which
    // leaves 10 before the name at 50; on the right the NEW chip reaches 60 + 52 = 112, which
    // leaves 8 before 120.
    _nameText = kit::Label(face, "Name", kit::Strong.Sized(19)).Fill({50, 0, 120, 0});
    _newScenarioObject = kit::Chip(face, "New", "NEW", kit::Coral).Dock(Anchor::Right, {52, 24}, {60, 0});
    // The two arrows also share one spot. They reach 14 + 32 = 46 from the right edge, short of
    // the chip at 60.
    _closeImage = kit::Icon(face, "Close", "chevron_right", 32, kit::Slate).Dock(Anchor::Right, {32, 32}, {14, 0});
    _openImage = kit::Icon(face, "Open", "expand_more", 32, kit::Sky).Dock(Anchor::Right, {32, 32}, {14, 0});

    // The stills' grid starts hidden and is a sibling of the face, so it does not move with it. It
    // gives up the same indent in width.
    _cgObject = kit::Group(root, "CG").Hidden();
    _cgObject->SetSizeDelta({-Indent, 0});
    _cgContentsParentObject = kit::Group(*_cgObject, "Grid");
    _cgContentsParentObject->Add<GridLayout>(
        GridOptions{.cellSize = AlbumContentsCGView::CellSize, .spacing = {8, 8}, .padding = {8, 8, 8, 8}});
    // This first thumbnail starts hidden, so a grid without stills shows none.
    _cgContentBase = _cgContentsParentObject->Create<AlbumContentsCGView>("Thumbnail").Hidden();
}

void AlbumContentsListView::Build(Node& root) {
    // The header takes the top 52, the divider runs from 54 to 56, and the list starts at 60.
    const auto header = kit::Group(root, "Header").FillTop(52);
    _categoryImage = kit::Thumbnail(header, "Icon", 8).Dock(Anchor::Left, {44, 44}, {8, 0});
    _categoryText = kit::Label(header, "Name", kit::Heading.Sized(22)).Fill({62, 0, 120, 0});
    // Docked exactly over the portrait, so the badge belongs to it.
    _newScenarioNumObject = kit::Group(header, "New").Dock(Anchor::Left, {44, 44}, {8, 0});
    _newScenarioNumText = kit::Badge(*_newScenarioNumObject, "Badge");
    kit::Divider(root).FillTop(2, {8, 54, 8, 0});
    // The cell size must match the size that AlbumContentsView gives itself.
    _contentsScrollManager = ScrollManager::Create(root, "List",
                                                   {.cellSize = {RowWidth, AlbumContentsView::RowHeight},
                                                    .padding = {8, 4, 8, 4},
                                                    .spacingLeftTop = 0,
                                                    .spacingRightBottom = 4},
                                                   ScrollManager::CellOf<AlbumContentsView>())
                                 .Fill({0, 60, 0, 0});
    // Covers the area of the list with a notice and starts hidden.
    _contentsNoneObject = kit::Well(root, "None").Fill({8, 64, 8, 8}).Hidden();
    // The centers of icon and text are 64 apart. Less half of each height, 32 and 15, that leaves
    // a gap of 17.
    kit::Icon(*_contentsNoneObject, "Icon", "photo_library", 64, kit::Steel).At(0, 32);
    kit::Label(*_contentsNoneObject, "Text", kit::Body.In(kit::Slate), "まだ見られるものがありません")
        .Size(560, 30)
        .At(0, -32)
        .Centered();
}

}  // namespace Orvane::View::Album

namespace Orvane::Scene {

void AlbumScene::Build(Node& root) {
    using namespace View::Album;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, {.title = "アルバム", .onBack = {this, &AlbumScene::OnClickBackButton}});

    // Three tabs of 136 with two gaps of 6 take 420 of the 440. The row ends at 12 + 44 = 56 below
    // the header, just where the panels begin, so a change to one has to be carried over to the
    // other.
    Node& tabs = kit::Row(canvas, "Tabs", 6).Box(48, kit::HeaderHeight + 12, 440, 44);
    const auto tab = [&](std::string name, std::string label) {
        return tabs.Create<View::SwitchButton>(std::move(name), std::move(label)).Size(136, 44);
    };
    _scenarioModeButton = tab("TabScenario", "シナリオ");
    _cgModeButton = tab("TabCG", "CG");
    _voiceModeButton = tab("TabVoice", "ボイス");

    // Both panels use the same insets, since they take turns in one place. The categories are
    // visible at first and the contents hidden.
    const Insets panel{48, kit::HeaderHeight + 56, 48, kit::FooterHeight + 12};
    _categoryListObject = kit::Panel(canvas, "Categories").Fill(panel).GetNode();
    _categoryListView = _categoryListObject->Create<AlbumCategoryListView>("CategoryList").Fill(8);
    _contentsListObject = kit::Panel(canvas, "Contents").Fill(panel).Hidden().GetNode();
    _contentsListView = _contentsListObject->Create<AlbumContentsListView>("ContentsList").Fill(8);

    // Sits 8 inside the panels' lower right corner: 56 against 48 from the side, 20 against 12
    // above the footer.
    _voicePlayObject = kit::Pill(canvas, "VoicePlaying", kit::Navy.WithAlpha(0.9f))
                           .Dock(Anchor::BottomRight, {160, 40}, {56, kit::FooterHeight + 20})
                           .Hidden()
                           .GetNode();
    kit::Icon(*_voicePlayObject, "Icon", "graphic_eq", 26, kit::Sun).Dock(Anchor::Left, {26, 26}, {14, 0});
    kit::Label(*_voicePlayObject, "Text", kit::Strong.In(kit::White), "再生中").Fill({46, 0, 12, 0});

    _still = kit::Group(canvas, "Still").GetNode();
    Node& still = *_still;
    // Three times the canvas in each direction, so the shade still covers the screen where it
    // reaches past the canvas, by up to one canvas size on each side.
    kit::Shade(kit::Box(still, "Shade", kit::Night.WithAlpha(0.85f))).Size(3 * CanvasSize.x, 3 * CanvasSize.y);
    // The button fills the whole viewer and not just the picture's own area.
    _cgButton = still.AddChild("Button").Fill().With<HitArea>().With<Button>();
    _cgImage = kit::Picture(still, "Image").Size(CanvasSize.x, CanvasSize.y).PassThrough();
    _openingView = canvas.Create<View::OpeningView>("Opening");
}

}  // namespace Orvane::Scene
