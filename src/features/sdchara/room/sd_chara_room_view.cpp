/*
 * Builds one figure's body and colliders, brings in his rig, and carries decisions between brain
 * and node. Entry stores its arguments; a frame later the routine makes the rig, and SetUp creates
 * the brain and starts the worker. The worker then calls AiUpdate under the ground's lock, while
 * ActionUpdate and AnimationLateUpdate act and animate on the main thread. Build has to come
 * before Entry, which puts the rig under the body.
 */
#include "features/sdchara/room/sd_chara_room_view.h"

#include "config/layers.h"
#include "config/sd_chara_animation_info.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "features/sdchara/room/sd_chara_room_controller.h"
#include "features/sdchara/sd_chara_view_steps.h"
#include "foundation/threads/thread_manager.h"
#include "util/math_utility.h"

namespace Orvane::View::SdCharaRoom {
namespace {

using Halvery::MathUtility::ToRoundDown;
using Halvery::ThreadManager::AbortThread;
using Halvery::ThreadManager::EntryThread;

constexpr auto TickInterval = std::chrono::milliseconds(33);
constexpr int LandingSe = 58;
// The rig is drawn for screens; in a room it stands about two units tall.
constexpr float FigureWorldScale = 0.35f;
// Of the capsule round the body, in local units.
constexpr Vec2 CapsuleSize{90, 200};

}  // namespace

void SdCharaView::Build(Node& root) {
    Node& body = root.AddChild("Body");
    Canvas::AddTo(body);
    const float drop = PivotDrop / LocalUnit;
    body.SetLocalPosition({0, -drop, 0});
    // Dividing by the default 0.9 cancels when the default scale is multiplied in again: 0.35 /
    // 0.01 / 0.9 is about 38.9, times 0.9 gives 35, and the parent's 0.01 makes that 0.35 in the
    // room.
    _bodyScale = body.LocalScale() * (FigureWorldScale / LocalUnit / _defaultScale.x);
    body.SetLocalScale(_bodyScale * _defaultScale);
    _body = &body;
    _circleColl = &root.Add<CircleCollider2D>(CircleRadius);
    _circleColl->SetOffset({0, -drop});
    _capsuleColl = &root.Add<CapsuleCollider2D>(CapsuleSize);
    // Half the height less the drop, 100 - 108.9 = -8.9, puts the capsule's lower end at the feet.
    _capsuleColl->SetOffset({0, CapsuleSize.y / 2 - drop});
    _capsuleColl->SetIsTrigger(true);
}

Routine SdCharaView::Entry(SdCharaController& controller, Template root, int charaId, Shared<Sprite> sdTexture,
                           Callback<SdCharaView&> entryEndCall) {
    _controller = &controller;
    _ground = controller.Ground();
    _pending = Pending{std::move(root), charaId, std::move(sdTexture), std::move(entryEndCall)};
    return EntryRoutine();
}

Routine SdCharaView::EntryRoutine() {
    co_await NextFrame();
    Pending pending = *std::exchange(_pending, std::nullopt);
    // The other figures' workers ask whether this one is hidden.
    std::unique_lock swap(_ground->lock);
    if (_root) Destroy(_root->GetNode());
    _root = _body->Instantiate("Root", std::move(pending.root)).GetNode().Get<SpritePlayer>();
    _number = _root->FindPart("Number");
    _root->SetManual(true);
    _root->SetTexture(0, std::move(pending.sdTexture));
    // The name is tested first, so other events leave the flag alone. The first play-se is
    // swallowed, and later ones play the sound their number gives until ResetData raises the flag
    // again.
    _root->OnUserData().Add({this, [this](const AnimationEvent& event) {
                                 if (event.name != "play-se" || std::exchange(_isFirstSe, false)) return;
                                 StartRoutine(Core::AudioAssetManager::Instance()->LoadSE(event.number, true));
                             }});
    _root->OnEnd().Add({this, &SdCharaView::PlayEndCallBack});
    _position = _controller->GetPopUpPos();
    _charaId = pending.charaId;
    SetUp();
    // The callback runs with the lock released, so it may take it itself; one thread must not lock
    // a std::mutex twice.
    swap.unlock();
    pending.entryEndCall(*this);
}

// Seeded from the client's source and the member, so that a seeded run replays.
void SdCharaView::SetUp() {
    // The node is placed first because RefreshPos and EndPickupChara hand its local position to
    // the brain. Both return at once without a brain, so it has to be made before them.
    GetNode().SetWorldPosition(_position);
    _body->SetLocalScale(_bodyScale * _defaultScale);
    // Unsigned, so a large sum wraps. With a draw of 5 and member 3 the seed is 35 ^ 2 = 33. The
    // two draws must keep their order for a replay to match.
    const uint32_t seed = (static_cast<uint32_t>(Runtime::Random().Next()) + 10 * static_cast<uint32_t>(_charaId)) ^ 2;
    const bool isFacingRight = Runtime::Random().Range(0, 100) % 2 == 1;
    _ai = std::make_unique<Ai::SdCharaAI>(_charaId, *this, _controller->Situation(), seed, isFacingRight);
    RefreshPos();
    EndPickupChara(false);
    _searchHeadTransform = SdChara::FindSearchHead(*_root);
    GetNode().SetActive(true);
    _isActive = true;
    if (!_aiThread) EntryAiThread();
    SetHideForce(false);
    SetColliderEnabled(true);
}

void SdCharaView::EntryAiThread() {
    // The worker shares ownership of the ground, so the lock stays alive as long as it runs. The
    // view is a bare pointer, so the worker must stop before the view goes.
    std::shared_ptr<SdCharaRoomGround> ground = _ground;
    SdCharaView* view = this;
    _aiThread = EntryThread(Ref<Component>(this), [ground, view](Halvery::ThreadTask& task) {
        while (task.ThreadIndex() != Halvery::ThreadTask::NoSlot) {
            {
                const std::scoped_lock lock(ground->lock);
                if (view->_ai && view->_isActive) view->_ai->AiUpdate();
            }
            task.Sleep(TickInterval);
        }
    });
}

void SdCharaView::StopThread() {
    if (_aiThread) AbortThread(std::exchange(_aiThread, nullptr));
}

void SdCharaView::ResetData() {
    _ai.reset();
    _charaId = 0;
    _isActive = true;
    _isFirstSe = true;
    ResetLimitPos();
}

void SdCharaView::OnDestroy() {
    // This comes before the lock because the worker may be waiting for that lock, and neither
    // would then finish. A view never entered has no ground.
    StopThread();
    if (!_ground) return;
    const std::scoped_lock lock(_ground->lock);
    ResetData();
}

void SdCharaView::ChangeMemberReEntry(int charaId, Shared<Sprite> sdTexture) {
    if (!_root) return;
    if (sdTexture) _root->SetTexture(0, std::move(sdTexture));
    _body->SetLocalScale(_bodyScale * _defaultScale);
    _charaId = charaId;
    _position = _controller->GetPopUpPos();
    SetUp();
    SetHideForce(false);
}

void SdCharaView::ChangeMemberDelete() { SdChara::EmptyForMemberChange(*this); }

void SdCharaView::ActionUpdate() {
    // A view emptied by a change of member has no brain until it is entered again.
    if (!_ai) return;
    if (_isCancelApproachReserve) {
        // CancelApproachReserve merely raises the flag; both sides of the pairing are undone here,
        // before the brain acts this frame.
        _isCancelApproachReserve = false;
        CancelApproach();
    }
    _ai->ActionUpdate();
    if (IsHide()) return;
    KeepOffObstacles();
    _position = GetNode().WorldPosition();
}

// Walls and furniture hold a walking figure back; only the part of his move that runs into them is undone.
void SdCharaView::KeepOffObstacles() {
    const Ai::WhatOfState state = _ai->State();
    if ((state != Ai::WhatOfState::Walking && state != Ai::WhatOfState::ApproachWalk) || !_circleColl->IsEnabled())
        return;
    // The corrected place goes through the brain's SetPos and the node takes what that returns, so
    // the two do not drift apart.
    if (const auto local = SdChara::PushedOutPosition(
            GetNode(), *_circleColl, Layer::Mask(Layer::AnimationWall) | Layer::Mask(Layer::CollectionRoomObject)))
        SetLocalPosition(_ai->SetPos(local->x, local->y, local->z));
}

void SdCharaView::AnimationLateUpdate() {
    if (!_root || !_ai) return;
    if (_isActive && !IsHide()) _root->Advance(Time::Delta);
    // A mirrored figure reads his number the right way round, whatever pose the animation has just set.
    if (_number) _number->SetLocalScale({_body->LocalScale().x < 0 ? -1.0f : 1.0f, 1, 1});
}

void SdCharaView::RefreshPos() {
    if (!_ai) return;
    const Vec3 local = LocalPosition();
    _ai->SetPos(local.x, local.y, local.z);
}

void SdCharaView::EndPickupChara(bool isPlaySe) {
    if (!_ai) return;
    const Vec3 local = LocalPosition();
    _ai->ChangeStateLanding({local.x, local.y - LandingDrop, local.z});
    if (isPlaySe) PlaySE(LandingSe);
}

void SdCharaView::SetHideForce(bool flag) {
    // A call that changes nothing ends here, so showing a figure who is already visible does not
    // move him to a new place.
    if (!_root || _root->IsForceHidden() == flag) return;
    _root->SetForceHidden(flag);
    _isActive = !flag;
    SetColliderEnabled(!flag);
    // Shown again at a fresh place; an emptied view has nobody to show.
    if (flag || !_ai) return;
    GetNode().SetWorldPosition(_controller->GetPopUpPos());
    RefreshPos();
    EndPickupChara(false);
}

void SdCharaView::SetColliderEnabled(bool isActive) {
    if (_circleColl) _circleColl->SetEnabled(isActive);
    if (_capsuleColl) _capsuleColl->SetEnabled(isActive);
}

void SdCharaView::PlayAnimation(int animationNo, int playTimes) {
    if (_root) _root->Play(animationNo, playTimes);
}

void SdCharaView::SetLocalScale(Vec3 scale) { _body->SetLocalScale(_bodyScale * scale); }

// Runs on the main thread, from the late step's advance.
void SdCharaView::PlayEndCallBack() {
    if (!_ground) return;
    const std::scoped_lock lock(_ground->lock);
    if (_ai) _ai->ChangeStateRandom(false);
}

void SdCharaView::ResetLimitPos() {
    _isLimiteFrontPosZ = _isLimiteBackPosZ = false;
    _limiteFrontPosZ = _limiteBackPosZ = 0;
}

void SdCharaView::SetLimitFrontPos(float limitPosZ) {
    _isLimiteFrontPosZ = true;
    _limiteFrontPosZ = limitPosZ;
}

void SdCharaView::SetLimitBackPos(float limitPosZ) {
    _isLimiteBackPosZ = true;
    _limiteBackPosZ = limitPosZ;
}

// Behind what stands in front of him, in front of what stands behind; the latter wins when both apply.
Vec3 SdCharaView::SetLimitePosZ(Vec3 pos) const {
    // A depth equal to a limit is moved too. With front 2, back 2.05 and z 1.5, the first test
    // gives 2.1 and the second then gives 1.95.
    float z = ToRoundDown(pos.z, 4);
    const float front = ToRoundDown(_limiteFrontPosZ, 4), back = ToRoundDown(_limiteBackPosZ, 4);
    if (_isLimiteFrontPosZ && z <= front) z = front + 0.1f;
    if (_isLimiteBackPosZ && back <= z) z = back - 0.1f;
    return {pos.x, pos.y, z};
}

Vec3 SdCharaView::CharaSortPosZ(const std::vector<Ref<SdCharaView>>& charaViewList, Vec3 pos) {
    // The count starts at the whole list and drops by one for each limited figure standing higher
    // than pos. With five figures, two of them limited and higher, z grows by 0.003. A lower
    // figure gets the smaller offset and so comes out in front.
    int n = static_cast<int>(charaViewList.size());
    for (const Ref<SdCharaView>& view : charaViewList)
        if (view && view->IsLimitPos() && view->GetNode().WorldPosition().y > pos.y) --n;
    return {pos.x, pos.y, pos.z + 0.001f * static_cast<float>(n)};
}

// Pairing.

void SdCharaView::SetApproachTarget(int index) {
    _approachTarget = index;
    _isApproachTarget = index != -1;
    _isResetApproachReserve = false;
}

bool SdCharaView::IsApproach() const {
    const SdCharaView* partner = _controller ? _controller->Partner(*this) : nullptr;
    return partner && partner->Brain() && partner->ApproachTargetIndex() == _controller->GetCharaIndexOf(*this);
}

Vec3 SdCharaView::ApproachTargetPos() const {
    const SdCharaView* partner = _controller ? _controller->Partner(*this) : nullptr;
    return partner && partner->Brain() ? partner->Brain()->StatusPos() : Vec3(0);
}

void SdCharaView::CancelApproach() {
    // The partner is released only while he still points back at this figure, so a pairing he has
    // since made with another is kept. This figure's own side is cleared in either case.
    if (SdCharaView* partner = _controller ? _controller->Partner(*this) : nullptr;
        partner && partner->ApproachTargetIndex() == _controller->GetCharaIndexOf(*this))
        partner->SetApproachTarget(-1);
    SetApproachTarget(-1);
}

void SdCharaView::ArrivalCalledForChara() {
    if (SdCharaView* partner = _controller ? _controller->Partner(*this) : nullptr; partner && partner->Brain())
        partner->Brain()->ChangeStateTalk();
}

}  // namespace Orvane::View::SdCharaRoom
