/*
 * Builds the nodes of the formation mode: the view in its four kinds, the pop-up that puts two of
 * them side by side, and the page with the current formation left of a scrolling list. Each Build
 * only creates nodes and keeps references to them; formation names, rates, totals and the
 * arrangement of the pieces come with the view's Initialize. Which references exist depends on the
 * kind, and the filling code relies on that.
 */
#include "features/teamedit/formation/formation_edit_view.h"
#include "features/teamedit/formation/formation_view.h"
#include "features/teamedit/tactics_board.h"
#include "kit/kit.h"
#include "ui/objects/object_marks.h"

namespace Orvane::View::TeamEdit {
namespace {

constexpr Vec2 PaneSize{480, 448};
constexpr float BoardTop = 92;

}  // namespace

void FormationView::Build(Node& root, Kind kind) {
    const bool isPane = kind == Kind::CurrentPane || kind == Kind::ContrastPane;
    const bool isCurrent = kind == Kind::Current || kind == Kind::CurrentPane;
    root.SetSize(isPane ? PaneSize : Vec2(CardWidth, 0));
    kit::Box(root, "Paper", kit::Paper, 14).Fill();
    const auto heading = BoardHeading(root, "");
    _nameText = heading;
    _nameText->SetFontSize(kit::Heading.size);
    if (isCurrent) kit::Chip(heading, "Current", "使用中", kit::Coral).Dock(Anchor::Right, {80, 28}, {12, 0});
    _descriptionText = kit::Label(root, "Description", kit::Small.Sized(16)).FillTop(44, {12, 48, 4, 0});

    _board = root.Create<TacticsBoard>("Board", TacticsBoard::Kind::Diagram)
                 .Dock(Anchor::TopLeft, TacticsBoard::DiagramSize, {isPane ? 12 : 8, BoardTop});
    _board->AddPieces([](Node& parent, int slot) -> Node& {
        return kit::Box(parent, fmt::format("Slot{}", slot), kit::White, 10).Size(48, 30);
    });
    // Both branches fill _rateTexts, but only the totals branch sets _statusTexts and
    // _allStatusText. Initialize tests the latter to tell a pane from a card.
    isPane ? BuildTotals(root, isCurrent) : BuildRates(root);
    // Kind::Current gets no button, so the button setters, which use _myButton unchecked, must not
    // be called on it.
    if (kind == Kind::Card) _myButton = root.Add<Button>();
}

void FormationView::BuildRates(Node& root) {
    for (int i = 0; const StatusLook& look : StatusLooks) {
        // Integer division makes two columns, filled row by row: i = 3 gives place (1, 1), so its
        // cell lies at x 158 and y 408.
        const Vec2 place(i % 2, i / 2);
        const auto cell = kit::Well(root, "Rate").Box(8 + 150 * place.x, 364 + 44 * place.y, 146, 40);
        kit::Pill(cell, "Tick", look.color).Dock(Anchor::Left, {4, 20}, {4, 0});
        kit::Label(cell, "Label", kit::Caption.Sized(14).In(kit::Navy), look.name).FillLeft(86, {10, 0, 0, 0});
        _rateTexts.at(i++) =
            kit::Label(cell, "Value", kit::Strong.Sized(15)).FillRight(52, {0, 0, 2, 0}).RightAligned();
    }
}

void FormationView::BuildTotals(Node& root, bool isCurrent) {
    for (int i = 0; const StatusLook& look : StatusLooks) {
        // Cells are 63 high with 4 between them, hence the step of 67; the fourth starts at 92 +
        // 201 = 293.
        const auto cell = kit::Well(root, "Status").Box(316, BoardTop + 67 * static_cast<float>(i), 152, 63);
        kit::Chip(cell, "Label", look.name, look.color).FillTop(24, 4);
        _statusTexts.at(i) = kit::Label(cell, "Total", kit::Strong).Box(8, 30, 76, 30);
        // The index moves on here, after both texts of the cell are stored, so the total and the
        // rate of one status share an index.
        _rateTexts.at(i++) = kit::Label(cell, "Rate", kit::Small.Bold()).Box(84, 30, 64, 30).RightAligned();
    }
    const auto total = kit::Box(root, "Total", kit::Navy, 12).Dock(Anchor::BottomLeft, {224, 56}, {12, 18});
    kit::Label(total, "Caption", kit::Small.Bold().In(kit::Ice), "総合力").Fill({16, 0});
    _allStatusText = kit::Label(total, "Value", kit::Title.In(kit::Sun)).Fill({16, 0}).RightAligned();
    const auto button = isCurrent ? kit::SecondaryButton(root, "ButtonKeep", "このままにする")
                                  : kit::PrimaryButton(root, "ButtonChange", "変更する");
    _myButton = button.Dock(Anchor::BottomRight, {216, 56}, {12, 18});
}

void FormationDetailPopUpView::Build(Node& root) {
    Place(root).Fill();
    Canvas::AddTo(root, kit::Order::Dialog);
    kit::Scrim(root);
    const auto window = kit::Row(root, "Window", 16, Anchor::Center).Size(CanvasSize.x, PaneSize.y);
    _windowAreaRect = window.With<OpacityGroup>();
    _formationView = window.GetNode().Create<FormationView>("Main", FormationView::Kind::CurrentPane);
    _contrastFormationView = window.GetNode().Create<FormationView>("Contrast", FormationView::Kind::ContrastPane);
}

void FormationEditView::Build(Node& root, Ref<Scene::TeamEditScene> scene) {
    _teamEditScene = std::move(scene);
    _nowSelectFormation = root.Create<FormationView>("Current", FormationView::Kind::Current)
                              .FillLeft(FormationView::CardWidth, {16, 0, 0, 12});
    kit::Highlight(_nowSelectFormation->GetNode(), "Highlight");
    // The left inset is 344: the 16 margin and 312 width of the current card, and 16 more as a gap
    // to the list.
    _contents = kit::ScrollList(root, "Cards", Horizontal).Fill({FormationView::CardWidth + 32, 0, 0, 0})->Content();
}

}  // namespace Orvane::View::TeamEdit
