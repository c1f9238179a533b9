// The parts of the shoot game: the ball, which flies to a point before the goal in ten frames and shrinks as it goes;
// the keeper, who turns from side to side and walks or dives toward the shot; and the goal's trigger area.
#pragma once

#include "domain/match/soccer_game_data.h"
#include "features/minigame/games/icon_object_view.h"
#include "features/minigame/games/sd_chara_object_view.h"

namespace Orvane::View::SoccerGame {

class ShootGameView;

// The goal bears the Player type, as the ball does, so the ball's Touch tells it from the keeper
// by type alone and takes the contact as a goal.
class ShootGoalView : public IconObjectView {
public:
    void Build(Node& root);
    void Initialize(ShootGameView&) { SetPlayerType(CharacterPlayerType::Player); }
};

// The ball keeps a visible position and a second, straight one from which its size is worked out.
// Gameplay tests for arrival read the size, so a change to the scaling also changes when goals,
// saves and misses count.
class ShootIconBallView : public IconObjectView {
public:
    static constexpr float MIN_SCALE = 0.6f;
    // Limits to either side of the origin in local coordinates: x from -460 to 460 and y from -250
    // to 250.
    static constexpr int OUT_AREA_X = 460, OUT_AREA_Y = 250;
    static constexpr float MOVE_RAD = 1.6f;

    void Build(Node& root, Ref<Node> shadow, Ref<Node> targetLine);

    void Initialize(ShootGameView& gameView, const Domain::SoccerGame::ShootCharaData& charaData);
    void Reset();
    // Stores and returns the point; SetTargetPoint is what starts the flight toward it.
    Vec3 CalcTargetPoint(Vec3 addMoveVector);
    void SetTargetPoint(Vec3 targetPoint);
    float GetSpeedTime() const { return _speedTime; }
    bool IsBallArrival(float sub) const;
    bool IsOutOfAreaBall() const;
    void MoveBall();
    float GetScaleSize(Vec3 target, Vec3 thisPoint) const;
    Vec3 GetMoveVector(Vec3 target, Vec3 thisPoint) const;
    bool IsMove() const { return _isMove; }
    Vec3 TargetPoint() const { return _targetPoint; }

private:
    void OnUpdate() override;
    void OnContactBegin(Collider2D&, Collider2D& other) override { Touch(other); }
    // A contact often begins while the ball is still too large to count, so it is tested again for
    // as long as it lasts.
    void OnContactStay(Collider2D&, Collider2D& other) override { Touch(other); }
    void Touch(Collider2D& other);
    void UpdateBallScale();

    Ref<Node> _thisTransform, _transformBallShadow, _transformTargetLine;
    Ref<Rigidbody2D> _rigitbody;
    Ref<ShootGameView> _shootGameView;
    // Added on each update: the first to the shadow's position, the second to the ball's velocity.
    Vec3 _addMoveShadowVector{0}, _addMoveVector{0};
    bool _isMove = false;
    Vec3 _illusionVector{0}, _initialVelocity{0};
    float _shadowScaleSubtraction = 0.5f;
    float _maxScale = 1;
    // The height between the rest position and the target line, used as the full distance when
    // scaling.
    float _maxDis = 1;
    Vec3 _illusionTransform{0}, _targetPoint{0};
    float _speedTime = 10;
    // The rest position and scale, taken at Initialize and restored by Reset.
    Vec3 _resetPos{0};
    Vec3 _resetScale{1};
    bool _isInit = false;
};

// The keeper idles and turns, then answers a single shot by walking or diving. He has two trigger
// areas, one for standing and one for the dive, and SetJumpStart keeps just one of them active.
class ShootIconEnemyView : public IconObjectView {
public:
    enum class ENEMY_DIR { RIGHT = 0, LEFT = 1 };
    enum class ENEMY_STATE { IDLE = 0, JUMP = 1, WALK = 2 };
    static constexpr float RAD = 1.6f;
    // Updates lost when the shot goes to the side he is not facing.
    static constexpr int NOT_DIR_COUNT_INIT = 2;
    // Frames of the dive's wind-up before he leaves the ground: half of its pose.
    static constexpr int JUMP_START_FRAMES = 6;

    void Build(Node& root);

    void Initialize(ShootGameView& gameView, const Domain::SoccerGame::ShootData& shootData);
    bool isLoadSd() const { return _sdCharaObjectView->IsLoad(); }
    // The speedTime is the length of the ball's flight in updates; it decides how far he could
    // walk before the ball arrives.
    void SetTargetPoint(Vec3 point, float speedTime);
    Routine Reset();
    ENEMY_DIR Direction() const { return _dirState; }
    ENEMY_STATE State() const { return _enemyState; }
    int DirectionCount() const { return _directionCount; }
    float WalkSpeed() const { return _walkSpeed; }
    float JumpSpeed() const { return _jumpSpeed; }
    bool IsQuestionShown() const { return _exQuestionImage->IsActiveSelf(); }

private:
    void OnUpdate() override;
    void MoveStateEnemy();
    void DirectionChangeEnemy();
    void MoveWalkEnemy();
    void MoveJumpEnemy();
    void Face(ENEMY_DIR direction);
    void ChooseFacing();
    void SetJumpStart(bool isJumpStart);
    Routine WaiteJumpAnimation();

    Ref<Node> _thisTransform;
    Ref<IconObjectView> _waiteColliderView, _actionColliderView;
    Ref<SdCharaObjectView> _sdCharaObjectView;
    Ref<Node> _exQuestionImage;
    Ref<ShootGameView> _shootGameView;
    ENEMY_DIR _dirState = ENEMY_DIR::LEFT;
    // The updates left until the next turn, the updates still lost to a wrong facing, and the full
    // count from which the first restarts.
    int _chengeDirCount = 0, _notDirMoveCount = 0, _directionCount = 80;
    Vec3 _initPosition{0};
    bool _isShoot = false;
    ENEMY_STATE _enemyState = ENEMY_STATE::IDLE;
    Vec3 _targetPoint{0}, _walkTargetPoint{0}, _addvector{0};
    float _jumpSpeed = 12, _walkSpeed = 6;
    bool _isJumpStart = false;
};

}  // namespace Orvane::View::SoccerGame
