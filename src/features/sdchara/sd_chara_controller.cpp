/*
 * Runs a ground of figures: it enters them, passes on the frame steps, and handles dragging,
 * presents, the display filter and changes of member. A view waits in _entering until RegisterView
 * puts it in the list and the pairing. The ground's lock guards what the workers share, so the
 * methods that take it must be called without it, and a worker is stopped before it is taken.
 * Members standing in the ground area are saved as text and get their places back at the next
 * entry.
 */
#include "features/sdchara/sd_chara_controller.h"

#include "config/layers.h"
#include "config/preference_key.h"
#include "core/audio/sounds.h"
#include "engine/runtime/runtime.h"
#include "features/sdchara/sd_chara_view_list.h"
#include "foundation/preference_store.h"
#include "util/random/random_position.h"

namespace Orvane::View::SdChara {
namespace {

constexpr int LittlePresentTargetSe = 61, LittlePresentCancelSe = 63;
// Where a figure sent back by force starts its walk.
constexpr Vec3 ForcedReturnStart{-800, 0, 0};

std::string Number(float value) {
    // Seven significant digits, without trailing zeros: 3.50 becomes "3.5". Negative zero would
    // print as "-0", so it is written as "0".
    std::string text = fmt::format("{:.7g}", value);
    return text == "-0" ? "0" : text;
}

}  // namespace

SdCharaController::SdCharaController(int charaNum)
    : _typeCnt(Runtime::Random().Range(0, 6)), _charaNum(charaNum), _overlapPointMask(Layer::Mask(Layer::SdCharaWall)) {
    _ground->situation.EntryController();
    SetupAlignmentPos();
    // Has to be done before the first Entry, which looks up the member's saved place.
    LoadGroundMember();
}

SdCharaController::~SdCharaController() {
    // Views still entering are stopped as well, since they are not in the main list yet. The lock
    // follows, because a worker may be waiting for it.
    StopThreads(_charaViewList);
    StopThreads(_entering);
    const std::scoped_lock lock(_ground->lock);
    ResetViews(_charaViewList);
}

void SdCharaController::Entry(SdCharaView& sdCharaView, Template baseScript, Shared<Sprite> sdTexture, int charaId,
                              Component& belong) {
    if (!_baseScript) _baseScript = baseScript;
    const bool isInGroundAreaPop = charaId != -1 && _practiceMemberPos && _practiceMemberPos->contains(charaId);
    // Noted before the routine starts, so the destructor can reach a view whose entry has not
    // finished.
    _entering.emplace_back(&sdCharaView);
    belong.StartRoutine(sdCharaView.Entry(*this, std::move(baseScript), charaId, std::move(sdTexture),
                                          isInGroundAreaPop,
                                          {&sdCharaView, [this](SdCharaView& view) { OnEntryEnd(view); }}));
}

// Called by a view under the ground's lock, as its entry ends: it joins the list and the pairing.
SdCharaFigure& SdCharaController::RegisterView(SdCharaView& view, int charaId) {
    // Figure and view are appended together under one lock, so the same index finds both. Adding
    // to one list alone would break that.
    SdCharaFigure& figure = _ground->situation.AddFigure();
    figure.SetCharaId(charaId);
    _charaViewList.emplace_back(&view);
    std::erase(_entering, Ref(&view));
    return figure;
}

bool SdCharaController::IsEntering(const SdCharaView& view) const {
    return std::ranges::any_of(_entering, [&](const Ref<SdCharaView>& entering) { return entering.Get() == &view; });
}

void SdCharaController::OnEntryEnd(SdCharaView& view) {
    const std::scoped_lock lock(_ground->lock);
    // A figure arriving while the filter is on would otherwise show beside the chosen member.
    if (_displayFillterCharaId != -1 && view.CharaId() != _displayFillterCharaId) view.SetHideForce(true);
    if (++_charaViewNum >= _charaNum) _ground->situation.EntryEnd();
}

Vec3 SdCharaController::NextPoint(std::span<const Vec2> bases) {
    // The bases are used in turn: with six of them, 5 is followed by 0. Both lists of bases share
    // the counter, and the remainder keeps it inside whichever is passed. The list must not be
    // empty.
    _typeCnt = (_typeCnt + 1) % static_cast<int>(bases.size());
    const Vec3 base(bases[static_cast<size_t>(_typeCnt)], 0);
    const Vec3 point = Halvery::MathUtility::getRandomPosOfCircle(base, 0, POINT_SPREAD, 0, 360);
    // The depth is the corrected height rounded down, so a y of -120.4 gives a z of -121.
    const float y = point.y + CORRECTION_TO_FEET_LOCAL_Y;
    return {point.x, y, std::floor(y)};
}

Vec3 SdCharaController::GetPopUpPos(int charaId) {
    if (charaId != -1 && _practiceMemberPos && _practiceMemberPos->contains(charaId)) {
        // A saved place is already a figure's position, so it gets neither the random spread nor
        // the feet correction. Passing -1 skips it and asks for a new place.
        const Vec2 saved = _practiceMemberPos->at(charaId);
        return {saved.x, saved.y, std::floor(saved.y)};
    }
    return NextPoint(_popUpBasePos);
}

Vec3 SdCharaController::GetGroundReturnPos(int /*charaId*/) { return NextPoint(_groundReturnBasePos); }

void SdCharaController::ActionUpdate() {
    const std::scoped_lock lock(_ground->lock);
    for (const Ref<SdCharaView>& view : _charaViewList)
        if (view) view->ActionUpdate();
}

void SdCharaController::AnimationLateUpdate() {
    const std::scoped_lock lock(_ground->lock);
    for (const Ref<SdCharaView>& view : _charaViewList)
        if (view) view->AnimationLateUpdate();
}

int SdCharaController::SearchTouchSdChara(Vec2 touchPos, bool isOriginCheck) const {
    return SdChara::SearchTouchSdChara(_charaViewList, static_cast<int>(_charaViewList.size()), touchPos,
                                       isOriginCheck);
}

int SdCharaController::ReserveTouchSdChara(Vec2 touchPos) {
    if (_isReserveInvalid) return _touchCharaIndexReserve;
    // The figure is only noted here; the first move picks him up, so a touch that ends without
    // moving lifts nobody.
    _touchCharaIndexReserve = SearchTouchSdChara(touchPos, false);
    return _touchCharaIndexReserve;
}

void SdCharaController::MoveTouchSdChara(Vec2 touchPos) {
    const std::scoped_lock lock(_ground->lock);
    if (_touchCharaIndexReserve != -1) {
        _touchCharaIndex = std::exchange(_touchCharaIndexReserve, -1);
        GetCharaView(_touchCharaIndex)->PickupChara();
    }
    if (_touchCharaIndex == -1) return;
    SdCharaView& view = *GetCharaView(_touchCharaIndex);
    // The node goes below the finger by the head correction, so he hangs by his head. His depth
    // stays, as a touch has none.
    view.GetNode().SetWorldPosition({touchPos.x, touchPos.y - CORRECTION_TO_HEAD_Y, view.GetNode().WorldPosition().z});
    view.RefreshPos(-22);
}

void SdCharaController::EndTouchSdChara() {
    const std::scoped_lock lock(_ground->lock);
    _touchCharaIndexReserve = -1;
    if (_touchCharaIndex == -1) return;
    SdCharaView& view = *GetCharaView(std::exchange(_touchCharaIndex, -1));
    const Vec3 world = view.GetNode().WorldPosition();
    bool isOnArea = false, isOnWall = false, isOnGroundWall = false;
    CheckWallSdChara(world.x, world.y, isOnArea, isOnWall, isOnGroundWall);
    // A ground wall sends him back into the ground area, another wall to a new pop-up place. On
    // the area he stays where he was dropped and is marked as inside; with no hit he simply lands.
    if (isOnWall) {
        Vec3 returnPos{0};
        if (isOnGroundWall) {
            returnPos = GetGroundReturnPos(view.CharaId());
            view.InGroundArea();
        } else {
            returnPos = GetPopUpPos(-1);
        }
        view.AreaOverPickupChara(returnPos);
    } else if (isOnArea) {
        view.InGroundArea();
    }
    // Comes after the branches above, since it saves by the area marks and return place they set.
    SaveGroundMember();
    view.EndPickupChara(true);
}

void SdCharaController::CheckWallSdChara(float x, float y, bool& isOnArea, bool& isOnWall, bool& isOnGroundWall) {
    constexpr size_t Slots = 3;
    const Vec2 feet(x, y + 0.25f - CORRECTION_TO_FEET_Y);
    std::vector<Ref<Collider2D>> found = Physics2D::OverlapPointAll(feet, _overlapPointMask);
    if (found.size() > Slots) found.resize(Slots);
    // The caller must pass all three flags as false, as they are set only on a hit. A wall beats
    // an area in either order: it clears an area found earlier and blocks one found later. A
    // ground wall ends the search, so a plain wall behind it cannot clear the flag.
    for (const Ref<Collider2D>& collider : found) {
        const std::string& name = collider->GetNode().Name();
        if (name.find("Area") != std::string::npos) {
            if (!isOnWall) isOnArea = true;
        } else if (name.find("Wall") != std::string::npos) {
            isOnArea = false;
            isOnWall = true;
            if (name.find("Ground") != std::string::npos) {
                isOnGroundWall = true;
                return;
            }
            isOnGroundWall = false;
        }
    }
}

std::string SdCharaController::GroundMemberText(const std::vector<std::pair<int, Vec2>>& members) {
    std::string text = "|";
    // Member 12 at (3.5, -40) gives "|12,3.5,-40|"; with nobody in the area the text is a single
    // "|".
    for (const auto& [charaId, place] : members)
        text += fmt::format("{},{},{}|", charaId, Number(place.x), Number(place.y));
    return text;
}

// The text is only ever written by SaveGroundMember; a piece that does not read is passed over.
std::map<int, Vec2> SdCharaController::ParseGroundMember(std::string_view text) {
    std::map<int, Vec2> members;
    // The outer bars give empty pieces, which are skipped. Each piece is copied to a string
    // because sscanf needs a terminated one. If a member appears twice, the later place wins.
    for (const auto piece : std::views::split(text, '|')) {
        const std::string entry(piece.begin(), piece.end());
        if (entry.empty()) continue;
        int charaId = 0;
        float x = 0, y = 0;
        if (std::sscanf(entry.c_str(), "%d,%f,%f", &charaId, &x, &y) == 3) members[charaId] = {x, y};
    }
    return members;
}

void SdCharaController::LoadGroundMember() {
    // Without the key the optional stays empty, which is why it is tested before each lookup.
    if (!PreferenceStore::HasKey(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER)) return;
    _practiceMemberPos = ParseGroundMember(PreferenceStore::GetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER));
}

