/*
 * Lays out the confirmation screen before a match: the board, the two sides with the badge between
 * them, the panel, the frame, the pop-ups and the tips. Build runs the steps in order and keeps
 * the widgets that the scene needs later in its members. Texts that depend on the opponent are
 * created empty here.
 */
#include "engine/animation/animator.h"
#include "features/match/confirm/soccer_confirm_scene.h"
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

using kit::Tone;
using Screen = SoccerConfirmScene;

void BuildVersus(Node& screen, float top) {
    // Its centre is x = 512, halfway between the edit button, which ends at 456, and the
    // opponent's button, which starts at 568.
    const auto badge = screen.AddChild("Versus").Box(472, top - 4, 80, 80);
    const ShapeStyle diamond{.fill = kit::Navy, .radii = 12, .borderWidth = 4, .borderColor = kit::Sun};
    // Only the diamond is turned, so the text beside it in the badge stays upright. A square of 60
    // measures about 85 from corner to corner, and the rounding brings that to about 75, inside
    // the badge's 80.
    kit::Box(badge, "Diamond", diamond).Size(60, 60).Rotated(45);
    kit::Label(badge, "Text", kit::Title.In(kit::Sun), "VS").Fill({0, 0, 0, 2}).Centered();
    // One quick beat, then rest from 0.5 to 1.6 seconds. It starts and settles at scale 1, so the
    // loop has no jump.
    const auto beat =
        AnimationClip(1.6f).Animate("", Keyed::Scale, {{0, 1}, {0.1f, 1.12f}, {0.5f, 1, Ease::Out}}).Looping();
    badge.With<Animator>()->AddState("Beat", beat);
}

}  // namespace

void SoccerConfirmScene::Build(Node& root) {
    Node& screen = BuildBoard(root);
    BuildSides(screen);
    BuildVersus(screen, SidesTop);

    const Panel panel = BuildPanel(screen);
    _teamInfoButton = panel.teamInfo;
    _skillInfoButton = panel.skillInfo;
    _rewardButton = panel.reward;
    _startButton = panel.start;

    BuildFrame(screen, "試合前");
    BuildInfoPopUp(screen);
    // Created hidden along with the screen, so it is there before it is first opened.
    _popUpSoccerConfirmStrategy = screen.Create<View::SoccerConfirmStrategyPopUpView>("StrategyPopUp").Hidden();
    BuildTipsAndKickOff(screen, "試合のヒント",
                        {{"sports_soccer", "4つの勝負で決着",
                          "シュート対ディフェンス、ドリブル対パスで攻め合います。\n多く勝ったほうの勝利で、2対2なら総合"
                          "力で決まります。"},
                         {"flag", "作戦でひと押し",
                          "キックオフの前に作戦をひとつ選ぶと、その能力がアップします。\n相手のタイプを見て、競りそうな"
                          "勝負に使いましょう。"},
                         {"flash_on", "スキルと必殺技",
                          "スキルポジションの部員のスキルは必ず発動します。\nベンチスキルと必殺技は、ここぞというときに"
                          "飛び出すことも。"},
                         {"groups", "チームは3つまで",
                          "タブで出場するチームを切りかえられます。\n「編成」で部員やフォーメーションを見直せます。"}});
}

// Above the pitch: the user's teams on the left, the opponent on the right.
void SoccerConfirmScene::BuildSides(Node& screen) {
    BuildTeamTabs(screen);
    _editButton = kit::ToneButton(screen, "ButtonEdit", "編成", Tone::Sky, "edit")
                      .Box(344, ButtonTop, 112, 44)
                      .OnClick({this, &Screen::OnGoEdit});

    _enemyInfoButton = kit::ToneButton(screen, "ButtonEnemyInfo", "相手", Tone::Coral, "search")
                           .Box(568, ButtonTop, 112, 44)
                           .OnClick({this, &Screen::OnOpenEnemyFormation});
    const auto banner = kit::Box(screen, "Enemy", kit::Coral, {12, 0}).Box(688, SidesTop, 320, SidesHeight);
    // The right inset of 172 keeps the name clear of the type pill, which takes 160 plus a margin
    // of 8. Of the banner's 320 that leaves 132 for the name.
    _enemyTeamName = kit::Label(banner, "Name", kit::Heading.In(kit::White)).Fill({16, 0, 172, 0});
    const auto type = kit::Pill(banner, "Type", kit::White).Dock(Anchor::Right, {160, 28}, {8, 0});
    _enemyTeamType = kit::Label(type, "Text", kit::Caption.Bold().In(kit::Navy)).Fill({4, 0}).Centered();
}

}  // namespace Orvane::Scene
