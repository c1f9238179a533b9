// The figures of the pass game: the ball, which flies a fixed step a frame after a flick and decides the pass by what
// it touches; the receivers, who at each flick run along their own line to where the ball's line crosses it when that
// is near enough; and the defenders, who patrol left and right of their place. All stand still while the game is held.
#pragma once

#include "features/minigame/games/icon_object_view.h"
#include "features/minigame/games/sd_chara_object_view.h"

namespace Orvane {
class Text;
}

namespace Orvane::View::SoccerGame {

// What the figures ask of the pass game.
class PassGameField {
public:
    // Held: before the start, during a cut-in and its count-up, and after the end.
    virtual bool IsEndGame() const = 0;
    virtual void ClearGame(int charaId) = 0;
    virtual void FailedGame() = 0;
    virtual void StartCutInWaza() = 0;
    // So that a figure can hold the game by a Ref.
    virtual std::weak_ptr<const void> Life() const = 0;

protected:
    ~PassGameField() = default;
};

class PassIconBallView : public IconObjectView {
public:
    static constexpr float OUT_AREA_X = 520, OUT_AREA_Y = 300;
    static constexpr float SPIN = 100;

    void Build(Node& root);

    void SetUp(Node& ball, Rigidbody2D& body);

    void Initialize(PassGameField& gameView);
    void SetAddMoveVector(Vec3 addMoveVector);
    bool IsOutOfAreaBall() const;
    void Reset();
    bool IsMove() const { return _isMove; }

private:
    void OnUpdate() override;
    void OnContactBegin(Collider2D& own, Collider2D& other) override;
    void Stop();
    bool IsHeld() const;

    Ref<Node> _thisTransform;
    Ref<Rigidbody2D> _rigitbody;
    Ref<PassGameField> _passGameView;
    Vec3 _addMoveVector{0};
    bool _isMove = false;
    bool _isInit = false;
    Vec3 _resetPos{0};
};

class PassIconTargetView : public IconObjectView {
public:
    static constexpr float OUT_AREA_X = 520;
    static constexpr float MOVE_SPEED = 6;

    void Build(Node& root);
    // A receiver runs only for a crossing point nearer than this.
    static constexpr float REACH = 300;

    void SetUp(SdCharaObjectView& figure, Text& statusText);

    void Initialize(PassGameField& gameView, int charaId, Vec3 initPosition, int passStatusAfter);
    void StartMove(Vec3 ballVector, Vec3 ballPosition);
    void Reset();
    int GetCharaId() const { return _charaId; }
    bool IsLoad() const { return _sdObjectView->IsLoad(); }
    bool IsMove() const { return _isMove; }
    Vec3 TargetPosition() const { return _targetPosition; }

private:
    void OnUpdate() override;

    Ref<SdCharaObjectView> _sdObjectView;
    Ref<Text> _statusText;
    Ref<PassGameField> _passGameView;
    Vec3 _targetPosition{0};
    Vec3 _addVector{0};
    bool _isMove = false;
    int _charaId = 0;
    Vec3 _initPosition{0};
};

class PassIconEnemyView : public IconObjectView {
public:
    static constexpr float MOVE_SPEED = 3;
    static constexpr float MIN_RAD = 32;

    void Build(Node& root);

    void SetUp(SdCharaObjectView& figure, Text& statusText);

    void Initialize(PassGameField& gameView, int enemyCharaId, Vec3 initPosition, int passStatus);
    void SetTarget(bool isTarget1);
    void Reset();
    bool IsLoad() const { return _sdObjectView->IsLoad(); }
    float MoveSpeed() const { return _moveSpeed; }
    Vec3 MoveTargetRight() const { return _moveTargetRight; }
    Vec3 MoveTargetLeft() const { return _moveTargetLeft; }

private:
    void OnUpdate() override;

    Ref<SdCharaObjectView> _sdObjectView;
    Ref<Text> _statusText;
    Ref<PassGameField> _passGameView;
    Vec3 _initPosition{0};
    Vec3 _moveTargetRight{0}, _moveTargetLeft{0};
    Vec3 _addVector{0};
    float _moveSpeed = 0;
    Vec3 _targetPosition{0};
    bool _isTarget1 = true;
};

}  // namespace Orvane::View::SoccerGame
