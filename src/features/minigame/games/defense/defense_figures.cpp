/*
 * Plays out one shot frame by frame. The forward waits, walks left and, close to x 0, calls
 * CallShoot on the game view, which sets the ball going through StartMove. The ball then moves and
 * grows on each update, and its scale, not its place, decides when it can be blocked and when it
 * has got through. A block starts the cut-in and a routine that later knocks the ball out of the
 * field. Neither figure updates while the game view reports IsEndGame.
 */
#include "features/minigame/games/defense/defense_figures.h"

#include "engine/runtime/runtime.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

// The forward.

void DefenseEnemyView::Initialize(DefenseGameView& gameView, const Domain::SoccerGame::DefenseData& defenseData) {
    _defenseGameView = gameView;
    _shooterObjectView->LoadSdCharaImage(defenseData.EnemyForwardCharaID(), false, false);
    _shooterObjectView->SetActionBodySprite(false);
    _statusText->SetText(std::to_string(defenseData.EnemyShootStatus()));
    // Emptied first, so that a second Initialize does not mix in the points of an earlier game.
    // Reset leaves the list alone, and a retry draws from the same points.
    _targetPointList.clear();
    for (const int id : defenseData.PositionIdList()) AddTargetPoint(id);
    Reset();
}

void DefenseEnemyView::AddTargetPoint(int id) {
    if (id < 1 || id > 9) return;
    // Ids run row by row from the top left: 1 gives (-200, 100), 6 is column 2 of row 1 and gives
    // (200, 0), and 9 gives (200, -100).
    const int column = (id - 1) % 3, row = (id - 1) / 3;
    _targetPointList.emplace_back(-200 + 200 * column, 100 - 100 * row, 0);
}

void DefenseEnemyView::Reset() {
    GetNode().SetLocalPosition(REST_POSITION);
    _startCount = _walkStartCount = START_COUNT;
    _isMove = true;
    _statusText->GetNode().SetActive(true);
    _isStart = false;
    SetKick(false);
}

bool DefenseEnemyView::IsCollisionFromDistance(float distance) const {
    // The distance is measured from x 0, not from the ball; height plays no part.
    const float x = GetNode().LocalPosition().x;
    return x >= -distance && x <= distance;
}

void DefenseEnemyView::SetKick(bool isKick) {
    _isKick = isKick;
    // The kicking pose stands in for the standing one while he kicks.
    if (Node* action = _shooterObjectView->GetNode().FindChild("ActionBody")) action->SetActive(isKick);
    if (Node* body = _shooterObjectView->GetNode().FindChild("Body")) body->SetActive(!isKick);
}

void DefenseEnemyView::OnUpdate() {
    if (_isMove && _defenseGameView && !_defenseGameView->IsEndGame()) MoveEnemy();
}

void DefenseEnemyView::MoveEnemy() {
    // The run-up takes 30 calls of waiting, one that sets _isStart, and 30 more before the first
    // step.
    if (_startCount >= 1) {
        --_startCount;
        return;
    }
    if (!_isStart) {
        _isStart = true;
        return;
    }
    if (_walkStartCount >= 1) {
        --_walkStartCount;
        return;
    }
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(-2, 0, 0));
    if (IsCollisionFromDistance(20)) {
        // Clearing _isStart makes the next call do nothing but set it again, so the last steps
        // take two calls each. From 152 in steps of 2 he reaches 20 and takes the kicking pose, is
        // at 18 two calls later, and shoots at 16 two calls after that.
        _isStart = false;
        SetKick(true);
    }
    if (IsCollisionFromDistance(17)) {
        // With no target from the position table he shoots at the middle.
        const Vec3 target =
            _targetPointList.empty()
                ? Vec3(0)
                : _targetPointList.at(Runtime::Random().Range(0, static_cast<int>(_targetPointList.size())));
        _defenseGameView->CallShoot(target);
        _statusText->GetNode().SetActive(false);
        // Stops further calls from OnUpdate, so each run-up yields one shot.
        _isMove = false;
    }
}

