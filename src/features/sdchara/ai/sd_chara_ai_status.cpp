#include "features/sdchara/ai/sd_chara_ai_status.h"

#include "engine/runtime/runtime.h"

namespace Orvane::View::SdChara::Ai {
namespace {

// Two figures on one row stay apart by their ids.
float DepthOf(float y, int charaId) { return std::floor(y) + static_cast<float>(charaId) * 0.01f; }

}  // namespace

SdCharaAIStatus::SdCharaAIStatus(int charaId, SdCharaAIView& view, SdCharaAISituation& situation, uint32_t seed)
    : seed(seed), charaId(charaId), _view(&view), _situation(&situation), _random(seed) {}

Vec3 SdCharaAIStatus::SetPos(float x, float y, float /*z*/, float addPosY) {
    _pos = {x, y, DepthOf(y + addPosY, charaId)};
    return _pos;
}

void SdCharaAIStatus::SetReturnPos(float x, float y, float /*z*/) { _returnPos = {x, y, DepthOf(y, charaId)}; }

void SdCharaAIStatus::EntryMoveTargetPos(Vec3 target) {
    _targetPos = {target.x, target.y, DepthOf(target.y, charaId)};
    _moveVector = _targetPos - _pos;
    _isMoveVectorChange = false;
    const SdCharaDirection toward = _moveVector.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left;
    if (std::abs(_moveVector.x) >= 10 && toward != _dir) SetReserveDir(toward);
}

void SdCharaAIStatus::ChangeMoveVectorRate() {
    if (!_isMoveVectorChange) return;
    _moveVector.x *= _moveVectorChangeRate;
    _moveVector.y /= _moveVectorChangeRate;
    const float length = glm::length(_moveVector);
    if (length > WALK_SPEED_OF_SEC) _moveVector *= WALK_SPEED_OF_SEC / length;
}

void SdCharaAIStatus::EntryMoveVectorChange() {
    _moveVectorChangeRate = 1 + static_cast<float>(RandomRange(-100, 100)) * 0.0002f;
    _isMoveVectorChange = true;
}

void SdCharaAIStatus::ChangeDir(SdCharaDirection dir) {
    isReserveChangeDir = false;
    isReserveApproachChangeDir = false;
    if (dir == _dir) return;
    _dir = dir;
    _view->SetLocalScale(_sdCharaDirScale.at(static_cast<size_t>(dir)));
    reserveDir = dir;
}

void SdCharaAIStatus::ChangeDir(Vec3 targetPos) {
    ChangeDir(targetPos.x - _pos.x >= 0 ? SdCharaDirection::Right : SdCharaDirection::Left);
}

void SdCharaAIStatus::ChangeRandomDir() {
    const SdCharaDirection dir =
        Runtime::Random().Range(0, 100) % 2 == 1 ? SdCharaDirection::Right : SdCharaDirection::Left;
    // The figure starts unmirrored, so a first facing to the left still sets the scale.
    _dir = dir == SdCharaDirection::Left ? SdCharaDirection::Right : SdCharaDirection::Left;
    ChangeDir(dir);
}

void SdCharaAIStatus::SetReservePosVec() {
    isReservePos = false;
    const Vec3 pos = SetPos(reservePos.x, reservePos.y, reservePos.z, 0);
    _view->SetLocalPosition(pos);
}

void SdCharaAIStatus::ReserveAnimation(int no) {
    if (no == -1) return;
    isReserveAnimation = true;
    reserveAnimationNo = no;
}

void SdCharaAIStatus::ReservePosVec(Vec3 pos) {
    isReservePos = true;
    reservePos = pos;
}

void SdCharaAIStatus::SetReserveDir(SdCharaDirection dir) {
    isReserveChangeDir = true;
    reserveDir = dir;
}

void SdCharaAIStatus::CancelReserveAll() {
    isReserveAnimation = false;
    isReserveApproachCancel = false;
    isReserveRandomState = false;
    isReserveRandomStateReturnEnd = false;
    approachTargetCharaIndex = -1;
}

}  // namespace Orvane::View::SdChara::Ai
