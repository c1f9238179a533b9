// The screen before a story or event match: the two teams face to face, the choice of a team and of a strategy, and
// the leader's word at kick-off.
#pragma once

#include "ui/confirm/match_confirm_scene.h"

namespace Orvane::Domain {
class TeamEnemy;
}

namespace Orvane::View {
class SoccerConfirmStrategyPopUpView;
class SoccerStart;
}  // namespace Orvane::View

namespace Orvane::Scene {

class SoccerConfirmScene : public View::MatchConfirmScene {
public:
    void Build(Node& root);

    void OnGoEdit();
    void OnBack() override;
    void OnOpenReward() override;

    static bool IsLateUpdateTutorial();
    // The guide's arrow. Each does nothing outside the lesson.
    void ShowSupportIconSoccerStart();
    void ShowSupportIconStrategyButton();
    void ShowSupportIconGoEdit();

private:
    void BuildSides(Node& screen);

    Routine Start() override;
    void InitializePopUpWindow();
    bool IsReadyToReveal() const override;
    void SetEventBonus() override;
    const Domain::OpponentTeam& Opponent() const override;
    Routine NextScene() override;
    void ChangeScene();

    // The lesson.
    void InitializetTutorial();
    void SetButtonState(bool isInteractable);
    Routine UpdateSoccerTutorialCoroutine();
    void ShowSupportIcon(Vec3 position, float degrees, bool isLocal);
    void StartTutorialNext();

    Ref<Button> _startButton, _editButton, _teamInfoButton, _skillInfoButton, _enemyInfoButton, _rewardButton;
    Ref<View::SoccerConfirmStrategyPopUpView> _popUpSoccerConfirmStrategy;

    Shared<Domain::TeamEnemy> _teamEnemy;

    Shared<View::SoccerStart> _soccerStart;
    bool _isSoccerStartAPIEnd = false;
};

}  // namespace Orvane::Scene
