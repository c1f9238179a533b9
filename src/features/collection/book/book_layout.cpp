/*
 * Lays out the collection book: the member filter's dialog, a grid cell with its question mark,
 * the grid, the detail dialog and the screen that holds them. The Build methods set up the nodes
 * and click handlers that the views' other methods rely on, so they have to run before the scene
 * starts. The screen's Build also ties the parts together, giving the list its filter views and
 * count texts.
 */
#include "features/collection/book/book_scene.h"
#include "features/collection/book/book_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Book {
namespace {

constexpr Vec2 DetailSize{800, 452};
constexpr float ImageSide = 224;

}  // namespace

void BookCharaFilterListView::Build(Node& root) { BuildDialog(root, false); }

// The looks of a cell share its space, and SetObject leaves just one of them active: the object,
// the question mark or the off look of headings and fillers.
void BookView::Build(Node& root) {
    BuildObject(root, {this, &BookView::OnClick});

    _hatenaObject = kit::Group(root, "Hatena");
    kit::Box(*_hatenaObject, "Back", {.fill = kit::Ice, .radii = 14, .borderWidth = 2, .borderColor = kit::Mist})
        .Fill(2)
        .PassThrough();
    kit::Label(*_hatenaObject, "Mark", kit::Heading.Sized(48).In(kit::Steel), "?").Fill().Centered();

    BuildOff(root);
}

void BookListView::Build(Node& root) { BuildGrid(root, ScrollManager::CellOf<BookView>(), "menu_book"); }

void BookDetailView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, DetailSize);
    Node& content = dialog.content;
    // The text starts at 224 + 24 = 248, which leaves a gap of 24 beside the image.
    _panels.Build(content, ImageSide, {.textLeft = ImageSide + 24});
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &BookDetailView::OnClickButtonClose});
}

}  // namespace Orvane::View::Book

namespace Orvane::Scene {

void BookScene::Build(Node& root) {
    using namespace View::Book;
    // Four tabs of 136 take 544 of the 562, leaving 18 over.
    const auto [canvas, panel] = BuildScreen(
        root,
        {.title = "図鑑",
         .tabsWidth = 562,
         .tabWidth = 136,
         .tabs =
             {{ObjectType::Item, "CategoryItem", "差し入れ", {this, &BookScene::OnClickCategoryItem}},
              {ObjectType::Costume, "CategoryCostume", "衣装", {this, &BookScene::OnClickCategoryCostume}},
              {ObjectType::Skill, "CategorySkill", "スキル", {this, &BookScene::OnClickCategorySkill}},
              {ObjectType::RoomItem, "CategoryRoomItem", "部屋アイテム", {this, &BookScene::OnClickCategoryRoomItem}}},
         // The key items have no switch of their own, so the switches stay as they are for them.
         .keepsSwitchesWithout = true});
    _categoryItemButton = CategoryButton(ObjectType::Item);
    _categoryCostumeButton = CategoryButton(ObjectType::Costume);
    _categorySkillButton = CategoryButton(ObjectType::Skill);
    _categoryRoomItemButton = CategoryButton(ObjectType::RoomItem);

    _itemListView = panel.Create<BookListView>("ItemList").Fill({12, 12, 12, 12});
    const auto counts = kit::Pill(canvas, "Counts", kit::Navy.WithAlpha(0.85f))
                            .Dock(Anchor::TopRight, {160, 40}, {264, kit::HeaderHeight + 14});
    kit::Label(counts, "Caption", kit::Caption.In(kit::Ice), "所持数").Fill({12, 0, 100, 0});
    _itemDetailView = canvas.Create<BookDetailView>("ItemDetail");
    const auto filterList = canvas.Create<BookCharaFilterListView>("CharaFilterList");
    // Sits beside the counts: 24 + 232 = 256 from the right edge, and the counts start at 264, a
    // gap of 8. Both are centred 34 below the header (8 + 52 / 2 and 14 + 40 / 2).
    const auto filter = canvas.Create<BookCharaFilterView>("CharaFilter", true)
                            .Dock(Anchor::TopRight, {232, 52}, {24, kit::HeaderHeight + 8});
    _itemListView->SetFilterViews(filter, filterList);
    // SetCategory writes to both texts without a test, so they must be set before the list is
    // initialized. In the 160 wide pill the first ends at 160 - 60 = 100, where the second starts,
    // so "12" and "/40" read as one.
    _itemListView->SetCountTexts(
        kit::Label(counts, "Now", kit::Strong.In(kit::Sun)).Fill({58, 0, 60, 0}).RightAligned(),
        kit::Label(counts, "Max", kit::Strong.In(kit::White)).Fill({100, 0, 8, 0}));
}

}  // namespace Orvane::Scene
