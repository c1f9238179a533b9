/*
 * Moves the figures of the dribble game frame by frame and settles what happens when they touch.
 * Drags on the dribbler become a row of dots; his update walks them in order and pays dribble
 * points to the game view as he goes. He passes his contacts on to a defender, who takes points
 * and is thrown back, or to an item, which reports itself to the game view and flies off, while
 * the goal area handles its own contact. The figures share the DribbleGameView, whose IsEndGame
 * stops their movement, so Initialize has to hand it over before they can act.
 */
#include "features/minigame/games/dribble/dribble_figures.h"

#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

namespace {

constexpr Color Yellow = Color::Hex(0xffe14a), Cyan = Color::Hex(0x5fe3ff), Magenta = Color::Hex(0xff00ff);
// Offsets that add up, not positions around a centre: the field goes to (8, 8), (2, 2), (5, 2),
// (3, 3) and (4, 3). They don't sum to zero, so UpdateCameraShake has to put the saved position
// back.
constexpr std::array<Vec2, 5> FieldShake{{{8, 8}, {-6, -6}, {3, 0}, {-2, 1}, {1, 0}}};
constexpr std::array<Vec2, 5> DefenderShake{{{4, 2}, {-4, -2}, {2, 0}, {-2, 1}, {2, -1}}};

float Distance(Vec3 a, Vec3 b) { return MathUtility::getDistance2D(Vec2(a), Vec2(b)); }

}  // namespace

// The dribbler.

void DribbleIconPlayerView::Initialize(DribbleGameView& gameView, const Domain::SoccerGame::DribbleCharaData& dribble) {
    SetPlayerType(CharacterPlayerType::Player);
    _onBeginDrag = {this, &DribbleIconPlayerView::OnPlayerBeginDrag};
    _onDrag = {this, &DribbleIconPlayerView::OnPlayerDrag};
    _onEndDrag = {this, &DribbleIconPlayerView::OnPlayerEndDrag};
    _dribbleGameView = gameView;
    _speed = MAX_SPEED;
    // The first call records where the layout put him, and later calls bring him back there. This
    // must come before Reset, which takes his target and the start of the next path from where he
    // stands.
    if (_isInit) {
        _thisTransform->SetLocalPosition(_initPlayerPosition);
    } else {
        _initPlayerPosition = _thisTransform->LocalPosition();
        _isInit = true;
    }
    // A count of zero costs a point on every step, so SetUseCount has to come after Initialize.
    _useDribbleCountInit = _useDribbleCount = 0;
    _statusText->SetColor(Cyan);
    ShowDribbleStatus(false);
    _sdObjectView->LoadSdCharaImage(dribble.DribbleCharaId(), false, false);
    Reset();
    ResetTrajectory();
}

// Makes his own position the target, so he stands still until a dot is laid. The path indices are
// left alone: without ResetTrajectory he would walk on to any dot he had not reached yet.
void DribbleIconPlayerView::Reset() {
    _isMoving = _isTouch = _isMovingTouch = _startTouch = false;
    _targetPosition = _beforeThisPosition = _thisTransform->LocalPosition();
    Face(1);
    _useDribbleCount = _useDribbleCountInit;
}

// Hides the dots but keeps them in their lists for the next path. Zeroing the indices also gives
// back the full budget of MAX_TRAJECTION_NUM dots.
void DribbleIconPlayerView::ResetTrajectory() {
    _createTrajectoryIndex = _createNaviTrajectoryIndex = _trajectoryIndex = 0;
    for (const auto* list : {&_trajectoryPointList, &_trajectoryNavigateList})
        for (const Ref<Image>& dot : *list)
            if (dot) dot->GetNode().SetActive(false);
}

// Passing false leaves the colour as it is, so magenta lasts until Initialize sets cyan again.
void DribbleIconPlayerView::ShowDribbleStatus(bool isWaza) {
    _statusText->SetText(std::to_string(_dribbleGameView->GetPlayerDribble()));
    if (isWaza) _statusText->SetColor(Magenta);
}

bool DribbleIconPlayerView::IsOutOfArea(Vec3 checkVector) {
    return checkVector.x > OUT_AREA_X || checkVector.x < -OUT_AREA_X || checkVector.y > OUT_AREA_Y ||
           checkVector.y < -OUT_AREA_Y;
}

