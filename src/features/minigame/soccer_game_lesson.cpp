// The lesson match: the guide who explains each game, the retry after a failure, and the step of the lesson at its end.
#include "features/minigame/soccer_game_scene.h"

namespace Orvane::Scene {

// The lesson match comes with the games; until then every match is an ordinary one.
void SoccerGameScene::InitializeTutorial() {}

Routine SoccerGameScene::RetryMassage() { co_return; }

void SoccerGameScene::UpdateStateDribble() { _tutorialState = SoccerGameTutorialState::DRIBBLE; }
void SoccerGameScene::UpdateStatePass() { _tutorialState = SoccerGameTutorialState::PASS; }
void SoccerGameScene::UpdateStateShoot() { _tutorialState = SoccerGameTutorialState::SHOOT; }
void SoccerGameScene::UpdateStateEnd() { _tutorialState = SoccerGameTutorialState::END; }

}  // namespace Orvane::Scene
