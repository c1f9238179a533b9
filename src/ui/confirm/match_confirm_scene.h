// What the screens before a story match and before a practice match share: the two teams face to face on the tactics
// board, the three team tabs with the chosen team's totals, the detail pop-up, the tips shown on the first visit, the
// leader's word at kick-off, and the lesson guide's taps. Each screen gives its opponent, its side of the board's top,
// its choice before kick-off and where the start leads.
#pragma once

#include "core/scene/scene_base.h"
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane::Domain {
class OpponentTeam;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View {

class LeaderCutInView;
class PopUpWindow;
class ScreenFrame;
class SkillSpecialController;
class SoccerConfirmPopUpView;
class SoccerConfirmTeam;
class SwitchButton;
class TutorialCharaView;

class MatchConfirmScene : public Core::SceneBase {
public:
    void OnSoccerStart();
    void OnChangeTeam(int index);
    virtual void OnBack() = 0;
    void OnOpenTeamInfomation();
    void OnOpenSkillInfomation();
    void OnOpenEnemyFormation();
    virtual void OnOpenReward() = 0;
    void OnOpenTips();
    void OnTouchSkip() { _isChangeScene = true; }
    void ShowErrorWindow(int errorCode);

    bool IsTutorial() const { return _tutorialInitialized; }
    // The guide's tap, taken only while she is shown.
    void EndWaitTouch();
    // The guide's arrow goes; nothing outside the lesson.
    void HideSupportIcon();

protected:
    // The band above the board, where each screen lays out its own side beside the tabs, and the board's top.
    static constexpr float SidesTop = 64, SidesHeight = 48, ButtonTop = SidesTop - 2, PitchTop = SidesTop + SidesHeight;

    // The panel, and the buttons on it that a screen keeps.
    struct Panel {
        Ref<Node> node;
        Ref<Button> teamInfo, skillInfo, reward, start;
    };

    // The canvas with its backdrop and the board with both teams; gives the canvas.
    Node& BuildBoard(Node& root);
    void BuildTeamTabs(Node& screen);
    // Beneath the board: the totals, the detail buttons with the event bonus, the cost and the start.
    Panel BuildPanel(Node& screen);
    void BuildFrame(Node& screen, std::string title);
    void BuildInfoPopUp(Node& screen);
    // The last overlays, in front of the screen's own.
    void BuildTipsAndKickOff(Node& screen, std::string tipsTitle, std::vector<TutorialTipsView::Tip> tips);

    // Shows the loading overlay, waits for the scene's set-up, hides the leader's cut-in and starts loading the main
    // music.
    Routine Open();
    // The backdrop, and the icons of the opponent's players.
    Routine LoadAsset();
    void InitializeTipsView();
    void InitializeFormationObject();
    void InitializeEnemyFormation();
    // Once the sounds are in: the music, the totals, the opponent and the tab; then the screen is revealed, and on
    // the first visit outside the lesson the tips open.
    Routine WaitReady();
    // What must be there besides before the loading overlay goes.
    virtual bool IsReadyToReveal() const { return true; }
    Shared<Domain::Team> ShownTeam() const;
    void SetTeamTotalData();
    void SetEnemyTeamData();
    virtual void SetEventBonus() = 0;
    void SelectTab();
    // After the board, the totals, the bonus and the tab have followed a change of team.
    virtual void OnShownTeamChanged() {}
    virtual const Domain::OpponentTeam& Opponent() const = 0;
    virtual Routine NextScene() = 0;
    // The leader of the shown team speaks; ends when that is over or tapped away.
    Routine PlayLeaderCutIn();

    // A tap given to an earlier message does not answer this one.
    Routine WaitTouchCoroutine();
    std::string GetNextMessage(int progress);

    Ref<ScreenFrame> _frame;
    Ref<Image> _backGroundImage;
    std::array<Ref<SwitchButton>, 3> _teamTabs;
    Ref<SoccerConfirmTeam> _teamFormation, _enemyTeamFormation;
    Ref<Text> _teamTotalStatusText, _enemyTeamName, _enemyTeamType, _useCPText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    Ref<SkillSpecialController> _skillSpecialController;
    Ref<SoccerConfirmPopUpView> _popUpSoccerConfirm;
    Ref<PopUpWindow> _soccerConfirmTipsView;
    // The leader's cut-in, and what it covers the screen with.
    Ref<Node> _kickOff;
    Ref<LeaderCutInView> _cutinView;

    // The team with id n is at n - 1.
    int _nowFormationIndex = 0;
    int _eventId = 0;
    bool _alreadyOnSoccerStart = false, _isChangeScene = false;

    // Set by a screen as its lesson begins.
    bool _tutorialInitialized = false;
    Ref<TutorialCharaView> _tutorialCharaView;
    int _progress = 0, _tutorialProgressMessageIndex = 1;
    bool _isTouch = false;
};

}  // namespace Orvane::View
