// The coach panel's parts, on the right of the leader.
#include "core/audio/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "kit/kit.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/results/coach_result_panel.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View {
namespace {

constexpr float Margin = 16, Top = kit::HeaderHeight + Margin;
// The three cards share this column, from 424 to 1008.
constexpr float CardsLeft = 424, CardsWidth = 584;

}  // namespace

// The order of creation is the order of drawing: the rank cut-in is made last so that it covers
// the cards and the derived screen's buttons.
void CoachResultPanel::BuildCore(Node& panel, const std::function<void(Node&)>& addButtons) {
    const auto leader = panel.AddChild("Leader");
    _leaderCutInView = leader->Create<LeaderCutInView>("CutIn", LeaderCutInView::Layout::Standing).At(-304, -16);
    BuildRank(panel);
    BuildGains(panel);
    BuildSkills(panel);
    addButtons(panel);
    _userLvCutInView = panel.Create<SoccerResultUserLvCutIn>("RankCutIn");
}

void CoachResultPanel::BuildRank(Node& panel) {
    // The cards stack with gaps of 8: this one ends at Top + 96, the gains run from Top + 104 to
    // Top + 192, and the skills start at Top + 200.
    const auto card = kit::Panel(panel, "Rank").Box(CardsLeft, Top, CardsWidth, 96);
    const auto medal = kit::Pill(card, "Medal", kit::Navy).Box(16, 16, 64, 64);
    kit::Icon(medal, "Icon", "emoji_events", 40, kit::Sun);
    _userLvText = kit::Label(card, "Text", kit::Heading.Sized(28)).FillTop(44, {96, 8, 24, 0});
    _userLvSlider = kit::Gauge(card, "Gauge").FillBottom(20, {96, 0, 24, 18});
}

void CoachResultPanel::BuildGains(Node& panel) {
    // Three tiles and two gaps of 8 fill the row exactly, so a fourth tile would need a new
    // divisor and a third gap.
    constexpr float Width = (CardsWidth - 16) / 3, Height = 88;
    const auto row = kit::Row(panel, "Gains", 8, Anchor::Center).Box(CardsLeft, Top + 104, CardsWidth, Height);
    const auto tile = [&](std::string name, std::string caption, Color color) {
        const auto card = kit::Panel(row, std::move(name)).Size(Width, Height);
        kit::Chip(card, "Caption", std::move(caption), color).FillTop(26, {12, 10, 12, 0});
        return kit::Label(card, "Value", kit::Heading.Sized(28)).FillBottom(44, {8, 0, 8, 4}).Centered();
    };
    _detailScoreExpText = tile("Exp", "監督経験値", kit::Amber);
    _detailScoreMPText = tile("MP", "MP", kit::Grass);
    _detailScoreEMPText = tile("EMP", "イベントポイント", kit::Violet);
    // The lambda returns the value's text, whose parent is the tile; hiding that takes the caption
    // away with the number.
    _detailEMPObject = _detailScoreEMPText->GetNode().Parent();
}

void CoachResultPanel::BuildSkills(Node& panel) {
    const auto card = kit::Panel(panel, "Skills").Box(CardsLeft, Top + 200, CardsWidth, 200);
    kit::SectionTitle(card, "Title", "発動したスキル").Box(16, 8, 320, 32);
    _noSkillHint = kit::Label(card, "Hint", kit::Body.In(kit::Slate), "この試合では、スキルは発動しませんでした")
                       .Fill({16, 40, 16, 16})
                       .Centered();
    // Starts hidden while the hint shows; BindSkill swaps the two as soon as one skill is bound.
    _skillDescription = kit::Box(card, "Description", {.radii = 12, .borderWidth = 2.5f, .borderColor = kit::Navy})
                            .FillBottom(64, {16, 0, 16, 12})
                            .Hidden();
    _skillDescriptionText = kit::Label(*_skillDescription, "Text", kit::Body).Fill({12, 2}).Centered();
    // Comes after the description box, since the tails have to lie over its border.
    for (size_t slot = 0; slot < _skillSlots.size(); ++slot) BuildSkillSlot(card, slot);
}

void CoachResultPanel::BuildSkillSlot(Node& card, size_t slot) {
    constexpr float Side = 64, Pitch = 76;
    const bool isBench = slot == BenchSlot;
    // Field slots start at 24 and step by 76, so slot 5 spans 404 to 468. The bench slot is set
    // from the right edge, at 584 - 24 - 64 = 496, which leaves a wider gap of 28 before it.
    const float left = isBench ? CardsWidth - 24 - Side : 24 + Pitch * static_cast<float>(slot);
    // The slot is captured by value because the click comes long after this call has returned.
    const auto onClick = [this, slot] {
        OnSkillButton(slot);
        PlaySE(DefineSE::INPUT);
    };
    const auto button = kit::CardButton(card, isBench ? "ButtonBenchSkill" : fmt::format("ButtonSkill{}", slot));
    button.Box(left, 44, Side, Side).OnClick({this, onClick}).Hidden();
    if (isBench) kit::Chip(button, "Bench", "ベンチ", kit::Grass).FillTop(22, {0, -26, 0, 0});

    // Half the button less half the tail's 28 centres it: slot 0 has its middle at 56, and so does
    // its tail from 42 to 70. It fills the space between the button's end at 108 and the box's top
    // at 124, and overlaps the box by 2.
    const auto tail = card.AddChild(fmt::format("Pointer{}", slot)).Box(left + Side / 2 - 14, 110, 28, 16).Hidden();
    const std::vector<Vec2> triangle{{0, 0}, {1, 0}, {0.5f, 1}};
    tail->AddChild("Back").Fill().With<Polygon>(triangle, kit::Navy);
    // Smaller than the navy one behind it, which leaves an outline at the sides, and 1 longer at
    // the bottom to cover the box's border where the tail joins it.
    tail->AddChild("Front").Fill({2.5f, 4, 2.5f, -1}).With<Polygon>(triangle, kit::White);
    // The description is left out and so starts empty; BindSkill fills it.
    _skillSlots.at(slot) = {button, kit::Thumbnail(button, "Icon", 10).Fill({3, 3}), tail};
}

}  // namespace Orvane::View
