/*
 * Gives every position, walk target and return point a depth of its own, made from the row and the
 * figure's id. Because of this the z a caller passes is ignored. A new target also sets the move
 * vector and the facing.
 */
#include "features/sdchara/ai/sd_chara_ai_status.h"

#include "engine/runtime/runtime.h"

namespace Orvane::View::SdChara::Ai {
namespace {

// Two figures on one row stay apart by their ids.
float DepthOf(float y, int charaId) { return std::floor(y) + static_cast<float>(charaId) * 0.01f; }

}  // namespace

// `addPosY` shifts only the depth: y 3.4 with 1 added for id 7 keeps y at 3.4 and gives z 4.07.
Vec3 SdCharaAIStatus::SetPos(float x, float y, float /*z*/, float addPosY) {
    _pos = {x, y, DepthOf(y + addPosY, charaId)};
    return _pos;
}

void SdCharaAIStatus::SetReturnPos(float x, float y, float /*z*/) { _returnPos = {x, y, DepthOf(y, charaId)}; }

void SdCharaAIStatus::EntryMoveTargetPos(Vec3 target) {
    _targetPos = {target.x, target.y, DepthOf(target.y, charaId)};
    _moveVector = _targetPos - _pos;
    FaceTowardsTarget();
}

void SdCharaAIStatus::ChangeRandomDir() {
    FaceFirst(Runtime::Random().Range(0, 100) % 2 == 1 ? SdCharaDirection::Right : SdCharaDirection::Left);
}

void SdCharaAIStatus::SetReservePosVec() {
    isReservePos = false;
    const Vec3 pos = SetPos(reservePos.x, reservePos.y, reservePos.z, 0);
    _view->SetLocalPosition(pos);
}

}  // namespace Orvane::View::SdChara::Ai
