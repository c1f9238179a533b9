// The result screen's first panel: how each turn of the match went, and what the commentator makes of it.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class SoccerEnd;
}

namespace Orvane::Master {
struct MasterSoccerResultCommentRecord;
}

namespace Orvane::View {
struct StatusLook;
}

namespace Orvane::View::Adv {
class AdvCharaBustUpController;
}

namespace Orvane::View::Match {

// One turn: a total of the user's against one of the opponent's.
class SoccerResultCommentBlock : public ViewComponent {
public:
    void Build(Node& root, const StatusLook& user, const StatusLook& target);
    // A tie goes to the opponent.
    void SetResultCommentIcon(int diff);
    void SetScores(int userScore, int targetScore);

private:
    Ref<Node> _userWinIconImage, _userLoseIconImage, _targetWinIconImage, _targetLoseIconImage;
    Ref<Text> _userScoreText, _targetScoreText;
    // The user's share of the two.
    Ref<Slider> _balance;
};

class SoccerResultCommentView : public ViewComponent {
public:
    static constexpr int COMMENT_CHARA = 18;

    void Build(Node& root, Callback<> onNext);
    Routine Initialize();

    // The remarks come in kinds: for a win, and for a turn lost narrowly, clearly or hopelessly.
    static int GetKind(bool isWin, int diff);
    // A remark on one of the turns that went the way the match did.
    static Shared<const Master::MasterSoccerResultCommentRecord> GetSettingComment(const Domain::SoccerEnd& result);

private:
    void ShowTurns(const Domain::SoccerEnd& result);

    Ref<Adv::AdvCharaBustUpController> _commentAdvCharaBustUpController;
    Ref<Text> _fkdsText, _scoreText, _targetNameText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<SoccerResultCommentBlock>, 4> _turnBlocks;
    Ref<SoccerResultCommentBlock> _totalCommentBlock;
};

}  // namespace Orvane::View::Match
