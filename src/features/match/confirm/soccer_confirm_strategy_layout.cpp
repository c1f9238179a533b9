/*
 * Lays out the strategy pop-up as a window with a row of four cards. Each card reports its
 * strategy number to OnButtonClick and leaves its button and two text widgets in _choices, where
 * the rest of the class finds them. The name and rate stay blank here, since Open fills them in.
 * Build therefore has to run before Init, which checks that these widgets exist.
 */
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "kit/kit.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View {

void SoccerConfirmStrategyPopUpView::Build(Node& root) {
    Node& content = BuildWindow(root, {920, 464}, "作戦をえらぶ");
    Place(_text->GetNode()).FillTop(32);
    SetWindowText("えらんだ能力のチーム合計がアップします");
    SetCloseButtonText("キャンセル");
    const auto row = kit::Row(content, "Strategies", 8, Anchor::Center).Fill({0, 44, 0, 8});
    // Strategies count from 1, because 0 and -1 stand for cancelled and undecided.
    for (int strategy = 1; strategy <= std::ssize(_choices); ++strategy) BuildChoice(row, strategy);
}

void SoccerConfirmStrategyPopUpView::BuildChoice(Node& row, int strategy) {
    constexpr std::array Icons{"sports_soccer", "directions_run", "swap_calls", "security"};
    const size_t index = strategy - 1;
    // The opposing look is taken from the other end of the table: with four looks, strategy 1 uses
    // look 0 and faces look 3, while strategy 2 uses look 1 and faces look 2.
    const StatusLook &look = StatusLooks.at(index), &opposing = StatusLooks.at(StatusLooks.size() - 1 - index);

    const auto card = kit::CardButton(row, fmt::format("ButtonStrategy{}", strategy)).Size(212, 248);
    card.OnClick({this, [this, strategy] { OnButtonClick(strategy); }});
    const auto head = kit::Box(card, "Head", look.color, {14, 0}).FillTop(132);
    kit::Label(head, "Label", kit::Strong.In(kit::White), StrategyLabel(strategy)).FillTop(32, {0, 6}).Centered();
    const auto disc = kit::Pill(head, "Disc", kit::White).Size(76, 76).At(0, -14);
    kit::Icon(disc, "Icon", Icons.at(index), 52, look.color);

    Choice& choice = _choices.at(index);
    choice.button = card;
    choice.nameText = kit::Label(card, "Name", kit::Strong.Sized(22)).FillTop(36, {8, 140}).Centered();
    choice.paramText = kit::Label(card, "Param", kit::Small.Bold()).FillTop(28, {8, 176}).Centered();
    kit::Divider(card).FillBottom(1, {16, 0, 16, 36});
    kit::Label(card, "Opposing", kit::Caption, fmt::format("相手の{}と勝負", opposing.name))
        .FillBottom(32, 4)
        .Centered();
}

}  // namespace Orvane::View
