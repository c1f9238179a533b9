// The result screen's second panel: the coach's rank and gains, the skills that fired, and the leader's word.
#pragma once

#include "ui/results/coach_result_panel.h"

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::Scene {
class SoccerResultScene;
}

namespace Orvane::View {
class StrategyParamPopUpView;
}

namespace Orvane::View::Match {

class SoccerResultUserView : public CoachResultPanel {
public:
    void Build(Node& root, Ref<Scene::SoccerResultScene> resultScene);
    void Initialize();

    // One frame of the gauge.
    void UpdateLevelDisplay();
    // Whether a rank-up's strategy points are still to be offered.
    bool IsUserLvUp() const { return _isUserLvUp; }
    // Skips the gauge and its cut-ins, and offers them now.
    void EndUserLvUp();
    bool IsStrategyParamPopUpActive() const;

private:
    void OfferStrategyPoints();

    Ref<Scene::SoccerResultScene> _resultScene;
    Ref<StrategyParamPopUpView> _strategyParamPopUpView;
    Shared<Domain::SoccerEnd> _soccerResultData;
    bool _isUserLvUp = false;
};

}  // namespace Orvane::View::Match
