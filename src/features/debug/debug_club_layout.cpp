/*
 * Lays out four pages of the debug menu: members and costumes, presents, the practice match and
 * the gachas. Small helpers place number fields, lists and buttons on a common row grid, and each
 * Build stores the input widgets that its page reads later. List listeners are attached here,
 * while the options come from the pages' InitView; the gacha page alone also gets its first option
 * during the build. The rows of gacha commands are separate groups, so that they can be shown and
 * hidden one by one.
 */
#include "features/debug/debug_club_pages.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

// A row is 48 high and starts 60 below the one before, which leaves a gap of 12.
constexpr float RowHeight = 48, RowStep = 60;

// The digit setting governs typing only. Empty fields and numbers too large for an int are dealt
// with when the page reads the field.
Ref<InputField> NumberField(Node& parent, std::string name, float left, float top, float width) {
    return kit::TextField(parent, std::move(name), {}, 0, InputField::Content::Digits).Box(left, top, width, RowHeight);
}

Ref<DropDown> List(Node& parent, std::string name, float left, float top, float width) {
    return kit::DropDownBox(parent, std::move(name)).Box(left, top, width, RowHeight);
}

// Returns the builder and not a Ref, so that the caller can chain OnClick to it.
Built<Button> Command(Node& parent, std::string name, std::string label, float left, float top, float width = 200) {
    return kit::ToneButton(parent, std::move(name), std::move(label), kit::Tone::Sky).Box(left, top, width, RowHeight);
}

}  // namespace

void DebugMenuCharaView::Build(Node& root) {
    Place(root).Fill();
    _addCharaIdDropdown = List(root, "AddCharaIdDropdown", 0, 0, 300);
    Command(root, "ButtonAddChara", "キャラ追加", 312, 0).OnClick({this, &DebugMenuCharaView::OnClickAddCharaButton});

    // Two lists of the same members, since a bond has a member at each end. The click handler
    // refuses the same member in both.
    _addOrvaneCharaIdDropdown = List(root, "AddOrvaneCharaIdDropdown", 0, RowStep, 220);
    _addOrvaneTargetCharaIdDropdown = List(root, "AddOrvaneTargetCharaIdDropdown", 228, RowStep, 220);
    _addOrvaneAddOrvaneInputField = NumberField(root, "AddOrvaneAddOrvaneInputField", 456, RowStep, 120);
    Command(root, "ButtonAddOrvane", "オルヴァネ加算", 584, RowStep)
        .OnClick({this, &DebugMenuCharaView::OnClickAddOrvaneButton});

    _addCostumeCharaIdDropdown = List(root, "AddCostumeCharaIdDropdown", 0, 2 * RowStep, 220);
    // Changing the member rebuilds the costume list beside it. The first filling does not rely on
    // this event, because InitCostume calls the same builder directly.
    _addCostumeCharaIdDropdown->OnValueChanged().Add({this, &DebugMenuCharaView::OnValueChangedCostumeCharaId});
    _addCostumeIdDropdown = List(root, "AddCostumeIdDropdown", 228, 2 * RowStep, 300);
    _addCostumeNumInputField = NumberField(root, "AddCostumeNumInputField", 536, 2 * RowStep, 100);
    Command(root, "ButtonAddCostume", "衣装追加", 644, 2 * RowStep)
        .OnClick({this, &DebugMenuCharaView::OnClickAddCostumeButton});

    _addCostumeExpCharaIdDropdown = List(root, "AddCostumeExpCharaIdDropdown", 0, 3 * RowStep, 220);
    // This row has lists of its own, so choosing a member here leaves the costumes of the row
    // above alone.
    _addCostumeExpCharaIdDropdown->OnValueChanged().Add({this, &DebugMenuCharaView::OnValueChangedCostumeExpCharaId});
    _addCostumeExpIdDropdown = List(root, "AddCostumeExpIdDropdown", 228, 3 * RowStep, 300);
    _addCostumeExpInputField = NumberField(root, "AddCostumeExpInputField", 536, 3 * RowStep, 100);
    Command(root, "ButtonAddCostumeExp", "衣装Exp加算", 644, 3 * RowStep)
        .OnClick({this, &DebugMenuCharaView::OnClickAddCostumeExpButton});

    _addCostumeOrvaneCharaIdDropdown = List(root, "AddCostumeOrvaneCharaIdDropdown", 0, 4 * RowStep, 220);
    // The third pair of lists, again with its own listener. Sharing one between the pairs would
    // refill the wrong costume list.
    _addCostumeOrvaneCharaIdDropdown->OnValueChanged().Add(
        {this, &DebugMenuCharaView::OnValueChangedCostumeOrvaneCharaId});
    _addCostumeOrvaneCostumeIdDropdown = List(root, "AddCostumeOrvaneCostumeIdDropdown", 228, 4 * RowStep, 300);
    _addCostumeOrvaneInputField = NumberField(root, "AddCostumeOrvaneInputField", 536, 4 * RowStep, 100);
    Command(root, "ButtonAddCostumeOrvane", "衣装オルヴァネ加算", 644, 4 * RowStep)
        .OnClick({this, &DebugMenuCharaView::OnClickAddCostumeOrvaneButton});
}

