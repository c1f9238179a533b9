// The part of one figure on the practice ground that its worker may touch: the brain, the pairing link (an index
// into the ground's list) and plain copies of what the main thread knows. The node and its animation stay behind
// SdCharaFigureBody, which only the main thread calls. Everything here runs under the ground's lock.
#pragma once

#include <memory>

#include "features/sdchara/ai/sd_chara_ai.h"

namespace Orvane::View::SdChara {

class SdCharaAISituationManager;

// The figure's node and animation, on the main thread.
class SdCharaFigureBody {
public:
    virtual ~SdCharaFigureBody() = default;
    virtual void PlayAnimation(int animationNo, int playTimes) = 0;
    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 position) = 0;
    virtual void SetLocalScale(Vec3 scale) = 0;
    virtual void WaitAlignment() = 0;
    virtual void AreaOverInReturn() = 0;
};

class SdCharaFigure final : public Ai::SdCharaAIView {
public:
    SdCharaFigure(SdCharaAISituationManager& ground, int index) : _ground(&ground), _index(index) {}

    // A fresh brain for this member; the facing comes from the engine's source, so on the main thread.
    void SetUp(int charaId, SdCharaFigureBody& body, uint32_t seed);
    // No brain and no member: the figure is kept for reuse, and ignores what is asked of a brain.
    void Release();

    int Index() const { return _index; }
    int CharaId() const { return _charaId; }
    void SetCharaId(int charaId) { _charaId = charaId; }
    Ai::SdCharaAI* Ai() const { return _ai.get(); }
    bool HasAi() const { return _ai != nullptr; }

    // The decision tick, and the frame step before the brain's own.
    void AiUpdate();
    void ActionUpdate();

    // Published by the main thread late in each frame.
    bool isActive = true;
    bool isHidden = false;
    float progress = 0;
    bool isInGroundArea = false;

    bool IsFreeState() const { return _ai && _ai->IsFreeState(); }
    bool IsPickupState() const { return _ai && _ai->IsPickupState(); }
    bool IsThreadUpdate() const { return _isThreadUpdate; }

    // Pairing.
    void CallToChara(int targetIndex) { SetApproachTarget(targetIndex); }
    void GoToChara(int targetIndex) { SetApproachTarget(targetIndex); }
    void CameToChara(int callCharaIndex) { SetApproachTarget(callCharaIndex); }
    void CalledToChara(int callCharaIndex);
    void TalkChara();
    void ResetApproach() { SetApproachTarget(-1); }
    void ResetApproachReserve();
    // The partner, -1 when none or while a reset is pending.
    int ApproachTargetIndex() const { return _isResetApproachReserve ? -1 : _approachTarget; }
    int ApproachTargetCharaId() const;

    // The brain's side.
    float AnimationProgress() const override { return progress; }
    bool IsApproachTarget() const override { return _isApproachTarget && !_isResetApproachReserve; }
    void CancelApproachReserve() override;
    bool IsApproach() const override;
    Vec3 ApproachTargetPos() const override;
    void CancelApproach() override;
    void ArrivalCalledForChara() override;
    void WaitAlignment() override;
    void AreaOverInReturn() override;
    void PlayAnimation(int animationNo, int playTimes) override;
    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;
    void SetLocalScale(Vec3 scale) override;

private:
    void SetApproachTarget(int index);
    SdCharaFigure* Partner() const;

    SdCharaAISituationManager* _ground;
    int _index;
    int _charaId = 0;
    std::unique_ptr<Ai::SdCharaAI> _ai;
    SdCharaFigureBody* _body = nullptr;
    int _approachTarget = -1;
    bool _isApproachTarget = false, _isResetApproachReserve = false, _isCancelApproachReserve = false;
    bool _isThreadUpdate = false;
};

}  // namespace Orvane::View::SdChara
