/*
 * Builds the cards of the information column and the window that breaks the statuses down. Each
 * Build creates the widgets under a given node and keeps references to those whose content
 * changes; the update methods write through these references, so Build has to come first. The
 * cards with a button share one frame, and the window's headings and rows share one column grid.
 * Positions are fixed numbers that depend on each other, so a changed width usually moves its
 * neighbours too.
 */
#include "features/clubroom/members/member_info_views.h"
#include "kit/kit.h"
#include "master/tables/chara_tables.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::Clubroom {
namespace {

using Profile = Master::MasterCharaProfile;

// ButtonRoom is the strip that a card's texts leave free on the right: the margin of 12, the
// button's 84 and a gap of 8.
constexpr float Margin = 12, ButtonRoom = 104;
// The breakdown's table.
constexpr float CaptionWidth = 272, ColumnWidth = 120;

struct ProfileRow {
    Profile::KindNumber kind;
    const char *name, *caption;
};
// The order here is the order on screen, and it also decides what is hidden: SetShowDetails keeps
// the rows up to and including Foot, and the later ones appear only when an entry is found for
// them. A row placed before Foot is therefore always shown. Each kind that UpdateView writes needs
// a row, since it looks the text up with at().
constexpr ProfileRow ProfileRows[]{
    {Profile::Name, "Name", "名前"},
    {Profile::NameKana, "NameKana", "ふりがな"},
    {Profile::VoiceActorName, "VoiceActor", "声"},
    {Profile::School, "School", "学校"},
    {Profile::Year, "Year", "学年"},
    {Profile::Birthday, "Birthday", "誕生日"},
    {Profile::Height, "Height", "身長"},
    {Profile::Contellation, "Constellation", "星座"},
    {Profile::BloodType, "BloodType", "血液型"},
    {Profile::Hand, "Hand", "利き手"},
    {Profile::Foot, "Foot", "利き足"},
    {Profile::Family, "Family", "家族構成"},
    {Profile::Hobby, "Hobby", "趣味"},
    {Profile::FavoriteFood, "FavoriteFood", "好きな食べ物"},
    {Profile::UnfavoriteFood, "UnfavoriteFood", "苦手な食べ物"},
    {Profile::FavoriteSubject, "FavoriteSubject", "得意な教科"},
    {Profile::UnfavoriteSubject, "UnfavoriteSubject", "苦手な教科"},
    {Profile::Committee, "Committee", "委員会"},
    {Profile::PocketMoneyUse, "PocketMoneyUse", "小遣いの使い道"},
    {Profile::FavoriteBook, "FavoriteBook", "好きな本"},
    {Profile::FavoriteMovie, "FavoriteMovie", "好きな映画"},
    {Profile::FavoriteMusic, "FavoriteMusic", "好きな音楽"},
    {Profile::FavoriteColor, "FavoriteColor", "好きな色"},
    {Profile::FavoriteSpot, "FavoriteSpot", "好きな場所"},
};

// A card of the column, with a button on its right.
void MakeSection(Node& root, float height, std::string buttonName, std::string label, Callback<> onClick) {
    Place(root).Size(0, height);
    kit::MakeCard(root);
    kit::ToneButton(root, std::move(buttonName), std::move(label), kit::Tone::Sky)
        .Dock(Anchor::Right, {84, 48}, {Margin, 0})
        .OnClick(std::move(onClick));
}

// Column 0 starts at 272 and column 3 at 272 + 3 × 120 = 632, so four columns end at 752, within
// the dialog's 800. Headings and values both come through here, which keeps them aligned.
Built<Node> TableCell(Node& row, int column) {
    return row.AddChild("Cell").FillLeft(ColumnWidth, {CaptionWidth + ColumnWidth * static_cast<float>(column), 0});
}

}  // namespace

// Slots count from 0 and labels from 1, so slot 0 reads フィールド1.
Built<Text> SlotTag(Node& parent, int slot) {
    return slot == BenchSlot ? kit::Chip(parent, "Tag", "ベンチ", kit::Amber)
                             : kit::Chip(parent, "Tag", fmt::format("フィールド{}", slot + 1), kit::Grass);
}

void ClubMemberNameView::Build(Node& root) {
    const auto bar = kit::Box(root, "Bar", kit::Navy, {16, 0}).Fill();
    kit::Box(bar, "Accent", kit::Sun).FillBottom(4, {0, 0, 0, -3});
    _iconImage = kit::Thumbnail(bar, "Icon", 8).Dock(Anchor::Left, {40, 40}, {Margin, 0});
    // The name starts at 64: the margin of 12, the icon's 40 and another 12.
    _nameText = kit::Label(bar, "Name", kit::Heading.In(kit::White)).Fill({64, 0, Margin, 0});
}

