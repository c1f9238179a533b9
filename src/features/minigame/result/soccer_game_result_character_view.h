// The practice result's member panel: the bond of those who played, each member's costume gauge, the special moves
// that opened, and on leaving the rewards, the event's rewards and the bond-map squares that opened.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class SoccerGameEnd;
}

namespace Orvane::View {
class BandInfoBar;
class CostumeWazaUseLvPopUpControl;
class OrvaneMapAutoOpenPopUpWindow;
class ResultGetObjectPopUpWindowView;
class SoccerResultCharacter;
}  // namespace Orvane::View

namespace Orvane::View::Practice {
class PracticeStatusOrvaneResultView;
}
namespace Orvane::Scene {
class SoccerGameResultScene;
}

namespace Orvane::View::SoccerGame {

class SoccerGameResultCharacterView : public ViewComponent {
public:
    // The first dialog that leaving shows.
    enum class PopUpState { NONE = 0, REWARD = 1, EVENT_REWARD = 2, ORVANEMAP_AUTO_OPEN = 3 };

    void Build(Node& root, Ref<Scene::SoccerGameResultScene> resultScene, Callback<> onEnd, Callback<> onPractice);
    void Initialize();
    // Ends when its pictures and the special moves' data are there.
    Routine IsCharacterReady();
    Routine StartCharacterResult();
    void UpdateResultCharacterDisplay();
    // Shows the dialogs in turn, and then calls back.
    void SetCloseCallback(Callback<> callback);
    // The opened square's way to its map, once its pop-up is up.
    Ref<Node> OrvaneMapButton() const;

private:
    void BuildOrvaneResult(Node& root);
    void InitializeCharactersObject();
    void InitializePopUps();
    void ShowResultGetPopUp(Callback<> callback);
    void ShowEventResultGetPopUp(Callback<> callback);
    void ShowOrvaneMapOpen(Callback<> callback);
    void NextPopUp(PopUpState state, Callback<> callback);
    void SetButtonsInteractable(bool isInteractable);

    // The screen, whose lesson waits for the opened squares.
    Ref<Scene::SoccerGameResultScene> _resultScene;
    Ref<Node> _resultTeam, _leaderIcon, _panelOrvaneResult;
    Ref<Button> _practiceButton, _soccerEndButton;
    Ref<BandInfoBar> _bandInfobar;
    Ref<Practice::PracticeStatusOrvaneResultView> _practicesStatusOrvaneResultView;
    Ref<CostumeWazaUseLvPopUpControl> _costumeWazaLvUpController;
    Ref<ResultGetObjectPopUpWindowView> _resultGetPopUpView, _resultEventGetPopUpView;
    Ref<OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;

    Shared<Domain::SoccerGameEnd> _soccerResultData;
    std::vector<Ref<SoccerResultCharacter>> _resultCharacters;
    std::vector<RoutineHandle> _iconLoads;
    std::vector<int> _mangaCharaIdList;
    PopUpState _popUpState = PopUpState::NONE;
    bool _isOrvaneResultEnd = false, _isCharaResultStart = false, _isCharaLvUpEnd = false;
};

}  // namespace Orvane::View::SoccerGame
