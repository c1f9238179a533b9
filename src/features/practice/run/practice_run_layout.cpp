/*
 * Builds the widget trees of the practice screen and its popups. Each Build places its nodes under
 * the given root and keeps references to those whose text, colour or visibility changes later,
 * leaving changing texts empty. PracticeRunView::Build is the top one: it creates the panels,
 * passes shared parts from one to another and ties buttons to its handlers. Its order matters
 * twice: a part must exist before it is handed on, and later siblings lie over earlier ones.
 */
#include "engine/widgets/visual.h"
#include "features/practice/results/practice_status_controller.h"
#include "features/practice/results/practice_status_orvane_result_controller.h"
#include "features/practice/results/practice_status_user_controller.h"
#include "features/practice/run/practice_encount_popup_view.h"
#include "features/practice/run/practice_infomation_view.h"
#include "features/practice/run/practice_run_view.h"
#include "features/practice/run/practice_select_popup_view.h"
#include "features/practice/run/practice_special_controllers.h"
#include "kit/kit.h"
#include "ui/emblems/emblem_notice.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/specials/special_views.h"

namespace Orvane::View::Practice {

// Sets up the popup for a rival met during practice and leaves it hidden. Name and rank are filled
// in later, and both top colours are kept beside the image they are meant for, which starts in the
// plain one.
void PracticeEncountPopupView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {560, 360});
    _windowTopDefaultClor = kit::Sky;
    _windowTopEventClor = kit::Pink;
    _windowTopImage = kit::Box(dialog.body, "WindowTop", {.fill = kit::Sky, .radii = {20, 0}}).FillTop(64);
    kit::Label(_windowTopImage->GetNode(), "Title", kit::Heading.In(kit::White), "ライバル出現！")
        .Fill({24, 0})
        .Centered();
    _eventGroupObj =
        kit::Chip(_windowTopImage->GetNode(), "Event", "イベント", kit::Sun).Dock(Anchor::Right, {104, 30}, {16, 0});
    const auto content = dialog.content;
    kit::Label(content, "Lead", kit::Body.In(kit::Slate), "練習中にライバルチームと出会った！")
        .FillTop(32, {0, 72, 0, 0})
        .Centered();
    const auto card = kit::Box(content, "Card", {.fill = kit::Ice, .radii = 14}).FillTop(80, {24, 112, 24, 0});
    const auto rank = kit::Pill(card, "Rank", kit::Navy).Dock(Anchor::Left, {96, 56}, {12, 0});
    kit::Label(rank, "Caption", kit::Caption.In(kit::Steel), "ランク").FillTop(20, {0, 4, 0, 0}).Centered();
    _enemyRankText = kit::Label(rank, "Value", kit::Heading.In(kit::Sun)).FillBottom(30, {0, 0, 0, 2}).Centered();
    // The left inset of 124 clears the rank pill, which ends at 12 + 96 = 108, by 16.
    _enemyNameText = kit::FittedLabel(card, "Name", kit::Heading.In(kit::Navy)).Fill({124, 0, 16, 0});
    // Built hidden; it concerns a full list of rivals only.
    _stockMaxAlertTextObj =
        kit::Label(content, "StockMax", kit::Small.In(kit::Coral), "対戦相手がいっぱいです。これ以上は受けられません。")
            .FillBottom(28)
            .Centered()
            .Hidden();
    // Three buttons of 150 take 450 of the dialog's 560, so a wider button or a fourth one needs a
    // wider dialog.
    _deleteButton = kit::SecondaryButton(dialog.buttons, "Delete", "断る").Size(150, 52);
    _cancelButton = kit::SecondaryButton(dialog.buttons, "Cancel", "あとで").Size(150, 52);
    _decisionButton = kit::PrimaryButton(dialog.buttons, "Decision", "試合する").Size(150, 52);
    root.SetActive(false);
}

