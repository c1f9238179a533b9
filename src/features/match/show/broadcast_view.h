// What frames the two sides as a broadcast does: the scoreboard, the turn's title, the balance of the two numbers and
// the commentator. It is told what happens, and decides nothing.
#pragma once

#include "features/match/show/soccer_load2_cut_in_view.h"

namespace Orvane::View::Match {

class SoccerLoad2ParamGroupController;

class BroadcastView : public Component {
public:
    void Build(Node& root);

    void Introduce(std::string userTeamName, std::string targetTeamName);
    // Tells the texts that change what they are going to say, so that their glyphs can be made ready.
    void ExpectLines();
    void OnTurnStart(ParamType turn, Ref<SoccerLoad2ParamGroupController> user,
                     Ref<SoccerLoad2ParamGroupController> target);
    void OnCutIn(CutInKind kind, bool isUser);
    void OnClash();
    void OnTurnResult(bool isUserWin, int userScore, int targetScore);
    void OnTurnEnd();

private:
    enum class Mood { Calm, Excited, Dismayed };

    void BuildScoreboard(Node& root);
    void BuildDuel(Node& root);
    void BuildInterval(Node& root);
    void BuildCommentary(Node& root);
    void OnUpdate() override;
    // In the line, {0} stands for the user's team and {1} for the opponent.
    void Say(std::string_view line, Mood mood);

    Ref<Text> _userNameText, _targetNameText, _scoreText, _titleText, _intervalText, _commentText;
    std::array<Ref<Graphic>, AllParams.size()> _turnMarks;
    // Each of these plays its animation whenever it is shown.
    Ref<Node> _duel, _impact, _interval;
    Ref<Node> _balance;
    Ref<Image> _commentatorImage;
    Ref<Animator> _commentaryAnimator;
    Ref<SoccerLoad2ParamGroupController> _user, _target;
    ParamType _turn = ParamType::Shoot;
    int _userScore = 0, _targetScore = 0;
};

}  // namespace Orvane::View::Match
