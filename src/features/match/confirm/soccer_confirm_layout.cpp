#include "engine/animation/animator.h"
#include "features/match/confirm/soccer_confirm_scene.h"
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/tutorial/tutorial_tips_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using namespace View;
using kit::Tone;
using Screen = SoccerConfirmScene;

constexpr float Margin = 16, SidesTop = 64, SidesHeight = 48, PitchTop = SidesTop + SidesHeight;
constexpr float PanelTop = PitchTop + SoccerConfirmTeam::PitchSize.y, PanelHeight = 136;

class TipsWindow : public PopUpWindow {
public:
    void Build(Node& root) {
        const std::vector<TutorialTipsView::Tip> tips{
            {"sports_soccer", "4つの勝負で決着",
             "シュート対ディフェンス、ドリブル対パスで攻め合います。\n多く勝ったほうの勝利で、2対2なら総合力で決まりま"
             "す。"},
            {"flag", "作戦でひと押し",
             "キックオフの前に作戦をひとつ選ぶと、その能力がアップします。\n相手のタイプを見て、競りそうな勝負に使いま"
             "しょう。"},
            {"flash_on", "スキルと必殺技",
             "スキルポジションの部員のスキルは必ず発動します。\nベンチスキルと必殺技は、ここぞというときに飛び出すこと"
             "も。"},
            {"groups", "チームは3つまで",
             "タブで出場するチームを切りかえられます。\n「編成」で部員やフォーメーションを見直せます。"}};
        TutorialTipsView::BuildTips(BuildWindow(root, TutorialTipsView::WindowSize(tips.size()), "試合のヒント"), tips);
    }
};

void BuildVersus(Node& screen) {
    const auto badge = screen.AddChild("Versus").Box(472, SidesTop - 4, 80, 80);
    const ShapeStyle diamond{.fill = kit::Navy, .radii = 12, .borderWidth = 4, .borderColor = kit::Sun};
    kit::Box(badge, "Diamond", diamond).Size(60, 60).Rotated(45);
    kit::Label(badge, "Text", kit::Title.In(kit::Sun), "VS").Fill({0, 0, 0, 2}).Centered();
    const auto beat =
        AnimationClip(1.6f).Animate("", Keyed::Scale, {{0, 1}, {0.1f, 1.12f}, {0.5f, 1, Ease::Out}}).Looping();
    badge.With<Animator>()->AddState("Beat", beat);
}

}  // namespace

void SoccerConfirmScene::Build(Node& root) {
    const auto screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _bgImage = kit::Backdrop(screen);
    kit::Box(screen, "Shade", kit::Navy.WithAlpha(0.6f)).Fill();

    const auto pitch = SoccerConfirmTeam::BuildPitch(screen);
    pitch.Box(Margin, PitchTop, SoccerConfirmTeam::PitchSize.x, SoccerConfirmTeam::PitchSize.y);
    _teamFormation = pitch->Create<SoccerConfirmTeam>("Team", SoccerConfirmTeam::End::Left);
    _enemyTeamFormation = pitch->Create<SoccerConfirmTeam>("EnemyTeam", SoccerConfirmTeam::End::Right);
    BuildSides(screen);
    BuildVersus(screen);

    const auto panel = kit::Box(screen, "Panel", kit::Paper, {0, 16});
    panel.Box(Margin, PanelTop, SoccerConfirmTeam::PitchSize.x, PanelHeight);
    BuildTotals(panel);
    BuildActions(panel);

    _frame = ScreenFrame::Create(screen, {.title = "試合前", .onBack = {this, &Screen::OnBack}, .hasCP = true});
    const auto tips = kit::IconButton(_frame->HeaderRow(), "ButtonTips", "help_outline", Tone::Paper).Size(48, 46);
    tips.OnClick({this, &Screen::OnOpenTips}).GetNode().SetSiblingIndex(0);
    BuildOverlays(screen);
}

