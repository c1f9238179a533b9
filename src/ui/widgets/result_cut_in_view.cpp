/*
 * Shows the winning or the losing half of the panel with its score, then times its stay.
 * Initialize has to come first, since UpdateDisplay picks the jingle and the frame count by the
 * outcome stored there.
 */
#include "ui/widgets/result_cut_in_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"

namespace Orvane::View {

void ResultCutInView::Initialize(bool isWin, int userScore, int targetScore) {
    _isEnd = false;
    _isWin = isWin;
    SetActive(true);
    (isWin ? _winUserScoreText : _loaseUserScoreText)->SetText(std::to_string(userScore));
    (isWin ? _winTargetScoreText : _loseTargetScoreText)->SetText(std::to_string(targetScore));
    _winObject->SetActive(isWin);
    _loseObject->SetActive(!isWin);
}

Routine ResultCutInView::UpdateDisplay(Callback<> callback) {
    PlaySE(_isWin ? DefineSE::SOCCER_WIN : DefineSE::SOCCER_LOSE);
    co_await Frames(std::exchange(_isWin ? _winDisplayFrame : _loseDisplayFrame, 0));
    // Set before the callback, which can thus already rely on IsEnd.
    _isEnd = true;
    callback();
}

}  // namespace Orvane::View
