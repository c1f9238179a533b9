/*
 * Moves the ball and the keeper of a shot, one step per update, and reports the outcome to
 * ShootGameView. The ball's SetTargetPoint turns a point into vectors that MoveBall adds up; its
 * shrinking scale stands for depth, and Touch lets a contact count only when the ball is small
 * enough. The keeper turns about on a countdown until his own SetTargetPoint makes him walk or
 * dive. Both need Initialize first and stand still while the game view reports an end.
 */
#include "features/minigame/games/shoot/shoot_figures.h"

#include "engine/runtime/runtime.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

namespace {

// The heading rule of the touch games, from an angle in degrees.
Vec3 Step(float angle, float length) {
    // The 1.6 radians are roughly a quarter turn, so angle 0 heads along positive y: a length of
    // 10 gives about (-0.29, 10, 0).
    const float heading = angle * MathUtility::PI / 180 + 1.6f;
    return {length * std::cos(heading), length * std::sin(heading), 0};
}

}  // namespace

// The ball.

void ShootIconBallView::Initialize(ShootGameView& gameView, const Domain::SoccerGame::ShootCharaData&) {
    SetPlayerType(CharacterPlayerType::Player);
    _shootGameView = gameView;
    // A second play starts from where the first began.
    if (_isInit) Reset();
    _isInit = true;
    // The rest values are read after the Reset above; read before it, the spot where the last shot
    // ended would become the new start.
    _resetPos = _thisTransform->LocalPosition();
    _resetScale = _thisTransform->LocalScale();
    _maxScale = _resetScale.y;
    _shadowScaleSubtraction = 1 - _transformBallShadow->LocalScale().y;
    // GetScaleSize divides by this distance, so the target line must not lie at the ball's own
    // height.
    _maxDis = std::abs(_transformTargetLine->LocalPosition().y - _resetPos.y);
    _illusionTransform = _targetPoint = _resetPos;
    _speedTime = 10;
    _isMove = false;
}

void ShootIconBallView::Reset() {
    _thisTransform->SetLocalPosition(_resetPos);
    _thisTransform->SetRotation(0);
    _thisTransform->SetLocalScale(_resetScale);
    _maxScale = _resetScale.y;
    _isMove = false;
    _illusionTransform = _targetPoint = _resetPos;
    _rigitbody->SetAngularVelocity(0);
    _transformBallShadow->SetLocalScale({1, 0.5f, 1});
    _transformBallShadow->SetLocalPosition({_resetPos.x, _resetPos.y - 7, _resetPos.z});
}

// The step that covers the way in _speedTime updates: a distance of 300 gives 30 per update.
Vec3 ShootIconBallView::GetMoveVector(Vec3 target, Vec3 thisPoint) const {
    return Step(MathUtility::getFromToAngle(Vec2(thisPoint), Vec2(target)),
                MathUtility::getDistance2D(Vec2(thisPoint), Vec2(target)) / _speedTime);
}

Vec3 ShootIconBallView::CalcTargetPoint(Vec3 addMoveVector) {
    const Vec3 at = _thisTransform->LocalPosition();
    const float y = _transformTargetLine->LocalPosition().y + 80;
    const Vec2 crossing =
        MathUtility::intersectLines(Vec2(at), {OUT_AREA_X, y}, Vec2(at + addMoveVector * 20.0f), {-OUT_AREA_X, y});
    _targetPoint = {crossing, 0};
    return _targetPoint;
}

// Sets up two tracks to one point. The straight one, _illusionVector, serves the scale; the
// visible one starts with twice the upward speed and loses a fifth of the straight step per
// update. With a straight step of 30, the visible steps are 54, 48 and so on down to 0 at the
// tenth, 270 in all against 300 on the straight track.
void ShootIconBallView::SetTargetPoint(Vec3 targetPoint) {
    const Vec3 at = _thisTransform->LocalPosition();
    const float time = _speedTime;
    _targetPoint = targetPoint;
    _illusionVector = GetMoveVector(targetPoint, at);
    _initialVelocity = {_illusionVector.x, 2 * _illusionVector.y, 0};
    _addMoveVector = {0, -_illusionVector.y / (time * 0.5f), 0};
    // The shadow stays on the ground: it heads for the spot on the target line at the target's x,
    // in the same number of updates.
    _addMoveShadowVector = GetMoveVector({targetPoint.x, _transformTargetLine->LocalPosition().y, 0}, at);
    _isMove = true;
    _rigitbody->SetAngularVelocity(time * 10);
}

// A larger sub asks for a smaller ball: 0 means a scale of at most 0.6, and 0.1 a scale of at most
// 0.5.
bool ShootIconBallView::IsBallArrival(float sub) const { return _thisTransform->LocalScale().x <= MIN_SCALE - sub; }

// The edge counts only for a ball that has arrived; a position exactly on the limit is still
// inside.
bool ShootIconBallView::IsOutOfAreaBall() const {
    const Vec3 at = _thisTransform->LocalPosition();
    return IsBallArrival(0) && (at.x > OUT_AREA_X || at.x < -OUT_AREA_X || at.y > OUT_AREA_Y || at.y < -OUT_AREA_Y);
}

