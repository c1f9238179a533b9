// The screen before a practice match: the club's team against the rival met in practice, the time the rival waits,
// the choice of a team and of the CP to put in, and the leader's word at kick-off.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
class Team;
class TeamSoccerGameEnemy;
}  // namespace Orvane::Domain

namespace Orvane::View {
class TutorialCharaView;
class LeaderCutInView;
class PopUpWindow;
class ScreenFrame;
class SkillSpecialController;
class SoccerConfirmPopUpView;
class SoccerConfirmTeam;
class SwitchButton;
}  // namespace Orvane::View

namespace Orvane::View::SoccerGame {
class SoccerGameConfirmCostPopUpView;
}

namespace Orvane::Scene {

class SoccerGameConfirmScene : public Core::SceneBase {
public:
    static constexpr int NoEncounter = -1;

    void Build(Node& root);

    void OnSoccerStart();
    void OnChangeTeam(int index);
    void OnGoEdit();
    void OnBack();
    void OnOpenTeamInfomation();
    void OnOpenSkillInfomation();
    void OnOpenEnemyFormation();
    void OnOpenReward();
    void OnOpenTips();
    void OnTouchSkip() { _isChangeScene = true; }
    void CallbackUserRecoveryCpAPI();

    bool IsTutorial() const { return _tutorialInitialized; }
    // The guide's tap, taken only while she is shown.
    void EndWaitTouch();

private:
    void BuildSides(Node& screen);
    void BuildTotals(Node& panel);
    void BuildActions(Node& panel);
    void BuildOverlays(Node& screen);

    Routine Start() override;
    void OnUpdate() override;
    Routine LoadAsset();
    void InitializePopUpWindow();
    Routine WaitReady();
    Shared<Domain::Team> ShownTeam() const;
    void SetTeamTotalData();
    void SetEnemyTeamData();
    void SetEventBonus();
    void SelectTab();
    void CheckNowTeamRegulation(bool forceUpdate);
    void UpdateTimeLimit();
    Routine NextScene();
    void ChangeScene();
    void ShowAlertWindow(std::string message);
    void ShowErrorWindow(int errorCode);

    // The lesson's step on this screen: the guide explains, and only the way to kick-off stays open.
    void InitializetTutorial();
    void SetButtonState();
    Routine UpdateSoccerTutorialCoroutine();
    Routine WaitTouchCoroutine();
    std::string GetNextMessage(int progress);
    void ShowSupportIconSoccerStart();
    void ShowSupportIconCostButton();
    void HideSupportIcon();
    void StartTutorialNext();

    Ref<View::ScreenFrame> _frame;
    Ref<Image> _backGroundImage;
    std::array<Ref<View::SwitchButton>, 3> _teamTabs;
    Ref<View::SoccerConfirmTeam> _teamFormation, _enemyTeamFormation;
    Ref<Text> _teamTotalStatusText, _enemyTeamName, _enemyTeamType, _useCPText, _timeLimitText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    Ref<Node> _timeLimitObject, _teamRegulationObject;
    Ref<Button> _soccerGameStartButton, _goEditButton;
    Ref<View::SkillSpecialController> _skillSpecialController;
    Ref<View::SoccerConfirmPopUpView> _popUpSoccerConfirm;
    Ref<View::SoccerGame::SoccerGameConfirmCostPopUpView> _popUpSoccerConfirmCost;
    Ref<View::PopUpWindow> _soccerConfirmTipsView;
    Ref<Node> _kickOff;
    Ref<View::LeaderCutInView> _cutinView;

    Shared<Domain::TeamSoccerGameEnemy> _teamEnemy;
    int _encounterManId = NoEncounter;
    int _nowFormationIndex = 0;
    int _eventId = 0, _enemyTeamId = -1;
    float _oneSecondCounter = 0;
    bool _alreadyOnSoccerStart = false, _isChangeScene = false;
    bool _tutorialInitialized = false;
    Ref<View::TutorialCharaView> _tutorialCharaView;
    int _tutorialProgressMessageIndex = 1, _progress = 0;
    bool _isTouch = false;
};

}  // namespace Orvane::Scene
