// The choice of the CP to put into a practice match: more CP, more growth. Nothing is taken here; the match's start
// takes it.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {
class CPRecoveryPopupWindowView;
}

namespace Orvane::View::SoccerGame {

class SoccerGameConfirmCostPopUpView : public PopUpWindow {
public:
    // What Cost reads while the choice is open, and after the window was closed without one.
    static constexpr int Waiting = -1, Closed = 0;
    static constexpr std::array Costs{1, 3, 5};

    void Build(Node& root);
    // `onRecovered` runs once CP has been recovered from within the window.
    void Init(Callback<> onRecovered);
    void Open(bool isTutorial);
    // CP short of the cost opens the recovery and leaves the choice open.
    void OnButtonClick(int cost);
    int Cost() const { return _cost; }

private:
    Callback<> _onRecovered;
    Shared<CPRecoveryPopupWindowView> _cpRecoveryPopupWindowView;
    int _cost = Waiting;
};

}  // namespace Orvane::View::SoccerGame
