// The screen before a story or event match: the two teams face to face, the choice of a team and of a strategy, and
// the leader's word at kick-off.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
class Team;
class TeamEnemy;
}  // namespace Orvane::Domain

namespace Orvane::View {
class LeaderCutInView;
class PopUpWindow;
class ScreenFrame;
class SkillSpecialController;
class SoccerConfirmPopUpView;
class SoccerConfirmStrategyPopUpView;
class SoccerConfirmTeam;
class SoccerStart;
class SwitchButton;
class TutorialCharaView;
}  // namespace Orvane::View

namespace Orvane::Scene {

class SoccerConfirmScene : public Core::SceneBase {
public:
    void Build(Node& root);

    void OnSoccerStart();
    void OnGoEdit();
    void OnBack();
    void OnChangeTeam(int index);
    void OnOpenEnemyFormation();
    void OnOpenTeamInfomation();
    void OnOpenSkillInfomation();
    void OnOpenReward();
    void OnOpenTips();
    void OnTouchSkip() { _isChangeScene = true; }
    void ShowErrorWindow(int errorCode);

    bool IsTutorial() const { return static_cast<bool>(_tutorialCharaView); }
    static bool IsLateUpdateTutorial();
    // The guide's arrow. Each does nothing outside the lesson.
    void ShowSupportIconSoccerStart();
    void ShowSupportIconStrategyButton();
    void ShowSupportIconGoEdit();
    void HideSupportIcon();

private:
    void BuildSides(Node& screen);
    void BuildTotals(Node& panel);
    void BuildActions(Node& panel);
    void BuildOverlays(Node& screen);

    Routine Start() override;
    Routine LoadAsset();
    void InitializePopUpWindow();
    Routine WaitReady();
    Shared<Domain::Team> ShownTeam() const;
    void SetTeamTotalData();
    void SetEnemyTeamData();
    void SetEventBonus();
    void SelectTab();
    Routine NextScene();
    void ChangeScene();

    // The lesson.
    void InitializetTutorial();
    void SetButtonState(bool isInteractable);
    Routine UpdateSoccerTutorialCoroutine();
    std::string GetNextMessage();
    void EndWaitTouch();
    Routine WaitTouchCoroutine();
    void ShowSupportIcon(Vec3 position, float degrees, bool isLocal);
    void StartTutorialNext();

    Ref<View::ScreenFrame> _frame;
    Ref<Image> _bgImage;
    std::array<Ref<View::SwitchButton>, 3> _teamTabs;
    Ref<View::SoccerConfirmTeam> _teamFormation, _enemyTeamFormation;
    Ref<Text> _totalText, _enemyNameText, _enemyTypeText, _useCPText;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    Ref<Button> _startButton, _editButton, _teamInfoButton, _skillInfoButton, _enemyInfoButton, _rewardButton;
    Ref<View::SkillSpecialController> _skillSpecialController;
    Ref<View::SoccerConfirmPopUpView> _popUpSoccerConfirm;
    Ref<View::SoccerConfirmStrategyPopUpView> _popUpSoccerConfirmStrategy;
    Ref<View::PopUpWindow> _soccerConfirmTipsView;
    // The leader's cut-in, and what it covers the screen with.
    Ref<Node> _kickOff;
    Ref<View::LeaderCutInView> _cutinView;

    Shared<Domain::TeamEnemy> _teamEnemy;
    // The team with id n is at n - 1.
    int _nowFormationIndex = 0;
    int _eventId = 0;
    bool _alreadyOnSoccerStart = false;
    bool _isChangeScene = false;

    Ref<View::TutorialCharaView> _tutorialCharaView;
    Shared<View::SoccerStart> _soccerStart;
    int _progress = 0, _tutorialProgressMessageIndex = 1;
    bool _isTouch = false, _isSoccerStartAPIEnd = false;
};

}  // namespace Orvane::Scene
