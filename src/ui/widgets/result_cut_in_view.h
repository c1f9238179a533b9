// The panel that opens the match result screen: won or lost, and the score.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane {
struct ParticleOptions;
}

namespace Orvane::View {

// The confetti that bursts over a win's panel.
ParticleOptions WinConfetti();

class ResultCutInView : public ViewComponent {
public:
    // It fills its parent, and shows nothing until Initialize.
    void Build(Node& root, int displayFrames = 10);

    void Initialize(bool isWin, int userScore, int targetScore);
    // Plays the jingle and waits out the panel's frames, which a second run finds used up. The panel stays.
    Routine UpdateDisplay(Callback<> callback = {});
    bool IsEnd() const { return _isEnd; }

private:
    Ref<Node> _winObject, _loseObject;
    Ref<Text> _winUserScoreText, _winTargetScoreText, _loaseUserScoreText, _loseTargetScoreText;
    int _winDisplayFrame = 0, _loseDisplayFrame = 0;
    bool _isEnd = false, _isWin = false;
};

}  // namespace Orvane::View
