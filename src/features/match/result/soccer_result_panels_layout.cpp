// The three panels. Each view stays active for its routines and dialogs; its child "Panel" is what comes and goes.
#include "core/audio/sounds.h"
#include "engine/animation/particles.h"
#include "features/match/result/soccer_result_character_view.h"
#include "features/match/result/soccer_result_comment_view.h"
#include "features/match/result/soccer_result_scene.h"
#include "features/match/result/soccer_result_user_view.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"
#include "ui/frame/info_bands.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/soccer_result_character.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"
#include "ui/team/team_marks.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::View::Match {
namespace {

constexpr float Margin = 16, Top = kit::HeaderHeight + Margin, ButtonBottom = kit::FooterHeight + 12;
constexpr Vec2 ButtonSize{200, 52};
constexpr float TurnWidth = 536;
constexpr Vec2 CellSize{325, 74};

// In the same place on every panel.
Built<Button> NextButton(Node& panel, std::string name, std::string label, Callback<> onClick) {
    return kit::PrimaryButton(panel, std::move(name), std::move(label))
        .Dock(Anchor::BottomRight, ButtonSize, {Margin, ButtonBottom})
        .OnClick(std::move(onClick));
}

// A tap anywhere on it goes on.
Built<Button> TapPanel(Node& root, Callback<> onTap) {
    Place(root).Fill();
    return kit::PlainButton(root, "Panel").Fill().OnClick(std::move(onTap)).Hidden();
}

struct TurnSide {
    Ref<Node> win, lose;
    Ref<Text> score;
};

TurnSide BuildTurnSide(Node& block, const StatusLook& look, Vec2 edge) {
    const auto side = kit::Group(block, edge == Anchor::Left ? "UserSide" : "TargetSide");
    const auto mark = [&](std::string name, std::string word, Color fill, Color ink) {
        const auto tag = kit::Box(side, std::move(name), fill, 10).Dock(edge, {72, 48}, {8, 0}).Hidden();
        kit::Label(tag, "Text", kit::Strong.In(ink), std::move(word)).Fill().Centered();
        return tag;
    };
    kit::Label(side, "Status", kit::Caption.Bold().In(look.color), look.name)
        .Dock({edge.x, 1}, {92, 36}, {86, 6})
        .Aligned(edge);
    return {mark("Win", "WIN", kit::Sun, kit::Navy), mark("Lose", "LOSE", kit::Cloud, kit::Slate),
            kit::Label(side, "Score", kit::Heading).Dock({edge.x, 1}, {80, 36}, {180, 6}).Aligned({1 - edge.x, 0.5f})};
}

}  // namespace

void SoccerResultCommentBlock::Build(Node& root, const StatusLook& user, const StatusLook& target) {
    Place(root).Size(TurnWidth, 64);
    kit::MakeCard(root);
    const TurnSide ours = BuildTurnSide(root, user, Anchor::Left), theirs = BuildTurnSide(root, target, Anchor::Right);
    std::tie(_userWinIconImage, _userLoseIconImage, _userScoreText) = std::tie(ours.win, ours.lose, ours.score);
    std::tie(_targetWinIconImage, _targetLoseIconImage, _targetScoreText) =
        std::tie(theirs.win, theirs.lose, theirs.score);
    kit::Box(root, "Divider", kit::Mist).Dock(Anchor::Top, {2, 24}, {0, 12});
    _balance = kit::Gauge(root, "Balance", kit::Tone::Sky, kit::Coral).FillBottom(10, {88, 0, 88, 10});
}