void ShootIconBallView::OnUpdate() {
    if (_isMove && _shootGameView && !_shootGameView->IsEndGame()) MoveBall();
}

void ShootIconBallView::MoveBall() {
    _initialVelocity += _addMoveVector;
    _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _initialVelocity);
    _transformBallShadow->SetLocalPosition(_transformBallShadow->LocalPosition() + _addMoveShadowVector);
    _illusionTransform += _illusionVector;
    UpdateBallScale();
}

// Runs from _maxScale at the distance _maxDis down to 0.4 at the target. With a _maxScale of 1 and
// half the distance left, it gives 1 - 0.5 * 0.6 = 0.7. A distance beyond _maxDis gives more than
// _maxScale.
float ShootIconBallView::GetScaleSize(Vec3 target, Vec3 thisPoint) const {
    return _maxScale - (1 - std::abs(target.y - thisPoint.y) / _maxDis) * (_maxScale - (MIN_SCALE - 0.2f));
}

void ShootIconBallView::UpdateBallScale() {
    // Shrinking ends at 0.5. The distance is taken without its sign, so past the target the ball
    // would otherwise grow again and no longer count as arrived.
    if (IsBallArrival(0.1f)) return;
    const float ball = GetScaleSize(_targetPoint, _illusionTransform);
    _thisTransform->SetLocalScale({ball, ball, 1});
    const float shadow = GetScaleSize(_transformTargetLine->LocalPosition(), _transformBallShadow->LocalPosition());
    // The shadow is flattened by a fixed amount. With a subtraction of 0.5, a width of 0.7 has a
    // height of 0.2, and a width of 0.4 would go below zero and is held at 0.
    _transformBallShadow->SetLocalScale({shadow, std::max(shadow - _shadowScaleSubtraction, 0.0f), 1});
}

void ShootIconBallView::Touch(Collider2D& other) {
    if (!_shootGameView || _shootGameView->IsEndGame() || !IsBallArrival(0)) return;
    IconObjectView* icon = IconOf(other);
    if (!icon || icon == this) return;
    if (icon->PlayerType() == CharacterPlayerType::Player) {
        // The goal asks for a smaller ball than the keeper does, so between 0.6 and 0.5 only the
        // keeper can decide the shot.
        if (!IsBallArrival(0.1f)) return;
        _shootGameView->ClearGame();
        _rigitbody->SetAngularVelocity(0);
    } else if (icon->PlayerType() == CharacterPlayerType::Enemy) {
        // Below the target line the ball is still on its way up to him.
        if (_transformTargetLine->LocalPosition().y >= _thisTransform->LocalPosition().y) return;
        _shootGameView->FailedGame();
        _rigitbody->SetAngularVelocity(0);
    }
}

// The keeper.

void ShootIconEnemyView::Initialize(ShootGameView& gameView, const Domain::SoccerGame::ShootData& shootData) {
    SetPlayerType(CharacterPlayerType::Enemy);
    _shootGameView = gameView;
    _exQuestionImage->SetActive(false);
    _initPosition = _thisTransform->LocalPosition();
    // The status difference sets how hard he is to beat. At 500 he turns every 55 updates, dives
    // at 20 and walks at 10; at 1000 or more it is 30, 40 and 20. At 0 it is 80, with the speeds
    // held at 12 and 6, and below 0 only the count goes on growing.
    const float b = std::min(shootData.StatusDiff() / 1000, 1.0f);
    _directionCount = _chengeDirCount = static_cast<int>((1 - b) * 50) + 30;
    ChooseFacing();
    const float speed = b <= 0.3f ? 0.3f : b;
    _jumpSpeed = 40 * speed;
    _walkSpeed = 20 * speed;
    _notDirMoveCount = 0;
    _isShoot = false;
    _enemyState = ENEMY_STATE::IDLE;
    SetJumpStart(false);
    _sdCharaObjectView->LoadSdCharaImage(shootData.EnemyGoalKeeperId(), false, true);
    _sdCharaObjectView->SetActionBodySprite(true);
    _waiteColliderView->SetPlayerType(CharacterPlayerType::Enemy);
    _actionColliderView->SetPlayerType(CharacterPlayerType::Enemy);
}

void ShootIconEnemyView::ChooseFacing() {
    const bool isRight = Runtime::Random().Range(0, 2) == 1;
    Face(isRight ? ENEMY_DIR::RIGHT : ENEMY_DIR::LEFT);
    _shootGameView->ChangeDirectionArrow(isRight);
}

void ShootIconEnemyView::Face(ENEMY_DIR direction) {
    _dirState = direction;
    // Facing right is the figure turned half round, which is its mirror image.
    _sdCharaObjectView->SetMirrored(direction == ENEMY_DIR::RIGHT);
}

// Pose and trigger area change together, so that the area which meets the ball fits the pose on
// show.
void ShootIconEnemyView::SetJumpStart(bool isJumpStart) {
    _isJumpStart = isJumpStart;
    // The diving pose and the area that takes the ball while he dives.
    if (Node* action = _sdCharaObjectView->GetNode().FindChild("ActionBody")) action->SetActive(isJumpStart);
    if (Node* body = _sdCharaObjectView->GetNode().FindChild("Body")) body->SetActive(!isJumpStart);
    _actionColliderView->GetNode().SetActive(isJumpStart);
    _waiteColliderView->GetNode().SetActive(!isJumpStart);
}

