// The practice result's stage, banners and panels.
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "features/minigame/result/soccer_game_result_character_view.h"
#include "features/minigame/result/soccer_game_result_cut_in_view.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "features/minigame/result/soccer_game_result_user_view.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/footer_info_bar.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/result_layout.h"
#include "ui/tutorial/tutorial_tips_view.h"
#include "ui/widgets/result_cut_in_view.h"

namespace Orvane::View::SoccerGame {
namespace {

using namespace ResultLayout;

// A panel slides in from the right when it is shown.
void SlideIn(Node& panel) {
    // The panel starts one canvas width to the right and comes to rest at x 0 after half a second.
    // The lesson's arrow takes this offset off again, so a panel moved along another path would
    // need that sum changed too.
    panel.Add<Animator>().AddState(
        "In", AnimationClip(0.5f).Animate("", Keyed::X, {{0, CanvasSize.x}, {0.5f, 0, Ease::Out}}));
}

// A band across the screen with the outcome on it.
Ref<Node> Banner(Node& root, std::string name, std::string word, std::string caption, Color band, Color ink) {
    // Hidden from the start; Initialize later shows the one that fits the result.
    const auto group = kit::Group(root, std::move(name)).Fill().Hidden();
    const auto strip = kit::Box(group, "Band", {.fill = {band, band.WithAlpha(0.85f)}}).Size(1120, 200).Rotated(-3);
    kit::Box(strip, "UpperEdge", ink).FillTop(6);
    kit::Box(strip, "LowerEdge", ink).FillBottom(6);
    // The word and the caption share the 200 high strip without overlapping: the word spans 22 ±
    // 56, down to -34, and the caption -58 ± 24, up to -34.
    kit::Label(strip, "Word", kit::Display.Sized(88).Outlined(ink, kit::Navy), std::move(word))
        .Size(880, 112)
        .At(0, 22)
        .Centered();
    kit::Label(strip, "Caption", kit::Title.In(kit::White), std::move(caption)).Size(880, 48).At(0, -58).Centered();
    // The band opens from a flat line to its full height. The clip finds it by the name "Band", so
    // that name and the strip's must stay the same.
    group.With<Animator>()->AddState(
        "In", AnimationClip(0.3f).Animate("Band", Keyed::Scale, {{0, {1, 0}}, {0.3f, 1, Ease::OutBack}}));
    return group;
}

}  // namespace

// All five banners must be made here, since Initialize and UpdateDisplay go through them without a
// null check.
void SoccerGameResultCutInView::Build(Node& root) {
    Place(root).Fill();
    _winObject = Banner(root, "Win", "WIN!", "練習試合に勝利！", kit::Sky, kit::Sun);
    // A child of the plain win's banner, so it is active only along with that one.
    _winObject->AddChild("Confetti").With<ParticleEmitter>(WinConfetti());
    _bigVictoryObject = Banner(root, "BigVictory", "大勝利!!", "相手を圧倒した！", kit::Grass, kit::Sun);
    _fullVictoryObject = Banner(root, "FullVictory", "完全勝利!!!", "ノーミスで勝ち切った！", kit::Sun, kit::White);
    _loseObject = Banner(root, "Lose", "LOSE", "練習試合に敗北…", kit::Navy, kit::Steel);
    _drawObject = Banner(root, "Draw", "DRAW", "守り切って引き分け", kit::Violet, kit::White);
}

void SoccerGameResultUserView::Build(Node& root, Ref<Scene::SoccerGameResultScene> resultScene, Callback<> onNext) {
    _resultScene = resultScene;
    // The panel and its button get the same callback, so a tap on either asks the screen to go on.
    const auto panel = TapPanel(root, onNext);
    SlideIn(panel);
    BuildCore(panel, [&](Node& inside) { NextButton(inside, "ButtonNext", "つぎへ", onNext); });

    // The match's scores, beside the heading: on a canvas of their own, so that the heading's bar, drawn later over
    // the whole width, does not cover them.
    constexpr float ScoresWidth = 440;
    Node& above = static_cast<Node&>(panel).AddChild("AboveHeading");
    Canvas::AddTo(above, kit::Order::Screen + 1);
    // Two pills of 216 and the gap of 8 fill the 440 exactly; a third pill or a wider one needs a
    // larger ScoresWidth. The left edge is reckoned back from the canvas's right side, less the
    // margin.
    const auto scores =
        kit::Row(above, "Scores", 8, Anchor::Right).Box(CanvasSize.x - Margin - ScoresWidth, 10, ScoresWidth, 36);
    const auto line = [&](std::string name, std::string caption, Color color) {
        const auto pill = kit::Pill(scores, std::move(name), kit::White).Size(216, 36);
        kit::Chip(pill, "Caption", std::move(caption), color).Box(6, 5, 108, 26);
        // The value starts at 118, just clear of the caption, which ends at 6 + 108 = 114.
        return kit::Label(pill, "Value", kit::Strong).Fill({118, 0, 14, 0}).RightAligned();
    };
    _detailScoreOffenseText = line("Offense", "オフェンス", kit::Coral);
    _detailScoreDefenseText = line("Defense", "ディフェンス", kit::Sky);
    // The label's parent is its pill, so switching these off hides the caption and the value
    // together.
    _detailOffenseObject = _detailScoreOffenseText->GetNode().Parent();
    _detailDefenseObject = _detailScoreDefenseText->GetNode().Parent();
    // Made on the root and not in the panel, so it neither slides in with the panel nor goes when
    // the panel is switched off.
    _lvUpPopUpWindow = root.Create<PopUpWindow>("RankUp").Hidden();
}

// The guide speaks from the middle of the screen, her portrait reaching 110 below it: the note takes the room between
// her and the window's lower edge.
void SoccerGameResultUserView::PlaceRankUpBelowTheGuide() {
    // The window is centred between the two limits: 6 below the portrait's reach and 4 above the
    // canvas's lower edge. On a canvas 720 high that is (-116 - 356) / 2 = -236.
    constexpr float Top = -116, Bottom = -CanvasSize.y / 2 + 4;
    _lvUpPopUpWindow->SetWindowPlace({0, (Top + Bottom) / 2});
}

void SoccerGameResultCharacterView::Build(Node& root, Ref<Scene::SoccerGameResultScene> resultScene, Callback<> onEnd,
                                          Callback<> onPractice) {
    _resultScene = resultScene;
    // The core panel takes both buttons' callbacks, and what it returns is the part that slides.
    SlideIn(BuildCore(root, std::move(onEnd), std::move(onPractice), false));
    _resultEventGetPopUpView = root.Create<ResultGetObjectPopUpWindowView>("EventRewards").Hidden();
}

}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {

using namespace View;

// Children made later are drawn over earlier ones, so the banner lies above both panels, and the
// header and footer above the banner.
void SoccerGameResultScene::Build(Node& root) {
    using Screen = SoccerGameResultScene;
    Node& screen = Canvas::Create(root);
    BuildStage(screen);

    _userResultView = screen.Create<SoccerGame::SoccerGameResultUserView>(
        "User", Ref<Screen>(this), Callback<>(this, &Screen::OnChangeCharacterResult));
    _characterResultView = screen.Create<SoccerGame::SoccerGameResultCharacterView>(
        "Chara", Ref<Screen>(this), Callback<>(this, &Screen::OnNextScene), Callback<>(this, &Screen::OnNextPractice));
    _resultCutinView = screen.Create<SoccerGame::SoccerGameResultCutInView>("CutIn");
    kit::HeaderBar(screen, "練習試合結果");
    _footerInfoBar = screen.Create<FooterInfoBar>("Footer");
    const std::vector<TutorialTipsView::Tip> tips{
        {"fitness_center", "練習で部員を育てよう",
         "練習をすると部員の能力が上がり、\nミニゲームで相手をかわしやすくなります。"},
        {"bolt", "CPを多く使って挑もう", "試合前に消費CPを多くえらぶと、\n出場した部員が大きく成長します。"},
        {"sports_soccer", "失敗しても守りで取り返せる",
         "攻めに失敗しても、ディフェンスを守り切れば\n引き分けに持ちこめます。"}};
    _practiceGuidWindow =
        screen.Create<ResultLayout::PracticeGuide>("PracticeGuide", "練習試合に勝てないときは", tips).Hidden();

    // These paths rest on the names given above and in the views' own Build. Only the inner panels
    // are kept for switching on and off, so the dialogs beside them on each view's root are not
    // hidden with them.
    _userResult = screen.FindChild("User/Panel");
    _tutorialTargetUserButton = screen.FindChild("User/Panel/ButtonNext");
    _charaResult = screen.FindChild("Chara/Panel");
}

}  // namespace Orvane::Scene
