// The practice result's coach panel: the leader's word, the gains and the scores of the match, the skills that fired
// and the rank count-up, with a note of what a new rank has raised.
#pragma once

#include "ui/results/coach_result_panel.h"

namespace Orvane::Domain {
class SoccerGameEnd;
}
namespace Orvane::View {
class PopUpWindow;
}
namespace Orvane::Scene {
class SoccerGameResultScene;
}

namespace Orvane::View::SoccerGame {

class SoccerGameResultUserView : public CoachResultPanel {
public:
    void Build(Node& root, Ref<Scene::SoccerGameResultScene> resultScene, Callback<> onNext);
    void Initialize();

    void UpdateLevelDisplay();
    bool IsUserLvUp() const { return _isUserLvUp; }
    void EndUserLvUp();

private:
    // The lines for what the new rank has raised; false when it raised nothing.
    bool SetInfoText();
    void PlaceRankUpBelowTheGuide();

    // The screen holds the count-up while the lesson's guide speaks, and hears when the rank-up is announced.
    Ref<Scene::SoccerGameResultScene> _resultScene;
    Ref<Text> _detailScoreOffenseText, _detailScoreDefenseText;
    Ref<Node> _detailOffenseObject, _detailDefenseObject;
    Ref<PopUpWindow> _lvUpPopUpWindow;
    Shared<Domain::SoccerGameEnd> _soccerResultData;
    bool _isUserLvUp = false;
};

}  // namespace Orvane::View::SoccerGame
