/*
 * Lays out the member detail pop-up: a dialog with two panes of the same kind, a main one and one
 * to compare with. Each pane stacks a header, a costume section, the skill rows and the buttons at
 * fixed heights, so changing one height means checking those below it. The builders also store the
 * text, icon and badge references that are filled in later.
 */
#include "kit/kit.h"
#include "ui/members/chara_detail_long_press.h"
#include "ui/members/chara_detail_pop_up_view.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {
namespace {

constexpr Vec2 PaneSize{480, 512};
// Skill rows come every 72, at 212, 284 and 356, so the third ends at 422. The buttons, 56 high
// and 16 above the pane's lower edge, begin at 440.
constexpr float Margin = 16, SkillsTop = 212, SkillHeight = 66, Gap = 6;
// Insets for a line that fills from the top: the height comes from FillTop, so the bottom stays 0.
constexpr Insets Beside(float left, float top, float right = 12) { return {left, top, right, 0}; }

Built<Shape> Section(Node& root, std::string name, float top, float height) {
    return kit::Card(root, std::move(name)).FillTop(height, {Margin, top, Margin, 0});
}

// A tag ends at 110 from the section's left edge, which is why the texts beside one start at 120.
void Tag(Node& section, std::string text, Color color, float top) {
    kit::Chip(section, "Tag", std::move(text), color).Box(10, top, 100, 24);
}

}  // namespace

void CharaDetailLongPress::Build(Node& root) {
    Place(root).Size(72, 72).With<HitArea>();
    _iconImage = kit::Thumbnail(root, "Icon").Fill();
}

void CharaDetailPopUpView::Build(Node& root) {
    Canvas::AddTo(root, kit::Order::Dialog);
    kit::Scrim(root);
    _windowAreaRect =
        kit::Row(root, "Window", Margin, Anchor::Center).Size(CanvasSize.x, PaneSize.y).With<OpacityGroup>();
    _charaDetail = _windowAreaRect->Create<CharaDetailView>("Main");
    _contrastCharaDetail = _windowAreaRect->Create<CharaDetailView>("Contrast");
    Initialize();
    // Set after Initialize, so the pop-up leaves Build as not loaded whatever Initialize does with
    // the flag.
    _isLoaded = false;
}

void CharaDetailView::Build(Node& root) {
    Place(root).Size(PaneSize.x, PaneSize.y);
    kit::Panel(root, "Panel").Fill();
    BuildHeader(root);
    BuildCostume(root);
    // The index gives a row both its place and its tag, so the order of _skillRows is the order on
    // the pane.
    for (int i = 0; SkillRow & row : _skillRows) row = BuildSkillRow(root, i++);
    const auto buttons = kit::Row(root, "Buttons", Margin, Anchor::Center).FillBottom(56, Margin);
    _NextButton = kit::ToneButton(buttons, "ButtonNext", "スキル変更", kit::Tone::Sky).Size(200, 52);
    _CloseButton = kit::PrimaryButton(buttons, "ButtonClose", "ＯＫ").Size(200, 52);
}

void CharaDetailView::BuildHeader(Node& root) {
    constexpr float Left = 128, ColumnWidth = 176;
    const auto header = kit::Box(root, "Header", kit::Navy, {16, 0}).FillTop(124);
    kit::Box(header, "Accent", kit::Sun).FillBottom(4, {0, 0, 0, -3});
    _charaIcon = kit::Thumbnail(header, "Icon").Box(Margin, 14, 96, 96);
    _charaNameText = kit::Label(header, "Name", kit::Heading.In(kit::White)).FillTop(36, Beside(Left, 12));
    for (int i = 0; const StatusLook& look : StatusLooks) {
        const Vec2 place(i % 2, i / 2);
        const auto cell =
            header.GetNode().AddChild("Status").Box(Left + place.x * ColumnWidth, 54 + place.y * 28, 160, 28);
        kit::Pill(cell, "Tick", look.color).Dock(Anchor::Left, {4, 16});
        kit::Label(cell, "Label", kit::Caption.In(kit::Mist), look.name).FillLeft(96, {10, 0, 0, 0});
        // The index moves on only here, after the place was worked out from it. Values keep the
        // order of StatusLooks, and at() throws if there are more looks than texts.
        _statusTexts.at(i++) =
            kit::Label(cell, "Value", kit::Strong.Sized(18).In(kit::White)).FillRight(58).RightAligned();
    }
}

void CharaDetailView::BuildCostume(Node& root) {
    // The height is what remains above the skills: 212 - 6 - 138 = 68, so the section ends at 206,
    // one gap before the first row.
    const auto section = Section(root, "Costume", 138, SkillsTop - Gap - 138);
    Tag(section, "衣装", kit::Violet, 8);
    _costumeName = kit::Label(section, "Name", kit::Small.Bold()).FillTop(26, Beside(120, 7));
    Tag(section, "技", kit::Sky, 36);
    // The right inset of 150 is the unlock text's width of 140 plus its margin of 10, so a long
    // name cannot run under it.
    _costumeWazaName = kit::Label(section, "Waza", kit::Small.Bold()).FillTop(26, Beside(120, 35, 150));
    _wazaUnlockText = kit::Label(section, "Unlock", kit::Strong.Sized(14).In(kit::Coral))
                          .Dock(Anchor::TopRight, {140, 26}, {10, 35})
                          .RightAligned();
}

CharaDetailView::SkillRow CharaDetailView::BuildSkillRow(Node& root, int index) {
    // Rows 0 and 1 are the field skills, tagged with 1 and 2; row 2 is the bench skill, with a
    // colour of its own.
    const bool isBench = index == 2;
    const auto section =
        Section(root, "Skill", SkillsTop + static_cast<float>(index) * (SkillHeight + Gap), SkillHeight);
    Tag(section, isBench ? "ベンチ" : fmt::format("フィールド{}", index + 1), isBench ? kit::Amber : kit::Grass, 8);
    // The values follow the order of SkillRow's members. The description can start at 12, left of
    // the name, because it lies below the tag, which ends at 32.
    return {
        kit::Label(section, "Name", kit::Small.Bold()).FillTop(26, Beside(120, 7, 44)),
        kit::Label(section, "Description", kit::Small.Sized(15)).FillTop(26, Beside(12, 35)),
        CornerBadge<SkillSpecialView>(section).At(-8, -6),
    };
}

}  // namespace Orvane::View