// Above the pitch: the user's teams on the left, the opponent on the right.
void SoccerConfirmScene::BuildSides(Node& screen) {
    constexpr float TabWidth = 104, TabPitch = TabWidth + 4, ButtonTop = SidesTop - 2;
    for (int index = 0; auto& tab : _teamTabs) {
        tab = screen.Create<SwitchButton>(fmt::format("TabTeam{}", index + 1), fmt::format("チーム{}", index + 1))
                  .Box(Margin + TabPitch * static_cast<float>(index), SidesTop, TabWidth, SidesHeight);
        tab->SetButtonAction({this, [this, index] { OnChangeTeam(index); }});
        ++index;
    }
    _editButton = kit::ToneButton(screen, "ButtonEdit", "編成", Tone::Sky, "edit")
                      .Box(344, ButtonTop, 112, 44)
                      .OnClick({this, &Screen::OnGoEdit});

    _enemyInfoButton = kit::ToneButton(screen, "ButtonEnemyInfo", "相手", Tone::Coral, "search")
                           .Box(568, ButtonTop, 112, 44)
                           .OnClick({this, &Screen::OnOpenEnemyFormation});
    const auto banner = kit::Box(screen, "Enemy", kit::Coral, {12, 0}).Box(688, SidesTop, 320, SidesHeight);
    _enemyNameText = kit::Label(banner, "Name", kit::Heading.In(kit::White)).Fill({16, 0, 172, 0});
    const auto type = kit::Pill(banner, "Type", kit::White).Dock(Anchor::Right, {160, 28}, {8, 0});
    _enemyTypeText = kit::Label(type, "Text", kit::Caption.Bold().In(kit::Navy)).Fill({4, 0}).Centered();
}

void SoccerConfirmScene::BuildTotals(Node& panel) {
    const auto total = kit::Box(panel, "Total", kit::Navy, 12).Box(8, 8, 128, 120);
    kit::Label(total, "Caption", kit::Small.Bold().In(kit::Ice), "総合力").FillTop(28, {0, 20}).Centered();
    _totalText = kit::Label(total, "Value", kit::Title.In(kit::Sun)).FillTop(48, {4, 48}).Centered();
    for (size_t i = 0; i < _statusTexts.size(); ++i) {
        const float top = 9 + 30 * static_cast<float>(i);
        kit::Chip(panel, "StatusName", StatusLooks[i].name, StatusLooks[i].color).Box(144, top + 1, 104, 26);
        _statusTexts[i] = kit::Label(panel, "Status", kit::Strong).Box(252, top, 152, 28).RightAligned();
    }
}

void SoccerConfirmScene::BuildActions(Node& panel) {
    constexpr float Width = 336;
    const auto column = kit::Column(panel, "Details", 8, Anchor::Center).Box(420, 4, Width, PanelHeight - 8);
    const auto tiles = kit::Row(column, "Buttons", 8, Anchor::Center).Size(Width, 72);
    const auto tile = [&](std::string name, std::string icon, std::string label, void (Screen::*onClick)()) {
        return kit::TileButton(tiles, std::move(name), std::move(icon), std::move(label), Tone::Sky, {106, 72})
            .OnClick({this, onClick});
    };
    _teamInfoButton = tile("ButtonTeamInfo", "groups", "部員", &Screen::OnOpenTeamInfomation);
    _skillInfoButton = tile("ButtonSkillInfo", "flash_on", "スキル", &Screen::OnOpenSkillInfomation);
    _rewardButton = tile("ButtonReward", "card_giftcard", "報酬", &Screen::OnOpenReward);
    _skillSpecialController = column.GetNode().Create<SkillSpecialController>("EventBonus").Size(Width, 44);

    const auto cost = kit::Well(panel, "Cost").Box(772, 96, 212, 32);
    _useCPText = kit::Label(cost, "Text", kit::Strong).Fill().Centered();
    _startButton = kit::PrimaryButton(panel, "ButtonStart", "試合開始").Box(772, 8, 212, 76);
    _startButton->OnClick().Add({this, &Screen::OnSoccerStart});
    kit::LabelOf(*_startButton).SetFontSize(kit::Title.size);
}

void SoccerConfirmScene::BuildOverlays(Node& screen) {
    _popUpSoccerConfirm = screen.Create<SoccerConfirmPopUpView>("InfoPopUp").Hidden();
    _popUpSoccerConfirmStrategy = screen.Create<SoccerConfirmStrategyPopUpView>("StrategyPopUp").Hidden();
    _soccerConfirmTipsView = screen.Create<TipsWindow>("Tips").Hidden();

    _kickOff = kit::Group(screen, "KickOff").Hidden();
    Canvas::AddTo(*_kickOff, kit::Order::Dialog + 1);
    kit::Scrim(*_kickOff, "TouchSkip").With<Button>().OnClick({this, &Screen::OnTouchSkip});
    _cutinView = _kickOff->Create<LeaderCutInView>("LeaderCutIn");
}

}  // namespace Orvane::Scene
