// One member walking about a room: the node that carries his jointed figure, a circle round his feet that keeps him
// off the walls and the furniture, a capsule round his body, and the brain that decides on a worker every 33 ms. The
// main thread applies those decisions each frame; the room gives him his depth among the furniture.
#pragma once

#include <memory>
#include <mutex>

#include "engine/animation/sprite_player.h"
#include "engine/physics/colliders.h"
#include "features/sdchara/room/sd_chara_room_ai.h"
#include "features/sdchara/room_floor.h"
#include "foundation/threads/thread_task.h"
#include "foundation/view_component.h"

namespace Orvane::View::SdCharaRoom {

class SdCharaController;

// What the figures of one room and their workers share. A worker holds the lock for a decision tick, the main thread
// for the frame step and every event; nobody waits for a worker while holding it.
struct SdCharaRoomGround {
    std::mutex lock;
};

class SdCharaView : public ViewComponent, public RoomFigure, public Ai::SdCharaAIView {
public:
    // The figures live under a node of this scale, so that their own units are hundredths of the room's.
    static constexpr float LocalUnit = 0.01f;
    static constexpr float CircleRadius = 25;
    // Local units that the landing lowers a figure by.
    static constexpr float LandingDrop = 20;

    // Gives the node the child that holds the figure, and its two colliders.
    void Build(Node& root);

    // Sets the entry up; the routine enters the figure a frame later and reports.
    Routine Entry(SdCharaController& controller, Template root, int charaId, Shared<Sprite> sdTexture,
                  Callback<SdCharaView&> entryEndCall);
    // Without a texture the member's own stays.
    void ChangeMemberReEntry(int charaId, Shared<Sprite> sdTexture);
    void ChangeMemberDelete();
    // Stops the worker and waits for it; call without the room's lock.
    void StopThread();
    void ResetData();

    // Per frame, through the controller, under the room's lock.
    void ActionUpdate();
    void AnimationLateUpdate();
    void RefreshPos();
    void EndPickupChara(bool isPlaySe);
    void SetHideForce(bool flag);
    bool IsHide() const { return _root && _root->IsForceHidden(); }
    void SetColliderEnabled(bool isActive);

    int CharaId() const { return _charaId; }
    Ai::SdCharaAI* Brain() const { return _ai.get(); }
    Ref<SpritePlayer> Root() const { return _root; }
    Ref<Node> searchHeadTransform() const { return _searchHeadTransform; }
    bool IsActive() const { return _isActive; }
    // The figure's feet.
    Vec3 GetPivotPos() const { return GetNode().WorldPosition() - Vec3(0, PivotDrop, 0); }
    Vec3 Position() const { return _position; }

    // The depth limits, from the furniture around the feet.
    Vec3 FigurePosition() const override { return GetNode().WorldPosition(); }
    void ResetLimitPos() override;
    void SetLimitFrontPos(float limitPosZ) override;
    void SetLimitBackPos(float limitPosZ) override;
    bool IsLimitPos() const { return _isLimiteFrontPosZ || _isLimiteBackPosZ; }
    Vec3 SetLimitePosZ(Vec3 pos) const;
    // Keeps the figures' order among themselves where limits apply.
    static Vec3 CharaSortPosZ(const std::vector<Ref<SdCharaView>>& charaViewList, Vec3 pos);

    // Pairing, under the room's lock.
    void SetApproachTarget(int index);
    int ApproachTargetIndex() const { return _isResetApproachReserve ? -1 : _approachTarget; }
    bool IsApproachTarget() const override { return _isApproachTarget && !_isResetApproachReserve; }
    void CancelApproachReserve() override { _isCancelApproachReserve = true; }
    bool IsApproach() const override;
    Vec3 ApproachTargetPos() const override;
    void CancelApproach() override;
    void ArrivalCalledForChara() override;

    // The brain's body.
    void PlayAnimation(int animationNo, int playTimes) override;
    Vec3 LocalPosition() const override { return GetNode().LocalPosition(); }
    void SetLocalPosition(Vec3 position) override { GetNode().SetLocalPosition(position); }
    void SetLocalScale(Vec3 scale) override;

private:
    struct Pending {
        Template root;
        int charaId;
        Shared<Sprite> sdTexture;
        Callback<SdCharaView&> entryEndCall;
    };

    Routine EntryRoutine();
    void OnDestroy() override;
    void SetUp();
    void EntryAiThread();
    void PlayEndCallBack();
    void KeepOffObstacles();

    std::optional<Pending> _pending;
    int _charaId = 0;
    Ref<CircleCollider2D> _circleColl;
    Ref<CapsuleCollider2D> _capsuleColl;
    bool _isApproachTarget = false;
    Vec3 _position{0};
    SdCharaController* _controller = nullptr;
    std::shared_ptr<SdCharaRoomGround> _ground;
    Ref<Node> _body;
    Vec3 _bodyScale{1};
    Ref<SpritePlayer> _root;
    std::unique_ptr<Ai::SdCharaAI> _ai;
    Shared<Halvery::ThreadTask> _aiThread;
    Ref<Node> _searchHeadTransform;
    // The shirt's number, turned back where the figure is mirrored.
    Ref<Node> _number;
    bool _isActive = true, _isFirstSe = true;
    bool _isResetApproachReserve = false, _isCancelApproachReserve = false;
    int _approachTarget = -1;
    Vec3 _defaultScale{0.9f, 0.9f, 1};
    bool _isLimiteFrontPosZ = false, _isLimiteBackPosZ = false;
    float _limiteFrontPosZ = 0, _limiteBackPosZ = 0;
};

}  // namespace Orvane::View::SdCharaRoom
