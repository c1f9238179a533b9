/*
 * Runs one figure's life on the main thread: entry, picking up and landing, returns, line-up,
 * gifts and hiding. Entry builds the player a frame later, gives the figure a brain and starts a
 * worker that ticks it under the ground's lock. Each frame ActionUpdate steps the brain and
 * corrects its position at walls, then AnimationLateUpdate advances the player and publishes
 * copies for the worker. The end of an animation picks the brain's next state from the over-area
 * and ground-area flags, so the methods that move a figure set these flags first.
 */
#include "features/sdchara/sd_chara_view.h"

#include "config/define_audio.h"
#include "config/layers.h"
#include "config/sd_chara_animation_info.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "features/sdchara/sd_chara_controller.h"
#include "features/sdchara/sd_chara_view_steps.h"
#include "foundation/threads/thread_manager.h"

namespace Orvane::View::SdChara {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Halvery::ThreadManager::AbortThread;
using Halvery::ThreadManager::EntryThread;

// The landing drops the figure this far.
constexpr float LandingDrop = 20;
// The pause comes on top of the tick's own time, so a brain decides at most about 30 times a
// second (1000 / 33).
constexpr auto TickInterval = std::chrono::milliseconds(33);
constexpr int PickupSe = 8, LandingSe = 58;

}  // namespace

void SdCharaView::Build(Node& root) {
    // Above the ground, beneath whatever a practice or a panel puts over it.
    root.Add<Canvas>(0);
    // The drawn figure and the touch circle are shifted by the same amount, so they stay together
    // whatever the node's own place.
    _offset = root.AddChild("Figure").At(0, -CORRECTION_TO_FEET_LOCAL_Y).Scaled(FigureScale);
    _circleColl = root.Add<CircleCollider2D>(CircleRadius);
    _circleColl->SetOffset({0, -CORRECTION_TO_FEET_LOCAL_Y});
}

Routine SdCharaView::Entry(SdCharaController& controller, Template root, int charaId, Shared<Sprite> sdTexture,
                           bool isInGroundAreaPop, Callback<SdCharaView&> entryEndCall, bool isMemberChange) {
    // Not a coroutine itself: the arguments are stored during the call, and the routine picks them
    // up a frame later.
    _controller = &controller;
    _ground = controller.Ground();
    _pending = Pending{std::move(root),         charaId,       std::move(sdTexture), isInGroundAreaPop,
                       std::move(entryEndCall), isMemberChange};
    return EntryRoutine();
}

Routine SdCharaView::EntryRoutine() {
    co_await NextFrame();
    Pending pending = *std::exchange(_pending, std::nullopt);
    // On a repeated entry the earlier player goes first, so the node never carries two.
    if (_root) Destroy(_root->GetNode());
    _root = _offset->Instantiate("Root", std::move(pending.root)).GetNode().Get<SpritePlayer>();
    AttachRoot(std::move(pending.sdTexture));
    // Only a member change outside the ground area asks with -1. A normal entry, or one into the
    // ground area, passes the member's id, with which a saved place can be found.
    _pos = _controller->GetPopUpPos(pending.isInGroundAreaPop || !pending.isMemberChange ? pending.charaId : -1);
    {
        // Workers of other figures may be ticking already, so registering and setting up happen
        // under the lock. The figure is registered once and reused by later entries.
        const std::scoped_lock lock(_ground->lock);
        if (!_figure) _figure = &_controller->RegisterView(*this, pending.charaId);
        _figure->SetCharaId(pending.charaId);
        SetUp();
        _figure->isInGroundArea = pending.isInGroundAreaPop;
    }
    // Called after the lock is released: std::mutex cannot be taken twice by one thread, so a
    // callback that locks the ground would hang inside the block.
    pending.entryEndCall(*this);
}

