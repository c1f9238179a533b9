/*
 * Holds the figures of a room in one list, of which the first `LiveNum()` count as live, and does
 * nearly all its work on that part. A new view joins the list when its entry routine ends; from
 * then on the frame step moves it and settles its depth. Pairs are kept as list indexes, one in
 * each partner's view, so a figure's place in the list must not shift while it is paired. The
 * ground's lock keeps the frame step and the changes of member apart from the workers' decision
 * ticks.
 */
#include "features/sdchara/room/sd_chara_room_controller.h"

#include "features/sdchara/sd_chara_view_list.h"
#include "util/math_utility.h"

namespace Orvane::View::SdCharaRoom {
namespace {

using Halvery::MathUtility::ToRoundDown;

// A neighbour this close, in the figures' own units, makes moving likelier.
constexpr float NearDistance = 40;

}  // namespace

// The floor is kept as a plain pointer and must outlive the controller.
SdCharaController::SdCharaController(const RoomFloor& objectManager, Ref<SdCharaSerifView> serifView, int charaMaxNum)
    : _roomObjectManager(&objectManager), _serifView(std::move(serifView)), _charaMaxNum(charaMaxNum) {}

SdCharaController::~SdCharaController() {
    // The workers stop before the lock is taken: their ticks run under the same lock, so waiting
    // for them while holding it could hang.
    SdChara::StopThreads(_charaViewList);
    const std::scoped_lock lock(_ground->lock);
    SdChara::ResetViews(_charaViewList);
}

void SdCharaController::Entry(SdCharaView& sdCharaView, Template baseScript, Shared<Sprite> sdTexture, int charaId,
                              Component& belong) {
    // A new view is listed only once this routine calls back, so until then no search by id or
    // touch finds it.
    belong.StartRoutine(sdCharaView.Entry(*this, std::move(baseScript), charaId, std::move(sdTexture),
                                          {&sdCharaView, [this](SdCharaView& view) { OnEntryEnd(view); }}));
    // The member entered last is the one whose lines are drawn.
    if (_roomChara)
        _roomChara->UpdateCharaId(charaId);
    else
        _roomChara.emplace(charaId);
}

void SdCharaController::OnEntryEnd(SdCharaView& view) {
    const std::scoped_lock lock(_ground->lock);
    // A view entered again after a change of member keeps its one place in the list.
    if (std::ranges::find(_charaViewList, Ref(&view)) == _charaViewList.end()) _charaViewList.emplace_back(&view);
    // A filter set earlier also covers late arrivals: with the filter on 5, an entering 8 is
    // hidden at once.
    if (_displayFillterCharaId != -1 && view.CharaId() != _displayFillterCharaId) view.SetHideForce(true);
    // With a maximum of 2 the second entry opens the pairing, as `GetCharaNum()` answers 0 before
    // that. A later deletion lowers the number but does not clear the flag.
    if (++_charaViewNum >= _charaMaxNum) _isEntryEnd = true;
}

Vec3 SdCharaController::GetPopUpPos() const {
    const Vec2 point = _roomObjectManager->FreeFloorPoint();
    // The z of 0 is only a start; the frame step works out the real depth.
    return {point.x, point.y + CORRECTION_TO_FEET_Y, 0};
}

void SdCharaController::ActionUpdate() {
    const std::scoped_lock lock(_ground->lock);
    for (int index = 0; index < LiveNum(); ++index) {
        SdCharaView& view = *_charaViewList[static_cast<size_t>(index)];
        view.ActionUpdate();
        // Without a brain the view is still stepped, but its depth is left alone.
        if (!view.Brain()) continue;
        Vec3 p = view.GetNode().WorldPosition();
        // The depth starts from the height of the pivot, is then held within the view's limits,
        // and is last sorted against the other figures. Each step takes the result of the one
        // before, so their order matters.
        const float z = ToRoundDown(view.GetPivotPos().y * 10, 4);
        p = view.SetLimitePosZ({p.x, p.y, z});
        p = SdCharaView::CharaSortPosZ(_charaViewList, p);
        view.GetNode().SetWorldPosition(p);
        // The limits found now apply to the next frame's depth.
        _roomObjectManager->SetCharaPosZ(view);
    }
}

// Without the lock: an animation that ends here takes it to choose what comes next.
void SdCharaController::AnimationLateUpdate() {
    for (int index = 0; index < LiveNum(); ++index) _charaViewList[static_cast<size_t>(index)]->AnimationLateUpdate();
}

int SdCharaController::SearchTouchSdChara(Vec2 touchPos, bool isOriginCheck) const {
    return SdChara::SearchTouchSdChara(_charaViewList, LiveNum(), touchPos, isOriginCheck);
}

int SdCharaController::ReserveTouchSdChara(Vec2 touchPos) {
    // While the reserve is barred the earlier index is handed back, or -1 if there was none, and
    // the touch position is not looked at.
    if (_isReserveInvalid) return _touchCharaIndexReserve;
    _touchCharaIndexReserve = SearchTouchSdChara(touchPos, false);
    return _touchCharaIndexReserve;
}

void SdCharaController::EndTouchSdChara() { _touchCharaIndexReserve = _touchCharaIndex = -1; }

void SdCharaController::DisplaySdCharaSerif(Vec2 touchPos) {
    const int index = SearchTouchSdChara(touchPos, false);
    // A tap on nobody leaves an open bubble as it is, while a tap on a figure without a line
    // closes it.
    if (index == -1) return;
    const std::string serif = GetRandomSerif(index);
    if (serif.empty()) return HideSdCharaSerif();
    _serifView->Display(serif, &GetCharaView(index)->GetNode());
}

std::string SdCharaController::GetRandomSerif(int index) const {
    return _roomChara ? _roomChara->GetRandomSerif(GetCharaId(index)) : "";
}

void SdCharaController::HideSdCharaSerif() { _serifView->Hide(); }

void SdCharaController::SetHideForce(bool isHide) {
    {
        // The lock covers only the figures and is released before the bubble is hidden. Showing
        // the figures again does not bring the bubble back.
        const std::scoped_lock lock(_ground->lock);
        for (int index = 0; index < LiveNum(); ++index)
            _charaViewList[static_cast<size_t>(index)]->SetHideForce(isHide);
    }
    if (isHide) HideSdCharaSerif();
}

void SdCharaController::DisplayFillter(int charaId) {
    const std::scoped_lock lock(_ground->lock);
    // Kept so that `OnEntryEnd()` can apply the filter to figures that enter later.
    _displayFillterCharaId = charaId;
    for (int index = 0; index < LiveNum(); ++index) {
        SdCharaView& view = *_charaViewList[static_cast<size_t>(index)];
        view.SetHideForce(view.CharaId() != charaId);
    }
}

void SdCharaController::DisplayFillterCancel() {
    const std::scoped_lock lock(_ground->lock);
    _displayFillterCharaId = -1;
    for (int index = 0; index < LiveNum(); ++index) _charaViewList[static_cast<size_t>(index)]->SetHideForce(false);
}

void SdCharaController::ChangeMemberReEntry(SdCharaView& view, int charaId, Shared<Sprite> sdTexture) {
    const std::scoped_lock lock(_ground->lock);
    view.ChangeMemberReEntry(charaId, std::move(sdTexture));
}

bool SdCharaController::ChangeMemberEntry(int charaId, Shared<Sprite> sdTexture) {
    // Goes through the whole list, not just the live part, since an emptied view may lie behind
    // it. The texture is moved out only once, because the first match returns.
    for (const Ref<SdCharaView>& view : _charaViewList) {
        if (!view || view->CharaId() != 0 || !view->Root()) continue;
        {
            const std::scoped_lock lock(_ground->lock);
            view->ChangeMemberReEntry(charaId, std::move(sdTexture));
        }
        ++_charaMaxNum;
        return true;
    }
    return false;
}

// An index outside the list, a negative one included, throws from `at()` before anything is
// changed.
void SdCharaController::ChangeMemberDelete(int index) { ChangeMemberDelete(*GetCharaView(index)); }

void SdCharaController::ChangeMemberDelete(SdCharaView& view) {
    const std::scoped_lock lock(_ground->lock);
    view.ChangeMemberDelete();
    // The emptied view stays listed; the room keeps its live views first by entering them again.
    --_charaViewNum;
}

// Pairing.

int SdCharaController::GetCharaNum() const { return _isEntryEnd ? LiveNum() : 0; }

// Nothing is drawn here: the caller brings the index, and this only steps past the omitted member.
// With two live figures and the omitted one at 1, the next is (1 + 1) % 2 = 0. Alone, he is his
// own next, and the answer is -1.
int SdCharaController::GetRandomCharaIndex(int omitCharaId, int targetIndex) const {
    if (targetIndex < 0 || targetIndex >= LiveNum()) return -1;
    if (GetCharaId(targetIndex) != omitCharaId) return targetIndex;
    // Anyone but oneself: the next in the list.
    const int next = (targetIndex + 1) % LiveNum();
    return GetCharaId(next) != omitCharaId ? next : -1;
}

bool SdCharaController::IsCharaActive(int index) const {
    if (index < 0 || index >= LiveNum()) return false;
    const SdCharaView& view = *_charaViewList[static_cast<size_t>(index)];
    // True also promises a brain, which the callers rely on when they reach through it for the
    // other figure.
    return view.Brain() && view.IsActive() && !view.IsHide();
}

bool SdCharaController::IsCharaFreeState(int index) const {
    // A figure with a partner is not free, so a third one cannot take either half of a pair.
    return IsCharaActive(index) && GetCharaView(index)->Brain()->IsFreeState() &&
           GetCharaView(index)->ApproachTargetIndex() == -1;
}

bool SdCharaController::IsCharaNeard(int charaId) const {
    const int self = GetCharaIndex(charaId);
    if (self == -1) return false;
    // Only x and y count, not the depth. The limit itself is outside: a neighbour 24 across and 32
    // up is exactly 40 away and not near.
    const Vec3 at = GetCharaView(self)->Brain()->StatusPos();
    for (int index = 0; index < LiveNum(); ++index)
        if (index != self && IsCharaActive(index) &&
            glm::distance(Vec2(GetCharaView(index)->Brain()->StatusPos()), Vec2(at)) < NearDistance)
            return true;
    return false;
}

// The caller waits talking; the one called walks over.
bool SdCharaController::CallChara(int charaId, int targetIndex) {
    const int self = GetCharaIndex(charaId);
    // Every refusal comes before the first write, so false never leaves half a pair. The range of
    // `targetIndex` is checked within `IsCharaFreeState()`.
    if (self == -1 || targetIndex == self || !IsCharaFreeState(targetIndex)) return false;
    GetCharaView(self)->SetApproachTarget(targetIndex);
    GetCharaView(targetIndex)->SetApproachTarget(self);
    GetCharaView(targetIndex)->Brain()->CalledToChara(self);
    return true;
}

// The one who goes walks over; the other talks once he is there.
bool SdCharaController::GoChara(int charaId, int targetIndex, bool isCallGo) {
    const int self = GetCharaIndex(charaId);
    if (self == -1 || targetIndex == self || targetIndex < 0 || targetIndex >= LiveNum()) return false;
    // The one who was called is already paired by `CallChara()`, so this only confirms the pair.
    // If 0 called 1, then 1 points to 0 and may go while 0 is active. The free check below would
    // refuse him, since 0 has a partner by now.
    if (isCallGo) return GetCharaView(self)->ApproachTargetIndex() == targetIndex && IsCharaActive(targetIndex);
    if (!IsCharaFreeState(targetIndex)) return false;
    GetCharaView(self)->SetApproachTarget(targetIndex);
    GetCharaView(targetIndex)->SetApproachTarget(self);
    return true;
}

int SdCharaController::GetCharaIndex(int charaId) const {
    // Only live figures are searched, and the first match wins if an id stands twice.
    for (int index = 0; index < LiveNum(); ++index)
        if (GetCharaId(index) == charaId) return index;
    return -1;
}

int SdCharaController::GetCharaIndexOf(const SdCharaView& view) const {
    for (int index = 0; index < LiveNum(); ++index)
        if (_charaViewList[static_cast<size_t>(index)].Get() == &view) return index;
    return -1;
}

SdCharaView* SdCharaController::Partner(const SdCharaView& view) const {
    const int index = view.ApproachTargetIndex();
    // The stored index may have outlived its figure: with 1 stored and one figure left live, the
    // answer is null, as it is for -1.
    return index >= 0 && index < LiveNum() ? _charaViewList[static_cast<size_t>(index)].Get() : nullptr;
}

}  // namespace Orvane::View::SdCharaRoom
