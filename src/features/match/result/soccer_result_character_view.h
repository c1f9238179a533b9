// The result screen's last panel: the bond that a win has deepened, each member's growth, and the dialogs that tell
// what the match has brought.
#pragma once

#include "ui/results/member_result_panel.h"

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::View::Match {

class SoccerResultCharacterView : public MemberResultPanel {
public:
    void Build(Node& root, Callback<> onEnd, Callback<> onPractice);
    void Initialize();

    // After a win, shows the bond until the player goes on.
    Routine StartCharacterResult();
    // Shows the rewards and any bond-map squares that have opened, and calls back when the last is closed.
    void SetCloseCallback(Callback<> callback);

private:
    void InitializeCharactersObject();
    void LoadCharaOrvaneBustUpIcon();
    void InitializeRewards();
    void ShowOpenedSquares(Callback<> callback);

    Shared<Domain::SoccerEnd> _soccerResultData;
};

}  // namespace Orvane::View::Match