void SdCharaView::AttachRoot(Shared<Sprite> sdTexture) {
    // Manual playing means that the animation moves only in AnimationLateUpdate, which is why its
    // end report arrives under the lock.
    _root->SetManual(true);
    _number = _root->FindPart("Number");
    _root->SetTexture(0, std::move(sdTexture));
    _root->GetNode().SetLocalPosition({0, 0, 0});
    _root->GetNode().SetLocalScale({1, 1, 1});
    _root->OnUserData().Clear();
    _root->OnEnd().Clear();
    _root->OnUserData().Add({this, &SdCharaView::UserDataCallBack});
    _root->OnEnd().Add({this, &SdCharaView::PlayEndCallBack});
}

// Seeded from the client's source and the member, so that a seeded run replays.
void SdCharaView::SetUp() {
    _isActive = GetNode().IsActiveSelf();
    GetNode().SetLocalPosition(_pos);
    // The ^ is an exclusive or, not a power: a random 7 and member 3 give 7 + 30 = 37, then 39.
    // Overflow just wraps, as the sum is unsigned.
    const uint32_t seed = (static_cast<uint32_t>(Runtime::Random().Next()) + 10 * static_cast<uint32_t>(CharaId())) ^ 2;
    _offset->SetLocalScale(Vec3(FigureScale));
    // The brain must exist before the next two calls, which return early without one. RefreshPos
    // hands it the starting place, and EndPickupChara then makes the figure land there without a
    // sound.
    _figure->SetUp(_figure->CharaId(), *this, seed);
    RefreshPos(0);
    EndPickupChara(false);
    if (Node* head = FindSearchHead(*_root)) _searchHeadTransform = head;
    GetNode().SetActive(true);
    _isActive = true;
    EntryAiThread();
}

void SdCharaView::EntryAiThread() {
    // The worker captures the shared ground and the figure, not the view, so the lock outlives the
    // controller's own reference for as long as the thread runs.
    std::shared_ptr<SdCharaGround> ground = _ground;
    SdCharaFigure* figure = _figure;
    _aiThread = EntryThread(Ref<Component>(this), [ground, figure](Halvery::ThreadTask& task) {
        while (task.ThreadIndex() != Halvery::ThreadTask::NoSlot) {
            {
                // Held for the tick only and released before the sleep; otherwise the main thread
                // would wait out the whole interval.
                const std::scoped_lock lock(ground->lock);
                figure->AiUpdate();
            }
            task.Sleep(TickInterval);
        }
    });
}

void SdCharaView::StopThread() {
    // The handle is cleared as it is passed on, so a second stop does nothing.
    if (_aiThread) AbortThread(std::exchange(_aiThread, nullptr));
}

void SdCharaView::ResetData() {
    if (_figure) _figure->Release();
    _isActive = true;
    _isFirstSe = true;
    _isOverArea = false;
}

void SdCharaView::OnDestroy() {
    // The worker is stopped before the lock is taken, because it may itself be waiting for that
    // lock. A view that was never entered has no ground and nothing to release.
    StopThread();
    if (!_ground) return;
    const std::scoped_lock lock(_ground->lock);
    ResetData();
    _figure = nullptr;
}

void SdCharaView::ChangeMemberReEntry(int charaId, Shared<Sprite> sdTexture) {
    // Unlike Entry this keeps the player and its listeners and swaps only the member's texture in
    // slot 0.
    _root->SetTexture(0, std::move(sdTexture));
    _root->GetNode().SetLocalPosition({0, 0, 0});
    _root->GetNode().SetLocalScale({1, 1, 1});
    _figure->SetCharaId(charaId);
    // A member change pops up on the field, never on a saved place in the ground area, where he would not count.
    _pos = _controller->GetPopUpPos(-1);
    SetUp();
    SetHideForce(false);
}

void SdCharaView::ChangeMemberDelete() { EmptyForMemberChange(*this); }

