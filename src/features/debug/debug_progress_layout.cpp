/*
 * Builds the controls of the debug pages that deal with the user's progress. Small helpers create
 * a field, a list, a button or a checkbox at a fixed place, and each Build fills the page's root
 * with them. The inputs are stored in the view's members, and the buttons are bound to the view's
 * own methods. Positions are plain numbers counted from the page's top left, so widening one
 * control means moving those to its right by hand.
 */
#include "features/debug/debug_progress_views.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

// Rows follow each other every 60 units and controls are 48 high, which leaves a gap of 12. Most
// columns use the same gap: a control 240 wide at 0 is followed by one at 252.
constexpr float FieldHeight = 48, Line = 60;

// Every field made here takes digits. A page either passes a hint or puts a caption above the row,
// since an empty field would not show what it is for.
Ref<InputField> Field(Node& parent, std::string name, float left, float top, float width, std::string hint = {}) {
    return kit::TextField(parent, std::move(name), std::move(hint), 0, InputField::Content::Digits)
        .Box(left, top, width, FieldHeight);
}

// The list comes without options; they have to be added after the page is built.
Ref<DropDown> List(Node& parent, std::string name, float left, float top, float width) {
    return kit::DropDownBox(parent, std::move(name)).Box(left, top, width, FieldHeight);
}

// View is deduced from both the object and the handler, so the two must name the same class: a
// method inherited from a base would not compile without a cast. The tone defaults to Sky, and the
// buttons that delete something pass Coral.
template <class View>
void Command(Node& parent, std::string name, std::string label, float left, float top, float width, View* view,
             void (View::*handler)(), kit::Tone tone = kit::Tone::Sky) {
    kit::ToneButton(parent, std::move(name), std::move(label), tone)
        .Box(left, top, width, FieldHeight)
        .OnClick({view, handler});
}

// Binds no handler, so a change of the box starts nothing by itself.
Ref<Toggle> Check(Node& parent, std::string name, std::string label, float left, float top, float width) {
    return kit::Checkbox(parent, std::move(name), std::move(label)).Box(left, top, width, FieldHeight);
}

}  // namespace

// The three fields have no hints; their order from left to right must match the caption above
// them. The caption is 20 high and the row starts at 24.
void DebugMenuStoryView::Build(Node& root) {
    Place(root).Fill();
    kit::Label(root, "ClearStoryCaption", kit::Caption, "部 / 章 / 話").Box(0, 0, 420, 20);
    _clearStoryPartIdInputField = Field(root, "ClearStoryPartIdInputField", 0, 24, 90);
    _clearStoryChapterIdInputField = Field(root, "ClearStoryChapterIdInputField", 100, 24, 90);
    _clearStoryEpisodeInputField = Field(root, "ClearStoryEpisodeInputField", 200, 24, 90);
    Command(root, "ButtonClearStory", "ストーリークリア", 300, 24, 240, this,
            &DebugMenuStoryView::OnClickClearStoryButton);
}

// A single row without a caption, so it starts at 0 and the hint inside the field explains it.
void DebugMenuAdvView::Build(Node& root) {
    Place(root).Fill();
    _playAdvIdInputField = Field(root, "PlayAdvIdInputField", 0, 0, 240, "シナリオID");
    Command(root, "ButtonPlayAdv", "シナリオ再生", 252, 0, 240, this, &DebugMenuAdvView::OnClickPlayAdvButton);
}