// Having no game view counts as ended, which keeps updates and touches before Initialize from
// doing anything.
bool DribbleIconPlayerView::IsEnded() const { return !_dribbleGameView || _dribbleGameView->IsEndGame(); }

Vec3 DribbleIconPlayerView::LocalPoint(const PointerEvent& event) const {
    return {ScreenToLocal(*_canvasRectTransform, event.position), 0};
}

void DribbleIconPlayerView::Face(float stepX) {
    // The figure is drawn facing left; mirrored, it faces right.
    _sdObjectView->GetNode().SetLocalScale({stepX > 0 ? -0.8f : 0.8f, 0.8f, 1});
}

void DribbleIconPlayerView::OnPlayerBeginDrag(const PointerEvent& event) {
    if (IsEnded()) return;
    // A touch that starts while he walks is ignored until it is released. One that started while
    // he stood keeps _isTouch set and goes on laying dots as he walks along them.
    if (_isMoving) {
        _isMovingTouch = true;
        return;
    }
    _startTouch = _isTouch = true;
    // The new dots start from where he stands, not from the finger or the end of an earlier path.
    _beforeThisPosition = _thisTransform->LocalPosition();
    CreateTrajectory(LocalPoint(event), false);
    PlaySE(62);
}

void DribbleIconPlayerView::OnPlayerDrag(const PointerEvent& event) {
    if (IsEnded() || !_startTouch || (_isMoving && !_isTouch) || _isMovingTouch) return;
    const Vec3 point = LocalPoint(event);
    if (!IsOutOfArea(point)) CreateTrajectory(point, false);
}

void DribbleIconPlayerView::OnPlayerEndDrag(const PointerEvent& event) {
    // Cleared before the IsEnded check, so an ignored touch can't block the next one even if the
    // game ends in between.
    if (std::exchange(_isMovingTouch, false)) return;
    if (IsEnded() || !_startTouch || (_isMoving && !_isTouch)) return;
    _isTouch = false;
    // A full path already has its last dot in yellow.
    if (_createTrajectoryIndex >= MAX_TRAJECTION_NUM) return;
    const Vec3 point = LocalPoint(event);
    // A release outside the area lays nothing; the last dot already laid becomes the yellow end
    // mark.
    if (IsOutOfArea(point)) {
        if (_createTrajectoryIndex > 0) _trajectoryPointList.at(_createTrajectoryIndex - 1)->SetColor(Yellow);
        return;
    }
    CreateTrajectory(point, true);
}

// Lays dots every DOT_SPACING from the last dot toward the pointer and carries the remainder over.
// With the last dot at x 0 and the pointer at x 100, dots go to 30, 60 and 90, and the next call
// measures from 90, so slow drags lay dots too.
void DribbleIconPlayerView::CreateTrajectory(Vec3 pointerPosition, bool isLast) {
    if (_createTrajectoryIndex >= MAX_TRAJECTION_NUM || pointerPosition == _beforeThisPosition) return;
    const int count = static_cast<int>(std::floor(Distance(_beforeThisPosition, pointerPosition) / DOT_SPACING));
    if (count > 0) {
        const Vec3 step = HeadingStep(_beforeThisPosition, pointerPosition, DOT_SPACING);
        Vec3 laid = _beforeThisPosition;
        for (int i = 1; i <= count; ++i) {
            laid = _beforeThisPosition + step * static_cast<float>(i);
            // True for the 180th dot, at index 179: it is marked as the end even in mid-drag, and
            // the rest of the line is dropped.
            const bool isFull = _createTrajectoryIndex >= MAX_TRAJECTION_NUM - 1;
            const bool isLoopLast = i == count || isFull;
            CreateTrajectoryPoint(laid, isLoopLast && (isLast || isFull));
            if (isFull) break;
        }
        _beforeThisPosition = laid;
    } else if (isLast && _createTrajectoryIndex > 0) {
        _trajectoryPointList.at(_createTrajectoryIndex - 1)->SetColor(Yellow);
    }
}

// Adds a dot when the index is one past the list and otherwise reuses the one there. Callers raise
// the index by one after each dot, so it can't skip past the end.
Image& DribbleIconPlayerView::Dot(std::vector<Ref<Image>>& list, int index) {
    if (index == static_cast<int>(list.size())) {
        const auto dot = kit::Picture(*_trajectoryList, fmt::format("Dot{}", index)).Size(18, 18);
        dot->SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_path_dot"));
        list.emplace_back(*dot);
    }
    return *list.at(index);
}

