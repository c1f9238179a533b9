/*
 * Builds the node trees of the friend screen: the list row, the list, the detail, search and
 * result windows, and the scene that holds them. Each Build keeps references only to the nodes
 * that later code changes, and wires button clicks to methods of the same class. Texts and
 * pictures that depend on a user are left blank here and filled in by the views' own Show,
 * UpdateData and Initialize methods. The scene's Build creates the list and windows with Create,
 * so their layouts come from their own Build methods.
 */
#include "features/collection/friend/friend_scene.h"
#include "features/collection/friend/friend_views.h"
#include "kit/kit.h"
#include "ui/frame/header_gauges.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/scroll_manager.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::Friends {
namespace {

// Shared by the icon's square and the width of the NEW mark, so both change together.
constexpr float IconSide = 68;

// Adds a caption and its value side by side and returns only the value label, since the caption
// never changes. The caption takes x 0 to 120 and the value 120 to 420. The name is copied for the
// caption node before it is moved into the value node, so these two statements must keep their
// order.
Ref<Text> Field(Node& parent, std::string name, std::string caption, float top) {
    kit::Label(parent, name + "Caption", kit::Caption, std::move(caption)).Box(0, top, 120, 32);
    return kit::Label(parent, std::move(name), kit::Strong).Box(120, top, 300, 32);
}

}  // namespace

// The root takes CellSize, the same constant FriendContentsListView passes to its ScrollManager,
// so the row and the list's spacing agree. Everything in the row hangs below the row button's
// node.
void FriendContentsView::Build(Node& root) {
    Place(root).Size(CellSize.x, CellSize.y);
    _rowButton = kit::CardButton(root, "Row").Fill().OnClick({this, &FriendContentsView::OnClickRow});
    Node& row = _rowButton->GetNode();
    _charaIcon = kit::Thumbnail(row, "Icon").Dock(Anchor::Left, {IconSide, IconSide}, {10, 0});
    _nameText = kit::Label(row, "Name", kit::Heading.Sized(22)).Box(92, 8, 340, 34);
    _rankText = kit::Label(row, "Rank", kit::Small).Box(92, 46, 160, 30);
    _lastPlayText = kit::Label(row, "LastPlay", kit::Small.In(kit::Slate)).Box(256, 46, 220, 30);
    _greetButton = kit::ToneButton(row, "ButtonGreet", "あいさつ", kit::Tone::Grass, "waving_hand")
                       .Dock(Anchor::Right, {148, 52}, {16, 0})
                       .OnClick({this, &FriendContentsView::OnClickGreetButton});
    _newMark = row.Create<IconBadgeView>("New").Dock(Anchor::TopLeft, {IconSide, 24}, {6, 2});
}

void FriendContentsListView::Build(Node& root) {
    _scrollManager =
        ScrollManager::Create(root, "List", {.cellSize = FriendContentsView::CellSize, .padding = {8, 8, 8, 8}},
                              ScrollManager::CellOf<FriendContentsView>())
            .Fill();
    // The notice is a sibling of the scroll list and starts hidden. CreateContents switches it on
    // when it is given no list at all.
    _emptyNotice = kit::Well(root, "Empty").Fill(8).Hidden();
    kit::Icon(*_emptyNotice, "Icon", "person_search", 64, kit::Steel).At(0, 32);
    kit::Label(*_emptyNotice, "Text", kit::Body.In(kit::Slate), "該当するユーザーがいません")
        .Size(480, 30)
        .At(0, -32)
        .Centered();
}

void FriendDetailWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {760, 440}, "監督の詳細");
    Node& content = dialog.content;
    // The well has the same box as the costume picture and is created before it, so an empty panel
    // stands there while Show keeps the picture transparent during loading.
    kit::Box(content, "Well", kit::Ice, 14).Box(0, 0, 240, 240);
    _costumeImage = kit::Picture(content, "Costume").Box(0, 0, 240, 240);
    // The left inset of 264 is the 240 wide picture plus a gap of 24.
    const auto info = kit::Group(content, "Info").Fill({264, 0, 0, 0});
    _nameText = kit::Label(info, "Name", kit::Heading).Box(0, 0, 440, 36);
    _medal = info.GetNode().Create<EmblemMedalView>("Medal").Box(0, 42, 300, 32);
    // The four fields step by 36: tops 84, 120, 156 and 192, each 32 high, which leaves 4 between
    // lines.
    _rankText = Field(info, "Rank", "監督ランク", 84);
    _viewIdText = Field(info, "ViewId", "ID", 120);
    _costumeNameText = Field(info, "CostumeName", "衣装", 156);
    _orvaneText = Field(info, "Orvane", "オルヴァネ", 192);

    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &FriendDetailWindow::OnClickButtonClose});
    // The caption here is fixed. Show makes the button visible only for a request received from
    // the other user.
    _falseButton = kit::ToneButton(dialog.buttons, "ButtonFalse", "拒否", kit::Tone::Coral)
                       .Size(184, 52)
                       .OnClick({this, &FriendDetailWindow::OnClickButtonFalse});
    _trueButton = kit::PrimaryButton(dialog.buttons, "ButtonTrue", "申請")
                      .Size(184, 52)
                      .OnClick({this, &FriendDetailWindow::OnClickButtonTrue});
    // Kept because Show rewrites this caption for the state of the link; the text given above is
    // only the starting value.
    _trueText = kit::LabelOf(*_trueButton);
}

void FriendSearchWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {680, 420}, "フレンド検索");
    Node& content = dialog.content;
    _ownIdText = kit::Label(kit::Well(content, "Own").Box(0, 0, 632, 64), "Text", kit::Strong).Fill({16, 4}).Centered();
    kit::SectionTitle(content, "ByIdTitle", "IDで探す").Box(0, 80, 240, 28);
    _viewIdField =
        kit::TextField(content, "ViewIdField", "IDを入力", 10, InputField::Content::Digits).Box(0, 114, 440, 52);
    kit::ToneButton(content, "ButtonSearchViewId", "検索", kit::Tone::Sky, "search")
        .Box(456, 114, 176, 52)
        .OnClick({this, &FriendSearchWindow::OnClickButtonSearchViewId});
    kit::SectionTitle(content, "ByCharaTitle", "部員で探す").Box(0, 180, 240, 28);
    // Left without options here; FriendSearchWindow::Initialize fills it from the master data.
    _charaDropDown = kit::DropDownBox(content, "CharaDropDown").Box(0, 214, 440, 52);
    kit::ToneButton(content, "ButtonSearchCharaId", "検索", kit::Tone::Sky, "search")
        .Box(456, 214, 176, 52)
        .OnClick({this, &FriendSearchWindow::OnClickButtonSearchCharaId});
    kit::SecondaryButton(dialog.buttons, "ButtonFalse", "閉じる")
        .Size(184, 52)
        .OnClick({this, &FriendSearchWindow::OnClickButtonFalse});
}

// Has no title, and its one text is the result that ApplyChange hands to Show.
void FriendResultWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {560, 240});
    _text = kit::Label(dialog.content, "Text", kit::Body).Fill().Centered();
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &FriendResultWindow::OnClickButtonClose});
}

}  // namespace Orvane::View::Friends

namespace Orvane::Scene {

void FriendScene::Build(Node& root) {
    using namespace View::Friends;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame =
        View::ScreenFrame::Create(canvas, {.title = "フレンド", .onBack = {this, &FriendScene::OnBack}, .hasCP = true});

    // The column is 4 * 64 + 30 = 286 high. It ends 302 below the header, and the greet-all button
    // starts at 16 + 4 * 72 + 8 = 312, so a change of height here has to be matched there.
    Node& tabs = kit::Column(canvas, "Tabs", 10).Box(24, kit::HeaderHeight + 16, 208, 4 * 64 + 30);
    const char* names[] = {"TabFriend", "TabRequestTo", "TabRequestFrom", "TabSearch"};
    // The loop index is the numeric value of TabMode, so the names must stay in the enum's order.
    // The first three tabs start without a caption because SetTabTexts writes theirs with counts.
    // Search has no count and no badge, and _badges has only three places.
    for (int tab = 0; tab < 4; ++tab) {
        _tabButtons.at(tab) = tabs.Create<View::SwitchButton>(names[tab], tab == 3 ? "検索" : "").Size(208, 62);
        if (tab < 3)
            _badges.at(tab) = _tabButtons.at(tab)->GetNode().Create<View::IconBadgeView>("Badge").Fill({0, 4, 6, 0});
    }
    // The search tab opens its window again when it is pressed while it is the one selected.
    Place(*_tabButtons.at(3)->GetNode().FindChild("On")).With<Button>().OnClick({this, [this] {
                                                                                     OnTab(TabMode::Search);
                                                                                 }});
    // The node is stored rather than the button, because ChangeContentsSelect only switches it on
    // and off.
    _greetAllButton = kit::ToneButton(canvas, "ButtonGreetAll", "まとめてあいさつ", kit::Tone::Grass)
                          .Box(24, kit::HeaderHeight + 16 + 4 * 72 + 8, 208, 56)
                          .OnClick({this, &FriendScene::OnGreetAll})
                          .GetNode();

    // The left edge of 256 is the tab column's 24 margin and 208 width plus another 24.
    _listObject = kit::Panel(canvas, "Panel").Fill({256, kit::HeaderHeight + 16, 24, kit::FooterHeight + 12}).GetNode();
    _listView = _listObject->Create<FriendContentsListView>("List").Fill(8);

    // The windows are created after the panel and start hidden. Their Show methods move them to
    // the last sibling place.
    _detailWindow = canvas.Create<FriendDetailWindow>("DetailWindow").Hidden();
    _searchWindow = canvas.Create<FriendSearchWindow>("SearchWindow").Hidden();
    _resultWindow = canvas.Create<FriendResultWindow>("ResultWindow").Hidden();
}

}  // namespace Orvane::Scene
