// The corner of a mini-game's field that shows who has the ball: the member, the name, and while a ranking event
// runs, the match's score.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class SdCharaObjectView;

class CharaScoreView : public ViewComponent {
public:
    void Build(Node& root);

    // The member's small figure, in the pose that the arguments name.
    void LoadCharaIcon(int charaId, bool isAction, bool isGK);
    bool IsLoadChara() const;
    void SetCharaName(const std::string& name);
    // Shown only while a ranking event runs outside its result period.
    void SetScore(int score);

private:
    Ref<SdCharaObjectView> _charaObjectView;
    Ref<Text> _textName, _textScore;
    Ref<Node> _objectScoreArea;
};

}  // namespace Orvane::View::SoccerGame
