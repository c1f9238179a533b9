/*
 * Shows the new rank for a fixed number of frames and hides itself again. IsUpdating holds from
 * the routine's first step until Reset.
 */
#include "ui/results/soccer_result_user_lv_cut_in.h"

#include "engine/widgets/text.h"

namespace Orvane::View {

void SoccerResultUserLvCutIn::Initialize(int userLv) {
    _userLvText->SetText(std::to_string(userLv));
    _displayTime = DisplayFrame;
    SetActive(false);
}

Routine SoccerResultUserLvCutIn::UpdateUserLvCutIn(int afterLv) {
    _isUpdating = true;
    SetActive(true);
    _userLvText->SetText(std::to_string(afterLv));
    while (_displayTime-- > 0) co_await NextFrame();
    // The loop leaves the counter at -1, so it is set back for the next showing.
    Reset();
    SetActive(false);
}

void SoccerResultUserLvCutIn::Reset() {
    _displayTime = DisplayFrame;
    _isUpdating = false;
}

}  // namespace Orvane::View