void SdCharaController::SaveGroundMember() {
    std::vector<std::pair<int, Vec2>> members;
    for (const Ref<SdCharaView>& view : _charaViewList) {
        if (!view || !view->IsInGroundArea()) continue;
        // A figure on his way back is saved with the place he is heading for, not the point he was
        // dropped at.
        const Vec3 place = view->IsOverArea() ? view->OverAreaReturnPos() : view->LocalPosition();
        members.emplace_back(view->CharaId(), Vec2(place));
    }
    PreferenceStore::SetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER, GroundMemberText(members));
}

template <class T>
void SdCharaController::Shuffle(std::vector<T>& array) {
    for (size_t i = 0; i < array.size(); ++i)
        std::swap(array[i], array[static_cast<size_t>(Runtime::Random().Range(0, static_cast<int>(array.size())))]);
    // One pass carries a single empty slot to the end: empty, A, B becomes A, empty, B and then A,
    // B, empty. Two empty slots may not both get there, so the caller shuffles only when it has
    // more than one figure among its three.
    if constexpr (std::is_same_v<T, Ref<SdCharaView>>) {
        for (size_t j = 0; j + 1 < array.size(); ++j)
            if (!array[j]) std::swap(array[j], array[j + 1]);
    }
}

void SdCharaController::SetupAlignmentPos() {
    // While the count is unchanged the shuffled slots are kept, so lining up again uses the same
    // places.
    if (static_cast<int>(_alignmentPosArray.size()) == _charaNum) return;
    _alignmentPosArray.clear();
    for (int i = 0; i < _charaNum; ++i) {
        // Rows of three, slanted: slot 4 has across 1 and down 1, so it lies 660 right of the base
        // and 61 below it before scaling.
        const float across = static_cast<float>(i % 3), down = static_cast<float>(i / 3);
        _alignmentPosArray.emplace_back((_alignmentBasePos.x + across * 360 + down * 300) * SPRITE_POS_RATE,
                                        (_alignmentBasePos.y - across * 216 + down * 155) * SPRITE_POS_RATE);
    }
    Shuffle(_alignmentPosArray);
}

