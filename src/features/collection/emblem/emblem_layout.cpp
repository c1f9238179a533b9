/*
 * Builds the node trees of the titles screen: the canvas with its tool buttons and grid panel, and
 * the pop-ups that open over it. The Build methods keep references to the nodes they make in
 * members that the view logic fills later, so a view's Build has to run before its other methods
 * touch those members. EmblemScene::Build creates the grid view, hooks the two tool buttons to it,
 * and hands it the pop-ups through SetViews; counts, marks and member cells get their contents
 * later.
 */
#include "features/collection/emblem/emblem_scene.h"
#include "features/collection/emblem/emblem_views.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Emblems {
namespace {

constexpr float ToggleHeight = 44;

// A check box whose mark the view shows and hides itself.
Ref<Node> CheckToggle(Node& parent, std::string name, std::string label, Callback<> onClick, float width) {
    const auto button = kit::CardButton(parent, std::move(name)).Size(width, ToggleHeight).OnClick(std::move(onClick));
    kit::Icon(button, "Box", "check_box_outline_blank", 28, kit::Steel).Dock(Anchor::Left, {28, 28}, {8, 0});
    // The mark has the same size and offset as the box, so hiding it leaves the empty box in its
    // place.
    const auto mark = kit::Icon(button, "CheckMark", "check_box", 28, kit::Sky).Dock(Anchor::Left, {28, 28}, {8, 0});
    // The left inset of 42 clears the icon, which ends at 8 + 28 = 36.
    kit::Label(button, "Label", kit::Small.Bold(), std::move(label)).Fill({42, 0, 6, 0});
    // Only the mark is handed back, since it is the one part that changes afterwards.
    return mark.GetNode();
}

// A section is a title with a row 30 below its top, so it takes 30 + height: 74 for a row of
// toggles. Five toggles of 148 take 740 of the row's 792, which leaves 52 for the gaps.
Node& Section(Node& parent, std::string name, std::string title, float top, float height) {
    kit::SectionTitle(parent, name + "Title", std::move(title)).Box(0, top, 200, 26);
    return kit::Row(parent, std::move(name), 8).Box(0, top + 30, 792, height);
}

}  // namespace

void EmblemRarityView::Build(Node& root) {
    // Tall enough that the four rows stand clear of the close button.
    Node& content = BuildWindow(root, {520, 392}, "称号の取得数");
    // The window's own text line is not used here; the rows below take its place.
    _text->GetNode().SetActive(false);
    // Each name is paired with the address of its member, so that one loop can build the row and
    // store its count label. EmblemRarityView::SetText lists the same members with rarities 1 to
    // 4.
    const std::pair<Ref<Text>*, std::string> rows[] = {{&_textBronzeNum, "ブロンズ"},
                                                       {&_textSilverNum, "シルバー"},
                                                       {&_textGoldNum, "ゴールド"},
                                                       {&_textPlatinumNum, "プラチナ"}};
    float top = 4;
    for (const auto& [text, name] : rows) {
        // Rows of 48 at a step of 56 start at 4, 60, 116 and 172, so the last one ends at 220.
        const auto row = kit::Card(content, "Row").Box(24, top, 424, 48);
        top += 56;
        kit::Label(row, "Name", kit::Strong, name).Fill({16, 0, 160, 0});
        *text = kit::Label(row, "Count", kit::Strong.In(kit::Sky)).Fill({200, 0, 16, 0}).RightAligned();
    }
}

void EmblemFilterCharaListLayoutView::Build(Node& root) {
    Place(root).Size(184, 52);
    const auto button =
        kit::CardButton(root, "Button").Fill().OnClick({this, &EmblemFilterCharaListLayoutView::OnCharaSelect});
    // The picture covers 4 to 48, and the name starts at 54 to stay clear of it.
    _charaImage = kit::Thumbnail(button, "Icon", 8).Dock(Anchor::Left, {44, 44}, {4, 0});
    _checkMark = kit::Icon(button, "CheckMark", "check_circle", 22, kit::Grass).Dock(Anchor::TopLeft, {22, 22}, {1, 1});
    _charaNameText = kit::Label(button, "Name", kit::Small.Bold()).Fill({54, 0, 6, 0});
    // Makes the picture and the mark transparent, so neither shows before SetCharaData names a
    // member.
    Init();
}

void EmblemFilterCharaListView::Build(Node& root) {
    const auto view = kit::ScrollArea(root, "Members").Fill();
    _grid = view->Content();
    // The cell size repeats the size that the member cell gives itself in its Build; change the
    // two together.
    _grid->Add<GridLayout>(
        GridOptions{.cellSize = {184, 52}, .spacing = {8, 8}, .padding = {4, 4, 16, 4}, .fitsHeight = true});
    // This first cell is the one that SetCharaListCoroutine clones, so the list must hold it
    // before that routine runs.
    _layoutViewList.emplace_back(_grid->Create<EmblemFilterCharaListLayoutView>("Chara"));
}

