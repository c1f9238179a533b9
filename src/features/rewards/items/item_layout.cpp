/*
 * Builds the nodes of the item screen: the grid and its cells, the detail dialog, and the canvas
 * with the category tabs and the member filter. The dialog holds separate windows for items,
 * costumes and skills, each with its own action buttons, and ItemDetailView::Open picks the one to
 * show. ItemScene::Build only creates the views and links the list to its filter; ItemScene::Start
 * fills them later.
 */
#include "features/rewards/items/item_scene.h"
#include "features/rewards/items/item_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Item {
namespace {

constexpr Vec2 DetailSize{800, 452};
constexpr float ImageSide = 224;

}  // namespace

void ItemCharaFilterListView::Build(Node& root) { BuildDialog(root, true); }

void ItemView::Build(Node& root) {
    BuildObject(root, {this, &ItemView::OnClick});
    BuildOff(root);
}

void ItemListView::Build(Node& root) { BuildGrid(root, ScrollManager::CellOf<ItemView>(), "inventory_2"); }

void ItemDetailView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, DetailSize);
    Node& content = dialog.content;
    // The buttons stand under the description.
    _panels.Build(content, ImageSide, {.textLeft = ImageSide + 24, .bottom = 64});
    Node& item = *_panels.item.window;
    Node& costume = *_panels.costume.window;
    Node& skill = *_panels.skill.window;
    // Stands under the picture at the same width, 224: it begins 8 below it, at 232, and ends at
    // 304.
    const auto bond = kit::Box(costume, "Bond", kit::Ice, 12).Box(0, ImageSide + 8, ImageSide, 72);
    // The bottom inset of 30 keeps the upper part for this label, which Open fills with two lines.
    // The value takes the lower part.
    _costumeOrvaneText = kit::Label(bond, "Label", kit::Caption.Sized(14)).Fill({10, 4, 10, 30}).Centered();
    _costumeOrvaneValueText =
        kit::Label(bond, "Value", kit::Strong.Sized(22).In(kit::Pink)).FillBottom(30, {10, 0, 10, 4}).Centered();

    // One recipe for the action buttons, all in the bottom right corner. They can share that place
    // because each parent is a different window. The handler is a pointer to a member of
    // ItemDetailView.
    const auto action = [&](Node& parent, std::string name, std::string label, auto handler) {
        return kit::ToneButton(parent, std::move(name), std::move(label), kit::Tone::Sky)
            .Dock(Anchor::BottomRight, {184, 52})
            .OnClick({this, handler});
    };
    _itemButtonPractice = action(item, "ButtonPractice", "練習で使う", &ItemDetailView::OnClickButtonPractice);
    _costumeButtonCostume = action(costume, "ButtonCostume", "衣装を変える", &ItemDetailView::OnClickButtonCostume);
    // The costume window has two actions, so this one is docked a second time, 196 from the edge:
    // the neighbour's width of 184 and a gap of 12.
    _costumeButtonOrvaneMap =
        action(costume, "ButtonOrvaneMap", "マップを見る", &ItemDetailView::OnClickButtonOrvaneMap)
            .Dock(Anchor::BottomRight, {184, 52}, {196, 0});
    _skillButtonSkill = action(skill, "ButtonSkill", "スキルを変える", &ItemDetailView::OnClickButtonSkill);
    // Placed in the dialog's own button row instead of a window, so one close button serves all
    // three.
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &ItemDetailView::OnClickButtonClose});
}

}  // namespace Orvane::View::Item

namespace Orvane::Scene {

void ItemScene::Build(Node& root) {
    using namespace View::Item;
    const auto [canvas, panel] = BuildScreen(
        root, {.title = "アイテム",
               .tabsWidth = 620,
               .tabWidth = 140,
               .tabs = {{ObjectType::Item, "CategoryItem", "差し入れ", {this, &ItemScene::OnClickCategoryItem}},
                        {ObjectType::Costume, "CategoryCostume", "衣装", {this, &ItemScene::OnClickCategoryCostume}},
                        {ObjectType::Skill, "CategorySkill", "スキル", {this, &ItemScene::OnClickCategorySkill}},
                        {ObjectType::RecoveryItem,
                         "CategoryRecoveryItem",
                         "回復アイテム",
                         {this, &ItemScene::OnClickCategoryRecoveryItem}}}});
    // The tabs were made by BuildScreen; these are references to them by type. UpdateSwitches
    // needs the last one to show or hide the recovery tab.
    _categoryItemButton = CategoryButton(ObjectType::Item);
    _categoryCostumeButton = CategoryButton(ObjectType::Costume);
    _categorySkillButton = CategoryButton(ObjectType::Skill);
    _categoryRecoveryItemButton = CategoryButton(ObjectType::RecoveryItem);

    _itemListView = panel.Create<ItemListView>("ItemList").Fill({12, 12, 12, 12});
    _itemDetailView = canvas.Create<ItemDetailView>("ItemDetail");
    const auto filterList = canvas.Create<ItemCharaFilterListView>("CharaFilterList");
    const auto filter = canvas.Create<ItemCharaFilterView>("CharaFilter", true, true)
                            .Dock(Anchor::TopRight, {232, 52}, {24, kit::HeaderHeight + 8});
    // The list must know its filter views before Start runs, because ItemListView::Initialize ends
    // by starting the filter.
    _itemListView->SetFilterViews(filter, filterList);
}

}  // namespace Orvane::Scene