void SdCharaController::MoveAlignment() {
    const std::scoped_lock lock(_ground->lock);
    // The slots follow the member count, which a figure arriving late may have changed.
    SetupAlignmentPos();
    size_t slot = 0;
    for (const Ref<SdCharaView>& view : _charaViewList) {
        // An emptied figure takes no slot, so the places go to the members present.
        if (!view || view->CharaId() == 0) continue;
        // A member change keeps the slots within the count; one too many stays where it is.
        if (slot >= _alignmentPosArray.size()) break;
        const Vec2 place = _alignmentPosArray.at(slot++);
        view->MoveAlignment(place.x, place.y);
    }
}

void SdCharaController::littlePresentTarget(int index) {
    const std::scoped_lock lock(_ground->lock);
    GetCharaView(index)->PickupLittlePresentChara();
    _littlePresentCharaIndex = index;
    PlaySE(LittlePresentTargetSe);
}

void SdCharaController::littlePresentTargetCancel(int index) {
    const std::scoped_lock lock(_ground->lock);
    GetCharaView(index)->EndPickupLittlePresentChara();
    _littlePresentCharaIndex = -1;
    PlaySE(LittlePresentCancelSe);
}

void SdCharaController::littlePresent(int index, Shared<Sprite> texture) {
    const std::scoped_lock lock(_ground->lock);
    GetCharaView(index)->LittlePresentChara(std::move(texture));
    _littlePresentCharaIndex = -1;
}

