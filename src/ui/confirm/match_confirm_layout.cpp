/*
 * Builds the match confirmation screen in pieces: the board with both teams, the team tabs, the
 * panel of totals and buttons, the frame, and the pop-ups. BuildBoard makes the canvas and returns
 * its node, while the other builders add to the node they are given. Parts that change later are
 * kept in members or returned in a Panel, and the buttons call back into the scene's own handlers.
 */
#include "kit/kit.h"
#include "ui/confirm/match_confirm_scene.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/leader_cut_in_view.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/skill_special_controller.h"
#include "ui/team/soccer_confirm_pop_up_view.h"
#include "ui/team/soccer_confirm_team.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {
namespace {

using kit::Tone;
using Screen = MatchConfirmScene;

constexpr float Margin = 16, PanelHeight = 136;

class TipsWindow : public PopUpWindow {
public:
    void Build(Node& root, std::string title, std::vector<TutorialTipsView::Tip> tips) {
        // The window is sized by the number of tips, so it has to be built before the tips are
        // laid out inside it.
        TutorialTipsView::BuildTips(BuildWindow(root, TutorialTipsView::WindowSize(tips.size()), std::move(title)),
                                    tips);
    }
};

}  // namespace

Node& MatchConfirmScene::BuildBoard(Node& root) {
    const auto screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    _backGroundImage = kit::Backdrop(screen);
    kit::Box(screen, "Shade", kit::Navy.WithAlpha(0.6f)).Fill();

    const auto pitch = SoccerConfirmTeam::BuildPitch(screen);
    pitch.Box(Margin, PitchTop, SoccerConfirmTeam::PitchSize.x, SoccerConfirmTeam::PitchSize.y);
    // Both teams are children of the same pitch and differ only in the end they take.
    _teamFormation = pitch->Create<SoccerConfirmTeam>("Team", SoccerConfirmTeam::End::Left);
    _enemyTeamFormation = pitch->Create<SoccerConfirmTeam>("EnemyTeam", SoccerConfirmTeam::End::Right);
    return screen;
}

void MatchConfirmScene::BuildTeamTabs(Node& screen) {
    // The pitch of 108 is a tab and its gap of 4, so the tabs start at 16, 124, 232 and so on.
    constexpr float TabWidth = 104, TabPitch = TabWidth + 4;
    for (int index = 0; auto& tab : _teamTabs) {
        tab = screen.Create<SwitchButton>(fmt::format("TabTeam{}", index + 1), fmt::format("チーム{}", index + 1))
                  .Box(Margin + TabPitch * static_cast<float>(index), SidesTop, TabWidth, SidesHeight);
        // The index is captured by value because the loop goes on changing it. The handler gets 0
        // for the tab named "TabTeam1".
        tab->SetButtonAction({this, [this, index] { OnChangeTeam(index); }});
        ++index;
    }
}

