/*
 * Moves the ball, the receivers and the defenders of the pass game and reports how the pass ends.
 * SetUp has to come before Initialize, which uses the nodes it stores and ties the figure to its
 * game. A flick gives the ball its step through SetAddMoveVector and may send a receiver running
 * through StartMove. After that each figure moves itself in OnUpdate, unless IsEndGame holds it.
 * The ball ends the pass with ClearGame or FailedGame, and Reset puts a figure back at its start.
 */
#include "features/minigame/games/pass/pass_figures.h"

#include "engine/runtime/runtime.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

// The ball.

void PassIconBallView::SetUp(Node& ball, Rigidbody2D& body) {
    _thisTransform = ball;
    _rigitbody = body;
}

void PassIconBallView::Initialize(PassGameField& gameView) {
    SetPlayerType(CharacterPlayerType::Player);
    // Only the first call records the start position. Later calls return the ball there, so a
    // place it has flown to is not taken for the start.
    if (_isInit) {
        Reset();
    } else {
        _resetPos = _thisTransform->LocalPosition();
    }
    _passGameView = gameView;
    _isMove = false;
    _isInit = true;
}

// A ball not yet tied to a game counts as held, which also keeps the callers from using an empty
// _passGameView.
bool PassIconBallView::IsHeld() const { return !_passGameView || _passGameView->IsEndGame(); }

void PassIconBallView::SetAddMoveVector(Vec3 addMoveVector) {
    _addMoveVector = addMoveVector;
    _rigitbody->SetAngularVelocity(SPIN);
    _isMove = true;
    // The ball is already marked as moving, but OnUpdate leaves it in place while the cut-in holds
    // the game.
    _passGameView->StartCutInWaza();
}

bool PassIconBallView::IsOutOfAreaBall() const {
    const Vec3 at = _thisTransform->LocalPosition();
    return at.x > OUT_AREA_X || at.x < -OUT_AREA_X || at.y > OUT_AREA_Y || at.y < -OUT_AREA_Y;
}

void PassIconBallView::OnUpdate() {
    if (!_isMove || IsHeld()) return;
    _thisTransform->SetLocalPosition(_thisTransform->LocalPosition() + _addMoveVector);
    // The test follows the step: from y 290 a step of 30 up gives 320, beyond 300, and the pass
    // fails. Exactly 300 is still inside.
    if (IsOutOfAreaBall()) {
        _passGameView->FailedGame();
        Stop();
    }
}

void PassIconBallView::OnContactBegin(Collider2D&, Collider2D& other) {
    if (!_isMove || IsHeld()) return;
    IconObjectView* icon = IconOf(other);
    if (!icon) return;
    if (icon->PlayerType() == CharacterPlayerType::Player) {
        // The ball itself has the Player type too, so the type alone does not prove a receiver;
        // other figures of that type are ignored, as are items.
        if (auto* receiver = dynamic_cast<PassIconTargetView*>(icon)) {
            _passGameView->ClearGame(receiver->GetCharaId());
            Stop();
        }
    } else if (icon->PlayerType() == CharacterPlayerType::Enemy) {
        _passGameView->FailedGame();
        Stop();
    }
}

// Ends only the spin. _isMove stays set until Reset or Initialize, and it is the held game that
// keeps the ball from flying on.
void PassIconBallView::Stop() { _rigitbody->SetAngularVelocity(0); }

void PassIconBallView::Reset() {
    _thisTransform->SetLocalPosition(_resetPos);
    _thisTransform->SetRotation(0);
    _isMove = false;
    _rigitbody->SetAngularVelocity(0);
}

// The receivers.

void PassIconTargetView::SetUp(SdCharaObjectView& figure, Text& statusText) {
    _sdObjectView = figure;
    _statusText = statusText;
}

void PassIconTargetView::Initialize(PassGameField& gameView, int charaId, Vec3 initPosition, int passStatusAfter) {
    SetPlayerType(CharacterPlayerType::Player);
    _passGameView = gameView;
    _charaId = charaId;
    _initPosition = initPosition;
    _sdObjectView->LoadSdCharaImage(charaId, false, false);
    _isMove = false;
    GetNode().SetLocalPosition(initPosition);
    _statusText->SetText(std::to_string(passStatusAfter));
}

