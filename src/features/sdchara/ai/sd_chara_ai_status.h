// What one small figure's brain knows of itself: where it is and is going, its facing, and what it has reserved for
// the next frame. The decision tick and the frame step meet only here, under the ground's lock. The ground sets the
// depth of every position from its row and the figure's id, and keeps where a walk back from a wall goes.
#pragma once

#include "features/sdchara/ai/sd_chara_ai_types.h"
#include "features/sdchara/tree/sd_chara_ai_tree.h"

namespace Orvane::View::SdChara::Ai {

class SdCharaAIStatus : public Tree::StatusBase<WhatOfState, SdCharaAIView> {
public:
    SdCharaAIStatus(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
        : StatusBase(charaId, view, situation, seed, {Vec3(1, 1, 1), Vec3(-1, 1, 1)}) {}

    Vec3 SetPos(float x, float y, float z, float addPosY = 0);
    void SetReturnPos(float x, float y, float z);
    void EntryMoveTargetPos(Vec3 target);
    void ChangeMoveSpeedVectorRate(float rate) { _moveVector *= rate; }
    using StatusBase::ChangeDir;
    // From the engine's random source: main thread only.
    void ChangeRandomDir();
    void SetReservePosVec();

    void ReserveReturnEnd() { isReturnEnd = true; }
    void CancelReservePosVec() { isReservePos = false; }

    Vec3 ReturnPos() const { return _returnPos; }
    void SetMoveVector(Vec3 vector) { _moveVector = vector; }
    float GetFrameNoNowRate() const { return _view->AnimationProgress(); }
};

}  // namespace Orvane::View::SdChara::Ai
