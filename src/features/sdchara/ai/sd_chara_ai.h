// The brain of one small figure on the practice ground. Without any input from the player it decides what the figure
// does next: breathe, play its own motion, wait, walk, call another over or run to one to talk. It also carries the
// states that the game forces on it: held by the coach, landing, walking back from a wall, lined up, standing in the
// ground area, gifts. Plain C++: it reaches the world only through its view and the pairing broker.
#pragma once

#include "features/sdchara/ai/sd_chara_ai_nodes.h"

namespace Orvane::View::SdChara::Ai {

class SdCharaAI final : public Tree::Brain<SdCharaAIStatus, SdCharaAIStateFreeTime> {
public:
    // The facing is drawn from the engine's random source, so construct on the main thread.
    SdCharaAI(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed);

    // One decision tick, every 33 ms on the figure's worker.
    void AiUpdate();
    // The frame step, on the main thread: moves the figure and carries out what was reserved.
    void ActionUpdate();

    void ChangeStateRandom(bool isReserveRandomStateReturnEnd);
    void ChangeStatePickup();
    void ChangeStateLanding(Vec3 pos);
    void ChangeStateLittlePresentPickup();
    void ChangeStateLittlePresentPickupCancel();
    void ChangeStateLittlePresent();
    void ChangeStateInGroundArea(int charaId);
    void MoveAlignment(float x, float y);
    void WaitAlignment();
    void ChangeStateReturn(Vec3 returnPos);

    bool IsPickupState() const { return _status.state == WhatOfState::Pickup; }
    Vec3 SetPos(float x, float y, float z, float addPosY) { return _status.SetPos(x, y, z, addPosY); }
    void CancelReservePosVec() { _status.CancelReservePosVec(); }

private:
    void Force(WhatOfState state, int animationNo);
    void ReturnEnded() override { _view->AreaOverInReturn(); }

    float _backAlignmentDis = 0;
};

}  // namespace Orvane::View::SdChara::Ai