void ClubMemberStatusView::Build(Node& root, Ref<Node> statusWindow) {
    _statusWindowObj = std::move(statusWindow);
    MakeSection(root, 76, "ButtonStatusDetail", "詳細", {this, &ClubMemberStatusView::OnClickStatusDetailButton});
    // The looks must stand in the same order as the values in Statuses, since ShowStatuses matches
    // the texts by index alone. The cells start at 8, 96, 184 and so on, and the index moves on
    // only with the last statement of the body.
    for (int i = 0; const StatusLook& look : StatusLooks) {
        const auto cell = root.AddChild("Status").Box(8 + 88.0f * static_cast<float>(i), 8, 88, 60);
        kit::Label(cell, "Label", kit::Caption.Sized(14), look.name).FillTop(22).Centered();
        kit::Pill(cell, "Tick", look.color).FillBottom(4, {12, 0});
        _statusTexts.at(i++) = kit::Label(cell, "Value", kit::Heading).Fill({0, 20, 0, 4}).Centered();
    }
}

void ClubMemberCostumeView::Build(Node& root, Callback<> onChange) {
    MakeSection(root, 100, "ButtonCostume", "変更", std::move(onChange));
    kit::Chip(root, "Tag", "衣装", kit::Violet).Box(Margin, 10, 56, 24);
    _nameText = kit::Label(root, "Name", kit::Small.Bold()).FillTop(26, {72, 9, ButtonRoom, 0});
    _lvText = kit::Label(root, "Level", kit::Small.Bold()).Box(Margin, 39, 72, 26);
    _wazaLevelText = kit::Label(root, "WazaLevel", kit::Caption, "必殺技習得").Box(92, 39, 84, 26);
    // The gauge starts at 180, just after the caption that ends at 92 + 84 = 176. UpdateView shows
    // or hides the two together.
    _costumeLvSlider = kit::Gauge(root, "Gauge").FillTop(12, {180, 46, ButtonRoom + 4, 0});
    kit::Icon(root, "Heart", "favorite", 20, kit::Pink).Box(Margin, 70, 20, 20);
    // The right inset of 104 + 72 = 176 ends the name exactly where the amount begins, which is 68
    // wide and stands 108 from the edge.
    _orvaneCostumeNameText = kit::Label(root, "OrvaneName", kit::Caption).FillTop(26, {36, 67, ButtonRoom + 72, 0});
    _orvaneText = kit::Label(root, "Orvane", kit::Small.Bold().In(kit::Pink))
                      .Dock(Anchor::TopRight, {68, 26}, {ButtonRoom + 4, 67})
                      .RightAligned();
}

void ClubMemberSkillView::Build(Node& root, int slot, Callback<> onChange) {
    MakeSection(root, 72, slot == BenchSlot ? "ButtonBenchSkill" : fmt::format("ButtonFieldSkill{}", slot + 1), "変更",
                std::move(onChange));
    SlotTag(root, slot).Box(Margin, 10, 100, 24);
    // The additional 30 on the right keep a long name clear of the badge in the corner.
    _nameText = kit::Label(root, "Name", kit::Small.Bold()).FillTop(26, {120, 9, ButtonRoom + 30, 0});
    _descriptionText = kit::Label(root, "Description", kit::Small.Sized(15)).Fill({Margin, 36, ButtonRoom, 6});
    // The hint takes the same place as the description; ShowSlot turns it on only for skill id 0.
    _emptyObject =
        kit::Label(root, "Empty", kit::Caption, "スキルがセットされていません").Fill({Margin, 36, ButtonRoom, 6});
    _skillSpecialView = CornerBadge<SkillSpecialView>(root).At(-ButtonRoom, -8);
}

void ClubMemberProfileView::Build(Node& root) {
    kit::MakeCard(root);
    // The card's length follows its rows, which UpdateView hides, shows and makes taller after the
    // build.
    root.Add<StackLayout>(Vertical,
                          StackOptions{.spacing = 2, .padding = Margin, .fitsLength = true, .stretchesChildren = true});
    kit::SectionTitle(root, "Title", "プロフィール");
    _descriptionText = kit::Paragraph(root, "Description", kit::Small);
    root.AddChild("Gap").Size(0, 6);
    // The "Area" prefix matters, because SetShowDetails finds its last row by the name "AreaFoot".
    for (const auto& [kind, name, caption] : ProfileRows) AddRow(root, kind, std::string("Area") + name, caption);
}

