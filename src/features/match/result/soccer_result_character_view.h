// The result screen's last panel: the bond that a win has deepened, each member's growth, and the dialogs that tell
// what the match has brought.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class SoccerEnd;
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

namespace Orvane::View::Match {

class SoccerResultCharacterView : public ViewComponent {
public:
    void Build(Node& root, Callback<> onEnd, Callback<> onPractice);
    void Initialize();
    // Ends when all its pictures are there.
    Routine IsCharacterReady();

    // After a win, shows the bond until the player goes on.
    Routine StartCharacterResult();
    // One frame of the gauges.
    void UpdateResultCharacterDisplay();
    // Shows the rewards and any bond-map squares that have opened, and calls back when the last is closed.
    void SetCloseCallback(Callback<> callback);

private:
    void BuildOrvaneResult(Node& root);

    void InitializeCharactersObject();
    void LoadCharaOrvaneBustUpIcon();
    void InitializeRewards();
    void SetButtonsInteractable(bool isInteractable);
    void ShowOpenedSquares(Callback<> callback);

    Ref<Node> _resultTeam, _leaderIcon, _panelOrvaneResult;
    Ref<Button> _practiceButton, _soccerEndButton;
    Ref<BandInfoBar> _bandInfobar;
    Ref<Practice::PracticeStatusOrvaneResultView> _practicesStatusOrvaneResultView;
    Ref<CostumeWazaUseLvPopUpControl> _costumeWazaLvUpController;
    Ref<ResultGetObjectPopUpWindowView> _resultGetPopUpView;
    // Only when the match has opened squares.
    Ref<OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;

    Shared<Domain::SoccerEnd> _soccerResultData;
    std::vector<Ref<SoccerResultCharacter>> _resultCharacters;
    std::vector<RoutineHandle> _iconLoads;
    // Those of the user's side who starred in the manga.
    std::vector<int> _mangaCharaIdList;
    bool _isOrvaneResultEnd = false, _isCharaResultStart = false, _isCharaLvUpEnd = false;
};

}  // namespace Orvane::View::Match
