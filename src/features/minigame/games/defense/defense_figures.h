// The two moving parts of the defense game: the opponent's forward, who runs in from the right and shoots at one of
// nine points, and the ball, which comes at the player growing from far to near and can be knocked away by a swipe.
#pragma once

#include "domain/match/soccer_game_data.h"
#include "engine/physics/colliders.h"
#include "features/minigame/games/sd_chara_object_view.h"

namespace Orvane {
class Text;
}

namespace Orvane::View::SoccerGame {

class DefenseGameView;

class DefenseEnemyView : public ViewComponent {
public:
    static constexpr int START_COUNT = 30;
    static constexpr Vec3 REST_POSITION{152, 56, 0};

    void Build(Node& root);

    void Initialize(DefenseGameView& gameView, const Domain::SoccerGame::DefenseData& defenseData);
    // The point of a position id from 1 to 9; any other adds none.
    void AddTargetPoint(int id);
    bool IsLoadSD() const { return _shooterObjectView->IsLoad(); }
    void Reset();
    void MoveEnemy();
    bool IsCollisionFromDistance(float distance) const;
    bool IsMove() const { return _isMove; }
    // The forward's run-up and kick, as his figure shows them.
    bool IsStart() const { return _isStart; }
    bool IsKick() const { return _isKick; }
    const std::vector<Vec3>& TargetPoints() const { return _targetPointList; }

private:
    void OnUpdate() override;
    void SetKick(bool isKick);

    Ref<SdCharaObjectView> _shooterObjectView;
    Ref<Text> _statusText;
    Ref<DefenseGameView> _defenseGameView;
    int _startCount = START_COUNT;
    int _walkStartCount = START_COUNT;
    bool _isMove = false;
    bool _isStart = false, _isKick = false;
    std::vector<Vec3> _targetPointList;
};

class DefenseBallView : public ViewComponent, public ContactListener {
public:
    static constexpr int OUT_AREA_X = 500, OUT_AREA_Y = 300;
    static constexpr float MAX_SCALE = 1.5f;
    // The flight, in frames, of a shot from a forward far stronger than the defender.
    static constexpr float FastestFlight = 5;
    // From this scale the ball can be blocked; at the second it has got through.
    static constexpr float ARRIVAL_SCALE = 1.3f, FAILED_SCALE = 2.5f;
    static constexpr const char* DotPrefix = "DefenseTrajectoryPoint";
    static constexpr const char* BarPrefix = "ImageFlickCollider";

    void Build(Node& root, Ref<Node> shadow);

    void Initialize(DefenseGameView& gameView, const Domain::SoccerGame::DefenseData& defenseData);
    void Reset();
    void StartMove(Vec3 target);
    void SetFlickVector(Vec3 vector) { _flickVector = vector * 3.0f; }
    void MoveBall();
    void IsFailedDefense();
    bool IsBallArrival() const;
    bool IsOutOfAreaBall() const;
    Vec3 GetMoveVector(Vec3 basePoint, Vec3 targetPoint) const;
    static float GetRadFromAngle(float angle);
    bool IsMove() const { return _isMove; }
    float SpeedTime() const { return _speedTime; }
    Vec3 TargetPoint() const { return _targetPoint; }

private:
    void OnUpdate() override;
    void OnContactBegin(Collider2D&, Collider2D& other) override { Touch(other); }
    void OnContactStay(Collider2D&, Collider2D& other) override { Touch(other); }
    void Touch(Collider2D& other);
    Routine MoveFlickImpact();

    Ref<Node> _thisTransform, _transformShadow;
    Ref<Rigidbody2D> _rigitbody;
    Ref<DefenseGameView> _defenseGameView;
    Vec3 _addMoveVector{0}, _addMoveShadow{0};
    Vec3 _scaleUpRate{0}, _scaleUpShadowRate{0};
    Vec3 _initialVelocity{0};
    float _minScale = 0.5f;
    Vec3 _flickVector{0};
    Vec3 _targetPoint{0};
    float _speedTime = 40;
    bool _isMove = false;
    // Set by the first block, which no later contact and no growth past the limit can undo.
    bool _isBlocked = false;
};

}  // namespace Orvane::View::SoccerGame