void DribbleIconPlayerView::CreateTrajectoryPoint(Vec3 setPosition, bool isLast) {
    Image& dot = Dot(_trajectoryPointList, _createTrajectoryIndex);
    dot.GetNode().SetActive(true);
    dot.SetColor(isLast ? Yellow : kit::White);
    dot.GetNode().SetLocalPosition(setPosition);
    ++_createTrajectoryIndex;
}

// Lays a half-transparent guide line, continuing from _beforeThisPosition. Its dots have their own
// list and index, so he doesn't walk them and they use none of the path budget.
void DribbleIconPlayerView::CreateTrajectoryNavigatePoint(Vec3 pointerPosition) {
    const Vec3 step = HeadingStep(_beforeThisPosition, pointerPosition, DOT_SPACING);
    const int count = static_cast<int>(std::floor(Distance(_beforeThisPosition, pointerPosition) / glm::length(step)));
    for (int i = 0; i < count; ++i) {
        _beforeThisPosition += step;
        Image& dot = Dot(_trajectoryNavigateList, _createNaviTrajectoryIndex);
        dot.GetNode().SetActive(true);
        dot.GetNode().SetLocalPosition(_beforeThisPosition);
        dot.SetColor({1, 1, 1, 0.5f});
        ++_createNaviTrajectoryIndex;
    }
}

void DribbleIconPlayerView::OnUpdate() {
    if (_speed > 0 && !IsEnded()) Move();
}

// Takes one step along _addVector, or spends the frame on choosing the next target without a step
// or a cost. While he stands, his target is his own position, so each frame asks SetNextTarget
// whether a dot has been laid.
void DribbleIconPlayerView::Move() {
    const Vec3 at = _thisTransform->LocalPosition();
    // At speed 15 a target counts as reached within 10. A step from 10 to 25 away lands inside
    // that range, so he can't swing back and forth across a dot.
    if (Distance(at, _targetPosition) < _speed / 1.5f) {
        SetNextTarget();
        return;
    }
    _thisTransform->SetLocalPosition(at + _addVector);
    // With a count of 2, two steps are free and the third costs a point and refills the count.
    if (_useDribbleCount > 0) {
        --_useDribbleCount;
    } else {
        _useDribbleCount = _useDribbleCountInit;
        _dribbleGameView->UseDribble(1);
        // Spending the point may have ended the game, so nothing more may move.
        if (IsEnded()) return;
    }
    // The ball swings beside him: a kick sets its speed to -6, and each later step adds 1. From
    // -42 it runs out to -63 and is back at -42 after 13 steps, where it is kicked again.
    if (_ballTransform->LocalPosition().x >= -45) {
        _addBallVector = {-6, 0, 0};
        PlaySE(72);
    } else {
        _addBallVector.x += 1;
    }
    RollBall();
    if (--_checkInterval <= 0) {
        _checkInterval = CHECK_TARGET_INTERVAL;
        PrepMove(false);
    }
}

void DribbleIconPlayerView::RollBall() {
    _ballTransform->SetLocalPosition(_ballTransform->LocalPosition() + _addBallVector);
    _ballTransform->SetRotation(_ballTransform->Rotation() + _addBallRot);
}

// _trajectoryIndex is the next dot to walk to, so the one before it has just been reached and is
// darkened. With no dot left he stops, but a dot laid later starts him again.
void DribbleIconPlayerView::SetNextTarget() {
    if (_trajectoryIndex > 0) _trajectoryPointList.at(_trajectoryIndex - 1)->SetColor({0, 0, 0, 0.5f});
    if (_trajectoryIndex >= _createTrajectoryIndex) {
        _isMoving = false;
        // The path budget of the stretch is used up.
        if (_trajectoryIndex >= MAX_TRAJECTION_NUM) _dribbleGameView->FailedGame();
    } else {
        _targetPosition = _trajectoryPointList.at(_trajectoryIndex++)->GetNode().LocalPosition();
        PrepMove(true);
    }
    // Keeps the ball rolling on frames without a step, but never kicks it, so it comes to rest
    // once it is back at -45 or closer.
    if (_ballTransform->LocalPosition().x < -45) {
        _addBallVector.x += 1;
        RollBall();
    }
}