void SdCharaView::ActionUpdate() {
    if (!_figure) return;
    _figure->ActionUpdate();
    if (IsHide() || !Brain()) return;
    // Walls hold a wandering figure back; only the part of its move that runs into them is undone. A figure that the
    // coach put down stays where it was put.
    const Ai::WhatOfState state = Brain()->State();
    const bool isWandering = state == Ai::WhatOfState::Walking || state == Ai::WhatOfState::ApproachWalk;
    if (isWandering && _circleColl->IsEnabled())
        if (const auto local =
                PushedOutPosition(GetNode(), *_circleColl, Orvane::Layer::Mask(Orvane::Layer::AnimationWall)))
            SetLocalPosition(Brain()->SetPos(local->x, local->y, local->z, 0));
    // Read afresh each frame, so a node switched off elsewhere also stops its animation and its
    // decision ticks.
    _isActive = GetNode().IsActiveSelf();
    _figure->isActive = _isActive && !IsHide();
}

// A hidden figure stands still. The worker reads the published copies, never the player.
void SdCharaView::AnimationLateUpdate() {
    if (!_root || !_figure) return;
    if (_isActive && !IsHide()) _root->Advance(Time::Delta);
    // A mirrored figure reads his number the right way round, whatever pose the animation has just set.
    if (_number) _number->SetLocalScale({_offset->LocalScale().x < 0 ? -1.0f : 1.0f, 1, 1});
    // Published after the advance, so the next tick sees this frame's progress and any state
    // change made by an end report.
    _figure->progress = _root->Progress();
    _figure->isHidden = IsHide();
    _figure->isActive = _isActive && !IsHide();
}

void SdCharaView::RefreshPos(float addPosY) {
    if (!Brain()) return;
    const Vec3 local = LocalPosition();
    // The brain keeps its own position. The node takes whatever SetPos returns, so the two agree
    // after every move.
    SetLocalPosition(Brain()->SetPos(local.x, local.y, local.z, addPosY));
}

void SdCharaView::SetColliderEnabled(bool isEnabled) {
    if (_circleColl) _circleColl->SetEnabled(isEnabled);
}

void SdCharaView::PickupChara() {
    if (!Brain()) return;
    // Both area flags are cleared, so that the next animation end neither sends the figure back
    // nor gives it a ground-area pose.
    _figure->isInGroundArea = false;
    _isOverArea = false;
    SetColliderEnabled(true);
    Brain()->ChangeStatePickup();
    CancelApproach();
    PlaySE(PickupSe);
}

void SdCharaView::EndPickupChara(bool isPlaySe) {
    if (!Brain()) return;
    const Vec3 local = LocalPosition();
    // The landing goal lies 20 below the present place: a figure let go at y 50 lands at y 30.
    Brain()->ChangeStateLanding({local.x, local.y - LandingDrop, local.z});
    if (isPlaySe) PlaySE(LandingSe);
}

void SdCharaView::MovePickupChara() {
    // Here the node itself is lowered by the landing distance, and RefreshPos then tells the
    // brain.
    SetLocalPosition(LocalPosition() - Vec3(0, LandingDrop, 0));
    RefreshPos(0);
}

void SdCharaView::AreaOverPickupChara(Vec3 returnPos) {
    // Only notes the return: the walk starts when the current animation ends, in PlayEndCallBack.
    // With the collider off, ActionUpdate skips the wall correction, so walls cannot stop the
    // figure on its way; AreaOverInReturn turns it on again.
    _isOverArea = true;
    _overAreaReturnPos = returnPos;
    SetColliderEnabled(false);
}

void SdCharaView::InGroundArea() {
    if (_figure) _figure->isInGroundArea = true;
}

// At the end of a walk back: on the area, or sent back into it from a ground wall, the figure takes its pose.
void SdCharaView::AreaOverInReturn() {
    SetColliderEnabled(true);
    if (!Brain()) return;
    const Vec3 world = GetNode().WorldPosition();
    bool isOnArea = false, isOnWall = false, isOnGroundWall = false;
    _controller->CheckWallSdChara(world.x, world.y, isOnArea, isOnWall, isOnGroundWall);
    if (isOnArea || _figure->isInGroundArea) {
        _figure->isInGroundArea = true;
        Brain()->ChangeStateInGroundArea(CharaId());
    }
}