void DebugMenuPostView::Build(Node& root) {
    Place(root).Fill();
    kit::Label(root, "PostNumCaption", kit::Caption, "送信数").Box(0, 0, 80, RowHeight);
    // How many presents to send. It applies to each send button on this page and is read last, in
    // AddPost.
    _sendPostNumInputField = NumberField(root, "SendPostNumInputField", 84, 0, 100);
    // Read for each kind of present sent from this page, not just for the row below it.
    _isPaySStarBuyToggle = kit::Checkbox(root, "IsPaySStarBuyToggle", "有償Sスター扱い").Box(200, 0, 260, RowHeight);

    _sendSStarSendNumInputField = NumberField(root, "SendSStarSendNumInputField", 0, RowStep, 140);
    Command(root, "ButtonSendSStar", "Sスター送信", 148, RowStep, 150)
        .OnClick({this, &DebugMenuPostView::OnClickSendSStarButton});
    _sendMPSendNumInputField = NumberField(root, "SendMPSendNumInputField", 306, RowStep, 140);
    Command(root, "ButtonSendMP", "MP送信", 454, RowStep, 150).OnClick({this, &DebugMenuPostView::OnClickSendMPButton});
    _sendExchangePointSendNumInputField = NumberField(root, "SendExchangePointSendNumInputField", 612, RowStep, 140);
    Command(root, "ButtonSendExchangePoint", "交換P送信", 760, RowStep, 150)
        .OnClick({this, &DebugMenuPostView::OnClickSendExchangePointButton});

    // The member is never sent: it only narrows the costume list, and the request carries the
    // costume's id.
    _sendCharaIdDropdown = List(root, "SendCharaIdDropdown", 0, 2 * RowStep, 220);
    // The costume list follows the member only through its own builder.
    _sendCharaIdDropdown->OnValueChanged().Add({this, &DebugMenuPostView::InitSendCostume});
    _sendCostumeIdDropdown = List(root, "SendCostumeIdDropdown", 228, 2 * RowStep, 300);
    _sendCostumeSendNumInputField = NumberField(root, "SendCostumeSendNumInputField", 536, 2 * RowStep, 100);
    Command(root, "ButtonSendCostume", "衣装送信", 644, 2 * RowStep)
        .OnClick({this, &DebugMenuPostView::OnClickSendCostumeButton});

    _sendItemIdDropdown = List(root, "SendItemIdDropdown", 0, 3 * RowStep, 400);
    // This field serves the room items of the next row too, which is why that row has a list and a
    // button but no field.
    _sendItemSendNumInputField = NumberField(root, "SendItemSendNumInputField", 408, 3 * RowStep, 100);
    Command(root, "ButtonSendItem", "アイテム送信", 516, 3 * RowStep, 180)
        .OnClick({this, &DebugMenuPostView::OnClickSendItemButton});
    _sendRoomItemIdDropdown = List(root, "SendRoomItemIdDropdown", 0, 4 * RowStep, 400);
    // Kept at 516, in line with the button above, although nothing fills the space that the field
    // takes up there.
    Command(root, "ButtonSendRoomItem", "部屋アイテム送信", 516, 4 * RowStep, 180)
        .OnClick({this, &DebugMenuPostView::OnClickSendRoomItemButton});

    _sendSkillIdDropdown = List(root, "SendSkillIdDropdown", 0, 5 * RowStep, 400);
    _sendSkillSendNumInputField = NumberField(root, "SendSkillSendNumInputField", 408, 5 * RowStep, 100);
    Command(root, "ButtonSendSkill", "スキル送信", 516, 5 * RowStep, 180)
        .OnClick({this, &DebugMenuPostView::OnClickSendSkillButton});
}