// Sets the step for the next frames. Only a new target turns the figure: a step may land just past
// a dot, and the corrected heading then points backward for a moment.
void DribbleIconPlayerView::PrepMove(bool isTrajectoryPrep) {
    _addVector = HeadingStep(_thisTransform->LocalPosition(), _targetPosition, _speed);
    _isMoving = true;
    if (isTrajectoryPrep) Face(_addVector.x);
}

void DribbleIconPlayerView::OnContactBegin(Collider2D& own, Collider2D& other) {
    if (IsEnded()) return;
    IconObjectView* icon = IconOf(other);
    if (icon && icon->PlayerType() == CharacterPlayerType::Enemy) {
        icon->CallOnCollition(Vec2(_thisTransform->LocalPosition()));
        // A knock during a shake only restarts the count. A second routine would take the
        // displaced field for its rest position and leave it there.
        if (_isShake) {
            _cameraShakeCnt = 0;
        } else {
            StartRoutine(UpdateCameraShake());
        }
    }
    OnContactStay(own, other);
}

// Runs for as long as the contact lasts, because an item refuses him until ShowItem has finished.
// He can so pick up one that fades in while he stands on it.
void DribbleIconPlayerView::OnContactStay(Collider2D&, Collider2D& other) {
    if (IsEnded() || !other.IsTrigger()) return;
    IconObjectView* icon = IconOf(other);
    if (icon && icon->PlayerType() == CharacterPlayerType::Item)
        icon->CallOnCollition(Vec2(_thisTransform->LocalPosition()));
}

Routine DribbleIconPlayerView::UpdateCameraShake() {
    _isShake = true;
    _cameraShakeCnt = 0;
    const Vec3 base = _shakeParent->LocalPosition();
    while (_isShake && _cameraShakeCnt <= 4) {
        _shakeParent->SetLocalPosition(_shakeParent->LocalPosition() + Vec3(FieldShake.at(_cameraShakeCnt % 5), 0));
        _shakeParentEdge->SetLocalPosition(_shakeParent->LocalPosition());
        ++_cameraShakeCnt;
        co_await NextFrame();
    }
    _shakeParent->SetLocalPosition(base);
    _shakeParentEdge->SetLocalPosition(base);
    _isShake = false;
}

// The defenders.

void DribbleIconEnemyView::Initialize(DribbleGameView& gameView,
                                      const Domain::SoccerGame::DribbleEnemyData& enemyData) {
    SetPlayerType(CharacterPlayerType::Enemy);
    _dribbleGameView = gameView;
    _dribbleEnemyData = enemyData;
    _isImpact = _isTargetSet = _isParalysis = false;
    // A status of 999 gives a speed of 10 a frame, and half of that gives about 5.
    _speed = _moveSpeed = enemyData.DribbleStatus() / 999 * 10;
    _sdObjectView->GetNode().SetLocalScale({0.8f, 0.8f, 1});
    _sdObjectView->LoadSdCharaImage(enemyData.EnemyCharaId(), false, false);
    _statusText->SetText(std::to_string(static_cast<int>(enemyData.DribbleStatus())));
    // Ends a wait left from an earlier knock, which would otherwise clear the next target.
    StopAllRoutines();
}

// Ignored during a knock, so that a new target can't pull him out of his flight.
void DribbleIconEnemyView::SetTargetPosition(Vec3 target) {
    if (_isImpact) return;
    _targetPosition = target;
    _isTargetSet = true;
}

void DribbleIconEnemyView::ChangeAlpha(float alpha) { _thisCanvasGroup->SetAlpha(alpha); }

bool DribbleIconEnemyView::IsOutOfArea(Vec3 checkVector) {
    return checkVector.x > OUT_AREA_X || checkVector.x < -OUT_AREA_X || checkVector.y > OUT_AREA_TOP ||
           checkVector.y < OUT_AREA_DOWN;
}

void DribbleIconEnemyView::OnUpdate() {
    if (_isTargetSet && _dribbleGameView && !_dribbleGameView->IsEndGame()) MoveEnemy();
}

// In a knock the speed falls to 0.48 of itself each frame: 90, 43.2, 20.7 and so on, about 173 in
// all. That is short of the target 200 away, so the heading doesn't turn round. He also keeps
// facing the way he ran.
void DribbleIconEnemyView::MoveEnemy() {
    const Vec3 step = HeadingStep(GetNode().LocalPosition(), _targetPosition, _speed);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + step);
    if (_isImpact) {
        UpdateParalys();
        _speed *= 0.48f;
    } else if (step.x != 0) {
        _sdObjectView->GetNode().SetLocalScale({step.x > 0 ? -0.8f : 0.8f, 0.8f, 1});
    }
}