void SoccerResultCommentView::Build(Node& root, Callback<> onNext) {
    const auto panel = TapPanel(root, onNext);
    const auto commentator = panel.GetNode().AddChild("Commentator").At(0, -48);
    _commentAdvCharaBustUpController = commentator->Create<Adv::AdvCharaBustUpController>("BustUp").At(250, 0);
    const auto balloon = kit::Balloon(panel, "Fkds", Anchor::Top).Box(568, 368, 416, 100);
    _fkdsText = kit::Label(balloon, "Text", kit::Strong).Fill({16, 8}).Centered();

    const auto turns = kit::Column(panel, "Turns", 8, Anchor::Center).Box(Margin, Top, TurnWidth, 456);
    const auto board = kit::Box(turns, "Score", kit::Navy, 14).Size(TurnWidth, 88);
    const auto team = [&](std::string name, Vec2 edge, Color color) {
        const auto plate = kit::Box(board, std::move(name), color, 10).Dock(edge, {176, 56}, {16, 0});
        return kit::Label(plate, "Name", kit::Heading.In(kit::White)).Fill({8, 0}).Centered();
    };
    team("UserTeam", Anchor::Left, kit::Sky).WithText("晴原高校");
    _targetNameText = team("TargetTeam", Anchor::Right, kit::Coral);
    _scoreText = kit::Label(board, "Text", kit::Display.Sized(48).In(kit::Sun)).Size(144, 80).At(0, 2).Centered();

    // Each status meets its opposite: shooting the defence, and dribbling the passing.
    for (size_t i = 0; i < _turnBlocks.size(); ++i)
        _turnBlocks[i] = turns.GetNode().Create<SoccerResultCommentBlock>(fmt::format("Turn{}", i), StatusLooks[i],
                                                                          StatusLooks[StatusLooks.size() - 1 - i]);
    constexpr StatusLook Total{"総合力", kit::Violet};
    _totalCommentBlock = turns.GetNode().Create<SoccerResultCommentBlock>("Total", Total, Total);
    NextButton(panel, "ButtonNext", "つぎへ", onNext);
}

void SoccerResultUserView::Build(Node& root, Ref<Scene::SoccerResultScene> resultScene) {
    _resultScene = resultScene;
    const Callback<> onNext(resultScene, [resultScene] { resultScene->OnChangeCharacterResult(); });
    const auto panel = TapPanel(root, onNext);
    BuildCore(panel, [&](Node& inside) { NextButton(inside, "ButtonNext", "つぎへ", onNext); });
    _strategyParamPopUpView = root.Create<StrategyParamPopUpView>("StrategyPoints").Hidden();
}

void SoccerResultCharacterView::Build(Node& root, Callback<> onEnd, Callback<> onPractice) {
    Place(root).Fill();
    const auto panel = kit::Group(root, "Panel").Hidden();
    _resultTeam = kit::Grid(panel, "Team", {.cellSize = CellSize, .spacing = {8, 8}, .columns = 3})
                      .FillTop(5 * CellSize.y + 32, {Margin, Top, Margin, 0});
    _leaderIcon = LeaderMark(panel);
    _soccerEndButton = NextButton(panel, "ButtonEnd", "おわる", std::move(onEnd));
    _practiceButton = kit::ToneButton(panel, "ButtonPractice", "練習する", kit::Tone::Grass, "sports_soccer")
                          .Dock(Anchor::BottomRight, ButtonSize, {2 * Margin + ButtonSize.x, ButtonBottom})
                          .OnClick(std::move(onPractice));

    BuildOrvaneResult(root);
    _bandInfobar = root.Create<BandInfoBar>("Band").At(0, 180);
    _costumeWazaLvUpController = root.Create<CostumeWazaUseLvPopUpControl>("Techniques");
    _resultGetPopUpView = root.Create<ResultGetObjectPopUpWindowView>("Rewards").Hidden();
}

void SoccerResultCharacterView::BuildOrvaneResult(Node& root) {
    const Callback<> onNext(this, [this] {
        PlaySE(DefineSE::CONFIRM);
        _isOrvaneResultEnd = true;
    });
    const auto panel = kit::Box(root, "Bond", {.fill = {kit::Violet, kit::Navy}}).Fill().Hidden();
    panel.With<Button>().OnClick(onNext).With<OpacityGroup>().With<PlayAnimationSound>();
    panel.GetNode()
        .AddChild("Sparkles")
        .With<ParticleEmitter>(ParticleOptions{.colors = {kit::White, kit::Pink, kit::Sun},
                                               .isLooping = true,
                                               .burst = 24,
                                               .rate = 16,
                                               .area = CanvasSize,
                                               .lifetime = {1, 2},
                                               .speed = {20, 60},
                                               .direction = {70, 110}});
    _practicesStatusOrvaneResultView =
        panel.GetNode().Create<Practice::PracticeStatusOrvaneResultView>("Members", 2).At(0, -48);
    NextButton(panel, "ButtonNext", "つぎへ", onNext);

    panel.With<Animator>()->AddState("In", AnimationClip(0.4f)
                                               .Animate("", Keyed::Alpha, {{0, 0}, {0.2f, 1}})
                                               .Animate("Members", Keyed::Scale, {{0, 0.7f}, {0.4f, 1, Ease::OutBack}})
                                               .Raise({0.05f, "PlaySE", DefineSE::CHARA_ORVANE_UP}));
    _panelOrvaneResult = panel;
}

}  // namespace Orvane::View::Match
