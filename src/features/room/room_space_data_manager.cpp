/*
 * Lays a lattice of points over the floor and answers where a figure has room to stand. OnCreate
 * places the points once from three corners; UpdateData frees them all and blocks those under
 * furniture, and the random picks read the result. Call UpdateData after furniture has changed, or
 * the picks still go by the old arrangement.
 */
#include "features/room/room_space_data_manager.h"

#include "config/layers.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"

namespace Orvane::View::Room {
namespace {

constexpr int Width = RoomSpaceDataManager::WIDTH_NUM;

int Column(int index) { return index % Width; }

}  // namespace

RoomSpaceDataManager::PointDataManager::PointDataManager(int widthNum, int heightNum)
    : _pointDataArray(static_cast<size_t>(widthNum * heightNum)),
      _pointNum(widthNum * heightNum),
      _widthNum(widthNum),
      _heightNum(heightNum),
      _activePointNum(_pointNum) {}

void RoomSpaceDataManager::PointDataManager::ResetActive() {
    for (PointData& point : _pointDataArray) point.IsActive = true;
    _activePointNum = _pointNum;
}

// The count moves only when the flag does, so blocking a point twice still takes one off once.
void RoomSpaceDataManager::PointDataManager::SetActive(int index, bool active) {
    PointData& point = _pointDataArray.at(index);
    if (!point.IsActive && active) ++_activePointNum;
    if (point.IsActive && !active) --_activePointNum;
    point.IsActive = active;
}

std::vector<Vec2> RoomSpaceDataManager::PointDataManager::GetActivePoints() const {
    std::vector<Vec2> points;
    points.reserve(_activePointNum);
    for (const PointData& point : _pointDataArray) {
        if (std::ssize(points) == _activePointNum) break;
        if (point.IsActive) points.push_back(point.Point);
    }
    return points;
}

// Draws a rank among the free points and walks to it: with 3, 7 and 9 free, rank 1 gives point 7.
// With none free the answer is point 0.
Vec2 RoomSpaceDataManager::PointDataManager::GetActivePointAtRandom() const {
    const int n = Runtime::Random().Range(0, _activePointNum);
    std::optional<Vec2> last;
    for (int rank = 0; const PointData& point : _pointDataArray) {
        if (!point.IsActive) continue;
        if (rank++ == n) return point.Point;
        last = point.Point;
    }
    return last.value_or(_pointDataArray.at(0).Point);
}

// Places outside the lattice never count as free, so a corner reaches at most 3 and the other
// border points 5, short of the eight a figure needs.
int RoomSpaceDataManager::PointDataManager::FreeNeighbours(int k) const {
    const int column = Column(k);
    const bool left = column != 0, right = column != _widthNum - 1, above = k >= _widthNum,
               below = k + _widthNum < _pointNum;
    int free = 0;
    const auto count = [&](bool exists, int index) { free += exists && IsActive(index) ? 1 : 0; };
    count(above && left, k - _widthNum - 1);
    count(above, k - _widthNum);
    count(above && right, k - _widthNum + 1);
    count(left, k - 1);
    count(right, k + 1);
    count(below && left, k + _widthNum - 1);
    count(below, k + _widthNum);
    count(below && right, k + _widthNum + 1);
    return free;
}

// Draws a rank among all free points, then takes the first point from there on with eight free
// neighbours. With such points at ranks 30 and 70, a draw of 50 gives 70; a draw of 80 falls back
// to 70, the last one seen.
int RoomSpaceDataManager::PointDataManager::GetActivePointAreaAtRandomIndex() const {
    const int n = Runtime::Random().Range(0, _activePointNum);
    int rank = 0, result = -1;
    for (int k = 0; k < _pointNum; ++k) {
        if (!IsActive(k)) continue;
        if (FreeNeighbours(k) == 8) {
            result = k;
            if (rank >= n) return k;
        }
        ++rank;
    }
    return result;
}

Vec2 RoomSpaceDataManager::PointDataManager::GetActivePointAreaAtRandom() const {
    const int index = GetActivePointAreaAtRandomIndex();
    return GetPoint(index >= 0 ? index : 0);
}

void RoomSpaceDataManager::OnCreate() {
    _p1 = Vec2(_t1->WorldPosition());
    _p2 = Vec2(_t2->WorldPosition());
    _p4 = Vec2(_t4->WorldPosition());
    _overlapPointMask = Layer::Mask(Layer::CollectionRoomObject, Layer::CollectionRoomSelect);
    _pointDataManager.emplace(WIDTH_NUM, HEIGHT_NUM);
    // Twenty points have nineteen gaps between them, so the outer points land on the corners: an
    // edge 9.5 long gives steps of 0.5.
    const Vec2 across = (_p2 - _p1) / float(WIDTH_NUM - 1), down = (_p4 - _p2) / float(HEIGHT_NUM - 1);
    for (int row = 0; row < HEIGHT_NUM; ++row)
        for (int column = 0; column < WIDTH_NUM; ++column)
            _pointDataManager->EntryPointData(row * WIDTH_NUM + column,
                                              _p1 + across * float(column) + down * float(row));
}

// The reset comes first because the pass below can only block; without it a piece moved away would
// leave its old points blocked.
void RoomSpaceDataManager::UpdateData() {
    _pointDataManager->ResetActive();
    for (int k = 0; k < _pointNum; ++k) {
        if (!_pointDataManager->IsActive(k)) continue;
        if (Physics2D::OverlapPoint(_pointDataManager->GetPoint(k), _overlapPointMask)) SetActivePoints(k, false);
    }
}

void RoomSpaceDataManager::SetActivePoints(int index, bool active) {
    _pointDataManager->SetActive(index, active);
    if (!active) SetActiveAroundPoints(index, false);
}

// Blocks the points beside, above and below, not the diagonal ones. The column tests keep to one
// row: 20 starts the second row, while 19 is the far end of the first.
void RoomSpaceDataManager::SetActiveAroundPoints(int index, bool active) {
    if (active) return;
    const int column = Column(index);
    if (column != 0) _pointDataManager->SetActive(index - 1, false);
    if (column != WIDTH_NUM - 1) _pointDataManager->SetActive(index + 1, false);
    if (index >= WIDTH_NUM) _pointDataManager->SetActive(index - WIDTH_NUM, false);
    if (index < _pointNum - WIDTH_NUM) _pointDataManager->SetActive(index + WIDTH_NUM, false);
}

}  // namespace Orvane::View::Room