// Two rows with the same columns, at 0, 252, 504, 596 and 688, one for each kind of map. A change
// to a width in one row belongs in the other too, or they no longer line up.
void DebugMenuOrvaneMapView::Build(Node& root) {
    Place(root).Fill();
    kit::Label(root, "CharaOpenCaption", kit::Caption, "友情のマップ：キャラ / 相手 / depth / height")
        .Box(0, 0, 600, 20);
    _orvaneMapCharaOpenCharaIdDropdown = List(root, "OrvaneMapCharaOpenCharaIdDropdown", 0, 24, 240);
    _orvaneMapCharaOpenTargetCharaIdDropdown = List(root, "OrvaneMapCharaOpenTargetCharaIdDropdown", 252, 24, 240);
    _orvaneMapCharaOpenDepthIndexInputField = Field(root, "OrvaneMapCharaOpenDepthIndexInputField", 504, 24, 80);
    _orvaneMapCharaOpenHeightIndexInputField = Field(root, "OrvaneMapCharaOpenHeightIndexInputField", 596, 24, 80);
    Command(root, "ButtonOrvaneMapCharaOpen", "友情マス開放", 688, 24, 200, this,
            &DebugMenuOrvaneMapView::OnClickOrvaneMapCharaOpenButton);

    kit::Label(root, "CostumeOpenCaption", kit::Caption, "衣装のマップ：キャラ / 衣装 / depth / height")
        .Box(0, 24 + Line + 8, 600, 20);
    // Comes to 140. The first row ends at 24 + 48 = 72, and the second caption fills 92 to 112.
    const float top = 2 * Line + 20;
    _orvaneMapCostumeOpenCharaIdDropdown = List(root, "OrvaneMapCostumeOpenCharaIdDropdown", 0, top, 240);
    // Choosing a character here calls the view back, which the friendship row above does not need
    // for its two lists. The costume list is created after this line, so no value may be set on
    // this one until both exist.
    _orvaneMapCostumeOpenCharaIdDropdown->OnValueChanged().Add(
        {this, &DebugMenuOrvaneMapView::OnValueChangedOrvaneMapCostumeOpenCharaId});
    _orvaneMapCostumeOpenCostumeIdDropdown = List(root, "OrvaneMapCostumeOpenCostumeIdDropdown", 252, top, 240);
    _orvaneMapCostumeOpenDepthIndexInputField = Field(root, "OrvaneMapCostumeOpenDepthIndexInputField", 504, top, 80);
    _orvaneMapCostumeOpenHeightIndexInputField = Field(root, "OrvaneMapCostumeOpenHeightIndexInputField", 596, top, 80);
    Command(root, "ButtonOrvaneMapCostumeOpen", "衣装マス開放", 688, top, 200, this,
            &DebugMenuOrvaneMapView::OnClickOrvaneMapCostumeOpenButton);
}

// The costume list is wider than the character list, so the last field starts at 252 + 380 + 12 =
// 644. Release and delete share the row below, at 84, and are told apart by label and colour.
void DebugMenuCGView::Build(Node& root) {
    Place(root).Fill();
    kit::Label(root, "ReleaseCaption", kit::Caption, "キャラ / 衣装 / 差分").Box(0, 0, 420, 20);
    _releaseCharaDropdown = List(root, "ReleaseCharaDropdown", 0, 24, 240);
    // Like the costume row of the map page, a change of character is passed to the view.
    _releaseCharaDropdown->OnValueChanged().Add({this, &DebugMenuCGView::OnUpdateChara});
    _releaseCostumeDropdown = List(root, "ReleaseCostumeDropdown", 252, 24, 380);
    _releaseCGDiffInputField = Field(root, "ReleaseCGDiffInputField", 644, 24, 80);
    Command(root, "ButtonReleaseCG", "CG開放", 0, 24 + Line, 200, this, &DebugMenuCGView::OnClickReleaseCGButton);
    Command(root, "ButtonDeleteCG", "CG未開放", 212, 24 + Line, 200, this, &DebugMenuCGView::OnClickDeleteCGButton,
            kit::Tone::Coral);
}

void DebugMenuMangaView::Build(Node& root) {
    Place(root).Fill();
    _mangaType = List(root, "MangaType", 0, 0, 240);
    _isFailed = Check(root, "IsFailed", "失敗", 252, 0, 140);
    // Pairs the address of each member with its label, so that the loop can create the field and
    // store it through the pointer. The order in the table is the order on the page, and the label
    // also forms the node names, as in "kindCaption" and "kindInputField".
    const std::pair<Ref<InputField>*, const char*> fields[] = {{&_kind, "kind"},
                                                               {&_variation, "variation"},
                                                               {&_groundType, "groundType"},
                                                               {&_placeType, "placeType"},
                                                               {&_wazaId, "wazaId"},
                                                               {&_heroId, "heroId"},
                                                               {&_partnerId, "partnerId"},
                                                               {&_mobCharaId1, "mob1"},
                                                               {&_mobCharaId2, "mob2"},
                                                               {&_mainCommentId, "mainComment"},
                                                               {&_otherCommentId, "otherComment"}};
    constexpr int PerRow = 6;
    constexpr float Width = 144;
    for (int index = 0; const auto& [field, name] : fields) {
        // Index 7, for example, is column 1 of row 1: left is 1 * 152 = 152 and top is 60 + 1 * 80
        // = 140. The division drops the remainder, which gives the row.
        const float left = static_cast<float>(index % PerRow) * (Width + 8);
        const float top = Line + static_cast<float>(index / PerRow) * (Line + 20);
        kit::Label(root, std::string(name) + "Caption", kit::Caption, name).Box(left, top, Width, 20);
        *field = Field(root, std::string(name) + "InputField", left, top + 22, Width);
        ++index;
    }
    // The 2 is the number of rows in the grid: eleven fields at six a row. The second row of
    // fields ends at 162 + 48 = 210 and the boxes start at 220. With more than twelve fields a
    // third row would begin at 220 as well, so this number has to grow with the table.
    const float toggles = Line + 2 * (Line + 20);
    _isCommonText = Check(root, "IsCommonText", "共通テキスト", 0, toggles, 220);
    _isResetText = Check(root, "IsResetText", "テキストリセット", 232, toggles, 220);
    _isUnlockText = Check(root, "IsUnlockText", "テキスト解放", 464, toggles, 220);
    Command(root, "ButtonApplyManga", "漫画を登録", 0, toggles + Line, 240, this, &DebugMenuMangaView::OnApplyButton);
}

