/*
 * Builds the widget tree of the testers' overlay in code: an open button and a panel on a canvas
 * of their own, with the panel's header above a shared page area. The page of common tools is laid
 * out inline and calls the scene itself, while the other pages are separate view classes created
 * under the same parent. Four of those views, the small ones for exchange, user, emblems and
 * items, have their own layout here too. Each Build only places widgets, keeps references to those
 * needed later and binds handlers; lists get no options here, and the work behind the buttons is
 * done elsewhere.
 */
#include "features/debug/debug_club_pages.h"
#include "features/debug/debug_menu_scene.h"
#include "features/debug/debug_progress_views.h"
#include "features/debug/debug_sound_page.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

// Above every screen and its dialogs, beneath the loading overlay and the alerts.
constexpr int OverlayOrder = kit::Order::Loading - 100;
// Rows on the pages mostly step by 60, which leaves a gap of 12 between fields of this height.
constexpr float FieldHeight = 48;

// The filter is digits unless the caller passes another one. The result is already placed, so
// callers can store it straight in their member.
Ref<InputField> NumberField(Node& parent, std::string name, float left, float top, float width,
                            InputField::Content content = InputField::Content::Digits) {
    return kit::TextField(parent, std::move(name), {}, 0, content).Box(left, top, width, FieldHeight);
}

}  // namespace

