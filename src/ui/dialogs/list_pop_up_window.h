// The base of the dialogs that show a column of rows above one close button.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

class ListPopUpWindow : public PopUpWindow {
protected:
    // Without a title, the window's message stands above the rows.
    void BuildList(Node& root, float width, std::optional<std::string> title = std::nullopt);
    // Makes the window as high as its rows need; what does not fit the screen then scrolls.
    void FitWindowToRows(float leastRowsHeight = 0);
    void DestroyRows();
    void ScrollToTop();

    Ref<ScrollView> _scrollView;
    Ref<Node> _contents;
};

}  // namespace Orvane::View
