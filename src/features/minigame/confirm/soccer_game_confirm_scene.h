// The screen before a practice match: the club's team against the rival met in practice, the time the rival waits,
// the choice of a team and of the CP to put in, and the leader's word at kick-off.
#pragma once

#include "ui/confirm/match_confirm_scene.h"

namespace Orvane::Domain {
class TeamSoccerGameEnemy;
}

namespace Orvane::View::SoccerGame {
class SoccerGameConfirmCostPopUpView;
}

namespace Orvane::Scene {

class SoccerGameConfirmScene : public View::MatchConfirmScene {
public:
    static constexpr int NoEncounter = -1;

    void Build(Node& root);

    void OnGoEdit();
    void OnBack() override;
    void OnOpenReward() override;
    void CallbackUserRecoveryCpAPI();

private:
    void BuildSides(Node& screen);

    Routine Start() override;
    void OnUpdate() override;
    void InitializePopUpWindow();
    void SetEventBonus() override;
    const Domain::OpponentTeam& Opponent() const override;
    void OnShownTeamChanged() override { CheckNowTeamRegulation(false); }
    void CheckNowTeamRegulation(bool forceUpdate);
    void UpdateTimeLimit();
    Routine NextScene() override;
    void ChangeScene();
    void ShowAlertWindow(std::string message);

    // The lesson's step on this screen: the guide explains, and only the way to kick-off stays open.
    void InitializetTutorial();
    void SetButtonState();
    Routine UpdateSoccerTutorialCoroutine();
    void ShowSupportIconSoccerStart();
    void ShowSupportIconCostButton();
    void StartTutorialNext();

    Ref<Text> _timeLimitText;
    Ref<Node> _timeLimitObject, _teamRegulationObject;
    Ref<Button> _soccerGameStartButton, _goEditButton;
    Ref<View::SoccerGame::SoccerGameConfirmCostPopUpView> _popUpSoccerConfirmCost;

    Shared<Domain::TeamSoccerGameEnemy> _teamEnemy;
    int _encounterManId = NoEncounter;
    int _enemyTeamId = -1;
    float _oneSecondCounter = 0;
};

}  // namespace Orvane::Scene