// Fills the caller's array with the kind buttons but binds no clicks to them; the caller does that
// after this returns. The array must outlive the call, while the cancel callback is moved into its
// button.
void PracticeSelectPopupView::Build(Node& root, std::array<Ref<Button>, 4>* kindButtons, Callback<> onCancel) {
    const auto dialog = kit::Dialog(root, {720, 500}, "練習メニュー");
    _windowRect = dialog.body;
    _group = Place(dialog.body).With<OpacityGroup>();
    const auto content = dialog.content;
    kit::Label(content, "Lead", kit::Body.In(kit::Slate), "どの練習をしますか？").FillTop(28).Centered();
    // Names, icons and tones share one index, and so do the buttons and the Kinds in
    // PracticeRunView::OnPracticeStart: shoot, dribble, pass, defense. Reordering one list alone
    // would start the wrong practice.
    constexpr std::array<const char*, 4> Names{"シュート", "ドリブル", "パス", "ディフェンス"};
    constexpr std::array<const char*, 4> Icons{"sports_soccer", "directions_run", "swap_horiz", "shield"};
    constexpr std::array<kit::Tone, 4> Tones{kit::Tone::Coral, kit::Tone::Grass, kit::Tone::Sky, kit::Tone::Pink};
    // Four columns of 152 and three gaps of 12 make 644, which fits the dialog's 720.
    const auto row = kit::Row(content, "Kinds", 12, Anchor::Center).FillTop(150, {0, 36, 0, 0});
    for (size_t kind = 0; kind < Names.size(); ++kind) {
        // Each column is 150 high: the tile takes 112 at the top and the gain text 30 at the
        // bottom, leaving 8 between them. Node names count from 1, the arrays from 0.
        const auto column = kit::Group(row, fmt::format("Kind{}Column", kind + 1)).Size(152, 150);
        (*kindButtons)[kind] =
            kit::TileButton(column, fmt::format("Kind{}", kind + 1), Icons[kind], Names[kind], Tones[kind], {152, 112})
                .FillTop(112);
        _addValueTexts[kind] =
            kit::Label(column, fmt::format("Gain{}", kind + 1), kit::Strong.In(kit::Navy)).FillBottom(30).Centered();
    }
    // Stacked above the costume notice: that one covers 4 to 44 from the bottom, this one begins
    // at 48.
    _skillSpecialController = content.GetNode()
                                  .Create<PracticeSkillSpecialController>("SkillSpecial")
                                  .Dock(Anchor::Bottom, {480, 44}, {0, 48});
    // The {0} is a placeholder; the text is stored by the controller's Build and the label stays
    // empty until it is filled in.
    _costumeSpecialController = content.GetNode()
                                    .Create<PracticeCostumeSpecialController>("CostumeSpecial", "イベント特効中！{0}")
                                    .Dock(Anchor::Bottom, {560, 40}, {0, 4});
    _cancelButton = kit::SecondaryButton(dialog.buttons, "Cancel", "やめる").OnClick(std::move(onCancel));
    // Starts at 196, 10 below the kind row, which ends at 36 + 150 = 186.
    _directorRankView =
        content.GetNode().Create<PracticeDirectorRankView>("DirectorRank").FillTop(48, {40, 196, 40, 0});
    root.SetActive(false);
}

// One strip: the rank, the experience still needed, and the rank's bonus to every practice.
void PracticeDirectorRankView::Build(Node& root) {
    // The columns below have fixed places within the 640, the last ending at 556 + 64 = 620.
    // Widening one means moving those to its right as well.
    Place(root).Size(640, 48);
    kit::Box(root, "Strip", {.fill = kit::Paper, .radii = 24}).Fill();
    const auto medal = kit::Pill(root, "Medal", kit::Navy).Box(6, 6, 36, 36);
    kit::Icon(medal, "Icon", "emoji_events", 24, kit::Sun);
    kit::Label(root, "Caption", kit::Caption, "監督ランク").Box(52, 0, 96, 48);
    _userRankText = kit::Label(root, "Rank", kit::Heading.In(kit::Navy)).Box(140, 0, 60, 48);
    kit::Label(root, "NextCaption", kit::Caption, "次のランクまで").Box(212, 0, 120, 48);
    _nextUserRankExpText = kit::Label(root, "Next", kit::Strong.In(kit::Navy)).Box(330, 0, 80, 48).RightAligned();
    kit::Label(root, "BonusCaption", kit::Caption, "ランクボーナス").Box(436, 0, 120, 48);
    _userRankStatusText = kit::Label(root, "Bonus", kit::Strong.In(kit::Coral)).Box(556, 0, 64, 48).RightAligned();
}

void PracticeSkillSpecialController::Build(Node& root) {
    Place(root).Size(480, 44).Hidden();
    kit::MakeCard(root);
    // The status counts from 1 and the looks from 0, so status 1 takes the first look. The status
    // must be set to at least 1 before Build runs.
    const auto look = SpecialStatusLooks()[_displaySkillSpecialStatus - 1];
    _statusColor = look.color;
    _statusText = look.name;
    kit::Chip(root, "Title", "イベント特効", kit::Pink).Dock(Anchor::Left, {108, 28}, {8, 0});
    // The left inset of 128 clears the title chip, which ends at 8 + 108 = 116.
    _paramView = root.Create<SkillSpecialParamView>("Row").Fill({128, 6, 12, 6});
}

void PracticeCostumeSpecialController::Build(Node& root, std::string displayString) {
    _displayString = std::move(displayString);
    Place(root).Size(560, 40);
    _displayText = kit::Label(root, "Notice", kit::Strong.In(kit::Pink)).Fill().Centered();
}

