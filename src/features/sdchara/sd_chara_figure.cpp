/*
 * Carries out the pairing between two figures and passes calls on to the brain and the body. A
 * link is an index into the ground's list, held separately at each end, so dropping a pair takes a
 * change on both sides. A link is dropped at once, or reserved and settled at the start of the
 * next frame step. Without a brain or a body, the calls meant for them do nothing.
 */
#include "features/sdchara/sd_chara_figure.h"

#include "features/sdchara/sd_chara_ai_situation_manager.h"

namespace Orvane::View::SdChara {

void SdCharaFigure::SetUp(int charaId, SdCharaFigureBody& body, uint32_t seed) {
    _charaId = charaId;
    _body = &body;
    _ai = std::make_unique<Ai::SdCharaAI>(charaId, *this, *_ground, seed);
}

void SdCharaFigure::Release() {
    _ai.reset();
    _charaId = 0;
    isInGroundArea = false;
}

void SdCharaFigure::AiUpdate() {
    _isThreadUpdate = true;
    if (isActive && _ai) _ai->AiUpdate();
    _isThreadUpdate = false;
}

void SdCharaFigure::ActionUpdate() {
    // While a reset is pending IsApproachTarget is false, so a reserved cancel is skipped and the
    // reset below drops this end only. Both come before the hidden check, so a hidden figure still
    // settles its link.
    if (_isCancelApproachReserve && IsApproachTarget()) CancelApproach();
    _isCancelApproachReserve = false;
    if (_isResetApproachReserve) ResetApproach();
    if (isHidden || !_ai) return;
    _ai->ActionUpdate();
}

void SdCharaFigure::SetApproachTarget(int index) {
    _approachTarget = index;
    _isApproachTarget = index != -1;
    // A new link overrides an older pending reset, which would otherwise drop it at the next frame
    // step.
    _isResetApproachReserve = false;
}

SdCharaFigure* SdCharaFigure::Partner() const {
    const int index = ApproachTargetIndex();
    return index == -1 ? nullptr : &_ground->Figure(index);
}

int SdCharaFigure::ApproachTargetCharaId() const {
    const SdCharaFigure* partner = Partner();
    return partner ? partner->CharaId() : 0;
}

void SdCharaFigure::CalledToChara(int callCharaIndex) {
    SetApproachTarget(callCharaIndex);
    if (_ai) _ai->CalledToChara(callCharaIndex);
}

void SdCharaFigure::TalkChara() {
    if (_ai) _ai->ChangeStateTalk();
}

void SdCharaFigure::ResetApproachReserve() {
    if (_isApproachTarget) _isResetApproachReserve = true;
}

void SdCharaFigure::CancelApproachReserve() {
    if (_isApproachTarget) _isCancelApproachReserve = true;
}

// Both ends must still point at each other.
bool SdCharaFigure::IsApproach() const {
    const SdCharaFigure* partner = Partner();
    // Compared by member id: if member 12 points at member 30, this holds for 12 only while 30's
    // own partner is 12.
    return partner && partner->IsApproachTarget() && partner->ApproachTargetCharaId() == _charaId;
}

Vec3 SdCharaFigure::ApproachTargetPos() const {
    const SdCharaFigure* partner = Partner();
    return partner && partner->HasAi() ? partner->Ai()->StatusPos() : Vec3(0);
}

// A partner inside its own decision tick has its link dropped by its next frame step instead.
void SdCharaFigure::CancelApproach() {
    // The partner is looked up before this end is reset, since afterwards the index is -1 and the
    // other end could not be found.
    if (SdCharaFigure* partner = Partner()) {
        if (!partner->IsThreadUpdate())
            partner->ResetApproach();
        else
            partner->ResetApproachReserve();
    }
    ResetApproach();
    _isCancelApproachReserve = false;
}

void SdCharaFigure::ArrivalCalledForChara() {
    if (SdCharaFigure* partner = Partner()) partner->TalkChara();
}

void SdCharaFigure::WaitAlignment() {
    if (_body) _body->WaitAlignment();
}

void SdCharaFigure::AreaOverInReturn() {
    if (_body) _body->AreaOverInReturn();
}

void SdCharaFigure::PlayAnimation(int animationNo, int playTimes) {
    if (_body) _body->PlayAnimation(animationNo, playTimes);
}

Vec3 SdCharaFigure::LocalPosition() const { return _body ? _body->LocalPosition() : Vec3(0); }

void SdCharaFigure::SetLocalPosition(Vec3 position) {
    if (_body) _body->SetLocalPosition(position);
}

void SdCharaFigure::SetLocalScale(Vec3 scale) {
    if (_body) _body->SetLocalScale(scale);
}

}  // namespace Orvane::View::SdChara
