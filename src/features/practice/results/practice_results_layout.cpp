/*
 * Builds the node trees shown after a practice: the member panels with their name, status, costume
 * and bond parts, the numbers that rise over members, the manager's growth card, and the bond
 * display with its band. Each Build makes its nodes and keeps references to the ones that change;
 * the values are written later through those references by the classes' other methods. A view made
 * of smaller views creates them in its own Build and places them, so heights and offsets have to
 * agree between parent and part. Whatever appears on demand is built hidden or transparent.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/visual.h"
#include "features/practice/results/practice_status_controller.h"
#include "features/practice/results/practice_status_orvane_result_controller.h"
#include "features/practice/results/practice_status_user_controller.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/bonds/practice_status_orvane_view.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/info_bands.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View::Practice {
namespace {

// Several sizes hang on this width. The status rows take 312 - 24 = 288, the panel less an inset
// of 12 on each side; the gauge takes 312 - 32 = 280, as it lies a further 4 in on each side. The
// spacing of 336 in PracticeStatusController::ShowView is this width plus a gap of 24, written as
// a number of its own, so it must be changed along with this one.
constexpr float PanelWidth = 312, PanelHeight = 456;
// The order shoot, dribble, pass, defense is shared by the colours below and by the before and
// after texts, which are reached by the same index.
constexpr std::array<const char*, 4> StatusNames{"シュート", "ドリブル", "パス", "ディフェンス"};
constexpr std::array<Color, 4> StatusColors{kit::Coral, kit::Grass, kit::Sky, kit::Violet};

}  // namespace

void PracticeStatusNameView::Build(Node& root) {
    const auto plate = kit::Box(root, "Plate", kit::Navy, {0, 0}).Fill();
    _nameText = kit::FittedLabel(plate, "Name", kit::Heading.In(kit::White)).Fill({12, 0}).Centered();
}

// Four rows of 30 with three gaps of 4 come to 132, the height PracticeStatusView gives this part.
// Without the after column the arrows are not made and `_afterTexts` stays empty, so
// `isStatusUpView` records which form was built.
void PracticeStatusStatusView::Build(Node& root, bool hasAfterColumn) {
    isStatusUpView = hasAfterColumn;
    _statusUpDefaultColor = kit::Navy;
    _statusUpChangeColor = kit::Coral;
    const auto column = kit::Column(root, "Rows", 4).Fill();
    for (size_t i = 0; i < StatusNames.size(); ++i) {
        const auto row = kit::Box(column, StatusNames[i], {.fill = kit::Paper, .radii = 8}).Size(PanelWidth - 24, 30);
        kit::Chip(row, "Name", StatusNames[i], StatusColors[i]).Box(4, 3, 104, 24);
        _beforeTexts[i] = kit::Label(row, "Before", kit::Strong.In(kit::Navy)).Box(116, 0, 64, 30).RightAligned();
        if (!hasAfterColumn) continue;
        kit::Icon(row, "Arrow", "arrow_forward", 20, kit::Slate).Box(188, 5, 20, 20);
        _afterTexts[i] = kit::Label(row, "After", kit::Strong).Box(212, 0, 64, 30).RightAligned();
    }
}

void PracticeStatusCostumeView::Build(Node& root) {
    _nameText = kit::FittedLabel(root, "CostumeName", kit::Strong.In(kit::Navy)).FillTop(26, {4, 0, 4, 0});
    _costumeWaza = kit::Group(root, "CostumeWaza").FillTop(26, {4, 28, 4, 0});
    kit::Chip(*_costumeWaza, "Caption", "技習得度", kit::Amber).Box(0, 1, 92, 24);
    _lvText = kit::Label(*_costumeWaza, "Lv", kit::Strong.In(kit::Navy)).Box(100, 0, 120, 26);
    _addValue = kit::Label(*_costumeWaza, "Add", kit::Strong.In(kit::Coral)).Box(196, 0, 92, 26).RightAligned();
    // The trough and the bar are separate nodes: the trough keeps its full width while the bar is
    // resized. The bar is anchored and pivoted at its left edge, so a change of width moves only
    // its right end. The width set here is the one ResetGauge records as a full gauge.
    _expGaugeBack = kit::Pill(root, "ExpGaugeBack", kit::Cloud).FillTop(14, {4, 60, 4, 0});
    _expGauge = kit::Box(*_expGaugeBack, "ExpGauge", {.fill = kit::ColorsOf(kit::Tone::Sun).face, .radii = 100})
                    .Stretch({Anchor::Left, Anchor::Left})
                    .Pivot(Anchor::Left)
                    .Size(PanelWidth - 32, 14)
                    .At(0, 0);
    _nextText = kit::Label(root, "NextText", kit::Caption, "次のLvまで").FillTop(22, {4, 78, 4, 0});
    _nextValue = kit::Label(root, "NextValue", kit::Strong.In(kit::Navy)).FillTop(22, {4, 78, 4, 0}).RightAligned();
    // Between the words and the number of the last line, where the level and the gain above stay in sight.
    _lvUpAnimator = kit::Chip(root, "LvUp", "LEVEL UP!", kit::Coral).Box(96, 76, 120, 26).Hidden();
    // The mark starts at 1.6 times its size and settles to 1 within 0.3 of the clip's 0.5 seconds.
    // PlayLvUp asks for the state by the name "Show", so the two must match.
    const auto pop = AnimationClip(0.5f).Animate("", Keyed::Scale, {{0, 1.6f}, {0.3f, 1, Ease::OutBack}});
    _lvUpAnimator->Add<Animator>().AddState("Show", pop);
}

// The parts are stacked by fixed offsets: picture 0 to 150, name 150 to 186, status 196 to 328,
// costume 338 to 442, inside a height of 456. A taller part needs the ones below it moved down.
void PracticeStatusView::Build(Node& root, bool hasAfterColumn) {
    _group = Place(root).Size(PanelWidth, PanelHeight).With<OpacityGroup>();
    // Starts transparent, so making the node active is not enough to see the panel; the group's
    // alpha has to be raised too.
    _group->SetAlpha(0);
    kit::Card(root, "Card").Fill();
    const auto picture =
        kit::Box(root, "PictureWell", {.fill = {kit::Ice, kit::White}, .radii = {16, 0}}).FillTop(150, {0, 0, 0, 0});
    _charaImage = kit::Picture(picture, "Chara").Fill();
    _charaImage->SetFit(Image::Fit::Cover);
    _charaImage->SetCornerRadii({16, 0});
    _statusNameView = root.Create<PracticeStatusNameView>("Name").FillTop(36, {0, 150, 0, 0});
    _statusStatusView = root.Create<PracticeStatusStatusView>("Status", hasAfterColumn).FillTop(132, {12, 196, 12, 0});
    _statusCostumeView = root.Create<PracticeStatusCostumeView>("Costume").FillTop(104, {12, 338, 12, 0});
    // Hung in the picture's corner and not in the panel's column. It is laid out at 160 and then
    // scaled by half, so it is drawn 80 wide.
    _statusOrvaneView =
        picture.GetNode().Create<PracticeStatusOrvaneView>("Bond").Dock(Anchor::TopRight, {160, 160}, {12, 12});
    _statusOrvaneView->GetNode().SetLocalScale(0.5f);
}

// Wide enough for three panels and two gaps, 3 * 312 + 2 * 24 = 984. The panels are made on first
// use, not here, and so is the pop-up control, which is why its parent is kept.
void PracticeStatusController::Build(Node& root, Ref<Node> wazaPopUpParent) {
    Place(root).Size(3 * PanelWidth + 2 * 24, PanelHeight);
    _costumeWazaUseLvPopUpControlParent = std::move(wazaPopUpParent);
}

// Laid out when made: the controller spreads them side by side.
void PlacticeResultParamView::Build(Node& root) {
    // A node without extent: SetPracticeResult puts it on a member, and the labels move relative
    // to that point.
    Place(root).Size(0, 0);
    constexpr std::array<Color, 8> Colors{kit::Pink,  kit::Amber, kit::Sky, kit::Violet,
                                          kit::Coral, kit::Grass, kit::Sky, kit::Violet};
    constexpr std::array<const char*, 8> Icons{"favorite",      "auto_awesome",   "place",      "checkroom",
                                               "sports_soccer", "directions_run", "swap_horiz", "shield"};
    // Colours, icons and labels follow the order of the Label enum, whose value is the index:
    // Label::Pass is 6 and so gets `swap_horiz` in sky. A new kind needs an entry in both tables
    // and a larger `_labels`. Each label stays hidden until its gain rises.
    for (size_t i = 0; i < _labels.size(); ++i) {
        const auto label = kit::Label(root, fmt::format("Label{}", i), kit::Title.Sized(36).Outlined(Colors[i]))
                               .Size(160, 48)
                               .Centered()
                               .Hidden();
        kit::Icon(label, "Icon", Icons[i], 28, Colors[i]).At(-64, 0);
        _labels[i] = label;
    }
}

// The whole screen starts hidden. `_userLevel` is only an empty holder at this point, and the rank
// and experience texts have no value yet.
void PracticeStatusUserController::Build(Node& root) {
    Place(root).Fill().Hidden();
    const auto card = kit::Panel(root, "Card").Size(600, 220).At(0, 24);
    kit::SectionTitle(card, "Title", "監督の成長").Box(24, 16, 320, 32);
    const auto medal = kit::Pill(card, "Medal", kit::Navy).Box(24, 64, 64, 64);
    kit::Icon(medal, "Icon", "emoji_events", 40, kit::Sun);
    _userLvText = kit::Label(card, "Rank", kit::Heading.Sized(28)).Box(104, 64, 300, 36);
    _userLevel = kit::Group(card, "UserLevel").Box(104, 108, 472, 20);
    const auto gain = kit::Box(card, "Gain", {.fill = kit::Paper, .radii = 12}).Box(24, 148, 552, 52);
    kit::Chip(gain, "Caption", "監督経験値", kit::Amber).Box(12, 12, 128, 28);
    _detailScoreExpText = kit::Label(gain, "Exp", kit::Heading.Sized(28)).Box(160, 6, 376, 40).RightAligned();
    _userLvCutInView = root.Create<SoccerResultUserLvCutIn>("RankCutIn");
    _lvUpPopUpWindow = root.Create<PopUpWindow>("RankUp");
    _lvUpPopUpWindow->Initialize();
}

void PracticeStatusOrvaneResultGroup::Build(Node& root) {
    Place(root).Fill();
    const auto plate =
        kit::Pill(root, "TitlePlate", kit::Pink).Dock(Anchor::Top, {440, 52}, {0, kit::HeaderHeight + 4});
    _titleText = kit::Label(plate, "Title", kit::Heading.In(kit::White)).Fill({16, 0}).Centered();
    // One view for each possible number of members, all made at once and hidden. The view for n
    // members sits at index n - 1, which is how ShowGroup picks it.
    for (int members = 1; members <= 3; ++members)
        _practiceOrvaneResultView.at(members - 1) =
            root.Create<PracticeStatusOrvaneResultView>(fmt::format("Members{}", members), members).Hidden();
}

// The close button does only what the caller's callback does; nothing here ties it to Hide. It
// starts hidden, and SetOverlayRaycastTarget brings it up.
void PracticeStatusOrvaneResultController::Build(Node& root, Callback<> onMemberButton) {
    Place(root).Fill().Hidden();
    _overlay = kit::Scrim(root, "Overlay").Fill();
    _orvaneGroup = root.Create<PracticeStatusOrvaneResultGroup>("Group");
    _practiceMemberOrvaneButton = kit::SecondaryButton(root, "MemberOrvaneClose", "閉じる")
                                      .Dock(Anchor::BottomRight, {160, 52}, {24, kit::FooterHeight + 4})
                                      .OnClick(std::move(onMemberButton))
                                      .Hidden();
}

void PracticeStatusOrvanePopupView::Build(Node& root) {
    Place(root).Fill();
    // Thinner than a band elsewhere, and a little low: between the bond values and the members' names, whatever
    // the number of members.
    constexpr float Height = 64, Raise = -24;
    _bandInfoBar = root.Create<BandInfoBar>("Band", Height, Raise);
}

}  // namespace Orvane::View::Practice
