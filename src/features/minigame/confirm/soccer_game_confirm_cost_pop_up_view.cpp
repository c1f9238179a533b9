#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"

#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"

namespace Orvane::View::SoccerGame {

void SoccerGameConfirmCostPopUpView::Init(Callback<> onRecovered) {
    _onRecovered = std::move(onRecovered);
    Initialize();
    SetButtonOne(true);
    SetCloseOnClickCallback({this, [this] {
                                 _cost = Closed;
                                 UpdatePopUp(false);
                             }});
}

void SoccerGameConfirmCostPopUpView::Open(bool isTutorial) {
    // In the lesson the guide speaks at her lower place while the choice is open: it stands as high as the header
    // lets it, so that her portrait leaves its cards' words in sight.
    constexpr float LessonPlaceY = 54;
    SetWindowPlace({0, isTutorial ? LessonPlaceY : 0});
    SetCloseButtonActive(!isTutorial);
    _cost = Waiting;
    UpdatePopUp(true);
}

void SoccerGameConfirmCostPopUpView::OnButtonClick(int cost) {
    if (Domain::Store().User()->GetCP() < cost) {
        if (!_cpRecoveryPopupWindowView) {
            _cpRecoveryPopupWindowView = MakeShared<CPRecoveryPopupWindowView>(*this);
            _cpRecoveryPopupWindowView->SetParent(GetNode().Parent());
            _cpRecoveryPopupWindowView->SetCallbackUserRecoveryCpAPI(_onRecovered);
        }
        _cpRecoveryPopupWindowView->Show(true);
        return;
    }
    _cost = cost;
    UpdatePopUp(false);
}

}  // namespace Orvane::View::SoccerGame