// Shakes him for ten frames on top of the flight. Only the difference between the two sums is
// applied, so the total left from an earlier knock does no harm.
void DribbleIconEnemyView::UpdateParalys() {
    if (!_isParalysis || _paralysisCnt > PARALYS_TIME_CNT - 1) return;
    _paralysisAddPosBack = _paralysisAddPos;
    _paralysisAddPos += Vec3(DefenderShake.at(_paralysisCnt % 5), 0);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + _paralysisAddPos - _paralysisAddPosBack);
    if (++_paralysisCnt >= PARALYS_TIME_CNT) {
        _isParalysis = false;
        _paralysisCnt = 0;
    }
}

void DribbleIconEnemyView::CallOnCollition(Vec2 targetPosition) {
    _dribbleGameView->UseDribble(static_cast<int>(_dribbleEnemyData->DribbleStatus()));
    // If his points ended the game, he stays where he is instead of starting a flight that
    // OnUpdate would no longer move.
    if (_dribbleGameView->IsEndGame()) return;
    _isImpact = true;
    const Vec3 at = GetNode().LocalPosition();
    // The heading runs from the dribbler to him, so it points away: hit from x 0 while at x 30, he
    // aims for x 230.
    _targetPosition = at + HeadingStep({targetPosition, 0}, at, ADD_IMPACT_NUM);
    _speed = 90;
    PlaySE(12);
    _isTargetSet = true;
    _isParalysis = true;
    _paralysisCnt = 0;
    StartRoutine(IsImpactMoveEnd());
}

// Waits until both the flight and the shake are over, about ten frames. He then stands still at
// his normal speed until SetTargetPosition is called again.
Routine DribbleIconEnemyView::IsImpactMoveEnd() {
    co_await While([this] { return _speed > 0.1f || _isParalysis; });
    _isTargetSet = false;
    _isImpact = false;
    _speed = _moveSpeed;
}

// The items.

void DribbleIconItemView::Initialize(const Domain::SoccerGame::DribbleItemData& item, DribbleGameView& gameView) {
    SetPlayerType(CharacterPlayerType::Item);
    _itemData = item;
    _gameView = gameView;
    _thisTrasnform->SetLocalPosition({static_cast<float>(item.PositionX()), static_cast<float>(item.PositionY()), 0});
    _imageIcon->GetNode().SetLocalPosition({0, 0, 0});
    _textItemNum->GetNode().SetLocalPosition({0, 0, 0});
    _textItemNum->GetNode().SetActive(false);
    _collider->SetEnabled(true);
    _isImpact = _isLoad = _isShow = false;
    // Stops an earlier item's icon load and animations; it has to come before the new load, which
    // it would stop as well.
    StopAllRoutines();
    StartRoutine(Core::LoadRewardIcon(item.RewardObject(), {this, [this](Shared<Sprite> sprite) {
                                                                _imageIcon->SetSprite(std::move(sprite));
                                                                _isLoad = true;
                                                            }}));
}

Routine DribbleIconItemView::ShowItem(float alpha) {
    // Gives up waiting after 10000 frames and shows the item even if its icon has not arrived.
    for (int frame = 0; !_isLoad && frame < 10000; ++frame) co_await NextFrame();
    while (_imageIcon->GetColor().a < alpha) {
        _imageIcon->SetColor(_imageIcon->GetColor().WithAlpha(_imageIcon->GetColor().a + 0.2f));
        co_await NextFrame();
    }
    _imageIcon->SetColor(kit::White);
    _imageIcon->GetNode().SetLocalPosition({0, 0, 0});
    _textItemNum->GetNode().SetLocalPosition({0, 0, 0});
    // Set only after the fade, so an item can't be picked up while it is still appearing.
    _isShow = true;
}

void DribbleIconItemView::HideItem() {
    _imageIcon->SetColor(_imageIcon->GetColor().WithAlpha(0));
    _isShow = false;
}

void DribbleIconItemView::HideGetItem() {
    _imageGetIcon->SetColor(_imageGetIcon->GetColor().WithAlpha(0));
    _getItemParentObj->SetActive(false);
}

// Type 1, id 20 and number 3 give "|1,20,3|".
std::string DribbleIconItemView::GetItemStringData() const {
    return fmt::format("|{},{},{}|", _itemData->ObjectType(), _itemData->ItemId(), _itemData->ItemNum());
}

