/*
 * Builds the widgets of the rank button, the coach's status panel and the name dialog, and binds
 * their buttons to the views' handlers. Texts and gauges that depend on the player are created
 * without a value and kept in fields, which the views fill when they are shown or refreshed.
 * Section and Figure give the status panel's cards a common grid of title and rows. Each Build
 * must therefore run before its view's other methods use those fields.
 */
#include "features/clubroom/hub/user_name_change_view.h"
#include "features/clubroom/hub/user_status_view.h"
#include "kit/kit.h"
#include "ui/emblems/emblem_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View::Clubroom {
namespace {

// Given to the input field and printed in the note beneath it, so the two can't disagree.
constexpr int NameLimit = 10;
// RowsTop leaves 12 below a section's title, which starts at 16 and is 28 high.
constexpr float Pad = 16, RowsTop = 56, RowHeight = 40;
constexpr Vec2 ButtonSize{184, 52};

// The card comes back without a size or place; the caller sets both.
Built<Shape> Section(Node& parent, std::string name, std::string title) {
    const auto card = kit::Card(parent, std::move(name));
    kit::SectionTitle(card, "Title", std::move(title)).FillTop(28, {Pad, 16, Pad, 0});
    return card;
}

// One line of a section: a caption, and the value that it gives.
Built<Text> Figure(Node& card, int row, std::string name, std::string caption) {
    // Rows touch without a gap, and the divider at the top of each parts them. Row 0 starts at 56
    // and row 3 at 56 + 3 * 40 = 176.
    const auto line =
        card.AddChild(std::move(name)).FillTop(RowHeight, {Pad, RowsTop + static_cast<float>(row) * RowHeight, Pad, 0});
    kit::Divider(line).FillTop(1);
    kit::Label(line, "Caption", kit::Small.In(kit::Slate), std::move(caption)).Fill();
    // Fills the same line as the caption and is aligned right, so a long value grows towards the
    // caption.
    return kit::Label(line, "Value", kit::Strong).Fill().RightAligned();
}

}  // namespace

void UserRankView::Build(Node& root, Callback<> onClick) {
    root.SetSize({168, 46});
    const auto button = kit::PlainButton(root, "ButtonUserRank").Fill().OnClick(std::move(onClick));
    const auto well = kit::Pill(button, "Well", kit::Night).Fill({0, 4});
    kit::Label(well, "Caption", kit::Strong.Sized(15).In(kit::Sun), "監督ランク").FillLeft(80, {14, 0, 0, 0});
    // The right margin of 40 clears the dot, which takes 28 + 5 from that side.
    _userRankText = kit::Label(well, "Value", kit::Strong.Sized(18).In(kit::White)).Fill({92, 0, 40, 0}).RightAligned();
    kit::Icon(kit::Pill(well, "Dot", kit::Sky).Dock(Anchor::Right, {28, 28}, {5, 0}), "Icon", "person", 20, kit::White);
}

void UserStatusView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {896, 528}, "監督ステータス");
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(ButtonSize.x, ButtonSize.y)
        .OnClick({this, &UserStatusView::OnClickCloseButton});
    // The coach's card is 132 high and the sections start at 144, which leaves the gap of 12 that
    // also parts the sections from one another.
    BuildCoach(kit::Box(dialog.content, "Coach", kit::Navy, 12).FillTop(132));

    const auto lower = kit::Group(dialog.content, "Sections").Fill({0, 144, 0, 0});
    BuildStrategy(Section(lower, "Strategy", "作戦").FillLeft(276));
    BuildHoldings(lower);
}

void UserStatusView::BuildCoach(Node& card) {
    // The crest's 100 and a Pad of 16 above and below make up the card's 132.
    const auto crest =
        kit::Box(card, "Crest",
                 {.fill = kit::ColorsOf(kit::Tone::Sun).face, .radii = 16, .borderWidth = 3, .borderColor = kit::White})
            .Box(Pad, Pad, 100, 100);
    kit::Label(crest, "Caption", kit::Strong.Sized(15), "監督ランク").FillTop(24, {0, 10}).Centered();
    _userRankText = kit::Label(crest, "Rank", kit::Title.Sized(44)).Fill({4, 30, 4, 6}).Centered();

    _userNameText = kit::Label(card, "Name", kit::Title.Sized(28).In(kit::White)).Box(136, 14, 300, 44);
    // Ends at 444 + 232 = 676, in line with the right end of the experience gauge below, 136 +
    // 540.
    _emblemMedalView = card.Create<EmblemMedalView>("Medal").Box(444, 22, 232, 32);
    // Kept in a field because the naming guide enables this button after disabling the others.
    _changeNameButton = kit::ToneButton(card, "ButtonChangeName", "名前変更", kit::Tone::Sky, "edit")
                            .Dock(Anchor::TopRight, {152, 46}, {Pad, 14})
                            .OnClick({this, &UserStatusView::OnClickChangeNameButton});

    _nextUserRankExpText = kit::Label(card, "NextExp", kit::Small.In(kit::Ice)).Box(136, 68, 400, 26);
    _nextUserRankExpSlider = kit::Gauge(card, "ExpGauge", kit::Tone::Sun, kit::Dusk).Box(136, 98, 540, 16);
    kit::Label(card, "IdCaption", kit::Caption.In(kit::Steel), "ユーザーID")
        .Dock(Anchor::TopRight, {152, 22}, {Pad, 70})
        .Centered();
    _userIdText =
        kit::Label(card, "Id", kit::Strong.In(kit::White)).Dock(Anchor::TopRight, {152, 28}, {Pad, 90}).Centered();
}