void SdCharaView::AreaOveForce(Vec3 setLocalPos, Vec3 returnPos) {
    if (!Brain()) return;
    _figure->isInGroundArea = false;
    _isOverArea = true;
    SetColliderEnabled(false);
    // Puts the figure at the given place and starts the walk back at once, without waiting for an
    // animation to end.
    SetLocalPosition(Brain()->SetPos(setLocalPos.x, setLocalPos.y, setLocalPos.z, 0));
    Brain()->CancelReservePosVec();
    Brain()->ChangeStateReturn(returnPos);
}

void SdCharaView::MoveAlignment(float x, float y) {
    if (!_isActive || !Brain()) return;
    _figure->isInGroundArea = false;
    _isOverArea = false;
    SetColliderEnabled(false);
    // Drops this end of the pair only. The partner's IsApproach then fails, as it needs both ends.
    // The collider stays off until WaitAlignment.
    _figure->ResetApproach();
    Brain()->MoveAlignment(x, y);
}

void SdCharaView::WaitAlignment() {
    if (!_isActive || !Brain()) return;
    SetColliderEnabled(true);
    Brain()->WaitAlignment();
}

void SdCharaView::PickupLittlePresentChara() {
    if (!Brain()) return;
    SetColliderEnabled(true);
    Brain()->ChangeStateLittlePresentPickup();
    CancelApproach();
}

void SdCharaView::EndPickupLittlePresentChara() {
    if (Brain()) Brain()->ChangeStateLittlePresentPickupCancel();
}

void SdCharaView::LittlePresentChara(Shared<Sprite> texture) {
    if (!Brain()) return;
    // Slot 3 takes the gift's picture, while slot 0 keeps the member's own texture.
    _root->SetTexture(3, std::move(texture));
    Brain()->ChangeStateLittlePresent();
    CancelApproach();
}

void SdCharaView::SetHideForce(bool flag) {
    // Repeating the present setting does nothing, so showing a figure that is already visible does
    // not restart its landing.
    if (!_root || _root->IsForceHidden() == flag) return;
    _root->SetForceHidden(flag);
    _isActive = !flag;
    if (_figure) {
        // The copies are written here as well as in the late step, so a tick in between already
        // sees the change.
        _figure->isHidden = flag;
        _figure->isActive = !flag;
    }
    SetColliderEnabled(!flag);
    if (!flag) EndPickupChara(false);
}

Shared<Sprite> SdCharaView::GetCharaTexture() const { return _root ? _root->TextureIn(0) : nullptr; }

void SdCharaView::CancelApproach() {
    if (_figure) _figure->CancelApproach();
}

void SdCharaView::PlayAnimation(int animationNo, int playTimes) {
    if (_root) _root->Play(animationNo, playTimes);
}

// Runs under the ground's lock, from the late step's advance.
void SdCharaView::PlayEndCallBack() {
    if (!Brain()) return;
    // A pending return wins over the ground area and is used once. With neither flag set, the
    // brain picks a random state.
    if (_isOverArea) {
        _isOverArea = false;
        Brain()->ChangeStateReturn(_overAreaReturnPos);
    } else if (_figure->isInGroundArea) {
        Brain()->ChangeStateInGroundArea(CharaId());
    } else {
        Brain()->ChangeStateRandom(false);
    }
}

void SdCharaView::UserDataCallBack(const AnimationEvent& event) {
    if (event.name == "script-loop-start") {
        const int number = _root->AnimationNumber();
        // Replays the same animation between its loop label and its end, with the play count from
        // the table, so the lead-in before the label is not repeated.
        _root->Play(number, SdCharaAnimationInfo::PlayTimes.at(static_cast<size_t>(number)), "label_loop_start",
                    "_end");
    } else if (event.name == "play-se") {
        // The first sound event after ResetData is swallowed; later ones go to the audio manager.
        if (std::exchange(_isFirstSe, false)) return;
        StartRoutine(Core::AudioAssetManager::Instance()->LoadSE(event.number, true));
    } else if (event.name == "play-voice") {
        StartRoutine(Core::AudioAssetManager::Instance()->LoadVOICE(event.number, true));
    }
}

}  // namespace Orvane::View::SdChara
