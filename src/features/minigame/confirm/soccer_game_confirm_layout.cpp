/*
 * Lays out the practice match's confirm screen and the window that asks for its CP. The scene's
 * Build puts down the board, then the sides, the panel, the frame, the pop-ups and the tips, and
 * keeps references to parts that are needed later. The regulation notice, the time limit and the
 * cost window start hidden. Node names matter here, because the lesson finds several buttons by
 * them.
 */
#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"
#include "features/minigame/confirm/soccer_game_confirm_scene.h"
#include "kit/kit.h"

namespace Orvane::View::SoccerGame {

void SoccerGameConfirmCostPopUpView::Build(Node& root) {
    constexpr std::array Notes{"まずは気軽に", "しっかり鍛える", "全力で挑む"};
    Node& content = BuildWindow(root, {640, 372}, "消費CPをえらぶ");
    Place(_text->GetNode()).FillTop(32);
    SetWindowText("CPを多く使うほど、部員が大きく成長します");
    SetCloseButtonText("キャンセル");
    const auto row = kit::Row(content, "Costs", 16, Anchor::Center).Fill({0, 44, 0, 8});
    // Notes and Costs are matched by index, so a new cost needs a note as well, or at() throws.
    // Three cards of 176 with two gaps of 16 take 560 of the window's 640.
    for (size_t index = 0; index < Costs.size(); ++index) {
        const int cost = Costs.at(index);
        // The lesson looks these names up: it points at ButtonCost1 and shuts ButtonCost3 and
        // ButtonCost5.
        const auto card = kit::CardButton(row, fmt::format("ButtonCost{}", cost)).Size(176, 168);
        // The cost is captured by value because the loop's variable is gone by the time the card
        // is clicked.
        card.OnClick({this, [this, cost] { OnButtonClick(cost); }});
        const auto head = kit::Box(card, "Head",
                                   index == 0   ? kit::Grass
                                   : index == 1 ? kit::Sky
                                                : kit::Coral,
                                   {14, 0})
                              .FillTop(96);
        kit::Label(head, "Label", kit::Small.Bold().In(kit::White), "消費CP").FillTop(28, {0, 6}).Centered();
        kit::Label(head, "Value", kit::Title.In(kit::White), std::to_string(cost)).FillTop(48, {0, 36}).Centered();
        kit::Label(card, "Note", kit::Strong, Notes.at(index)).FillBottom(56, {8, 8}).Centered();
    }
}

}  // namespace Orvane::View::SoccerGame

namespace Orvane::Scene {
namespace {

using kit::Tone;
using Screen = SoccerGameConfirmScene;

}  // namespace

void SoccerGameConfirmScene::Build(Node& root) {
    Node& screen = BuildBoard(root);
    BuildSides(screen);

    const Panel panel = BuildPanel(screen);
    _soccerGameStartButton = panel.start;
    _teamRegulationObject =
        kit::Box(*panel.node, "Regulation", kit::Coral.WithAlpha(0.12f), 12).Box(772, 8, 212, 76).Hidden();
    kit::Paragraph(*_teamRegulationObject, "Text", kit::Small.Bold().In(kit::Coral),
                   "助っ人のいるチームは\n練習試合に出られません")
        .Fill({8, 4})
        .Centered();

    BuildFrame(screen, "練習試合");
    BuildInfoPopUp(screen);
    // The lesson watches this window's IsShown to move on. It is placed under the screen, which is
    // also the parent that its CP recovery window is given.
    _popUpSoccerConfirmCost = screen.Create<View::SoccerGame::SoccerGameConfirmCostPopUpView>("CostPopUp").Hidden();
    BuildTipsAndKickOff(
        screen, "練習試合のヒント",
        {{"directions_run", "4つのミニゲーム",
          "ドリブル、パス、シュートで攻めて、失敗したら守りに回ります。\nゴールを決めれば勝利です。"},
         {"bolt", "CPで成長が変わる",
          "試合前に消費CPをえらびます。\nCPを多く使うほど、出場した部員が大きく成長します。"},
         {"timer", "相手は待ってくれない", "練習で出会ったライバルとは、制限時間のうちに対戦しましょう。"}});
}

// Above the pitch: the user's teams and the edit on the left, the rival and its time on the right.
void SoccerGameConfirmScene::BuildSides(Node& screen) {
    BuildTeamTabs(screen);
    _goEditButton = kit::ToneButton(screen, "ButtonEdit", "編成", Tone::Sky, "edit")
                        .Box(344, ButtonTop, 88, 44)
                        .OnClick({this, &Screen::OnGoEdit});
    // 88 wide from 440 ends at 528, which leaves 8 before the rival's banner at 536.
    kit::ToneButton(screen, "ButtonEnemyInfo", "相手", Tone::Coral, "search")
        .Box(440, ButtonTop, 88, 44)
        .OnClick({this, &Screen::OnOpenEnemyFormation});

    const auto banner = kit::Box(screen, "Enemy", kit::Coral, {12, 0}).Box(536, SidesTop, 472, SidesHeight);
    // Five letters of a rival's name fit; a longer one, an event's rival's, shrinks into the room left of the play
    // type.
    _enemyTeamName = kit::Label(banner, "Name", kit::Heading.In(kit::White)).Fill({16, 0, 324, 0});
    // Sits left of the time pill: that one's 188 plus 8 on each side makes 204. Another 112 and a
    // gap of 8 give the 324 that the name leaves free on its right.
    const auto type = kit::Pill(banner, "Type", kit::White).Dock(Anchor::Right, {112, 28}, {204, 0});
    _enemyTeamType = kit::Label(type, "Text", kit::Caption.Bold().In(kit::Navy)).Fill({4, 0}).Centered();
    // Wide enough for the time left at its longest, two figures in each of hours, minutes and seconds.
    _timeLimitObject = kit::Pill(banner, "TimeLimit", kit::Navy).Dock(Anchor::Right, {188, 28}, {8, 0}).Hidden();
    const auto time = kit::Row(*_timeLimitObject, "Row", 4, Anchor::Center).Fill({8, 0});
    kit::Icon(time, "Icon", "timer", 18, kit::Sun);
    _timeLimitText = kit::FittedLabel(time, "Text", kit::Caption.Bold().In(kit::White)).Size(112, 24);
}

}  // namespace Orvane::Scene
