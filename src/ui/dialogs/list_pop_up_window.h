// The base of the dialogs that show a column of rows above one close button.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

class ListPopUpWindow : public PopUpWindow {
protected:
    // The window's message is its title.
    void BuildList(Node& root, float width, std::string title = {});
    // Makes the window as high as its rows need; what does not fit the screen then scrolls.
    void FitWindowToRows(float leastRowsHeight = 0);
    void DestroyRows();
    void ScrollToTop();

    Ref<ScrollView> _scrollView;
    Ref<Node> _contents;
};

}  // namespace Orvane::View
