// The figures of the dribble game: the dribbler, who walks the path the player draws from him and spends dribble
// points as he goes; the defenders, who run at where he stood and knock points off him; the items that he picks up on
// the way; and the goal area that ends a stretch of the course.
#pragma once

#include "domain/match/soccer_game_data.h"
#include "features/minigame/games/icon_object_view.h"
#include "features/minigame/games/sd_chara_object_view.h"

namespace Orvane {
class OpacityGroup;
class Text;
}  // namespace Orvane

namespace Orvane::View::SoccerGame {

// The figures only hold the game view here and call it in the .cpp, so its name is enough.
class DribbleGameView;

// Walks his path one dot at a time. _createTrajectoryIndex counts the dots laid and
// _trajectoryIndex those already taken as targets, so he has nowhere to go when the two are equal.
class DribbleIconPlayerView : public IconObjectView {
public:
    // Limits on either side of the field's centre; a point exactly on a limit is still inside.
    static constexpr float OUT_AREA_X = 380, OUT_AREA_Y = 160;
    // Steps between two corrections of the heading. At 0 or 1 it is corrected after every step.
    static constexpr int CHECK_TARGET_INTERVAL = 0;
    static constexpr float RAD = 1.6f;
    // Distance per frame. It is half of DOT_SPACING, so a straight stretch takes two steps per
    // dot.
    static constexpr float MAX_SPEED = 15;
    // Covers all drags since the last ResetTrajectory: 180 dots 30 apart make a path of at most
    // 5400. Walking to the last of them without ending the stretch fails the game.
    static constexpr int MAX_TRAJECTION_NUM = 180;
    static constexpr float DOT_SPACING = 30;

    void Build(Node& root, Ref<Node> canvas, Ref<Node> trajectoryList, Ref<Node> shakeParent,
               Ref<Node> shakeParentEdge);

    void Initialize(DribbleGameView& gameView, const Domain::SoccerGame::DribbleCharaData& dribble);
    // The number of free steps between two points spent: 4 makes every fifth step cost one.
    void SetUseCount(int useCount) { _useDribbleCountInit = _useDribbleCount = useCount; }
    void Reset();
    void ResetTrajectory();
    bool IsLoad() const { return _sdObjectView->IsLoad(); }
    // Stays true after the finger lifts, until Reset.
    bool IsStartTouch() const { return _startTouch; }
    bool IsMoving() const { return _isMoving; }
    void ShowDribbleStatus(bool isWaza);
    void CreateTrajectoryNavigatePoint(Vec3 pointerPosition);
    static bool IsOutOfArea(Vec3 checkVector);
    // Only this many dots at the front of PathDots belong to the current path; the list may also
    // hold hidden ones from a longer path before.
    int LaidDots() const { return _createTrajectoryIndex; }
    const std::vector<Ref<Image>>& PathDots() const { return _trajectoryPointList; }

private:
    void OnUpdate() override;
    void OnContactBegin(Collider2D& own, Collider2D& other) override;
    void OnContactStay(Collider2D& own, Collider2D& other) override;
    void OnPlayerBeginDrag(const PointerEvent& event);
    void OnPlayerDrag(const PointerEvent& event);
    void OnPlayerEndDrag(const PointerEvent& event);
    Vec3 LocalPoint(const PointerEvent& event) const;
    void CreateTrajectory(Vec3 pointerPosition, bool isLast);
    void CreateTrajectoryPoint(Vec3 setPosition, bool isLast);
    Image& Dot(std::vector<Ref<Image>>& list, int index);
    void Move();
    void SetNextTarget();
    void PrepMove(bool isTrajectoryPrep);
    void RollBall();
    void Face(float stepX);
    bool IsEnded() const;
    Routine UpdateCameraShake();

