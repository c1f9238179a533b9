#include "engine/animation/animator.h"
#include "features/minigame/confirm/soccer_game_confirm_cost_pop_up_view.h"
#include "features/minigame/confirm/soccer_game_confirm_scene.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/tutorial/tutorial_tips_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View::SoccerGame {

void SoccerGameConfirmCostPopUpView::Build(Node& root) {
    constexpr std::array Notes{"まずは気軽に", "しっかり鍛える", "全力で挑む"};
    Node& content = BuildWindow(root, {640, 340}, "消費CPをえらぶ");
    Place(_text->GetNode()).FillTop(32);
    SetWindowText("CPを多く使うほど、部員が大きく成長します");
    SetCloseButtonText("キャンセル");
    const auto row = kit::Row(content, "Costs", 16, Anchor::Center).Fill({0, 44, 0, 8});
    for (size_t index = 0; index < Costs.size(); ++index) {
        const int cost = Costs.at(index);
        const auto card = kit::CardButton(row, fmt::format("ButtonCost{}", cost)).Size(176, 168);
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

using namespace View;
using kit::Tone;
using Screen = SoccerGameConfirmScene;

constexpr float Margin = 16, SidesTop = 64, SidesHeight = 48, PitchTop = SidesTop + SidesHeight;
constexpr float PanelTop = PitchTop + SoccerConfirmTeam::PitchSize.y, PanelHeight = 136;

class TipsWindow : public PopUpWindow {
public:
    void Build(Node& root) {
        const std::vector<TutorialTipsView::Tip> tips{
            {"directions_run", "4つのミニゲーム",
             "ドリブル、パス、シュートで攻めて、失敗したら守りに回ります。\nゴールを決めれば勝利です。"},
            {"bolt", "CPで成長が変わる",
             "試合前に消費CPをえらびます。\nCPを多く使うほど、出場した部員が大きく成長します。"},
            {"timer", "相手は待ってくれない", "練習で出会ったライバルとは、制限時間のうちに対戦しましょう。"}};
        TutorialTipsView::BuildTips(BuildWindow(root, TutorialTipsView::WindowSize(tips.size()), "練習試合のヒント"),
                                    tips);
    }
};

}  // namespace

void SoccerGameConfirmScene::Build(Node& root) {
    const auto screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _backGroundImage = kit::Backdrop(screen);
    kit::Box(screen, "Shade", kit::Navy.WithAlpha(0.6f)).Fill();

    const auto pitch = SoccerConfirmTeam::BuildPitch(screen);
    pitch.Box(Margin, PitchTop, SoccerConfirmTeam::PitchSize.x, SoccerConfirmTeam::PitchSize.y);
    _teamFormation = pitch->Create<SoccerConfirmTeam>("Team", SoccerConfirmTeam::End::Left);
    _enemyTeamFormation = pitch->Create<SoccerConfirmTeam>("EnemyTeam", SoccerConfirmTeam::End::Right);
    BuildSides(screen);

    const auto panel = kit::Box(screen, "Panel", kit::Paper, {0, 16});
    panel.Box(Margin, PanelTop, SoccerConfirmTeam::PitchSize.x, PanelHeight);
    BuildTotals(panel);
    BuildActions(panel);

    _frame = ScreenFrame::Create(screen, {.title = "練習試合", .onBack = {this, &Screen::OnBack}, .hasCP = true});
    const auto tips = kit::IconButton(_frame->HeaderRow(), "ButtonTips", "help_outline", Tone::Paper).Size(48, 46);
    tips.OnClick({this, &Screen::OnOpenTips}).GetNode().SetSiblingIndex(0);
    BuildOverlays(screen);
}

// Above the pitch: the user's teams and the edit on the left, the rival and its time on the right.
void SoccerGameConfirmScene::BuildSides(Node& screen) {
    constexpr float TabWidth = 104, TabPitch = TabWidth + 4, ButtonTop = SidesTop - 2;
    for (int index = 0; auto& tab : _teamTabs) {
        tab = screen.Create<SwitchButton>(fmt::format("TabTeam{}", index + 1), fmt::format("チーム{}", index + 1))
                  .Box(Margin + TabPitch * static_cast<float>(index), SidesTop, TabWidth, SidesHeight);
        tab->SetButtonAction({this, [this, index] { OnChangeTeam(index); }});
        ++index;
    }
    _goEditButton = kit::ToneButton(screen, "ButtonEdit", "編成", Tone::Sky, "edit")
                        .Box(344, ButtonTop, 104, 44)
                        .OnClick({this, &Screen::OnGoEdit});
    kit::ToneButton(screen, "ButtonEnemyInfo", "相手", Tone::Coral, "search")
        .Box(456, ButtonTop, 104, 44)
        .OnClick({this, &Screen::OnOpenEnemyFormation});

    const auto banner = kit::Box(screen, "Enemy", kit::Coral, {12, 0}).Box(568, SidesTop, 440, SidesHeight);
    // A long name, an event's rival's, shrinks into the room left of the play type.
    _enemyTeamName = kit::Label(banner, "Name", kit::Heading.In(kit::White)).Fill({16, 0, 284, 0});
    const auto type = kit::Pill(banner, "Type", kit::White).Dock(Anchor::Right, {112, 28}, {164, 0});
    _enemyTeamType = kit::Label(type, "Text", kit::Caption.Bold().In(kit::Navy)).Fill({4, 0}).Centered();
    _timeLimitObject = kit::Pill(banner, "TimeLimit", kit::Navy).Dock(Anchor::Right, {148, 28}, {8, 0}).Hidden();
    const auto time = kit::Row(*_timeLimitObject, "Row", 4, Anchor::Center).Fill({8, 0});
    kit::Icon(time, "Icon", "timer", 18, kit::Sun);
    _timeLimitText = kit::FittedLabel(time, "Text", kit::Caption.Bold().In(kit::White)).Size(112, 24);
}

void SoccerGameConfirmScene::BuildTotals(Node& panel) {
    const auto total = kit::Box(panel, "Total", kit::Navy, 12).Box(8, 8, 128, 120);
    kit::Label(total, "Caption", kit::Small.Bold().In(kit::Ice), "総合力").FillTop(28, {0, 20}).Centered();
    _teamTotalStatusText = kit::Label(total, "Value", kit::Title.In(kit::Sun)).FillTop(48, {4, 48}).Centered();
    for (size_t i = 0; i < _statusTexts.size(); ++i) {
        const float top = 9 + 30 * static_cast<float>(i);
        kit::Chip(panel, "StatusName", StatusLooks[i].name, StatusLooks[i].color).Box(144, top + 1, 104, 26);
        _statusTexts[i] = kit::Label(panel, "Status", kit::Strong).Box(252, top, 152, 28).RightAligned();
    }
}

void SoccerGameConfirmScene::BuildActions(Node& panel) {
    constexpr float Width = 336;
    const auto column = kit::Column(panel, "Details", 8, Anchor::Center).Box(420, 4, Width, PanelHeight - 8);
    const auto tiles = kit::Row(column, "Buttons", 8, Anchor::Center).Size(Width, 72);
    const auto tile = [&](std::string name, std::string icon, std::string label, void (Screen::*onClick)()) {
        return kit::TileButton(tiles, std::move(name), std::move(icon), std::move(label), Tone::Sky, {106, 72})
            .OnClick({this, onClick});
    };
    tile("ButtonTeamInfo", "groups", "部員", &Screen::OnOpenTeamInfomation);
    tile("ButtonSkillInfo", "flash_on", "スキル", &Screen::OnOpenSkillInfomation);
    tile("ButtonReward", "card_giftcard", "報酬", &Screen::OnOpenReward);
    _skillSpecialController = column.GetNode().Create<SkillSpecialController>("EventBonus").Size(Width, 44);

    const auto cost = kit::Well(panel, "Cost").Box(772, 96, 212, 32);
    _useCPText = kit::Label(cost, "Text", kit::Strong).Fill().Centered();
    _soccerGameStartButton = kit::PrimaryButton(panel, "ButtonStart", "試合開始").Box(772, 8, 212, 76);
    _soccerGameStartButton->OnClick().Add({this, &Screen::OnSoccerStart});
    kit::LabelOf(*_soccerGameStartButton).SetFontSize(kit::Title.size);
    _teamRegulationObject =
        kit::Box(panel, "Regulation", kit::Coral.WithAlpha(0.12f), 12).Box(772, 8, 212, 76).Hidden();
    kit::Paragraph(*_teamRegulationObject, "Text", kit::Small.Bold().In(kit::Coral),
                   "助っ人のいるチームは\n練習試合に出られません")
        .Fill({8, 4})
        .Centered();
}

void SoccerGameConfirmScene::BuildOverlays(Node& screen) {
    _popUpSoccerConfirm = screen.Create<SoccerConfirmPopUpView>("InfoPopUp").Hidden();
    _popUpSoccerConfirmCost = screen.Create<View::SoccerGame::SoccerGameConfirmCostPopUpView>("CostPopUp").Hidden();
    _soccerConfirmTipsView = screen.Create<TipsWindow>("Tips").Hidden();

    _kickOff = kit::Group(screen, "KickOff").Hidden();
    Canvas::AddTo(*_kickOff, kit::Order::Dialog + 1);
    kit::Scrim(*_kickOff, "TouchSkip").With<Button>().OnClick({this, &Screen::OnTouchSkip});
    _cutinView = _kickOff->Create<LeaderCutInView>("LeaderCutIn");
}

}  // namespace Orvane::Scene
