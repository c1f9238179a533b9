// The defense game, seen from the goal: the opponent's forward runs in and shoots, and the ball comes at the player
// growing from far to near toward one of nine points. A swipe whose trail or bar meets the ball once it is near enough
// plays the defender's technique, knocks the ball away and clears the game; a ball that grows past its limit fails it.
#pragma once

#include "features/minigame/chara_score_view.h"
#include "features/minigame/games/arrow_object_view.h"
#include "features/minigame/games/defense/defense_figures.h"
#include "features/minigame/games/soccer_game_flick_view.h"
#include "features/minigame/mini_game_view.h"

namespace Orvane::View::SoccerGame {

class DefenseGameView : public MiniGameView {
public:
    void Build(Node& root);

    void Initialize(SoccerGameHost& host, const MiniGameRecords& records) override;
    bool IsReady() const override { return _isReady; }
    void StartGame() override { _isEnd = false; }
    bool IsEndGame() const { return _isEnd; }

    void CallShoot(Vec3 target);
    void ShowArrow(Vec3 targetPoint);
    void GetFlickVector(Vec3 vector);
    void StartCutInWaza();
    void ClearGame();
    void FailedGame();

    const DefenseBallView& Ball() const { return *_defenseBallView; }
    const DefenseEnemyView& Forward() const { return *_defenseEnemyView; }

private:
    void OnUpdate() override;
    Routine Ready();
    Routine RetryTutorial();
    Routine ShowFlickCollider();
    Routine StatusUpWaza();

    Ref<SoccerGameFlickView> _flickView;
    Ref<DefenseEnemyView> _defenseEnemyView;
    Ref<DefenseBallView> _defenseBallView;
    Ref<CharaScoreView> _charaStatusView;
    Ref<ArrowObjectView> _arrowObjectView;
    Ref<Node> _flickColliderTransform;
    Ref<BoxCollider2D> _flickCollider;
    Ref<Text> _playerStatusText;
    Shared<Domain::SoccerGame::DefenseData> _defenseData;
    bool _isReady = false;
    bool _isEnd = true;
    // The game has been decided; a second report would be a second save.
    bool _isDecided = false;
};

}  // namespace Orvane::View::SoccerGame