void EmblemFilterView::Build(Node& root) {
    Node& content = BuildWindow(root, {840, 540}, "称号の絞り込み");
    // The window's text line moves to the top right corner, where SetMessage writes the count of
    // matching titles.
    Place(_text->GetNode()).Dock(Anchor::TopRight, {200, 26});
    _text->SetAlignment(Anchor::Right);
    // Binds a member function of this view as the click handler and returns the mark for the
    // matching member.
    const auto toggle = [&](Node& row, std::string name, std::string label, void (EmblemFilterView::*handler)(),
                            float width = 148) {
        return CheckToggle(row, std::move(name), std::move(label), {this, handler}, width);
    };

    // The sections start at 0, 78 and 156, and the member title follows at 234: a step of 74 plus
    // a gap of 4.
    Node& groups = Section(content, "Groups", "条件", 0, ToggleHeight);
    _checkMarkLogin = toggle(groups, "Login", "ログイン", &EmblemFilterView::OnLogin);
    _checkMarkSoccerVictory = toggle(groups, "SoccerVictory", "試合勝利", &EmblemFilterView::OnSoccerVictory);
    _checkMarkOrvane = toggle(groups, "Orvane", "オルヴァネ", &EmblemFilterView::OnOrvane);
    _checkMarkStory = toggle(groups, "Story", "ストーリー", &EmblemFilterView::OnStory);
    _checkMarkEvMap = toggle(groups, "EvMap", "イベント", &EmblemFilterView::OnEvMap);

    Node& rarities = Section(content, "Rarities", "レア度", 78, ToggleHeight);
    _checkMarkBronze = toggle(rarities, "Bronze", "ブロンズ", &EmblemFilterView::OnBronze);
    _checkMarkSilver = toggle(rarities, "Silver", "シルバー", &EmblemFilterView::OnSilver);
    _checkMarkGold = toggle(rarities, "Gold", "ゴールド", &EmblemFilterView::OnGold);
    _checkMarkPlatinum = toggle(rarities, "Platinum", "プラチナ", &EmblemFilterView::OnPlatinum);

    Node& owned = Section(content, "Owned", "所持", 156, ToggleHeight);
    _checkMarkPossession = toggle(owned, "Possession", "所持", &EmblemFilterView::OnPossession);
    _checkMarkNotPossession = toggle(owned, "NotPossession", "未所持", &EmblemFilterView::OnNotPossession);

    kit::SectionTitle(content, "MembersTitle", "部員").Box(0, 234, 200, 26);
    // The well takes what is left below the member title, which ends at 234 + 26 = 260.
    _charaListView =
        kit::Well(content, "MemberWell").Fill({0, 264, 0, 0}).GetNode().Create<EmblemFilterCharaListView>("CharaList");
    Place(_charaListView->GetNode()).Fill(8);
}

// The root must already have a parent here, because the confirm window is created as a child of
// that parent.
void EmblemDetailView::Build(Node& root) {
    Node& content = BuildWindow(root, {600, 340}, "称号");
    // The plate reserves the room that the title takes once it is scaled, so its factor of 1.5
    // must stay equal to the one given to Scaled.
    const auto plate = content.AddChild("Plate").Size(EmblemView::CellSize.x * 1.5f, EmblemView::CellSize.y * 1.5f);
    Place(plate).Dock(Anchor::Top, {EmblemView::CellSize.x * 1.5f, EmblemView::CellSize.y * 1.5f});
    _emblemView = plate.GetNode().Create<EmblemView>("Emblem").Scaled(1.5f);
    Place(_text->GetNode()).Fill({8, 108, 8, 0});
    _text->SetAlignment(Anchor::Top);
    // SetChangeButton hides this ornament while the title on show is already the one in use.
    _objectTrueButtonDecoration = kit::Icon(kit::FaceOf(*_trueButton), "Decoration", "auto_awesome", 22, kit::Navy)
                                      .Dock(Anchor::Left, {22, 22}, {12, 0});
    // Beside the detail, which closes under it.
    _confirmWindow = PopUpWindow::Create(*root.Parent());
}

void EmblemListView::Build(Node& root) {
    // This fixes only the look of the grid; EmblemListView::Initialize adds the pool size and the
    // callback that fills a cell. The maxRows of 3 is set again there from GridLineCells, so keep
    // the two equal.
    _scrollManager = ScrollManager::Create(root, "Grid",
                                           {.cellSize = EmblemView::CellSize,
                                            .padding = {8, 8, 8, 8},
                                            .spacingLeftTop = 6,
                                            .spacingRightBottom = 6,
                                            .maxRows = 3},
                                           ScrollManager::CellOf<EmblemView>())
                         .Fill();
}

}  // namespace Orvane::View::Emblems

namespace Orvane::Scene {

void EmblemScene::Build(Node& root) {
    using namespace View::Emblems;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, {.title = "称号", .onBack = {this, &EmblemScene::OnBack}});

    // The tool row below begins at HeaderHeight + 8 and is 52 high, so it ends at + 60 and leaves
    // 4 above the panel.
    const auto panel = kit::Panel(canvas, "Panel").Fill({40, kit::HeaderHeight + 64, 40, kit::FooterHeight + 12});
    // Has to exist before the tool buttons, whose callbacks take its address.
    _emblemListView = panel.GetNode().Create<EmblemListView>("EmblemList").Fill(8);
    const auto tools = kit::Row(canvas, "Tools", 8, Anchor::Right).Box(40, kit::HeaderHeight + 8, 944, 52);
    kit::ToneButton(tools, "ButtonRarity", "取得数", kit::Tone::Paper, "military_tech")
        .Size(168, 52)
        .OnClick({&*_emblemListView, &EmblemListView::OnRarityList});
    kit::ToneButton(tools, "ButtonFilter", "絞り込み", kit::Tone::Sky, "filter_list")
        .Size(168, 52)
        .OnClick({&*_emblemListView, &EmblemListView::OnFilter});

    // The pop-ups are children of the canvas, not of the panel. They must be handed over before
    // Start calls Initialize, which uses all three at once.
    _emblemListView->SetViews(canvas.Create<EmblemRarityView>("RarityPopUp"),
                              canvas.Create<EmblemDetailView>("DetailPopUp"),
                              canvas.Create<EmblemFilterView>("FilterPopUp"));
}

}  // namespace Orvane::Scene