// Takes over references to result views that the caller has already created under its own root;
// this panel does not build them.
void PracticeInfomationView::Build(Node& root, std::array<Ref<PlacticeResultParamView>, 3> resultParamViews) {
    _resultParamViews = std::move(resultParamViews);
    // A default size. PracticeRunView::Build docks the panel at 456 by 150 afterwards, and the
    // children follow because they fill their parent.
    Place(root).Size(720, 150);
    kit::DarkPanel(root, "Panel").Fill();
    // The bottom inset of 44 leaves room for the typing line: 36 high and 8 from the edge.
    _messageText = kit::Paragraph(root, "Log", kit::Body.In(kit::Mist).Sized(19)).Fill({20, 10, 20, 44});
    _messageText->SetAlignment(Anchor::TopLeft);
    const auto line = kit::Box(root, "TypingLine", {.fill = kit::Navy, .radii = 10}).FillBottom(36, {8, 0, 8, 8});
    _putMessageText = kit::Label(line, "Typing", kit::Strong.In(kit::Sun)).Fill({12, 0});
}

// Between the header and the row of buttons, at a side of the screen.
void PracticeRunView::PlaceCharaStatus() {
    // Runs at build time and again whenever KeepCharaStatusClearOf changes the side. The size is
    // given before scaling, so the panel shows at about 275 by 401.
    constexpr Vec2 Size{312, 456}, Margin{112, 19};
    constexpr float Scale = 0.88f;
    Node& panel = _charaStatusView->GetNode();
    Detail::Dock(panel, _isCharaStatusOnTheRight ? Anchor::Right : Anchor::Left, Size, Margin);
    panel.SetLocalScale(Scale);
    // Its fade-in slides it to its place from there.
    _charaStatusView->SetBasePos(panel.AnchoredPosition());
}

// Between the ground and the screen's buttons: the mask, the animation and the panels of a practice.
void PracticeRunView::Build(Node& root) {
    Place(root).Fill();
    _practiceMaskGroup = kit::Scrim(root, "PracticeMask").Fill().PassThrough().Hidden();
    // Created after the mask, so the animations placed in it lie over the mask.
    _practiceAnimationParent = kit::Group(root, "PracticeAnimation").Fill();
    // Made before the message panel, whose Build needs all three.
    std::array<Ref<PlacticeResultParamView>, 3> params;
    for (size_t place = 0; place < params.size(); ++place)
        params[place] = root.Create<PlacticeResultParamView>(fmt::format("ResultParam{}", place + 1));
    // At the lower left, short of the result chain's buttons over the practice button's place.
    _infomationView = root.Create<PracticeInfomationView>("Infomation", params)
                          .Dock(Anchor::BottomLeft, {456, 150}, {8, kit::FooterHeight + 8})
                          .Hidden();
    // Created ahead of the status controller, which receives it as the parent for its popups. The
    // bond-map and CP popups are put here later.
    _popUpParent = kit::Group(root, "PopUps").Fill();
    // Between the header and the result chain's button at the lower right.
    _practiceStatusController =
        root.Create<PracticeStatusController>("PracticeStatus", _popUpParent).At(0, 40).Scaled(0.82f);
    _charaStatusView = root.Create<PracticeStatusView>("CharaStatus", false);
    // Needs _charaStatusView, so it must follow its creation.
    PlaceCharaStatus();
    _practiceStatusUserController = root.Create<PracticeStatusUserController>("PracticeStatusUser");
    // The panel's button leads to OnPracticeMemberOrvaneStatus, which decides by the state of the
    // practice whether to close the panel or to go on to the next result.
    _orvaneResultController = root.Create<PracticeStatusOrvaneResultController>(
        "OrvaneResult", Callback<>{this, &PracticeRunView::OnPracticeMemberOrvaneStatus});
    _statusOrvanePopUpView = root.Create<PracticeStatusOrvanePopupView>("OrvanePopUp");

    // The popup's Build fills _practiceSelectButtons, so the loop below can bind the clicks only
    // after this call.
    _practiceSelectPopUpView = root.Create<PracticeSelectPopupView>(
        "PracticeSelect", &_practiceSelectButtons, Callback<>{this, &PracticeRunView::OnPracticeSelectCancel});
    // The kind is captured by value, so each button keeps its own number, 0 to 3.
    for (int kind = 0; kind < static_cast<int>(_practiceSelectButtons.size()); ++kind)
        _practiceSelectButtons[kind]->OnClick().Add({this, [this, kind] { OnPracticeStart(kind); }});
    // Owned by the popup; kept here because Init and OnPracticeSelect refresh it directly.
    _directorRankView = _practiceSelectPopUpView->DirectorRankView();
    _encountPopupView = root.Create<PracticeEncountPopupView>("EncountPopUp");
    _emblemNotice = std::make_unique<EmblemNotice>();
}

}  // namespace Orvane::View::Practice