void ClubMemberProfileView::AddRow(Node& root, int kind, std::string name, std::string caption) {
    const auto row = root.AddChild(std::move(name)).Size(0, 30);
    // The rule lies 1 above the row, inside the spacing of 2 that the stack leaves between rows.
    kit::Box(row, "Rule", kit::Cloud).FillTop(1, {0, -1, 0, 0});
    kit::Label(row, "Caption", kit::Caption.Sized(14), std::move(caption)).Box(0, 0, 108, 30);
    // The text fills the row's height, so it gains room when SetAreaHeight enlarges the row.
    _texts[kind] = kit::Label(row, "Text", kit::Small.Sized(16)).Fill({112, 0, 0, 0});
    _charaDetailObjects.emplace_back(row);
}

void ClubMemberStatusWindowView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {800, 504}, "ステータス詳細");
    // The heading and the five rows take 28 + 52 + 48 + 96 + 48 + 48 = 320, and five gaps of 6
    // bring that to 350. Another row of 48 would need 54 more from the dialog's height.
    const auto table =
        dialog.content.With<StackLayout>(Vertical, StackOptions{.spacing = 6, .stretchesChildren = true});
    const auto heads = table.GetNode().AddChild("Heads").Size(0, 28);
    for (int column = 0; const StatusLook& look : StatusLooks)
        kit::Chip(TableCell(heads, column++), "Head", look.name, look.color).Fill({6, 0});

    _totalRow = BuildRow(table, "Total", "合計", 52);
    // BuildRow gives every row the same text style, so the total is enlarged afterwards.
    for (const Ref<Text>& total : _totalRow.texts) total->SetFontSize(kit::Heading.size);
    kit::Highlight(*_totalRow.node, "Highlight");
    _baseRow = BuildRow(table, "Base", "部員の能力", 48);
    // The caption stays empty because BuildCostumeDetails fills that area with the costume's name,
    // level and gauge, which is also why the row is taller.
    _costumeRow = BuildRow(table, "Costume", "", 96);
    BuildCostumeDetails(*_costumeRow.node);
    _orvaneRow = BuildRow(table, "CostumeOrvane", "衣装のオルヴァネ", 48);
    _charaOrvaneRow = BuildRow(table, "CharaOrvane", "部員同士のオルヴァネ", 48);
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &ClubMemberStatusWindowView::OnClickCloseButton});
}

ClubMemberStatusWindowView::Row ClubMemberStatusWindowView::BuildRow(Node& table, std::string name, std::string caption,
                                                                     float height) {
    Row row{.node = kit::Card(table, std::move(name)).Size(0, height)};
    // The inset of 16 and the width of 256 end the caption at 272, where the first column begins.
    kit::Label(*row.node, "Caption", kit::Strong, std::move(caption)).FillLeft(CaptionWidth - 16, {16, 0});
    for (int column = 0; column < std::ssize(row.texts); ++column) {
        const auto cell = TableCell(*row.node, column);
        // The 38 on the right hold the arrow, 22 wide and 12 from the edge, and a gap of 4.
        // Numbers thus stay aligned whether or not an arrow is shown.
        row.texts.at(column) = kit::Label(cell, "Value", kit::Strong).Fill({0, 0, 38, 0}).RightAligned();
        row.arrows.at(column) =
            kit::Icon(cell, "Arrow", "arrow_upward", 22, kit::Coral).Dock(Anchor::Right, {22, 22}, {12, 0});
    }
    return row;
}

void ClubMemberStatusWindowView::BuildCostumeDetails(Node& row) {
    kit::Label(row, "Title", kit::Strong, "衣装").Box(16, 6, 48, 30);
    _costumeWazaObject = kit::Chip(row, "Waza", "必殺技", kit::Sky).Box(68, 10, 68, 22);
    _costumeNameText = kit::Label(row, "Name", kit::Small.Sized(16)).Box(16, 36, CaptionWidth - 16, 26);
    _costumeLvText = kit::Label(row, "Level", kit::Strong.Sized(16)).Box(16, 62, 72, 26);
    _costumeLvSlider = kit::Gauge(row, "Gauge").Box(92, 69, 160, 12);
}

}  // namespace Orvane::View::Clubroom
