// One small figure on the practice ground: the node that carries the member's jointed figure, its circle for walls,
// and the plain figure whose brain decides on a worker every 33 ms. The main thread applies those decisions each
// frame and turns the ground's events (held, dropped, lined up, gifts, hidden, member changed) into forced states.
#pragma once

#include "engine/animation/sprite_player.h"
#include "engine/physics/colliders.h"
#include "features/sdchara/sd_chara_figure.h"
#include "foundation/threads/thread_task.h"
#include "foundation/view_component.h"

namespace Orvane::View::SdChara {

class SdCharaController;
struct SdCharaGround;

class SdCharaView : public ViewComponent, public SdCharaFigureBody {
public:
    // Local units from the figure's feet up to its origin.
    static constexpr float CORRECTION_TO_FEET_LOCAL_Y = 125;
    // Of the circle that keeps the figure off the walls, round its feet.
    static constexpr float CircleRadius = 28;

    // Gives the node the offset child that holds the figure, and its circle.
    void Build(Node& root);

    // Sets the entry up; the routine then enters the figure a frame later and reports.
    Routine Entry(SdCharaController& controller, Template root, int charaId, Shared<Sprite> sdTexture,
                  bool isInGroundAreaPop, Callback<SdCharaView&> entryEndCall, bool isMemberChange = false);
    void ChangeMemberReEntry(int charaId, Shared<Sprite> sdTexture);
    // Stops the worker and waits for it; call without the ground's lock.
    void StopThread();
    // Drops the brain and the member; the worker must have stopped.
    void ResetData();
    void ChangeMemberDelete();

    // Per frame, through the controller, under the ground's lock.
    void ActionUpdate();
    void AnimationLateUpdate();
    void RefreshPos(float addPosY);

    void PickupChara();
    void EndPickupChara(bool isPlaySe);
    void MovePickupChara();
    void AreaOverPickupChara(Vec3 returnPos);
    void InGroundArea();
    void AreaOveForce(Vec3 setLocalPos, Vec3 returnPos);
    void MoveAlignment(float x, float y);

    void PickupLittlePresentChara();
    void EndPickupLittlePresentChara();
    void LittlePresentChara(Shared<Sprite> texture);

    void SetHideForce(bool flag);
    bool IsHide() const { return _root && _root->IsForceHidden(); }

    int CharaId() const { return _figure ? _figure->CharaId() : 0; }
    int GetCharaId() const { return CharaId(); }
    bool IsInGroundArea() const { return _figure && _figure->isInGroundArea; }
    bool IsOverArea() const { return _isOverArea; }
    Vec3 OverAreaReturnPos() const { return _overAreaReturnPos; }
    Ref<SpritePlayer> Root() const { return _root; }
    Ref<Node> searchHeadTransform() const { return _searchHeadTransform; }
    SdCharaFigure* Figure() const { return _figure; }
    Vec3 AiStatusPos() const { return _figure && _figure->HasAi() ? _figure->Ai()->StatusPos() : Vec3(0); }
    bool IsFreeState() const { return _figure && _figure->IsFreeState(); }
    bool IsPickupState() const { return _figure && _figure->IsPickupState(); }
    Shared<Sprite> GetCharaTexture() const;
    void CancelApproach();

    // The figure's body, for its brain.
    void PlayAnimation(int animationNo, int playTimes) override;
    Vec3 LocalPosition() const override { return GetNode().LocalPosition(); }
    void SetLocalPosition(Vec3 position) override { GetNode().SetLocalPosition(position); }
    void SetLocalScale(Vec3 scale) override { _offset->SetLocalScale(scale * FigureScale); }
    void WaitAlignment() override;
    void AreaOverInReturn() override;

private:
    // The art of the held pose and the landing is drawn for this scale.
    static constexpr float FigureScale = 0.6f;

    struct Pending {
        Template root;
        int charaId;
        Shared<Sprite> sdTexture;
        bool isInGroundAreaPop;
        Callback<SdCharaView&> entryEndCall;
        bool isMemberChange;
    };

    Routine EntryRoutine();
    void OnDestroy() override;
    void SetUp();
    void EntryAiThread();
    void AttachRoot(Shared<Sprite> sdTexture);
    void UserDataCallBack(const AnimationEvent& event);
    void PlayEndCallBack();
    void SetColliderEnabled(bool isEnabled);
    Ai::SdCharaAI* Brain() const { return _figure ? _figure->Ai() : nullptr; }

    std::optional<Pending> _pending;
    Ref<CircleCollider2D> _circleColl;
    bool _isOverArea = false;
    Vec3 _overAreaReturnPos{0};
    SdCharaController* _controller = nullptr;
    std::shared_ptr<SdCharaGround> _ground;
    SdCharaFigure* _figure = nullptr;
    Ref<Node> _offset;
    Ref<SpritePlayer> _root;
    Vec3 _pos{0};
    Shared<Halvery::ThreadTask> _aiThread;
    Ref<Node> _searchHeadTransform;
    // The shirt's number, turned back where the figure is mirrored.
    Ref<Node> _number;
    bool _isActive = true;
    bool _isFirstSe = true;
};

}  // namespace Orvane::View::SdChara
