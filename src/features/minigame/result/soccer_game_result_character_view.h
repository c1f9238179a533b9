// The practice result's member panel: the bond of those who played, each member's costume gauge, the special moves
// that opened, and on leaving the rewards, the event's rewards and the bond-map squares that opened.
#pragma once

#include "ui/results/member_result_panel.h"

namespace Orvane::Domain {
class SoccerGameEnd;
}
namespace Orvane::Scene {
class SoccerGameResultScene;
}

namespace Orvane::View::SoccerGame {

class SoccerGameResultCharacterView : public MemberResultPanel {
public:
    // The first dialog that leaving shows.
    enum class PopUpState { NONE = 0, REWARD = 1, EVENT_REWARD = 2, ORVANEMAP_AUTO_OPEN = 3 };

    void Build(Node& root, Ref<Scene::SoccerGameResultScene> resultScene, Callback<> onEnd, Callback<> onPractice);
    void Initialize();
    Routine StartCharacterResult();
    // Shows the dialogs in turn, and then calls back.
    void SetCloseCallback(Callback<> callback);

private:
    void InitializeCharactersObject();
    void InitializePopUps();
    void ShowResultGetPopUp(Callback<> callback);
    void ShowEventResultGetPopUp(Callback<> callback);
    void ShowOrvaneMapOpen(Callback<> callback);
    void NextPopUp(PopUpState state, Callback<> callback);

    // The screen, whose lesson waits for the opened squares.
    Ref<Scene::SoccerGameResultScene> _resultScene;
    Ref<ResultGetObjectPopUpWindowView> _resultEventGetPopUpView;

    Shared<Domain::SoccerGameEnd> _soccerResultData;
    PopUpState _popUpState = PopUpState::NONE;
};

}  // namespace Orvane::View::SoccerGame