void PassIconTargetView::StartMove(Vec3 ballVector, Vec3 ballPosition) {
    const Vec3 at = GetNode().LocalPosition();
    // Ten steps ahead gives a second point on the ball's line. From (0, -100) with a step of (15,
    // 25), the line crosses a receiver's line at y 100 at x 120; a receiver at x 0 runs, one at
    // -200 is 320 away and stays.
    const Vec3 ahead = ballPosition + ballVector * 10.0f;
    const Vec2 crossing =
        MathUtility::intersectLines(Vec2(ballPosition), {OUT_AREA_X, at.y}, Vec2(ahead), {-OUT_AREA_X, at.y});
    // A ball along the receiver's own line crosses it nowhere; and only a run that is taken changes the target, so a
    // far flick leaves a standing receiver standing and a running one on its way.
    if (!std::isfinite(crossing.x) || !std::isfinite(crossing.y)) return;
    const Vec3 target(crossing, 0);
    if (MathUtility::getDistance2D(Vec2(at), crossing) >= REACH) return;
    _targetPosition = target;
    _addVector = HeadingStep(at, _targetPosition, MOVE_SPEED);
    _isMove = true;
}

void PassIconTargetView::OnUpdate() {
    if (!_isMove || !_passGameView || _passGameView->IsEndGame()) return;
    const Vec3 at = GetNode().LocalPosition();
    // Nearer than one step he stands still, since another step could carry him past the target and
    // make him jitter.
    if (MathUtility::getDistance2D(Vec2(at), Vec2(_targetPosition)) < MOVE_SPEED) return;
    GetNode().SetLocalPosition(at + _addVector);
}

void PassIconTargetView::Reset() {
    GetNode().SetLocalPosition(_initPosition);
    _isMove = false;
}

// The defenders.

void PassIconEnemyView::SetUp(SdCharaObjectView& figure, Text& statusText) {
    _sdObjectView = figure;
    _statusText = statusText;
}

void PassIconEnemyView::Initialize(PassGameField& gameView, int enemyCharaId, Vec3 initPosition, int passStatus) {
    SetPlayerType(CharacterPlayerType::Enemy);
    _passGameView = gameView;
    _initPosition = initPosition;
    GetNode().SetLocalPosition(initPosition);
    // Drawn once and used for both ends, so the patrol is centred on the defender's place.
    const float reach = static_cast<float>(Runtime::Random().Range(60, 100));
    _moveTargetRight = initPosition + Vec3(reach, 0, 0);
    _moveTargetLeft = initPosition - Vec3(reach, 0, 0);
    // The cast keeps the division from being a whole-number one, which would give 0 for any status
    // below 999. A status of 999 gives 10 units a frame, 333 about 3.3.
    _moveSpeed = static_cast<float>(passStatus) / 999 * 10;
    _sdObjectView->LoadSdCharaImage(enemyCharaId, false, false);
    _statusText->SetText(std::to_string(passStatus));
    SetTarget(true);
}

void PassIconEnemyView::SetTarget(bool isTarget1) {
    _targetPosition = isTarget1 ? _moveTargetRight : _moveTargetLeft;
    _isTarget1 = isTarget1;
}

void PassIconEnemyView::OnUpdate() {
    if (!_passGameView || _passGameView->IsEndGame()) return;
    const Vec3 at = GetNode().LocalPosition();
    // The turn radius is three steps.
    if (MathUtility::getDistance2D(Vec2(at), Vec2(_targetPosition)) < _moveSpeed * 3) SetTarget(!_isTarget1);
    // Worked out anew each frame, because the target may just have switched to the other end.
    _addVector = HeadingStep(GetNode().LocalPosition(), _targetPosition, _moveSpeed);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + _addVector);
}

// The ends of the patrol stay as Initialize drew them; the defender starts again from his place,
// heading right.
void PassIconEnemyView::Reset() {
    GetNode().SetLocalPosition(_initPosition);
    SetTarget(true);
}

}  // namespace Orvane::View::SoccerGame
