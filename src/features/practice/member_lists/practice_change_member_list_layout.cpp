/*
 * Lays out the member-change window: a scrim, a panel with title, count line, two-column scroll
 * area and close button, and the row used inside it. Build makes a single row as the model from
 * which the list clones the others, and leaves the window hidden until the list is opened.
 */
#include "features/practice/member_lists/practice_change_member_list_view.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice {
namespace {

// Two rows and the gap between them take 2 * 328 + 16 = 672, which fits the scroll area's width of
// 736 - 48 = 688.
constexpr Vec2 RowSize{328, 76}, WindowSize{736, 472};

}  // namespace

void PracticeChangeMemberListLayoutView::Build(Node& root) {
    Place(root).Size(RowSize.x, RowSize.y);
    const auto card =
        kit::CardButton(root, "Card").Fill().OnClick({this, &PracticeChangeMemberListLayoutView::OnCharaSelect});
    _charaImage = kit::Thumbnail(card, "CharaIcon", 10).Box(8, 6, 64, 64);
    _charaNameText = kit::FittedLabel(card, "Name", kit::Strong).Box(82, 8, 150, 30);
    // The heart is drawn at 160 and shown at a third of that, centred at the row's right end.
    _orvaneView =
        card->GetNode().Create<PracticeStatusOrvaneView>("Orvane").Box(RowSize.x - 124, -42, 160, 160).Scaled(0.4f);
    _checkMark = kit::Icon(card, "CheckMark", "check_circle", 30, kit::Grass).Box(82, 40, 30, 30);
}

void PracticeChangeMemberListView::Build(Node& root) {
    Place(root).Fill();
    _group = root.Add<OpacityGroup>();
    _overlay = kit::Scrim(root, "Overlay").Fill();
    const auto window = kit::Panel(root, "Window").Size(WindowSize.x, WindowSize.y);
    _windowRect = window;
    kit::SectionTitle(window, "Title", "部員変更").Box(24, 16, 400, 32);
    _numInfoText = kit::Label(window, "NumInfo", kit::Body).Box(WindowSize.x - 344, 18, 320, 30).RightAligned();
    const auto list = kit::ScrollArea(window, "Rows").Box(24, 60, WindowSize.x - 48, WindowSize.y - 140);
    auto& grid = list->Content().Add<GridLayout>(
        GridOptions{.cellSize = RowSize, .spacing = {16, 10}, .columns = 2, .fitsHeight = true});
    (void)grid;
    // This row has to exist before the list is filled, because further rows are cloned from the
    // last one.
    const auto row = list->Content().Create<PracticeChangeMemberListLayoutView>("Row0");
    row->SetList(*this);
    _layoutViewList.emplace_back(row);
    _backButton = kit::SecondaryButton(window, "ButtonBack", "閉じる")
                      .Box((WindowSize.x - 168) / 2, WindowSize.y - 68, 168, 48)
                      .OnClick({this, &PracticeChangeMemberListView::OnBackButton});
    // An alpha of 0 is also what IsShowCharaList reads as closed.
    _group->SetAlpha(0);
    _group->SetInteractable(false);
    _overlay->SetActive(false);
}

}  // namespace Orvane::View::Practice