// The order follows the tree: canvas, then panel, then page area, since each call needs its parent
// to exist. The open button hangs on the canvas and not on the panel, so hiding the panel leaves
// the button alone.
void DebugMenuScene::Build(Node& root) {
    const auto canvas = Canvas::CreateOverlay(root, "Canvas", OverlayOrder);
    // On the header's accent stripe, between the screen's title and whatever the header holds on its right; screens
    // without a header leave that corner free as well, and a full-size dialog has only the blank left end of its title
    // bar there. Low on the left it lay over the member list's tabs and the match screens' figures.
    _openButton = kit::IconButton(canvas, "ButtonDebugMenuOpen", "bug_report", kit::Tone::Navy)
                      .Dock(Anchor::TopLeft, {44, 44}, {235, 6})
                      .OnClick({this, &DebugMenuScene::OnClickDebugMenuOpenButton});

    // Everything below is built under this node, so the one stored reference is enough to show or
    // hide the whole menu. Its box starts at y 24 while the open button reaches down to 6 + 44 =
    // 50, so the two overlap when both are visible.
    const auto panel = kit::Shade(kit::DarkPanel(canvas, "PanelDebugMenu")).Box(32, 24, 960, 528);
    _panelDebugMenu = panel;
    kit::Panel(panel, "Sheet").Fill({8, 8, 8, 8});
    _dropdownDebugPageList = kit::DropDownBox(panel, "DropdownDebugPageList").Box(24, 20, 280, FieldHeight);
    _dropdownDebugPageList->OnValueChanged().Add({this, &DebugMenuScene::OnValueChangedDropdownDebugPageList});
    _textUserId = kit::Label(panel, "TextUserId", kit::Strong, "UserId:").Box(324, 20, 300, FieldHeight);
    kit::IconButton(panel, "ButtonDebugMenuClose", "close", kit::Tone::Coral)
        .Dock(Anchor::TopRight, {48, 48}, {20, 20})
        .OnClick({this, &DebugMenuScene::OnClickDebugMenuCloseButton});
    // Placed on the panel and not on a page, so this line of text stays when the page changes. It
    // ends at 76 + 32 = 108, 8 above the page area.
    _debugInfoText = kit::Label(panel, "DebugInfoText", kit::Strong).Box(24, 76, 912, 32);

    // The area is the panel's width less 24 on both sides, 960 - 48 = 912. It ends at 116 + 396 =
    // 512, inside the panel's 528; positions on the pages count from this corner.
    const auto pages = kit::Group(panel, "Page").Box(24, 116, 912, 396);

    Node& common = kit::Group(pages, "Common").Fill();
    _textNowTime = kit::Label(common, "TextNowTime", kit::Body).Box(0, 0, 440, 52);
    _addMpInputField = NumberField(common, "AddMpInputField", 0, 56, 200);
    kit::ToneButton(common, "ButtonAddMp", "MP加算", kit::Tone::Sky)
        .Box(212, 56, 200, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickAddMPButton});
    // Content::Any replaces the digits filter here, so code that reads this field can't assume
    // that it holds only digits.
    _setTimeSecInputField = NumberField(common, "SetTimeSecInputField", 0, 116, 200, InputField::Content::Any);
    kit::ToneButton(common, "ButtonSetTimeSec", "オフセット設定", kit::Tone::Sky)
        .Box(212, 116, 200, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickSetTimeSecButton});
    kit::Label(common, "FreezeCaption", kit::Caption, "年 / 月 / 日 / 時 / 分 / 秒").Box(0, 168, 420, 20);
    // Six fields in the order of the caption above. The year is 90 wide and the others 60, with
    // gaps of 6: 0 + 90 + 6 = 96, then steps of 66 up to 360. The last one ends at 420, the
    // caption's width.
    _setTimeFreezeYearInputField = NumberField(common, "SetTimeFreezeYear", 0, 192, 90);
    _setTimeFreezeMonInputField = NumberField(common, "SetTimeFreezeMon", 96, 192, 60);
    _setTimeFreezeDayInputField = NumberField(common, "SetTimeFreezeDay", 162, 192, 60);
    _setTimeFreezeHourInputField = NumberField(common, "SetTimeFreezeHour", 228, 192, 60);
    _setTimeFreezeMinInputField = NumberField(common, "SetTimeFreezeMin", 294, 192, 60);
    _setTimeFreezeSecInputField = NumberField(common, "SetTimeFreezeSec", 360, 192, 60);
    kit::ToneButton(common, "ButtonSetTimeFreeze", "時間停止切替", kit::Tone::Sky)
        .Box(0, 252, 200, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickSetTimeFreezeButton});
    // Two lines need more height than the button beside it: 56 from y 248 and 48 from y 252 share
    // the middle at 276. The text here is only the starting one.
    _textFreezeTime = kit::Label(common, "TextFreezeTime", kit::Body, "時間停止\nOFF").Box(212, 248, 200, 56);

    // Start of the right-hand column. 480 + 280 + 12 = 772 is where the narrow buttons begin, and
    // 772 + 140 = 912 reaches the page's right edge.
    _dropdownSceneList = kit::DropDownBox(common, "DropdownSceneList").Box(480, 56, 280, FieldHeight);
    kit::ToneButton(common, "ButtonSceneChange", "シーン移動", kit::Tone::Sky)
        .Box(772, 56, 140, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickButtonSceneChange});
    kit::ToneButton(common, "ButtonSkipTutorial", "チュートリアルスキップ", kit::Tone::Grass)
        .Box(480, 116, 280, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickSkipTutorial});
    kit::ToneButton(common, "ButtonUserDataDelete", "ユーザーデータ削除", kit::Tone::Coral)
        .Box(480, 176, 280, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickUserDataDeleteButton});
    kit::ToneButton(common, "ButtonCharaDebug", "キャラビューア", kit::Tone::Sky)
        .Box(772, 116, 140, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickCharaDebug});
    kit::ToneButton(common, "ButtonAddAllData", "全データ追加", kit::Tone::Grass)
        .Box(480, 236, 280, FieldHeight)
        .OnClick({this, &DebugMenuScene::OnClickAddAllDataButton});
    // No member keeps the toggle, as it is needed here only to attach the listener.
    const Ref<Toggle> memory = kit::Checkbox(common, "ToggleMemoryShow", "メモリ表示").Box(480, 296, 280, FieldHeight);
    memory->OnValueChanged().Add({this, &DebugMenuScene::OnToggleMemoryShow});

    // These pages share one parent with the common page, and nothing here hides any of them;
    // showing one at a time is left to the code that switches pages. Create belongs to the node,
    // hence GetNode. A new page needs its line here.
    pages.GetNode().Create<DebugMenuItemView>("Item");
    pages.GetNode().Create<DebugMenuEmblemView>("Emblem");
    pages.GetNode().Create<DebugMenuUserView>("User");
    pages.GetNode().Create<DebugMenuExchangeView>("Exchange");
    pages.GetNode().Create<DebugMenuCharaView>("Chara");
    pages.GetNode().Create<DebugMenuPostView>("Post");
    pages.GetNode().Create<DebugMenuPracticeSoccerGameView>("PracticeSoccerGame");
    pages.GetNode().Create<DebugMenuGachaView>("Gacha");
    pages.GetNode().Create<DebugMenuSound>("Sound");
    pages.GetNode().Create<DebugMenuOrvaneMapView>("OrvaneMap");
    pages.GetNode().Create<DebugMenuAdvView>("Adv");
    pages.GetNode().Create<DebugMenuCGView>("CG");
    pages.GetNode().Create<DebugMenuMangaView>("Manga");
    pages.GetNode().Create<DebugMenuEventView>("Event");
    pages.GetNode().Create<DebugMenuLoginBonusView>("LoginBonus");
    pages.GetNode().Create<DebugMenuRoomView>("Room");
    pages.GetNode().Create<DebugMenuSkillView>("Skill");
    pages.GetNode().Create<DebugMenuStoryView>("Story");
}