void DebugMenuPracticeSoccerGameView::Build(Node& root) {
    Place(root).Fill();
    // Despite its name this is the list of teams. The id belonging to the option shown is found
    // through the page's dictionary.
    _enemyTeamId = List(root, "EnemyTeamIdDropdown", 0, 0, 420);
    Command(root, "ButtonStartGame", "練習試合開始", 432, 0)
        .OnClick({this, &DebugMenuPracticeSoccerGameView::OnClickStartGame});
}

void DebugMenuGachaView::Build(Node& root) {
    Place(root).Fill();
    _gachaDropdown = List(root, "GachaDropdown", 0, 0, 420);
    // The choice decides which of the three groups below are visible, so the list has to be tied
    // to the page and not just read on a press.
    _gachaDropdown->OnValueChanged().Add({this, &DebugMenuGachaView::OnSelectGacha});
    Command(root, "ButtonLoadGacha", "ガチャ一覧更新", 432, 0).OnClick({this, &DebugMenuGachaView::OnClickLoadGacha});

    // A group for each kind of limit. Hiding the group hides its buttons, and their positions
    // count from the group's own corner, so 0, 0 is the start of its row.
    Node& total = kit::Group(root, "TotalLimitGachaButtons").Box(0, RowStep, 912, RowHeight);
    _totalLimitGachaButtons = &total;
    Command(total, "ButtonReset", "総回数リセット", 0, 0, 280).OnClick({this, &DebugMenuGachaView::OnClickReset});
    // Keeps its own row even while the group above is hidden; the rows do not move up.
    Node& daily = kit::Group(root, "DailyGachaButtons").Box(0, 2 * RowStep, 912, RowHeight);
    _dailyGachaButtons = &daily;
    Command(daily, "ButtonResetDaily", "デイリー回数リセット", 0, 0, 280)
        .OnClick({this, &DebugMenuGachaView::OnClickResetDaily});
    // Holds two commands: the second button starts at 292, which is 280 for the first and a gap of
    // 12.
    Node& box = kit::Group(root, "BoxGachaButtons").Box(0, 3 * RowStep, 912, RowHeight);
    _boxGachaButtons = &box;
    Command(box, "ButtonResetBoxGacha", "ボックス強制リセット", 0, 0, 280)
        .OnClick({this, &DebugMenuGachaView::OnClickResetBoxGacha});
    Command(box, "ButtonToResetBoxGacha", "リセット対象の残りを0に", 292, 0, 280)
        .OnClick({this, &DebugMenuGachaView::OnClickToResetBoxGacha});
    // As before a load, which the title never makes: the placeholder alone, and no gacha's commands.
    InitGacha(false);
}

}  // namespace Orvane::Scene