// Contacts repeat every frame, so _isImpact lets the item count once until the next Initialize.
void DribbleIconItemView::CallOnCollition(Vec2) {
    if (!_isShow || _isImpact) return;
    _isImpact = true;
    _collider->SetEnabled(false);
    _gameView->SetItemStringData(GetItemStringData());
    PlaySE(34);
    StartRoutine(MoveItemGet());
}

// Plays the pickup on a second icon. It copies the picture, colour and place before HideItem,
// which would otherwise hand it an alpha of 0.
Routine DribbleIconItemView::MoveItemGet() {
    float speed = 65;
    _imageGetIcon->SetSprite(_imageIcon->GetSprite());
    _imageGetIcon->SetColor(_imageIcon->GetColor());
    _imageGetIcon->GetNode().SetLocalPosition(_imageIcon->GetNode().LocalPosition());
    _imageGetIcon->GetNode().SetLocalScale(_imageIcon->GetNode().LocalScale());
    _getItemParentObj->SetActive(true);
    HideItem();
    _textItemNum->GetNode().SetLocalPosition(_imageGetIcon->GetNode().LocalPosition());
    StartRoutine(UpdateText());
    StartRoutine(MoveItemGetScale());
    co_await NextFrame();
    // The icon rises 65, 33.8, 17.6 and so on, about 135 in all, and then fades by a quarter a
    // frame.
    while (speed > 0.01f) {
        _imageGetIcon->GetNode().SetLocalPosition(_imageGetIcon->GetNode().LocalPosition() + Vec3(0, speed, 0));
        speed *= 0.52f;
        co_await NextFrame();
    }
    while (_imageGetIcon->GetColor().a > 0) {
        _imageGetIcon->SetColor(_imageGetIcon->GetColor().WithAlpha(_imageGetIcon->GetColor().a - 0.25f));
        co_await NextFrame();
    }
    HideGetItem();
}

// Runs beside the rise: flat for a frame, then tall, and back to normal size on the seventh.
Routine DribbleIconItemView::MoveItemGetScale() {
    constexpr std::array<Vec2, 7> Squash{
        {{1.25f, 0.75f}, {0.9f, 1.1f}, {0.8f, 1.2f}, {0.8f, 1.2f}, {0.8f, 1.2f}, {0.95f, 1.05f}, {1, 1}}};
    for (const Vec2 scale : Squash) {
        _imageGetIcon->GetNode().SetLocalScale({scale, _imageGetIcon->GetNode().LocalScale().z});
        co_await NextFrame();
    }
}

// Starts three frames after the icon and rises about 41 over 20 frames.
Routine DribbleIconItemView::UpdateText() {
    co_await Frames(3);
    _textItemNum->SetText(fmt::format("+{}", _itemData->ItemNum()));
    _textItemNum->GetNode().SetActive(true);
    StartRoutine(UpdateTextScale());
    float speed = 10;
    for (int frame = 0; frame < 20; ++frame) {
        _textItemNum->GetNode().SetLocalPosition(_textItemNum->GetNode().LocalPosition() + Vec3(0, speed, 0));
        speed *= 0.76f;
        co_await NextFrame();
    }
    _textItemNum->GetNode().SetActive(false);
}

// From a scale of 1 the number goes to 1.5, 1.2 and back to 1, so the next pickup starts from the
// same size.
Routine DribbleIconItemView::UpdateTextScale() {
    const Vec3 base = _textItemNum->GetNode().LocalScale();
    _textItemNum->GetNode().SetLocalScale(base * 1.5f);
    co_await NextFrame();
    _textItemNum->GetNode().SetLocalScale(base * 1.5f - Vec3(0.3f));
    co_await NextFrame();
    _textItemNum->GetNode().SetLocalScale(base);
}

// The goal.

void DribbleGoalView::OnContactBegin(Collider2D&, Collider2D& other) {
    if (!_dribbleGameView || _dribbleGameView->IsEndGame()) return;
    // The collider may sit below the figure's own node, so the figure is looked for among the
    // parents. Defenders and items that enter the goal are ignored.
    const auto* icon = other.GetNode().FindInParents<IconObjectView>();
    if (icon && icon->PlayerType() == CharacterPlayerType::Player) _dribbleGameView->ClearGame();
}

}  // namespace Orvane::View::SoccerGame
