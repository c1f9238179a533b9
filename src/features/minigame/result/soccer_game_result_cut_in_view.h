// The banner that opens the practice match's result: lost, won, won big, won without a fault, or drawn.
#pragma once

#include "domain/match/soccer_game_end.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class SoccerGameResultCutInView : public ViewComponent {
public:
    void Build(Node& root);

    // Shows no banner for a result it does not know.
    void Initialize(Domain::GameResultType gameResult);
    // Plays the jingle, holds the banner, hides it and calls back.
    Routine UpdateDisplay(Callback<> callback);
    bool IsEnd() const { return _isEnd; }

private:
    Ref<Node> _winObject, _bigVictoryObject, _fullVictoryObject, _loseObject, _drawObject;
    // Long enough to be read once the loading overlay has faded.
    int _winDisplayFrame = 45, _loseDisplayFrame = 45;
    bool _isEnd = false, _isWin = false;
};

}  // namespace Orvane::View::SoccerGame
