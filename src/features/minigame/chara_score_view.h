// The corner of a mini-game's field that shows who has the ball: the member, the name, and while a ranking event
// runs, the match's score.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class CharaScoreView : public ViewComponent {
public:
    void Build(Node& root);

    // The member's picture. The pose arguments are for the small figure; the icon shows the member alone.
    void LoadCharaIcon(int charaId, bool isAction, bool isGK);
    bool IsLoadChara() const { return _isLoad; }
    void SetCharaName(const std::string& name);
    // Shown only while a ranking event runs outside its result period.
    void SetScore(int score);

private:
    Routine LoadIcon(int charaId);

    Ref<Image> _charaIcon;
    Ref<Text> _textName, _textScore;
    Ref<Node> _objectScoreArea;
    bool _isLoad = false;
};

}  // namespace Orvane::View::SoccerGame
