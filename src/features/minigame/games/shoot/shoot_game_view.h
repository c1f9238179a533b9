// The shoot game. The shooter stands at the ball below the goal; the keeper turns from side to side, and a pulsing
// arrow and a marker hint at the side he turns his back on. An upward flick shoots: the ball flies for a point before
// the goal while the keeper walks or dives for it. A goal clears the game; the keeper's touch or a ball out fails it.
#pragma once

#include "features/minigame/chara_score_view.h"
#include "features/minigame/games/arrow_object_view.h"
#include "features/minigame/games/shoot/shoot_figures.h"
#include "features/minigame/games/soccer_game_flick_view.h"
#include "features/minigame/mini_game_view.h"

namespace Orvane {
class Text;
}

namespace Orvane::View::SoccerGame {

class ShootGameView : public MiniGameView {
public:
    static constexpr Vec3 RIGHT_ARROW{180, 80, 0}, LEFT_ARROW{-180, 80, 0};

    void Build(Node& root);

    void Initialize(SoccerGameHost& host, const MiniGameRecords& records) override;
    bool IsReady() const override { return _isReady; }
    void StartGame() override;
    bool IsEndGame() const { return _isEnd; }

    void ChangeDirectionArrow(bool isEnemyRight);
    void CallSetTargetFromMoveVector(Vec3 vector);
    void StartCutInWaza();
    void ClearGame();
    void FailedGame();

    const ShootIconBallView& Ball() const { return *_ballView; }
    const ShootIconEnemyView& Keeper() const { return *_enemyView; }
    Vec3 HintPoint() const { return _targetCircle->LocalPosition(); }

private:
    void OnUpdate() override;
    Routine Ready();
    Routine RetryTutorial();
    Routine StatusUpWaza();

    Ref<ShootIconBallView> _ballView;
    Ref<SoccerGameFlickView> _flickView;
    Ref<ShootIconEnemyView> _enemyView;
    Ref<SdCharaObjectView> _shooterObjectView;
    Ref<CharaScoreView> _statusView;
    Ref<ShootGoalView> _goalView;
    Ref<ArrowObjectView> _arrowObjectView;
    Ref<Node> _targetCircle;
    Ref<Text> _enemyStatusText, _playerStatusText;
    Shared<Domain::SoccerGame::ShootData> _shootData;
    std::optional<Domain::SoccerGame::ShootCharaData> _shootChara;
    Vec3 _rightArrow = RIGHT_ARROW, _leftArrow = LEFT_ARROW;
    bool _isReady = false;
    bool _isEnd = true;
    bool _isStarted = false;
    bool _isDecided = false;
};

}  // namespace Orvane::View::SoccerGame