MatchConfirmScene::Panel MatchConfirmScene::BuildPanel(Node& screen) {
    // The panel's top is the pitch's bottom edge, so it moves along when the pitch changes its
    // place or size.
    constexpr float PanelTop = PitchTop + SoccerConfirmTeam::PitchSize.y;
    const auto panel = kit::Box(screen, "Panel", kit::Paper, {0, 16});
    panel.Box(Margin, PanelTop, SoccerConfirmTeam::PitchSize.x, PanelHeight);

    const auto total = kit::Box(panel, "Total", kit::Navy, 12).Box(8, 8, 128, 120);
    kit::Label(total, "Caption", kit::Small.Bold().In(kit::Ice), "総合力").FillTop(28, {0, 20}).Centered();
    _teamTotalStatusText = kit::Label(total, "Value", kit::Title.In(kit::Sun)).FillTop(48, {4, 48}).Centered();
    // Name and value are paired by index, so StatusLooks needs an entry for each status text. Rows
    // are 30 apart, with tops at 9, 39, 69 and so on.
    for (size_t i = 0; i < _statusTexts.size(); ++i) {
        const float top = 9 + 30 * static_cast<float>(i);
        kit::Chip(panel, "StatusName", StatusLooks[i].name, StatusLooks[i].color).Box(144, top + 1, 104, 26);
        _statusTexts[i] = kit::Label(panel, "Status", kit::Strong).Box(252, top, 152, 28).RightAligned();
    }

    // Three tiles of 106 and two gaps of 8 take 334 of this width. In height, tiles of 72, a gap
    // of 8 and the bonus strip of 44 make 124, within the column's 128. Larger parts need these
    // numbers changed together.
    constexpr float Width = 336;
    const auto column = kit::Column(panel, "Details", 8, Anchor::Center).Box(420, 4, Width, PanelHeight - 8);
    const auto tiles = kit::Row(column, "Buttons", 8, Anchor::Center).Size(Width, 72);
    // Holds the row by reference, which is fine only because it is not used after this method
    // returns.
    const auto tile = [&](std::string name, std::string icon, std::string label, void (Screen::*onClick)()) {
        return kit::TileButton(tiles, std::move(name), std::move(icon), std::move(label), Tone::Sky, {106, 72})
            .OnClick({this, onClick});
    };
    // Gathers the panel's node and its buttons for the caller, while the texts and the bonus
    // controller go straight into members.
    Panel built{.node = panel};
    built.teamInfo = tile("ButtonTeamInfo", "groups", "部員", &Screen::OnOpenTeamInfomation);
    built.skillInfo = tile("ButtonSkillInfo", "flash_on", "スキル", &Screen::OnOpenSkillInfomation);
    built.reward = tile("ButtonReward", "card_giftcard", "報酬", &Screen::OnOpenReward);
    _skillSpecialController = column.GetNode().Create<SkillSpecialController>("EventBonus").Size(Width, 44);

    // Shares its left edge and width with the start button, which ends at 84, so 12 units lie
    // between them.
    const auto cost = kit::Well(panel, "Cost").Box(772, 96, 212, 32);
    _useCPText = kit::Label(cost, "Text", kit::Strong).Fill().Centered();
    built.start = kit::PrimaryButton(panel, "ButtonStart", "試合開始").Box(772, 8, 212, 76);
    built.start->OnClick().Add({this, &Screen::OnSoccerStart});
    // Has to follow the button's creation, since it enlarges the label that the button made for
    // itself.
    kit::LabelOf(*built.start).SetFontSize(kit::Title.size);
    return built;
}

void MatchConfirmScene::BuildFrame(Node& screen, std::string title) {
    _frame = ScreenFrame::Create(screen, {.title = std::move(title), .onBack = {this, &Screen::OnBack}, .hasCP = true});
    const auto tips = kit::IconButton(_frame->HeaderRow(), "ButtonTips", "help_outline", Tone::Paper).Size(48, 46);
    // Index 0 puts the button ahead of whatever the frame has already placed in the header row.
    tips.OnClick({this, &Screen::OnOpenTips}).GetNode().SetSiblingIndex(0);
}

void MatchConfirmScene::BuildInfoPopUp(Node& screen) {
    // Built once and hidden, so that opening it later only needs its content filled in and the
    // node shown.
    _popUpSoccerConfirm = screen.Create<SoccerConfirmPopUpView>("InfoPopUp").Hidden();
}

void MatchConfirmScene::BuildTipsAndKickOff(Node& screen, std::string tipsTitle,
                                            std::vector<TutorialTipsView::Tip> tips) {
    _soccerConfirmTipsView = screen.Create<TipsWindow>("Tips", std::move(tipsTitle), std::move(tips)).Hidden();

    _kickOff = kit::Group(screen, "KickOff").Hidden();
    // Gets a canvas of its own, one order above dialogs, so that the kick-off covers any that are
    // open.
    Canvas::AddTo(*_kickOff, kit::Order::Dialog + 1);
    // The scrim fills in as a button, so a tap on it during the kick-off goes to OnTouchSkip.
    kit::Scrim(*_kickOff, "TouchSkip").With<Button>().OnClick({this, &Screen::OnTouchSkip});
    _cutinView = _kickOff->Create<LeaderCutInView>("LeaderCutIn");
}

}  // namespace Orvane::View