// Each row pairs a field with the button to its right. The click handlers are bound without
// arguments, so the fields are kept as members for them to read.
void DebugMenuExchangeView::Build(Node& root) {
    Place(root).Fill();
    _exchangePointInputField = NumberField(root, "ExchangePointInputField", 0, 0, 200);
    kit::ToneButton(root, "ButtonAddExchangePoint", "交換P加算", kit::Tone::Sky)
        .Box(212, 0, 200, FieldHeight)
        .OnClick({this, &DebugMenuExchangeView::OnClickAddExchangePointButton});
    _exchangeIdInputField = NumberField(root, "ExchangeIdInputField", 0, 60, 200);
    kit::ToneButton(root, "ButtonResetExchangeNum", "交換回数リセット", kit::Tone::Sky)
        .Box(212, 60, 200, FieldHeight)
        .OnClick({this, &DebugMenuExchangeView::OnClickResetExchangeNumButton});
}

void DebugMenuUserView::Build(Node& root) {
    Place(root).Fill();
    _addCPInputField = NumberField(root, "AddCPInputField", 0, 0, 200);
    kit::ToneButton(root, "ButtonAddCP", "CP加算", kit::Tone::Sky)
        .Box(212, 0, 200, FieldHeight)
        .OnClick({this, &DebugMenuUserView::OnClickAddCPButton});
    _setUserRankInputField = NumberField(root, "SetUserRankInputField", 0, 60, 200);
    kit::ToneButton(root, "ButtonSetUserRank", "監督ランク設定", kit::Tone::Sky)
        .Box(212, 60, 200, FieldHeight)
        .OnClick({this, &DebugMenuUserView::OnClickSetUserRankButton});
}

// The button needs no input, so no widget is kept.
void DebugMenuEmblemView::Build(Node& root) {
    Place(root).Fill();
    kit::ToneButton(root, "ButtonOpenEmblem", "称号全開放", kit::Tone::Sky)
        .Box(0, 0, 280, FieldHeight)
        .OnClick({this, &DebugMenuEmblemView::OnClickOpenEmblemButton});
}

void DebugMenuItemView::Build(Node& root) {
    Place(root).Fill();
    // As wide as the row beneath it: 212 + 200 = 412, plus 8.
    _addItemIdDropdown = kit::DropDownBox(root, "AddItemIdDropdown").Box(0, 0, 420, FieldHeight);
    _addItemAddNumInputField = NumberField(root, "AddItemAddNumInputField", 0, 60, 200);
    kit::ToneButton(root, "ButtonAddItem", "アイテム加算", kit::Tone::Sky)
        .Box(212, 60, 200, FieldHeight)
        .OnClick({this, &DebugMenuItemView::OnClickAddItemButton});
    kit::ToneButton(root, "ButtonAddItemFull", "差し入れ全て最大", kit::Tone::Sky)
        .Box(0, 120, 280, FieldHeight)
        .OnClick({this, &DebugMenuItemView::OnClickAddItemFullButton});
}

}  // namespace Orvane::Scene
