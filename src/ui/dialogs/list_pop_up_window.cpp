#include "ui/dialogs/list_pop_up_window.h"

#include "kit/kit.h"

namespace Orvane::View {
namespace {

constexpr float GreatestHeight = 520, BarRoom = 12;

}  // namespace

void ListPopUpWindow::BuildList(Node& root, float width, std::string title) {
    Node& content = BuildWindow(root, {width, GreatestHeight}, std::move(title));
    _text = _windowRect->FindChild("TitleBar/Title")->Get<Text>();
    // The bar hangs in the window's margin, so that the rows are centred.
    _scrollView = kit::ScrollList(content, "Rows").Fill({0, 0, -BarRoom, 4});
    _contents = _scrollView->Content();
}

void ListPopUpWindow::FitWindowToRows(float leastRowsHeight) {
    _contents->Get<StackLayout>().Arrange();
    const Vec2 size = _windowRect->Size();
    const float frame = size.y - _scrollView->GetNode().Size().y;
    _windowRect->SetSize({size.x, std::min(frame + std::max(_contents->Size().y, leastRowsHeight), GreatestHeight)});
}

void ListPopUpWindow::DestroyRows() {
    // They last until the end of the frame, and must take no room from rows that are added before.
    for (Node& row : _contents->Children()) row.SetActive(false);
    DestroyChildren(*_contents);
    ScrollToTop();
}

void ListPopUpWindow::ScrollToTop() {
    _scrollView->StopMovement();
    _contents->SetAnchoredPosition({_contents->AnchoredPosition().x, 0});
}

}  // namespace Orvane::View