// The ball.

void DefenseBallView::Initialize(DefenseGameView& gameView, const Domain::SoccerGame::DefenseData& defenseData) {
    _defenseGameView = gameView;
    Reset();
    const float x = defenseData.StatusDiff() / 1000;
    // An x of 0 gives a flight of 40 frames, an x of -1 gives 75, and from 1 upward it stays at 5.
    // It never drops below that, so the divisions by _speedTime hold.
    _speedTime = x >= 1 ? FastestFlight : (1 - x) * 35 + FastestFlight;
    // Read after Reset, which has just set the scale to 0.5, so growth is reckoned from the size
    // at the start of the flight.
    _minScale = _thisTransform->LocalScale().y;
    _flickVector = Vec3(0);
}

// Puts the ball back for another shot but keeps its flight time. It does not switch the picture
// back on after IsFailedDefense has hidden it; RetryTutorial does that.
void DefenseBallView::Reset() {
    _thisTransform->SetActive(true);
    _thisTransform->SetLocalScale({0.5f, 0.5f, 1});
    _thisTransform->SetLocalPosition({0, 0, 0});
    _thisTransform->SetRotation(0);
    _transformShadow->SetActive(true);
    _transformShadow->SetLocalScale({0.5f, 0.1f, 1});
    _transformShadow->SetLocalPosition({0, -8, 0});
    _rigitbody->SetAngularVelocity(0);
    _isMove = false;
    _isBlocked = false;
}

// An angle of 0 becomes 1.6 radians, a shade past straight up, which turns an angle counted from
// the upward direction into one that cos and sin can use.
float DefenseBallView::GetRadFromAngle(float angle) { return angle * MathUtility::PI / 180 + 1.6f; }

Vec3 DefenseBallView::GetMoveVector(Vec3 basePoint, Vec3 targetPoint) const {
    const float heading = GetRadFromAngle(MathUtility::getFromToAngle(Vec2(basePoint), Vec2(targetPoint)));
    // The step for one frame: 200 units over a flight of 40 frames make 5.
    const float length = MathUtility::getDistance2D(Vec2(basePoint), Vec2(targetPoint)) / _speedTime;
    return {length * std::cos(heading), length * std::sin(heading), 0};
}

void DefenseBallView::StartMove(Vec3 target) {
    const Vec3 at = _thisTransform->LocalPosition();
    const float time = _speedTime;
    _targetPoint = target;
    const Vec3 step = GetMoveVector(at, target);
    // The shadow runs along the ground line beneath a target above it.
    _addMoveShadow = target.y > -100 ? GetMoveVector(at, {target.x, -100, 0}) : step;
    if (target.y > 0) {
        // A high shot starts at twice the even speed and loses all of its rise over the flight.
        // Toward a height of 100 in 40 frames it starts near 5, drops by 0.125 a frame and has
        // climbed about 97.5 when the rise is spent.
        _initialVelocity = {step.x, 2 * step.y, 0};
        _addMoveVector = {0, -step.y / (time * 0.5f), 0};
    } else {
        // A low shot lifts off its path and sinks back onto it, as high over a slow shot's long flight as over the
        // quickest one's: lifting 20 a frame whatever the speed, a slow ball aimed at the middle would climb some 400
        // units and leave the field over its top while it can be blocked.
        constexpr float QuickestLift = 20;
        // A flight of 40 frames gets a lift of 2.5 and is at most about 49 above its straight
        // path; one of 5 frames gets 20 and about 40.
        const float lift = QuickestLift * FastestFlight / time;
        _initialVelocity = {step.x, step.y + lift, 0};
        _addMoveVector = {0, -lift / time, 0};
    }
    // From 0.5 to 1.5 over the flight: at 40 frames the ball grows 0.025 a frame, can be blocked
    // after about 32 frames and is through after about 80.
    const float rate = (MAX_SCALE - _minScale) / time;
    _scaleUpRate = {rate, rate, 0};
    _scaleUpShadowRate = {rate, rate * 0.5f, 0};
    _isMove = true;
    _rigitbody->SetAngularVelocity(time * 10);
}

