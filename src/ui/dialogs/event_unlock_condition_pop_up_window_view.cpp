/*
 * Splits a story id into the three numbers of a notice and shows it with just the close button.
 */
#include "ui/dialogs/event_unlock_condition_pop_up_window_view.h"

namespace Orvane::View {

void EventUnlockConditionPopUpWindowView::Build(Node& root) {
    PopUpWindow::Build(root);
    Initialize();
}

void EventUnlockConditionPopUpWindowView::Show(int storyId) {
    SetButtonOne(true);
    // For example, 30102 gives part 3, chapter 1 and episode 2.
    SetWindowText(
        fmt::format("イベントに参加するには\n『メインストーリー第{0}部第{1}章第{2}話』\nをクリアしている必要があります",
                    storyId / 10000, storyId / 100 % 100, storyId % 100));
    SetCloseButtonText("閉じる");
    SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    UpdatePopUp(true);
}

}  // namespace Orvane::View
