#include "features/rewards/items/item_scene.h"
#include "features/rewards/items/item_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Item {
namespace {

constexpr Vec2 CellSize = CommonObjectView::CellSize;
constexpr Vec2 DetailSize{800, 452};
constexpr float ImageSide = 224;

}  // namespace

void ItemCharaFilterListView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {760, 470}, "部員で絞り込む");
    _scrollManager = CharaFilterView::BuildList(dialog.content, dialog.buttons,
                                                {this, &ItemCharaFilterListView::OnClickButtonClose}, true);
}

void ItemView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    const auto button = kit::PlainButton(root, "Button").Fill().OnClick({this, &ItemView::OnClick});
    _button = button;
    _onObject = kit::Group(button, "On");
    _commonObjectView = _onObject->Create<CommonObjectView>("Object").Fill();

    _offObject = kit::Group(root, "Off");
    _backOffImage = kit::Box(*_offObject, "Back", kit::Cloud, 14).Fill(2).PassThrough();
    _edgeObject = kit::Box(*_offObject, "Edge", kit::White.WithAlpha(0.6f), 14).FillTop(8, {10, 10, 10, 0});
    _backText = kit::Label(*_offObject, "Name", kit::Heading.Sized(20).Outlined(kit::White, kit::Navy))
                    .Fill({8, 22, 8, 30})
                    .Centered();
    _underTriangleText = kit::Label(*_offObject, "Arrow", kit::Strong.Sized(16).In(kit::White), "▶")
                             .FillBottom(26, {0, 0, 8, 6})
                             .RightAligned();
}

void ItemListView::Build(Node& root) {
    _scrollManager = ScrollManager::Create(root, "Grid",
                                           {.cellSize = CellSize,
                                            .direction = ScrollManager::Direction::Horizontal,
                                            .padding = {4, 2, 4, 2},
                                            .spacingLeftTop = 4,
                                            .spacingRightBottom = 4,
                                            .maxRows = 3},
                                           ScrollManager::CellOf<ItemView>())
                         .Fill();
    _noneObject = kit::Well(root, "None").Fill(8).Hidden();
    kit::Icon(*_noneObject, "Icon", "inventory_2", 64, kit::Steel).At(0, 32);
    _noneObjectText = kit::Label(*_noneObject, "Text", kit::Body.In(kit::Slate)).Size(560, 30).At(0, -32).Centered();
}

void ItemDetailView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, DetailSize);
    Node& content = dialog.content;
    const auto panel = [&](std::string name, Panel& parts) -> Node& {
        parts.window = kit::Group(content, std::move(name));
        parts.name = kit::Label(*parts.window, "Name", kit::Heading).FillTop(36, {ImageSide + 24, 0, 0, 0});
        kit::Divider(*parts.window).FillTop(2, {ImageSide + 24, 40, 0, 0});
        parts.description = kit::Label(*parts.window, "Description", kit::Small)
                                .Fill({ImageSide + 24, 50, 0, 64})
                                .Aligned(Anchor::TopLeft);
        return *parts.window;
    };
    Node& item = panel("Item", _item);
    _itemDetailImage = item.Create<ItemDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);
    Node& costume = panel("Costume", _costume);
    kit::Box(costume, "Well", kit::Ice, 14).Box(0, 0, ImageSide, ImageSide);
    _costumeDetailImage = costume.Create<CostumeDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);
    const auto bond = kit::Box(costume, "Bond", kit::Ice, 12).Box(0, ImageSide + 8, ImageSide, 72);
    _costumeOrvaneText = kit::Label(bond, "Label", kit::Caption.Sized(14)).Fill({10, 4, 10, 30}).Centered();
    _costumeOrvaneValueText =
        kit::Label(bond, "Value", kit::Strong.Sized(22).In(kit::Pink)).FillBottom(30, {10, 0, 10, 4}).Centered();
    Node& skill = panel("Skill", _skill);
    _skillDetailImage = skill.Create<SkillDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);

    const auto action = [&](Node& parent, std::string name, std::string label, auto handler) {
        return kit::ToneButton(parent, std::move(name), std::move(label), kit::Tone::Sky)
            .Dock(Anchor::BottomRight, {184, 52})
            .OnClick({this, handler});
    };
    _itemButtonPractice = action(item, "ButtonPractice", "練習で使う", &ItemDetailView::OnClickButtonPractice);
    _costumeButtonCostume = action(costume, "ButtonCostume", "衣装を変える", &ItemDetailView::OnClickButtonCostume);
    _costumeButtonOrvaneMap =
        action(costume, "ButtonOrvaneMap", "マップを見る", &ItemDetailView::OnClickButtonOrvaneMap)
            .Dock(Anchor::BottomRight, {184, 52}, {196, 0});
    _skillButtonSkill = action(skill, "ButtonSkill", "スキルを変える", &ItemDetailView::OnClickButtonSkill);
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &ItemDetailView::OnClickButtonClose});
}

}  // namespace Orvane::View::Item

namespace Orvane::Scene {

void ItemScene::Build(Node& root) {
    using namespace View::Item;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, {.title = "アイテム", .onBack = {this, &ItemScene::OnClickBackButton}});

    Node& tabs = kit::Row(canvas, "Categories", 6).Box(36, kit::HeaderHeight + 12, 620, 44);
    const auto category = [&](std::string name, std::string label, void (ItemScene::*handler)()) {
        const auto button = tabs.Create<View::SwitchButton>(std::move(name), std::move(label)).Size(140, 44);
        button->SetButtonAction({this, handler});
        return button;
    };
    _categoryItemButton = category("CategoryItem", "差し入れ", &ItemScene::OnClickCategoryItem);
    _categoryCostumeButton = category("CategoryCostume", "衣装", &ItemScene::OnClickCategoryCostume);
    _categorySkillButton = category("CategorySkill", "スキル", &ItemScene::OnClickCategorySkill);
    _categoryRecoveryItemButton =
        category("CategoryRecoveryItem", "回復アイテム", &ItemScene::OnClickCategoryRecoveryItem);

    const auto panel = kit::Panel(canvas, "Panel").Fill({24, kit::HeaderHeight + 56, 24, kit::FooterHeight + 12});
    _itemListView = panel.GetNode().Create<ItemListView>("ItemList").Fill({12, 12, 12, 12});
    _itemDetailView = canvas.Create<ItemDetailView>("ItemDetail");
    const auto filterList = canvas.Create<ItemCharaFilterListView>("CharaFilterList");
    const auto filter = canvas.Create<ItemCharaFilterView>("CharaFilter", true, true)
                            .Dock(Anchor::TopRight, {232, 52}, {24, kit::HeaderHeight + 8});
    _itemListView->SetFilterViews(filter, filterList);
}

}  // namespace Orvane::Scene
