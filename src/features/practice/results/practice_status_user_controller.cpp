/*
 * Fills the coach's panel from two sources: the practice supplies rank and experience before it,
 * and the store's user supplies those after it. ShowView sets the labels and pop-up and has
 * InitializeUserObject build the gauge and its SliderLevelUp. From then on OnUpdate moves the
 * gauge each frame until _isEnd is set. OnRankUp is handed over as the callback that raises the
 * rank label and starts the cut-in, which holds the gauge while it plays.
 */
#include "features/practice/results/practice_status_user_controller.h"

#include "domain/common/sources.h"
#include "domain/match/strategy.h"
#include "domain/practice/practice_execute.h"
#include "domain/user/user.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "kit/kit.h"
#include "master/tables/user_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View::Practice {

using Domain::Store;

void PracticeStatusUserController::ShowView(Shared<Domain::PracticeExecute> practiceExecute) {
    SetActive(true);
    _practiceExecute = std::move(practiceExecute);
    // Both flags are reset before InitializeUserObject, which may raise _isUserLvUp again. _isEnd
    // starts out true, which keeps OnUpdate away from the still empty _sliderLevelUp until the
    // first ShowView.
    _isUserLvUp = false;
    _isEnd = false;
    InitializeUserObject();
    _userLvCutInView->Initialize(_practiceExecute->BeforeUserLv());
    SetDetail(_practiceExecute->AddExp());
    _lvUpPopUpWindow->Initialize();
    _lvUpPopUpWindow->SetButtonOne(true);
    _lvUpPopUpWindow->SetCloseButtonText("閉じる", 20);
    _lvUpPopUpWindow->SetCloseOnClickCallback({this, &PracticeStatusUserController::OnPopUpClose});
}

void PracticeStatusUserController::InitializeUserObject() {
    // A panel shown again gets a fresh gauge in place of the old one.
    DestroyChildren(*_userLevel);
    _userLvSlider = kit::Gauge(*_userLevel, "Gauge").Fill();
    const int beforeRank = _practiceExecute->BeforeUserLv();
    SetUserRankText(beforeRank);
    _nowRank = beforeRank;

    const auto user = Store().User();
    const auto ranks = Domain::Tables().MasterUserRank();
    const int maxRank = ranks->GetCountRecords();
    const auto [afterMin, afterMax] = ranks->GetLevelExpMinAndMax(user->Rank());
    const auto [beforeMin, beforeMax] = ranks->GetLevelExpMinAndMax(beforeRank);
    // The values after the practice come before those from before it, and each pair of bounds goes
    // in maximum first, the reverse of how GetLevelExpMinAndMax returns it.
    _sliderLevelUp.emplace(user->Rank(), user->Exp(), afterMax, afterMin, beforeRank, _practiceExecute->BeforeUserExp(),
                           beforeMax, beforeMin, maxRank, Callback<>(this, &PracticeStatusUserController::OnRankUp));
    // The server tells of the strategy point of a rank-up with the next reply that carries the strategy.
    _isUserLvUp = user->Rank() != beforeRank && Store().Strategy()->StrategyPoint() >= 1;
    _userLvSlider->SetValue(_sliderLevelUp->GetNowSliderValue());
}

// _nowRank starts at the rank before the practice, so from rank 7 the first call shows 8 and plays
// the cut-in for 8.
void PracticeStatusUserController::OnRankUp() {
    SetUserRankText(++_nowRank);
    StartRoutine(_userLvCutInView->UpdateUserLvCutIn(_nowRank));
}

void PracticeStatusUserController::SetUserRankText(int rank) {
    _userLvText->SetText(fmt::format("監督ランク {0}", rank));
}

void PracticeStatusUserController::SetDetail(int addExp) {
    _detailScoreExpText->SetText(fmt::format("{0} Exp.", addExp));
}

// Compares the previous user with the present one, giving each changed limit its own line. A
// friend limit is compared only when both ranks are in the table. Without a previous user the
// window keeps its old text.
bool PracticeStatusUserController::SetInfoText() {
    const auto before = Store().PrevUser(), after = Store().User();
    if (!before) return false;
    std::string text;
    if (before->MaxCP() != after->MaxCP())
        text += fmt::format("最大CPが「{0}」になりました！({1}→{2})", after->MaxCP(), before->MaxCP(), after->MaxCP());
    const auto ranks = Domain::Tables().MasterUserRank();
    const auto oldRank = ranks->Find(before->Rank()), newRank = ranks->Find(after->Rank());
    if (oldRank && newRank && oldRank->max_friend != newRank->max_friend) {
        if (!text.empty()) text += "\n";
        text += fmt::format("フレンド枠が「{0}」になりました！({1}→{2})", newRank->max_friend, oldRank->max_friend,
                            newRank->max_friend);
    }
    _lvUpPopUpWindow->SetWindowText(text, 20);
    return !text.empty();
}

void PracticeStatusUserController::OnUpdate() {
    if (!_isEnd) UpdateLevelDisplay();
}

void PracticeStatusUserController::UpdateLevelDisplay() {
    if (_userLvCutInView->IsUpdating()) return;
    const float next = _sliderLevelUp->UpdateNowSliderValue();
    // A gauge that no longer moves has finished filling, and only then may the pop-up open. The
    // flag drops even when there is no text, so this is tried once per rank-up result.
    if (next != _userLvSlider->Value()) {
        _userLvSlider->SetValue(next);
    } else if (_isUserLvUp) {
        if (SetInfoText()) _lvUpPopUpWindow->UpdatePopUp(true);
        _isUserLvUp = false;
    }
    if (_sliderLevelUp->isEnd()) _isEnd = true;
}

void PracticeStatusUserController::OnPopUpClose() {
    _lvUpPopUpWindow->UpdatePopUp(false);
    _isEnd = true;
}

}  // namespace Orvane::View::Practice
