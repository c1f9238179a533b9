#include "features/collection/book/book_scene.h"
#include "features/collection/book/book_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Book {
namespace {

constexpr Vec2 CellSize = CommonObjectView::CellSize;
constexpr Vec2 DetailSize{800, 452};
constexpr float ImageSide = 224;

}  // namespace

void BookCharaFilterListView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {760, 470}, "部員で絞り込む");
    _scrollManager = CharaFilterView::BuildList(dialog.content, dialog.buttons,
                                                {this, &BookCharaFilterListView::OnClickButtonClose});
}

void BookView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _button = kit::PlainButton(root, "Button").Fill().OnClick({this, &BookView::OnClick});
    _onObject = kit::Group(_button->GetNode(), "On");
    _commonObjectView = _onObject->Create<CommonObjectView>("Object").Fill();

    _hatenaObject = kit::Group(root, "Hatena");
    kit::Box(*_hatenaObject, "Back", {.fill = kit::Ice, .radii = 14, .borderWidth = 2, .borderColor = kit::Mist})
        .Fill(2)
        .PassThrough();
    kit::Label(*_hatenaObject, "Mark", kit::Heading.Sized(48).In(kit::Steel), "?").Fill().Centered();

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

void BookListView::Build(Node& root) {
    _scrollManager = ScrollManager::Create(root, "Grid",
                                           {.cellSize = CellSize,
                                            .direction = ScrollManager::Direction::Horizontal,
                                            .padding = {4, 2, 4, 2},
                                            .spacingLeftTop = 4,
                                            .spacingRightBottom = 4,
                                            .maxRows = 3},
                                           ScrollManager::CellOf<BookView>())
                         .Fill();
    _noneObject = kit::Well(root, "None").Fill(8).Hidden();
    kit::Icon(*_noneObject, "Icon", "menu_book", 64, kit::Steel).At(0, 32);
    _noneObjectText = kit::Label(*_noneObject, "Text", kit::Body.In(kit::Slate)).Size(560, 30).At(0, -32).Centered();
}

void BookDetailView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, DetailSize);
    Node& content = dialog.content;
    const auto window = [&](std::string name, Window& parts) -> Node& {
        parts.window = kit::Group(content, std::move(name));
        parts.name = kit::Label(*parts.window, "Name", kit::Heading).FillTop(36, {ImageSide + 24, 0, 0, 0});
        kit::Divider(*parts.window).FillTop(2, {ImageSide + 24, 40, 0, 0});
        parts.description = kit::Label(*parts.window, "Description", kit::Small)
                                .Fill({ImageSide + 24, 50, 0, 0})
                                .Aligned(Anchor::TopLeft);
        return *parts.window;
    };
    _itemDetailImage = window("Item", _itemWindow).Create<ItemDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);
    Node& costume = window("Costume", _costumeWindow);
    kit::Box(costume, "Well", kit::Ice, 14).Box(0, 0, ImageSide, ImageSide);
    _costumeDetailImage = costume.Create<CostumeDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);
    _skillDetailImage = window("Skill", _skillWindow).Create<SkillDetailImage>("Image").Box(0, 0, ImageSide, ImageSide);
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &BookDetailView::OnClickButtonClose});
}

}  // namespace Orvane::View::Book

namespace Orvane::Scene {

void BookScene::Build(Node& root) {
    using namespace View::Book;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, {.title = "図鑑", .onBack = {this, &BookScene::OnClickBackButton}});

    Node& tabs = kit::Row(canvas, "Categories", 6).Box(36, kit::HeaderHeight + 12, 562, 44);
    const auto category = [&](std::string name, std::string label, void (BookScene::*handler)()) {
        const auto button = tabs.Create<View::SwitchButton>(std::move(name), std::move(label)).Size(136, 44);
        button->SetButtonAction({this, handler});
        return button;
    };
    _categoryItemButton = category("CategoryItem", "差し入れ", &BookScene::OnClickCategoryItem);
    _categoryCostumeButton = category("CategoryCostume", "衣装", &BookScene::OnClickCategoryCostume);
    _categorySkillButton = category("CategorySkill", "スキル", &BookScene::OnClickCategorySkill);
    _categoryRoomItemButton = category("CategoryRoomItem", "部屋アイテム", &BookScene::OnClickCategoryRoomItem);

    const auto panel = kit::Panel(canvas, "Panel").Fill({24, kit::HeaderHeight + 56, 24, kit::FooterHeight + 12});
    _itemListView = panel.GetNode().Create<BookListView>("ItemList").Fill({12, 12, 12, 12});
    const auto counts = kit::Pill(canvas, "Counts", kit::Navy.WithAlpha(0.85f))
                            .Dock(Anchor::TopRight, {160, 40}, {264, kit::HeaderHeight + 14});
    kit::Label(counts, "Caption", kit::Caption.In(kit::Ice), "所持数").Fill({12, 0, 100, 0});
    _itemDetailView = canvas.Create<BookDetailView>("ItemDetail");
    const auto filterList = canvas.Create<BookCharaFilterListView>("CharaFilterList");
    const auto filter = canvas.Create<BookCharaFilterView>("CharaFilter", true)
                            .Dock(Anchor::TopRight, {232, 52}, {24, kit::HeaderHeight + 8});
    _itemListView->SetFilterViews(filter, filterList);
    _itemListView->SetCountTexts(
        kit::Label(counts, "Now", kit::Strong.In(kit::Sun)).Fill({58, 0, 60, 0}).RightAligned(),
        kit::Label(counts, "Max", kit::Strong.In(kit::White)).Fill({100, 0, 8, 0}));
}

}  // namespace Orvane::Scene
