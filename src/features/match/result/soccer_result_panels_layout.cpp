// The three panels. Each view stays active for its routines and dialogs; its child "Panel" is what comes and goes.
#include "features/match/result/soccer_result_character_view.h"
#include "features/match/result/soccer_result_comment_view.h"
#include "features/match/result/soccer_result_scene.h"
#include "features/match/result/soccer_result_user_view.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/results/result_layout.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"

namespace Orvane::View::Match {
namespace {

using namespace ResultLayout;

// Shared by the column, the score board and the turn blocks, so their edges line up.
constexpr float TurnWidth = 536;

struct TurnSide {
    Ref<Node> win, lose;
    Ref<Text> score;
};

// Builds one half of a block, and the edge mirrors it: the same sizes and offsets are measured
// from the left for the user and from the right for the opponent.
TurnSide BuildTurnSide(Node& block, const StatusLook& look, Vec2 edge) {
    const auto side = kit::Group(block, edge == Anchor::Left ? "UserSide" : "TargetSide");
    // WIN and LOSE are docked on the same spot and both start hidden, so whoever shows the result
    // should turn on just one of them.
    const auto mark = [&](std::string name, std::string word, Color fill, Color ink) {
        const auto tag = kit::Box(side, std::move(name), fill, 10).Dock(edge, {72, 48}, {8, 0}).Hidden();
        kit::Label(tag, "Text", kit::Strong.In(ink), std::move(word)).Fill().Centered();
        return tag;
    };
    kit::Label(side, "Status", kit::Caption.Bold().In(look.color), look.name)
        .Dock({edge.x, 1}, {92, 36}, {86, 6})
        .Aligned(edge);
    // The status name is aligned to the outer edge and the score to the opposite one, 1 - edge.x,
    // so the two scores face each other across the middle.
    return {mark("Win", "WIN", kit::Sun, kit::Navy), mark("Lose", "LOSE", kit::Cloud, kit::Slate),
            kit::Label(side, "Score", kit::Heading).Dock({edge.x, 1}, {80, 36}, {180, 6}).Aligned({1 - edge.x, 0.5f})};
}

}  // namespace

void SoccerResultCommentBlock::Build(Node& root, const StatusLook& user, const StatusLook& target) {
    Place(root).Size(TurnWidth, 64);
    kit::MakeCard(root);
    const TurnSide ours = BuildTurnSide(root, user, Anchor::Left), theirs = BuildTurnSide(root, target, Anchor::Right);
    // A tie on both sides assigns element by element, so the order must be the same left and
    // right: win, lose, score.
    std::tie(_userWinIconImage, _userLoseIconImage, _userScoreText) = std::tie(ours.win, ours.lose, ours.score);
    std::tie(_targetWinIconImage, _targetLoseIconImage, _targetScoreText) =
        std::tie(theirs.win, theirs.lose, theirs.score);
    kit::Box(root, "Divider", kit::Mist).Dock(Anchor::Top, {2, 24}, {0, 12});
    // Sky and coral are also the colours of the two team plates, so the gauge reads as user
    // against opponent.
    _balance = kit::Gauge(root, "Balance", kit::Tone::Sky, kit::Coral).FillBottom(10, {88, 0, 88, 10});
}

// The same callback goes to the panel and to its button, and the scene's own guards deal with a
// second call. The turn blocks pair look i with look size - 1 - i: with four looks, block 0 sets 0
// against 3 and block 1 sets 1 against 2. There must be no more blocks than looks, or the unsigned
// index wraps.
void SoccerResultCommentView::Build(Node& root, Callback<> onNext) {
    const auto panel = TapPanel(root, onNext);
    const auto commentator = panel.GetNode().AddChild("Commentator").At(0, -48);
    _commentAdvCharaBustUpController = commentator->Create<Adv::AdvCharaBustUpController>("BustUp").At(250, 0);
    const auto balloon = kit::Balloon(panel, "Fkds", Anchor::Top).Box(568, 368, 416, 100);
    _fkdsText = kit::Label(balloon, "Text", kit::Strong).Fill({16, 8}).Centered();

    const auto turns = kit::Column(panel, "Turns", 8, Anchor::Center).Box(Margin, Top, TurnWidth, 456);
    const auto board = kit::Box(turns, "Score", kit::Navy, 14).Size(TurnWidth, 88);
    // Returns the name label rather than the plate, so that a caller can fill it now or keep it
    // for later.
    const auto team = [&](std::string name, Vec2 edge, Color color) {
        const auto plate = kit::Box(board, std::move(name), color, 10).Dock(edge, {176, 56}, {16, 0});
        return kit::Label(plate, "Name", kit::Heading.In(kit::White)).Fill({8, 0}).Centered();
    };
    // The user's team name is fixed here and its label is not kept. The opponent's label is kept,
    // since that name changes from match to match.
    team("UserTeam", Anchor::Left, kit::Sky).WithText("晴原高校");
    _targetNameText = team("TargetTeam", Anchor::Right, kit::Coral);
    _scoreText = kit::Label(board, "Text", kit::Display.Sized(48).In(kit::Sun)).Size(144, 80).At(0, 2).Centered();

    // Each status meets its opposite: shooting the defence, and dribbling the passing.
    for (size_t i = 0; i < _turnBlocks.size(); ++i)
        _turnBlocks[i] = turns.GetNode().Create<SoccerResultCommentBlock>(fmt::format("Turn{}", i), StatusLooks[i],
                                                                          StatusLooks[StatusLooks.size() - 1 - i]);
    // The total has no opposite status, so both sides get the same look.
    constexpr StatusLook Total{"総合力", kit::Violet};
    _totalCommentBlock = turns.GetNode().Create<SoccerResultCommentBlock>("Total", Total, Total);
    NextButton(panel, "ButtonNext", "つぎへ", onNext);
}

void SoccerResultUserView::Build(Node& root, Ref<Scene::SoccerResultScene> resultScene) {
    _resultScene = resultScene;
    // The scene decides what this tap means: with strategy points still to be offered it opens
    // their pop-up, and only otherwise does it go on to the characters.
    const Callback<> onNext(resultScene, [resultScene] { resultScene->OnChangeCharacterResult(); });
    const auto panel = TapPanel(root, onNext);
    // BuildCore lays out the shared coach panel and calls back with the node in which the button
    // belongs.
    BuildCore(panel, [&](Node& inside) { NextButton(inside, "ButtonNext", "つぎへ", onNext); });
    // A child of the root and not of the panel, so hiding the panel does not take the pop-up with
    // it. It stays hidden until OfferStrategyPoints opens it.
    _strategyParamPopUpView = root.Create<StrategyParamPopUpView>("StrategyPoints").Hidden();
}

// The layout is all in BuildCore; this only passes on the two ways out, ending the result and
// going to practice.
void SoccerResultCharacterView::Build(Node& root, Callback<> onEnd, Callback<> onPractice) {
    BuildCore(root, std::move(onEnd), std::move(onPractice), true);
}

}  // namespace Orvane::View::Match