void SdCharaController::littlePresent2(int index0, int index1, Shared<Sprite> texture) {
    const std::scoped_lock lock(_ground->lock);
    GetCharaView(index0)->LittlePresentChara(texture);
    if (index1 != -1) GetCharaView(index1)->LittlePresentChara(texture);
    _littlePresentCharaIndex = -1;
}

void SdCharaController::DisplayFillter(int charaId) {
    const std::scoped_lock lock(_ground->lock);
    _displayFillterCharaId = charaId;
    for (const Ref<SdCharaView>& view : _charaViewList)
        if (view) view->SetHideForce(view->CharaId() != charaId);
}

void SdCharaController::DisplayFillterCancel() {
    const std::scoped_lock lock(_ground->lock);
    // Emptied figures are passed over and stay hidden, as they have no member to show.
    for (const Ref<SdCharaView>& view : _charaViewList)
        if (view && view->CharaId() != 0) view->SetHideForce(false);
    _displayFillterCharaId = -1;
}

bool SdCharaController::ChangeMemberEntry(int charaId, Shared<Sprite> sdTexture) {
    for (const Ref<SdCharaView>& view : _charaViewList) {
        // Takes the first emptied figure that still has its rig. False means there was none, and
        // the member needs a new view through ChangeMemberCreateEntry.
        if (!view || view->CharaId() != 0 || !view->Root()) continue;
        {
            const std::scoped_lock lock(_ground->lock);
            view->ChangeMemberReEntry(charaId, std::move(sdTexture));
        }
        ++_charaNum;
        return true;
    }
    return false;
}

void SdCharaController::ChangeMemberCreateEntry(SdCharaView& sdCharaView, Shared<Sprite> sdTexture, int charaId,
                                                Component& belong) {
    if (!_baseScript) return;
    _entering.emplace_back(&sdCharaView);
    // The same rig as the first figures; a member change never lands in the ground area.
    belong.StartRoutine(sdCharaView.Entry(*this, _baseScript, charaId, std::move(sdTexture), false,
                                          {&sdCharaView, [this](SdCharaView& view) { OnChangeMemberEntryEnd(view); }},
                                          true));
}

void SdCharaController::OnChangeMemberEntryEnd(SdCharaView& /*view*/) {
    const std::scoped_lock lock(_ground->lock);
    // Both counts grow, as this figure was not in the number the ground began with.
    ++_charaViewNum;
    ++_charaNum;
}

void SdCharaController::ChangeMemberDelete(int index) {
    SdCharaView& view = *GetCharaView(index);
    // The worker is joined before the lock is taken: it may be waiting for the lock itself.
    view.StopThread();
    const std::scoped_lock lock(_ground->lock);
    // Read before the view is emptied, since the member id is needed below to forget his saved
    // place.
    const bool wasInGroundArea = view.IsInGroundArea();
    const int charaId = view.CharaId();
    view.ChangeMemberDelete();
    --_charaNum;
    if (wasInGroundArea) {
        if (_practiceMemberPos) _practiceMemberPos->erase(charaId);
        SaveGroundMember();
    }
}

void SdCharaController::AreaOverForce(int charaId) {
    const std::scoped_lock lock(_ground->lock);
    const int index = GetCharaIndex(charaId);
    if (index == -1) return;
    // The -1 gives him a new pop-up place even if one is saved for him.
    GetCharaView(index)->AreaOveForce(ForcedReturnStart, GetPopUpPos(-1));
}

int SdCharaController::GetCharaIndex(int charaId) const {
    for (int index = 0; index < static_cast<int>(_charaViewList.size()); ++index)
        if (_charaViewList.at(static_cast<size_t>(index)) && GetCharaId(index) == charaId) return index;
    return -1;
}

int SdCharaController::GetCharaNumInGroundArea() const {
    return static_cast<int>(std::ranges::count_if(
        _charaViewList, [](const Ref<SdCharaView>& view) { return view && view->IsInGroundArea(); }));
}

std::optional<std::array<Ref<SdCharaView>, 3>> SdCharaController::GetCharaViewArrayInGroundArea(bool isShuffle) const {
    std::vector<Ref<SdCharaView>> found;
    for (const Ref<SdCharaView>& view : _charaViewList)
        if (view && view->IsInGroundArea() && found.size() < 3) found.push_back(view);
    if (found.empty()) return std::nullopt;
    // Missing figures become empty slots at the end: two in the area give A, B, empty. With none
    // at all the result is nullopt instead.
    found.resize(3);
    if (isShuffle && std::ranges::count_if(found, [](const auto& view) { return bool(view); }) > 1) Shuffle(found);
    return std::array<Ref<SdCharaView>, 3>{found[0], found[1], found[2]};
}

}  // namespace Orvane::View::SdChara