    Ref<Node> _thisTransform, _canvasRectTransform, _trajectoryList;
    Ref<SdCharaObjectView> _sdObjectView;
    Ref<Node> _ballTransform;
    Ref<Text> _statusText;
    Ref<Node> _shakeParent, _shakeParentEdge;
    Ref<DribbleGameView> _dribbleGameView;
    // The dot he walks to, the point from which the next dots are measured, and the step he takes
    // each frame.
    Vec3 _targetPosition{0}, _beforeThisPosition{0}, _addVector{0};
    float _speed = MAX_SPEED;
    int _useDribbleCountInit = 0, _useDribbleCount = 0, _checkInterval = 0;
    // _isTouch is set while a finger draws, and _isMovingTouch while a finger that came down
    // during a walk is being ignored.
    bool _isMoving = false, _isTouch = false, _isMovingTouch = false, _startTouch = false;
    Vec3 _initPlayerPosition{0};
    bool _isInit = false;
    float _addBallRot = -100;
    Vec3 _addBallVector{0};
    std::vector<Ref<Image>> _trajectoryNavigateList, _trajectoryPointList;
    int _createTrajectoryIndex = 0, _createNaviTrajectoryIndex = 0, _trajectoryIndex = 0;
    bool _isShake = false;
    int _cameraShakeCnt = 0;
};

// Runs at a target he is given and costs the dribbler his whole status on contact. While _isImpact
// is set, the same movement code carries him away instead.
class DribbleIconEnemyView : public IconObjectView {
public:
    // Has to stay longer than the whole flight, or he would reach the point and turn back.
    static constexpr float ADD_IMPACT_NUM = 200;
    static constexpr float RAD = 1.6f;
    static constexpr int PARALYS_TIME_CNT = 10;
    // The upper limit is lower than the dribbler's, so his area is not centred on the field.
    static constexpr float OUT_AREA_X = 380, OUT_AREA_TOP = 110, OUT_AREA_DOWN = -160;

    void Build(Node& root);

    void Initialize(DribbleGameView& gameView, const Domain::SoccerGame::DribbleEnemyData& enemyData);
    void SetPosition(Vec2 position) { GetNode().SetLocalPosition({position, 0}); }
    void SetTargetPosition(Vec3 target);
    void ChangeAlpha(float alpha);
    bool IsLoad() const { return _sdObjectView->IsLoad(); }
    void CallOnCollition(Vec2 targetPosition) override;
    static bool IsOutOfArea(Vec3 checkVector);
    bool IsImpact() const { return _isImpact; }
    bool IsTargetSet() const { return _isTargetSet; }

private:
    void OnUpdate() override;
    void MoveEnemy();
    void UpdateParalys();
    Routine IsImpactMoveEnd();

    Ref<SdCharaObjectView> _sdObjectView;
    Ref<OpacityGroup> _thisCanvasGroup;
    Ref<Text> _statusText;
    Ref<DribbleGameView> _dribbleGameView;
    // Empty until Initialize; CallOnCollition reads the status from it without a check.
    std::optional<Domain::SoccerGame::DribbleEnemyData> _dribbleEnemyData;
    Vec3 _targetPosition{0};
    // _speed is what he moves at now, and _moveSpeed is what he goes back to after a knock.
    float _speed = 0, _moveSpeed = 0;
    bool _isImpact = false, _isTargetSet = false, _isParalysis = false;
    int _paralysisCnt = 0;
    Vec3 _paralysisAddPos{0}, _paralysisAddPosBack{0};
};

// Goes through loading, showing and being picked up once. Initialize starts the load, and ShowItem
// has to run before a contact counts.
class DribbleIconItemView : public IconObjectView {
public:
    void Build(Node& root, Ref<Node> getItemParent);

    void Initialize(const Domain::SoccerGame::DribbleItemData& item, DribbleGameView& gameView);
    bool IsLoad() const { return _isLoad; }
    bool IsShow() const { return _isShow; }
    bool IsImpact() const { return _isImpact; }
    Routine ShowItem(float alpha);
    void HideItem();
    // Clears the flying copy, while HideItem clears the icon lying on the field.
    void HideGetItem();
    std::string GetItemStringData() const;
    void CallOnCollition(Vec2 targetPosition) override;

private:
    Routine MoveItemGet();
    Routine MoveItemGetScale();
    Routine UpdateText();
    Routine UpdateTextScale();

    Ref<Node> _thisTrasnform;
    Ref<BoxCollider2D> _collider;
    Ref<Image> _imageIcon;
    Ref<Node> _getItemParentObj;
    Ref<Image> _imageGetIcon;
    Ref<Text> _textItemNum;
    std::optional<Domain::SoccerGame::DribbleItemData> _itemData;
    Ref<DribbleGameView> _gameView;
    // _isLoad means the icon has arrived, _isShow that the item can be picked up, and _isImpact
    // that it has been.
    bool _isImpact = false, _isLoad = false, _isShow = false;
};

// A trigger area that clears the game when the dribbler enters it, at most once, since an ended
// game is ignored.
class DribbleGoalView : public ViewComponent, public ContactListener {
public:
    void Build(Node& root);
    void Initialize(DribbleGameView& gameView) { _dribbleGameView = gameView; }

private:
    void OnContactBegin(Collider2D& own, Collider2D& other) override;

    Ref<DribbleGameView> _dribbleGameView;
};

}  // namespace Orvane::View::SoccerGame
