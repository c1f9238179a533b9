/*
 * Lays out the member list: the screen with its tab column and page area, the scrolling grid of
 * one year, and the card of one member. The Build methods make the nodes and keep references to
 * those that change; names, values and portraits are written later through these, so Build has to
 * come before the other methods of its class. Tabs are added afterwards by BuildTab, as the years
 * are known only once the members are read.
 */
#include "features/clubroom/members/club_member_list_scene.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::Clubroom {
namespace {

constexpr Vec2 CellSize{446, 204};
constexpr float TextLeft = 156;

// A tag and the text beside it.
Built<Text> TaggedLine(Node& cell, int index, std::string tag, Color color, float rightRoom) {
    // Rows follow each other every 26 from 93 down: index 0 starts at 93, and index 3 starts at
    // 171 and ends at 197, inside the card's 204.
    Node& row = cell.AddChild("Line").FillTop(26, {TextLeft, 93 + 26.0f * static_cast<float>(index), 8, 0});
    kit::Chip(row, "Tag", std::move(tag), color).Dock(Anchor::Left, {64, 22});
    return kit::Label(row, "Name", kit::Small.Sized(16)).Fill({70, 0, rightRoom, 0});
}

}  // namespace

void ClubMemberListItemChara::Build(Node& root) {
    kit::MakeCard(root);
    Place(root).With<Button>().OnClick({this, &ClubMemberListItemChara::OnClickButton});
    BuildPortrait(root);
    _charaNameText = kit::Label(root, "Name", kit::Heading.Sized(22)).FillTop(34, {TextLeft, 6, 40, 0});
    kit::Icon(root, "More", "chevron_right", 28, kit::Steel).Dock(Anchor::TopRight, {28, 28}, {8, 9});

    for (int i = 0; const StatusLook& look : StatusLooks) {
        // Two to a row: status 3 is in column 1 of row 1, so x = 156 + 132 = 288 and y = 41 + 24 =
        // 65. It ends at 89, just above the first tagged line.
        const Vec2 place(i % 2, i / 2);
        const auto status =
            root.AddChild("Status").Box(TextLeft + place.x * 132, 41 + place.y * 24, i % 2 ? 146 : 120, 24);
        kit::Pill(status, "Tick", look.color).Dock(Anchor::Left, {4, 14});
        kit::Label(status, "Label", kit::Caption.Sized(14), look.name).Fill({8, 0, 48, 0});
        _statusTexts.at(i++) = kit::Label(status, "Value", kit::Small.Bold()).FillRight(52).RightAligned();
    }

    _costumeText = TaggedLine(root, 0, "衣装", kit::Violet, 0);
    for (int slot = 0; SkillLine & line : _skillLines) {
        // The test needs the slot counted from 0. After the increment it counts from 1, which
        // gives both the row below the costume and the number in the label.
        const bool isBench = slot++ == BenchSlot;
        line.name = TaggedLine(root, slot, isBench ? "ベンチ" : fmt::format("スキル{}", slot),
                               isBench ? kit::Amber : kit::Grass, 28);
        line.special = CornerBadge<SkillSpecialView>(*line.name->GetNode().Parent()).At(0, 0).Scaled(0.88f);
    }
}

void ClubMemberListItemChara::BuildPortrait(Node& root) {
    const auto portrait =
        kit::Box(root, "Portrait", {.fill = {kit::Paper, kit::Ice}, .radii = {10, 0}}).FillLeft(140, 8).With<Clip>();
    // Raised by 24, the height of the level bar at the bottom. The clip cuts off what sticks out,
    // as the picture later takes the sprite's own size.
    const auto aboveLevel = kit::Group(portrait, "Stand").At(0, 24);
    _charaImage = kit::Picture(aboveLevel, "Image").At(0, -50).Scaled(0.9f);
    _costumeGroupLvObject = kit::Box(portrait, "CostumeLevel", kit::Navy.WithAlpha(0.85f)).FillBottom(24);
    _costumeLvText =
        kit::Label(*_costumeGroupLvObject, "Level", kit::Strong.Sized(14).In(kit::White)).FillLeft(62, {6, 0});
    _costumeLvSlider = kit::Gauge(*_costumeGroupLvObject, "Gauge", kit::Tone::Sun, kit::Dusk).Fill({68, 8, 8, 8});
}

void ClubMemberListPage::Build(Node& root) {
    Place(root).Fill({12, 12, 8, 12});
    _scrollView = kit::ScrollArea(root, "Scroll").Fill();
    _scrollView->Content().Add<GridLayout>(
        GridOptions{.cellSize = CellSize, .spacing = {8, 8}, .columns = 2, .fitsHeight = true});
}

}  // namespace Orvane::View::Clubroom

namespace Orvane::Scene {

void ClubMemberListScene::Build(Node& root) {
    Node& canvas = BuildScreen(root, {.title = "部員一覧", .onBack = {this, &ClubMemberListScene::OnClickButtonBack}});
    _tabBar = kit::Column(canvas, "Tabs").Box(16, 84, 60, 432).With<ToggleGroup>();
    _tabContents = kit::Panel(canvas, "Pages").Fill({76, kit::HeaderHeight + 12, 16, kit::FooterHeight + 12});
}

Built<Toggle> ClubMemberListScene::BuildTab(int year, std::string label) {
    const auto tab =
        _tabBar->GetNode().AddChild(fmt::format("Tab_{}", year)).Size(60, 136).With<HitArea>().With<Toggle>();
    const auto face = [&](Node& parent, std::string name, int state) {
        const auto image = kit::Picture(parent, std::move(name)).Fill();
        // Years outside 1 to 3 borrow the nearest art: year 5 with state 1 asks for
        // ui_clubmemberlist_tab03_1.
        image->SetSprite(kit::BuiltInSprite(
            fmt::format("Textures/UI/ClubMemberList/ui_clubmemberlist_tab{:02}_{}", std::clamp(year, 1, 3), state)));
        return image;
    };
    // The inner call makes the plain face, the outer one lays the checked face over it, and the
    // toggle is handed the outer one.
    tab->SetLooks(face(face(tab, "Background", 0), "Checkmark", 1));
    tab->SetGroup(_tabBar);
    kit::Label(tab, "Label", kit::Strong, std::move(label)).Fill({10, 0, 0, 0}).Centered();
    return tab;
}

}  // namespace Orvane::Scene
