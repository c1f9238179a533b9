/*
 * Lays out the automatic line-up screen as a row of cards, one for each emphasis. The table of
 * choices, StatusLooks, Labels and EditTypeOrder are read with the same index, so their orders
 * must agree with EditType. A tap on a card calls its handler in AutoEditView. Build has to run
 * before Initialize, which already uses the scene stored here.
 */
#include "features/teamedit/auto/auto_edit_view.h"
#include "features/teamedit/tactics_board.h"
#include "kit/kit.h"
#include "ui/objects/object_marks.h"
#include "ui/team/team_marks.h"

namespace Orvane::View::TeamEdit {
namespace {

struct Choice {
    const char *name, *icon;
    // A pointer to a member, since the table is constant and the view is bound to it only in
    // Build.
    void (AutoEditView::*onClick)();
};

// By EditType.
constexpr Choice Choices[] = {{"ButtonShoot", "sports_soccer", &AutoEditView::OnShoot},
                              {"ButtonDribble", "directions_run", &AutoEditView::OnDribble},
                              {"ButtonPass", "share", &AutoEditView::OnPass},
                              {"ButtonDefense", "shield", &AutoEditView::OnDefense}};

// Shows one picture per position, in the order given.
void BuildOrder(Node& card, std::span<const Domain::PositionType> positions) {
    const auto well = kit::Well(card, "Order").FillBottom(80, 8);
    kit::Label(well, "Caption", kit::Caption, "配置する順番").FillTop(28, {0, 6}).Centered();
    const auto row = kit::Row(well, "Positions", 4, Anchor::Center).FillBottom(28, {0, 12});
    for (const auto position : positions)
        kit::Picture(row, "Position").Size(48, 28)->SetSprite(PositionSprite(position));
}

}  // namespace

void AutoEditView::Build(Node& root, Ref<Scene::TeamEditScene> scene) {
    _teamEditScene = std::move(scene);
    const auto panel = kit::Panel(root, "Panel").Fill({16, 0});
    BoardHeading(panel, "おまかせ編成");
    kit::Label(panel, "Hint", kit::Body, "フォーメーションはそのままで、メンバーとリーダーを選びなおします。")
        .FillTop(56, {16, 48})
        .Centered();

    const auto row = kit::Row(panel, "Choices", 12, Anchor::Center).Fill({0, 104, 0, 16});
    for (size_t i = 0; const Choice& choice : Choices) {
        const StatusLook& look = StatusLooks.at(i);
        // The card's height of 352 is shared out by hand: the top ends at 184, the text runs from
        // 188 to 260, and the order starts at 264. Change these sizes together.
        const auto card = kit::CardButton(row, choice.name).Size(231, 352).OnClick({this, choice.onClick});
        const auto top = kit::Box(card, "Top", look.color, 10).FillTop(176, 8);
        const auto disc = kit::Pill(top, "Disc", kit::White).Dock(Anchor::Top, {104, 104}, {0, 16});
        kit::Icon(disc, "Icon", choice.icon, 72, look.color);
        kit::Label(top, "Label", kit::Heading.In(kit::White), Labels.at(i)).FillBottom(48, {0, 4}).Centered();
        kit::Label(card, "Text", kit::Small, fmt::format("{}の高い部員を\n優先して起用します", look.name))
            .FillTop(72, {4, 188})
            .Centered();
        // The index moves on here, at its last use; any earlier and the order shown would belong
        // to the next card.
        BuildOrder(card, Domain::TeamEdit::AutoEdit::EditTypeOrder(static_cast<EditType>(i++)));
    }
}

}  // namespace Orvane::View::TeamEdit