// Two numbers on one row, told apart by their hints: the event and the amount.
void DebugMenuEventView::Build(Node& root) {
    Place(root).Fill();
    _addEventIdInputField = Field(root, "AddEventIdInputField", 0, 0, 160, "イベントID");
    _addEMPInputField = Field(root, "AddEMPInputField", 172, 0, 200, "EMP");
    Command(root, "ButtonAddEMP", "EMP加算", 384, 0, 200, this, &DebugMenuEventView::OnClickAddEMPButton);
}

// The list is filled at the end of the build, once the dropdown exists. The button beside it asks
// for the entries, and the two commands stand on the row below.
void DebugMenuLoginBonusView::Build(Node& root) {
    Place(root).Fill();
    _loginBonusDropdown = List(root, "LoginBonusDropdown", 0, 0, 420);
    Command(root, "ButtonLoadLoginBonus", "一覧更新", 432, 0, 200, this,
            &DebugMenuLoginBonusView::OnClickLoadLoginBonus);
    Command(root, "ButtonDeleteLoginBonus", "ログボクリア", 0, Line, 280, this,
            &DebugMenuLoginBonusView::OnClickDeleteLoginBonus, kit::Tone::Coral);
    Command(root, "ButtonReceiveAgainLoginBonus", "ログボ再受取", 292, Line, 280, this,
            &DebugMenuLoginBonusView::OnClickReceiveAgainLoginBonus);
    // As before a load, which the title never makes: the placeholder alone.
    InitLoginBonus(false);
}

// The list has the first row to itself because it is 420 wide. The amount and its button share the
// second, and the button for all items stands apart on the third.
void DebugMenuRoomView::Build(Node& root) {
    Place(root).Fill();
    _roomItemIdDropdown = List(root, "RoomItemIdDropdown", 0, 0, 420);
    _addNumInputField = Field(root, "RoomItemAddNumInputField", 0, Line, 200);
    Command(root, "ButtonRoomItemAdd", "部屋アイテム加算", 212, Line, 240, this,
            &DebugMenuRoomView::OnClickRoomItemAddButton);
    Command(root, "ButtonRoomItemAddFull", "全部屋アイテム最大", 0, 2 * Line, 280, this,
            &DebugMenuRoomView::OnClickRoomItemAddFullButton, kit::Tone::Grass);
}

// Two rows of the same shape, field skills above and bench skills below, each with its own lists,
// amount and button.
void DebugMenuSkillView::Build(Node& root) {
    Place(root).Fill();
    kit::Label(root, "FieldSkillCaption", kit::Caption, "フィールドスキル").Box(0, 0, 300, 20);
    _addFieldSkillCharaIdDropdown = List(root, "AddFieldSkillCharaIdDropdown", 0, 24, 240);
    // One method serves both character lists, so a lambda adds the number that tells them apart: 1
    // here and 2 for the bench row. Swapping them would report a change in one row as a change in
    // the other.
    _addFieldSkillCharaIdDropdown->OnValueChanged().Add({this, [this] { OnValueChangedSkillCharaId(1); }});
    _addFieldSkillIdDropdown = List(root, "AddFieldSkillIdDropdown", 252, 24, 300);
    _addFieldSkillNumInputField = Field(root, "AddFieldSkillNumInputField", 564, 24, 100);
    Command(root, "ButtonAddFieldSkill", "スキル追加", 676, 24, 200, this,
            &DebugMenuSkillView::OnClickAddFieldSkillButton);

    // Comes to 116. The caption sits 24 above it, at 92, the same distance as in the first row,
    // which ends at 72.
    const float top = 24 + Line + 32;
    kit::Label(root, "BenchSkillCaption", kit::Caption, "ベンチスキル").Box(0, top - 24, 300, 20);
    _addBenchSkillCharaIdDropdown = List(root, "AddBenchSkillCharaIdDropdown", 0, top, 240);
    _addBenchSkillCharaIdDropdown->OnValueChanged().Add({this, [this] { OnValueChangedSkillCharaId(2); }});
    _addBenchSkillIdDropdown = List(root, "AddBenchSkillIdDropdown", 252, top, 300);
    _addBenchSkillNumInputField = Field(root, "AddBenchSkillNumInputField", 564, top, 100);
    Command(root, "ButtonAddBenchSkill", "ベンチスキル追加", 676, top, 200, this,
            &DebugMenuSkillView::OnClickAddBenchSkillButton);
}

}  // namespace Orvane::Scene
