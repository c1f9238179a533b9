// The three panels. Each view stays active for its routines and dialogs; its child "Panel" is what comes and goes.
#include "core/audio/sounds.h"
#include "engine/animation/particles.h"
#include "features/match/result/soccer_result_character.h"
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
#include "ui/results/soccer_result_user_lv_cut_in.h"
#include "ui/team/team_marks.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::View::Match {
namespace {

constexpr float Margin = 16, Top = kit::HeaderHeight + Margin, ButtonBottom = kit::FooterHeight + 12;
constexpr Vec2 ButtonSize{200, 52};
constexpr float TurnWidth = 536;
constexpr float CardsLeft = 424, CardsWidth = 584;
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

AnimationClip Pop(float delay = 0) {
    return AnimationClip(delay + 0.3f).Animate("", Keyed::Scale, {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}});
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

// The cells of the team come in one after another.
Built<Image> BuildCell(Node& root) {
    constexpr float Apart = 0.12f;
    kit::MakeCard(root);
    root.Add<Animator>().AddState("In", Pop(Apart * static_cast<float>(root.SiblingIndex())));
    return kit::Thumbnail(root, "Icon").Dock(Anchor::Left, {60, 60}, {8, 0});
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
    const auto balloon = kit::Balloon(panel, "Fkds", Anchor::Top).Box(568, 368, 440, 100);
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
    const auto leader = panel.GetNode().AddChild("Leader");
    _leaderCutInView = leader->Create<LeaderCutInView>("CutIn", LeaderCutInView::Layout::Standing).At(-304, -16);
    BuildRank(panel);
    BuildGains(panel);
    BuildSkills(panel);
    NextButton(panel, "ButtonNext", "つぎへ", onNext);
    _userLvCutInView = panel.GetNode().Create<SoccerResultUserLvCutIn>("RankCutIn");
    _strategyParamPopUpView = root.Create<StrategyParamPopUpView>("StrategyPoints").Hidden();
}

void SoccerResultUserView::BuildRank(Node& panel) {
    const auto card = kit::Panel(panel, "Rank").Box(CardsLeft, Top, CardsWidth, 96);
    const auto medal = kit::Pill(card, "Medal", kit::Navy).Box(16, 16, 64, 64);
    kit::Icon(medal, "Icon", "emoji_events", 40, kit::Sun);
    _userLvText = kit::Label(card, "Text", kit::Heading.Sized(28)).FillTop(44, {96, 8, 24, 0});
    _userLvSlider = kit::Gauge(card, "Gauge").FillBottom(20, {96, 0, 24, 18});
}

void SoccerResultUserView::BuildGains(Node& panel) {
    constexpr float Width = (CardsWidth - 16) / 3, Height = 88;
    const auto row = kit::Row(panel, "Gains", 8, Anchor::Center).Box(CardsLeft, Top + 104, CardsWidth, Height);
    const auto tile = [&](std::string name, std::string caption, Color color) {
        const auto card = kit::Panel(row, std::move(name)).Size(Width, Height);
        kit::Chip(card, "Caption", std::move(caption), color).FillTop(26, {12, 10, 12, 0});
        return kit::Label(card, "Value", kit::Heading.Sized(28)).FillBottom(44, {8, 0, 8, 4}).Centered();
    };
    _detailScoreExpText = tile("Exp", "監督経験値", kit::Amber);
    _detailScoreMPText = tile("MP", "MP", kit::Grass);
    _detailScoreEMPText = tile("EMP", "イベントポイント", kit::Violet);
    _detailEMPObject = _detailScoreEMPText->GetNode().Parent();
}

void SoccerResultUserView::BuildSkills(Node& panel) {
    const auto card = kit::Panel(panel, "Skills").Box(CardsLeft, Top + 200, CardsWidth, 200);
    kit::SectionTitle(card, "Title", "発動したスキル").Box(16, 8, 320, 32);
    _noSkillHint = kit::Label(card, "Hint", kit::Body.In(kit::Slate), "この試合では、スキルは発動しませんでした")
                       .Fill({16, 40, 16, 16})
                       .Centered();
    _skillDescription = kit::Box(card, "Description", {.radii = 12, .borderWidth = 2.5f, .borderColor = kit::Navy})
                            .FillBottom(64, {16, 0, 16, 12})
                            .Hidden();
    _skillDescriptionText = kit::Label(*_skillDescription, "Text", kit::Body).Fill({12, 2}).Centered();
    for (size_t slot = 0; slot < _skillSlots.size(); ++slot) BuildSkillSlot(card, slot);
}

void SoccerResultUserView::BuildSkillSlot(Node& card, size_t slot) {
    constexpr float Side = 64, Pitch = 76;
    const bool isBench = slot == BenchSlot;
    const float left = isBench ? CardsWidth - 24 - Side : 24 + Pitch * static_cast<float>(slot);
    const auto onClick = [this, slot] {
        OnSkillButton(slot);
        PlaySE(DefineSE::INPUT);
    };
    const auto button = kit::CardButton(card, isBench ? "ButtonBenchSkill" : fmt::format("ButtonSkill{}", slot));
    button.Box(left, 44, Side, Side).OnClick({this, onClick}).Hidden();
    if (isBench) kit::Chip(button, "Bench", "ベンチ", kit::Grass).FillTop(22, {0, -26, 0, 0});

    const auto tail = card.AddChild(fmt::format("Pointer{}", slot)).Box(left + Side / 2 - 14, 110, 28, 16).Hidden();
    const std::vector<Vec2> triangle{{0, 0}, {1, 0}, {0.5f, 1}};
    tail->AddChild("Back").Fill().With<Polygon>(triangle, kit::Navy);
    tail->AddChild("Front").Fill({2.5f, 4, 2.5f, -1}).With<Polygon>(triangle, kit::White);
    _skillSlots.at(slot) = {button, kit::Thumbnail(button, "Icon", 10).Fill({3, 3}), tail};
}

void SoccerResultCharacter::Build(Node& root) {
    constexpr float Left = 76, Line = 22;
    _charaIconImage = BuildCell(root);
    _costumeNameText = kit::Label(root, "Costume", kit::Caption.Bold().In(kit::Navy)).Box(Left, 4, 240, Line);
    _costumeLvText = kit::Label(root, "Level", kit::Caption.Sized(14), "必殺技").Box(Left, 27, 46, Line);
    _costumeSlider = kit::Gauge(root, "Gauge").Box(Left + 46, 32, 80, 12);
    kit::Icon(root, "Heart", "favorite", 18, kit::Pink).Box(208, 27, 20, Line);
    _orvaneCostumeNameText =
        kit::Label(root, "BondCostume", kit::Caption.Sized(14)).Box(Left, 49, 240, Line).RightAligned();
    _afterOrvaneText =
        kit::Label(root, "Bond", kit::Caption.Bold().In(kit::Pink)).Box(226, 27, 90, Line).RightAligned();

    const auto levelUp = kit::Chip(root, "LevelUp", "Lv UP!", kit::Coral).Box(4, 48, 68, 22).Hidden();
    levelUp.With<Animator>()->AddState("In", Pop());
    _lvUpImage = levelUp;
}

void SoccerResultMob::Build(Node& root) {
    _charaIconImage = BuildCell(root);
    _nameText = kit::Label(root, "Name", kit::Small.In(kit::Slate)).Fill({76, 0, 8, 0});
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