void DefenseBallView::OnUpdate() {
    if (!_isMove || !_defenseGameView || _defenseGameView->IsEndGame()) return;
    MoveBall();
    IsFailedDefense();
    // _isMove is tested again because IsFailedDefense may just have ended the shot, and no arrow
    // may appear after that. The call repeats every frame from arrival on; ShowArrow ignores the
    // repeats.
    if (_isMove && IsBallArrival()) _defenseGameView->ShowArrow(_targetPoint);
}

void DefenseBallView::MoveBall() {
    _initialVelocity += _addMoveVector;
    _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _initialVelocity);
    _transformShadow->SetLocalPosition(_transformShadow->LocalPosition() + _addMoveShadow);
    if (_thisTransform->IsActiveSelf()) {
        _thisTransform->SetLocalScale(_thisTransform->LocalScale() + _scaleUpRate);
        _transformShadow->SetLocalScale(_transformShadow->LocalScale() + _scaleUpShadowRate);
    }
}

void DefenseBallView::IsFailedDefense() {
    if (_isBlocked || _thisTransform->LocalScale().x < FAILED_SCALE) return;
    _isMove = false;
    // Past the keeper's reach: only the shadow is left on the ground.
    if (auto* image = _thisTransform->FindInChildren<Image>()) image->SetEnabled(false);
    _transformShadow->SetActive(true);
    _rigitbody->SetAngularVelocity(0);
    _defenseGameView->FailedGame();
}

bool DefenseBallView::IsBallArrival() const { return _thisTransform->LocalScale().x >= ARRIVAL_SCALE; }

bool DefenseBallView::IsOutOfAreaBall() const {
    const Vec3 at = _thisTransform->LocalPosition();
    return at.x > OUT_AREA_X || at.x < -OUT_AREA_X || at.y > OUT_AREA_Y || at.y < -OUT_AREA_Y;
}

void DefenseBallView::Touch(Collider2D& other) {
    // Continuing contacts come here too, so a swipe that already lies on the ball before it is
    // large enough blocks it once it reaches ARRIVAL_SCALE.
    if (_isBlocked || !_isMove || !_defenseGameView || _defenseGameView->IsEndGame() || !IsBallArrival()) return;
    const Node& node = other.GetNode();
    if (!node.IsActiveInHierarchy() || !(node.Name().starts_with(DotPrefix) || node.Name().starts_with(BarPrefix)))
        return;
    // The first block decides: nothing that still touches, and no growth past the limit, counts after it.
    _isBlocked = true;
    _isMove = false;
    // The cut-in comes first because its first callback raises the end flag, which MoveFlickImpact
    // then waits out.
    _defenseGameView->StartCutInWaza();
    StartRoutine(MoveFlickImpact());
}

Routine DefenseBallView::MoveFlickImpact() {
    co_await While([this] { return _defenseGameView->IsEndGame(); });
    // The result is settled before the ball flies off. That ends the game and keeps OnUpdate away
    // from the ball, so this routine alone moves it from here.
    _defenseGameView->ClearGame();
    _transformShadow->SetActive(false);
    float gravity = 0.5f;
    while (!IsOutOfAreaBall()) {
        _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _flickVector);
        _transformShadow->SetLocalPosition(_transformShadow->LocalPosition() + _flickVector);
        // The swipe's speed fades by 6 percent a frame while the pull downward grows by 13
        // percent, so even a flick vector of zero ends with the ball out of the area.
        _flickVector *= 0.94f;
        _flickVector.y -= gravity;
        gravity *= 1.13f;
        co_await NextFrame();
    }
    _rigitbody->SetAngularVelocity(0);
}

}  // namespace Orvane::View::SoccerGame