void ShootIconEnemyView::OnUpdate() {
    if (_shootGameView && !_shootGameView->IsEndGame()) MoveStateEnemy();
}

void ShootIconEnemyView::MoveStateEnemy() {
    switch (_enemyState) {
        case ENEMY_STATE::WALK: return MoveWalkEnemy();
        case ENEMY_STATE::JUMP: return MoveJumpEnemy();
        // After the shot he may still be idle, during the wait and wind-up of a dive; _isShoot
        // then keeps him from turning away.
        case ENEMY_STATE::IDLE:
            if (!_isShoot) DirectionChangeEnemy();
            return;
    }
}

void ShootIconEnemyView::DirectionChangeEnemy() {
    if (--_chengeDirCount > 0) return;
    _chengeDirCount = _directionCount;
    const bool isRight = _dirState == ENEMY_DIR::LEFT;
    Face(isRight ? ENEMY_DIR::RIGHT : ENEMY_DIR::LEFT);
    _shootGameView->ChangeDirectionArrow(isRight);
}

// A keeper who faces away from the shot turns at once but loses NOT_DIR_COUNT_INIT updates under
// the question mark. A point within his walking reach makes him walk; for one beyond it he dives.
void ShootIconEnemyView::SetTargetPoint(Vec3 point, float speedTime) {
    const Vec3 at = _thisTransform->LocalPosition();
    _targetPoint = point;
    const float angle = MathUtility::getFromToAngle(Vec2(at), Vec2(point));
    const float side = MathUtility::getFromToAngle180(Vec2(at), Vec2(point));
    if (side < 0 && _dirState == ENEMY_DIR::LEFT) {
        _notDirMoveCount = NOT_DIR_COUNT_INIT;
        Face(ENEMY_DIR::RIGHT);
        _exQuestionImage->SetActive(true);
    } else if (side > 0 && _dirState == ENEMY_DIR::RIGHT) {
        _notDirMoveCount = NOT_DIR_COUNT_INIT;
        Face(ENEMY_DIR::LEFT);
        _exQuestionImage->SetActive(true);
    }
    const Vec3 jump = Step(angle, _jumpSpeed), walk = Step(angle, _walkSpeed);
    // As the keeper's reach is measured: from his place to the point whose coordinates are the walk itself.
    const float reach =
        MathUtility::getDistance2D(Vec2(at), Vec2(walk * (speedTime - static_cast<float>(_notDirMoveCount))));
    _isShoot = true;
    if (MathUtility::isInDistance2D(Vec2(at), Vec2(point), reach)) {
        // Walking is sideways only, so the target keeps his own height. The dive below uses both
        // parts of its step.
        _addvector = {walk.x, 0, 0};
        _walkTargetPoint = {point.x, at.y, 0};
        _enemyState = ENEMY_STATE::WALK;
    } else {
        _addvector = {jump.x, jump.y, 0};
        StartRoutine(WaiteJumpAnimation());
    }
}

void ShootIconEnemyView::MoveWalkEnemy() {
    if (_notDirMoveCount >= 1) {
        --_notDirMoveCount;
        return;
    }
    if (_exQuestionImage->IsActiveSelf()) _exQuestionImage->SetActive(false);
    // Ends the walk with one step as the range. The step never changes, so without this test he
    // would walk on past the point.
    if (MathUtility::checkRangeDistance2D(Vec2(_thisTransform->LocalPosition()), Vec2(_walkTargetPoint), _walkSpeed))
        return;
    _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _addvector);
}

// The dive has no target test; it goes on until the game ends or Reset sets him idle.
void ShootIconEnemyView::MoveJumpEnemy() {
    _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _addvector);
}

// Lets a held game pass first, then the updates lost by facing the wrong way, then the wind-up.
// The state turns to JUMP only at the end, so he does not move before that.
Routine ShootIconEnemyView::WaiteJumpAnimation() {
    co_await While([this] { return _shootGameView->IsEndGame(); });
    while (_notDirMoveCount >= 1) {
        --_notDirMoveCount;
        co_await NextFrame();
    }
    if (_exQuestionImage->IsActiveSelf()) _exQuestionImage->SetActive(false);
    SetJumpStart(true);
    co_await Frames(JUMP_START_FRAMES);
    _enemyState = ENEMY_STATE::JUMP;
}

Routine ShootIconEnemyView::Reset() {
    _thisTransform->SetLocalPosition(_initPosition);
    _notDirMoveCount = 0;
    _chengeDirCount = _directionCount;
    ChooseFacing();
    _enemyState = ENEMY_STATE::IDLE;
    SetJumpStart(false);
    // Stops a dive that is still winding up, which would otherwise set JUMP after he is back in
    // his place.
    StopAllRoutines();
    _isShoot = false;
    co_return;
}

}  // namespace Orvane::View::SoccerGame