void UserStatusView::BuildStrategy(Node& card) {
    // Rows and _strategyTexts share one index, so StatusLooks must keep the order in which
    // UpdateStrategy writes the values. More looks than texts would make at() throw.
    for (int row = 0; const StatusLook& look : StatusLooks) {
        const auto value = Figure(card, row, "Points", look.name).Colored(look.color);
        _strategyTexts.at(row++) = value;
    }
    // Shares the title's strip: it ends at 6 + 44 = 50, above the first row at 56. UpdateStrategy
    // hides it when there are no points to allot.
    _strategyButton = kit::PrimaryButton(card, "ButtonStrategy", "割り振る")
                          .Dock(Anchor::TopRight, {120, 44}, {Pad, 6})
                          .OnClick({this, &UserStatusView::OpenStrategyParamPopUpWindo});
    // A child of the button, so it disappears together with it.
    _strategyBadge = _strategyButton->GetNode().Create<IconBadgeView>("StrategyBadge");
}

void UserStatusView::BuildHoldings(Node& parent) {
    // The margins leave room for the neighbours plus 12: 276 for the strategy card on the left,
    // 264 for the stars on the right.
    Node& record = Section(parent, "Record", "活動").Fill({288, 0, 276, 0});
    _cpText = Figure(record, 0, "CP", "CP");
    _mpText = Figure(record, 1, "MP", "MP");
    _gameStartText = Figure(record, 2, "Start", "着任日");
    _gameStartDayText = Figure(record, 3, "Days", "監督歴");

    Node& stars = Section(parent, "SStar", "Sスター").FillRight(264);
    _freeSStarText = Figure(stars, 0, "Free", "無償");
    _paySStarText = Figure(stars, 1, "Paid", "有償");
    _sumSStarText = Figure(stars, 2, "Sum", "合計");
}

void UserNameChangeView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {560, 320}, "監督の名前");
    _beforeArea = kit::Group(dialog.content, "BeforeArea");
    kit::Label(*_beforeArea, "Prompt", kit::Body, "あなたの名前を入力してください").FillTop(40, {0, 4}).Centered();
    _userNameInputField = kit::TextField(*_beforeArea, "InputName", "名前", NameLimit).Size(400, 52);
    kit::Label(*_beforeArea, "Note", kit::Caption, fmt::format("{}文字まで。あとからでも変更できます。", NameLimit))
        .FillBottom(32, {0, 8})
        .Centered();

    // Shares the content's space with BeforeArea, so just one of them may be active; ShowArea
    // swaps them.
    _afterArea = kit::Group(dialog.content, "AfterArea").Hidden();
    kit::Label(*_afterArea, "Message", kit::Body, "名前を変更しました").FillTop(40, {0, 16}).Centered();
    _newNameText = kit::Label(kit::Well(*_afterArea, "Plate").Size(400, 64).At(0, -20), "Name", kit::Title)
                       .Fill({12, 0})
                       .Centered();

    const auto sized = [](Built<Button> button) { return button.Size(ButtonSize.x, ButtonSize.y); };
    _cancelButton = sized(kit::SecondaryButton(dialog.buttons, "ButtonCancel", "キャンセル"))
                        .OnClick({this, &UserNameChangeView::OnClickCancelButton});
    _changeButton = sized(kit::PrimaryButton(dialog.buttons, "ButtonChange", "決定"))
                        .OnClick({this, &UserNameChangeView::OnClickChangeButton});
    // Stands in the same strip as the other two buttons and isn't hidden here. Show must run
    // before the dialog is used, since ShowArea picks the buttons that fit the current area.
    _closeButton = sized(kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる"))
                       .OnClick({this, &UserNameChangeView::OnClickCloseButton});
}

}  // namespace Orvane::View::Clubroom
