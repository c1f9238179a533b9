// The battle show as the match scene sees it. It fills the screen and lets taps through.
#pragma once

#include "features/match/show/soccer_load2_controller.h"

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::View::Match {

class SoccerLoad2View : public Component {
public:
    void Build(Node& root);

    // Names the two teams, and ends when their players' pictures are there.
    Routine Introduce(Shared<Domain::SoccerEnd> match);
    void Init(WebAPI::SoccerEndGameDataResponse gameDataResponse) { _controller->Init(std::move(gameDataResponse)); }
    bool IsLoadEndAll() const { return _controller->IsLoadEndAll(); }
    void BattleStart(Callback<> battleEnd) { _controller->BattleStart(std::move(battleEnd)); }
    void OnBattleSkip() { _controller->OnBattleSkip(); }

private:
    Ref<SoccerLoad2Controller> _controller;
    Ref<SoccerLoad2TeamController> _user, _target;
    Ref<BroadcastView> _broadcast;
};

}  // namespace Orvane::View::Match
