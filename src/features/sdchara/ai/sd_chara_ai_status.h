// What one small figure's brain knows of itself: where it is and is going, its facing, and what it has reserved for
// the next frame. The decision tick and the frame step meet only here, under the ground's lock.
#pragma once

#include <array>

#include "base/random.h"
#include "features/sdchara/ai/sd_chara_ai_types.h"

namespace Orvane::View::SdChara::Ai {

class SdCharaAIStatus {
public:
    // Position units per second; a move is set up as a target this far away, covered in about a second.
    static constexpr float WALK_SPEED_OF_SEC = 50, LITTLE_RUN_SPEED_OF_SEC = 75, RUN_SPEED_OF_SEC = 125;

    SdCharaAIStatus(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed);

    Vec3 SetPos(float x, float y, float z, float addPosY);
    void SetReturnPos(float x, float y, float z);
    void EntryMoveTargetPos(Vec3 target);
    void ChangeMoveVectorRate();
    void EntryMoveVectorChange();
    void ChangeMoveSpeedVectorRate(float rate) { _moveVector *= rate; }
    void ChangeDir(SdCharaDirection dir);
    void ChangeDir(Vec3 targetPos);
    // From the engine's random source: main thread only.
    void ChangeRandomDir();
    void SetReservePosVec();

    void ReserveAnimation(int no);
    void ReservePosVec(Vec3 pos);
    void SetReserveDir(SdCharaDirection dir);
    void ReserveReturnEnd() { isReturnEnd = true; }
    void CancelReserveAll();
    void CancelReservePosVec() { isReservePos = false; }

    Vec3 Pos() const { return _pos; }
    Vec3 TargetPos() const { return _targetPos; }
    Vec3 ReturnPos() const { return _returnPos; }
    Vec3 MoveVector() const { return _moveVector; }
    void SetMoveVector(Vec3 vector) { _moveVector = vector; }
    SdCharaDirection Dir() const { return _dir; }
    RandomSource& Random() { return _random; }
    // A whole number with min <= n < max, from this figure's own source.
    int RandomRange(int min, int max) { return _random.Range(min, max); }
    SdCharaAIView& View() const { return *_view; }
    SdCharaAISituation& Situation() const { return *_situation; }
    float GetFrameNoNowRate() const { return _view->AnimationProgress(); }

    WhatOfState state = WhatOfState::FreeTime;
    bool isReserveChangeDir = false, isReserveApproachChangeDir = false;
    SdCharaDirection reserveDir = SdCharaDirection::Left;
    bool isReserveAnimation = false;
    int reserveAnimationNo = -1;
    bool isReturnEnd = false;
    bool isReserveApproachCancel = false;
    bool isReserveRandomState = false, isReserveRandomStateReturnEnd = false;
    bool isReservePos = false;
    Vec3 reservePos{0};
    Vec2 alignmentPos{0};
    uint32_t seed;
    int charaId;
    int approachTargetCharaIndex = -1;

private:
    SdCharaAIView* _view;
    SdCharaAISituation* _situation;
    Vec3 _pos{0}, _targetPos{0}, _returnPos{0}, _moveVector{0};
    bool _isMoveVectorChange = false;
    float _moveVectorChangeRate = 1;
    SdCharaDirection _dir = SdCharaDirection::Left;
    std::array<Vec3, 2> _sdCharaDirScale{Vec3(1, 1, 1), Vec3(-1, 1, 1)};
    RandomSource _random;
};

}  // namespace Orvane::View::SdChara::Ai
