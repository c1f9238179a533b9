/*
 * Hands lines to a fixed set of balloon views in turn and decides where each one appears. Init
 * must run first, since it shuffles the slots and enables the controller. SetupFkdsViewList then
 * picks a position, sets up the view, restores the drawing order and advances the caller's index.
 * Offsets run from about -100 to 100 on each axis and become world positions through the four base
 * nodes.
 */
#include "features/match/legacy/soccer_load_fkds_controller.h"

namespace Orvane::View::Match {
namespace {

constexpr float Edge = 100, Nudge = 10;

// Slots 0 to 5 spread from x -100 to 100, slot 6 starts the other row at -80, and each shifts by
// up to 10. The first row lies between y -100 and -70, the second between 70 and 100.
Vec2 OrderedOffset(int cnt) {
    constexpr int SlotsInFirstRow = 6;
    constexpr float Pitch = 40, Scatter = 10, Depth = 30;
    const bool isFirstRow = cnt < SlotsInFirstRow;
    const float column = isFirstRow ? cnt : cnt - SlotsInFirstRow + 0.5f;
    const float x = column * Pitch + Runtime::Random().Range(-Scatter, Scatter) - Edge;
    const float inwards = Runtime::Random().Range(0.0f, Depth);
    return {x, isFirstRow ? inwards - Edge : Edge - inwards};
}

float NudgedInwards(float offset) { return offset < 0 ? offset + Nudge : offset - Nudge; }

float NudgedFromOutside(float offset) { return offset + Nudge < Edge ? offset - 2 * Nudge : offset + Nudge; }

}  // namespace

void SoccerLoadFkdsController::Init(Sprites fkdsSpriteArray) {
    _fkdsPosNoArray.resize(FkdsNum());
    std::iota(_fkdsPosNoArray.begin(), _fkdsPosNoArray.end(), 0);
    // In ordered mode each view gets its own slot, so none is used twice in a round, yet the slots
    // fill in a random sequence.
    Shuffle(_fkdsPosNoArray);
    _fkdsSpriteArray = std::move(fkdsSpriteArray);
    _isEnabled = true;
}

void SoccerLoadFkdsController::SetupFkdsViewList(const Line& data, int& fkdsViewIndex, bool isOrder) {
    if (!_isEnabled) return;
    // Without order the index only sets the depth; the place itself is random.
    const Vec3 position = GetFkdsPos(isOrder ? _fkdsPosNoArray.at(fkdsViewIndex) : fkdsViewIndex, isOrder);
    const auto& view = _fkdsViewList.at(fkdsViewIndex);
    // Message types count from 1, sprites from 0.
    view->setup(data.CharaId, data.Message, _fkdsSpriteArray.at(data.MessageType - 1), position);
    // Has to follow setup, which gives the view the position that is sorted by.
    SortByDepth();
    // After the last view the first is used again, even if its balloon is still showing.
    fkdsViewIndex = (fkdsViewIndex + 1) % FkdsNum();
}

// Widgets draw in the order of the tree, whatever their z.
void SoccerLoadFkdsController::SortByDepth() const {
    auto views = _fkdsViewList;
    // The largest z goes first and so is drawn underneath. Depth is minus a tenth of the slot
    // number, which puts slot 3 above slot 0.
    std::ranges::stable_sort(views, std::greater(), [](const auto& view) { return view->GetNode().WorldPosition().z; });
    for (const auto& view : views) view->GetNode().SetAsLastSibling();
}

bool SoccerLoadFkdsController::ChangeFkdsViewList(const Line& data) {
    const auto view = FindView(data.CharaId);
    if (!_isEnabled || !view) return false;
    view->ChangeText(data.Message, _fkdsSpriteArray.at(data.MessageType - 1));
    return true;
}

Ref<SoccerLoadFkdsView> SoccerLoadFkdsController::FindView(int charaId) const {
    // A view keeps its speaker after fading, so this can also find a balloon that is no longer
    // visible.
    const auto found = std::ranges::find(_fkdsViewList, charaId, [](const auto& view) { return view->CharaId(); });
    return found == _fkdsViewList.end() ? nullptr : *found;
}

Vec3 SoccerLoadFkdsController::GetFkdsPos(int cnt, bool isOrder) {
    RandomSource& random = Runtime::Random();
    Vec2 offset = isOrder ? OrderedOffset(cnt) : Vec2{random.Range(-Edge, Edge), random.Range(-Edge, Edge)};
    if (!isOrder) SetNoOverlapPos(offset.x, offset.y);
    const Vec2 anchor{(offset.x < 0 ? _basePosL : _basePosR)->WorldPosition().x,
                      (offset.y < 0 ? _basePosT : _basePosD)->WorldPosition().y};
    // The sign of the offset has already picked the base node, so only its size counts here: -50
    // lands at half the x of _basePosL.
    return {anchor * glm::abs(offset) / Edge, cnt / -10.0f};
}

// Changes the offsets in place, each axis on its own. With x 20 and an earlier 30, the gap of 10
// is below 15 and 20 lies nearer the middle, so x moves inwards to 10.
void SoccerLoadFkdsController::SetNoOverlapPos(float& widthRate, float& heightRate) {
    constexpr Vec2 TooNear{15, 7.5f};
    float &x = widthRate, &y = heightRate;
    for (const Vec2 other : _rate) {
        if (std::abs(x - other.x) < TooNear.x)
            x = std::abs(x) < std::abs(other.x) ? NudgedInwards(x) : x < 0 ? x - Nudge : NudgedFromOutside(x);
        if (std::abs(y - other.y) < TooNear.y)
            y = std::abs(y) < std::abs(other.y) ? NudgedInwards(y) : NudgedFromOutside(y);
    }
    // Drops the older of the two and appends the new one. Ordered places never get here, so they
    // leave no trace.
    _rate = {_rate.back(), {x, y}};
}

}  // namespace Orvane::View::Match
