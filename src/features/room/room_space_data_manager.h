// A lattice of 20 by 20 points over the floor, which tells where a member can appear: a point is free when no
// standing furniture covers it or a neighbour of it, and a member needs a free point with eight free neighbours.
#pragma once

#include "engine/core/component.h"

namespace Orvane::View::Room {

class RoomSpaceDataManager : public Component {
public:
    static constexpr int WIDTH_NUM = 20, HEIGHT_NUM = 20;

    class PointDataManager {
    public:
        struct PointData {
            Vec2 Point{0};
            bool IsActive = true;
        };

        PointDataManager(int widthNum, int heightNum);

        void EntryPointData(int index, Vec2 p) { _pointDataArray.at(index) = {p, true}; }
        void ResetActive();
        bool IsActive(int index) const { return _pointDataArray.at(index).IsActive; }
        Vec2 GetPoint(int index) const { return _pointDataArray.at(index).Point; }
        bool isIndexRange(int index) const { return index >= 0 && index < _pointNum; }
        void SetActive(int index, bool active);
        std::vector<Vec2> GetActivePoints() const;
        Vec2 GetActivePointAtRandom() const;
        // -1 when no free point has eight free neighbours.
        int GetActivePointAreaAtRandomIndex() const;
        Vec2 GetActivePointAreaAtRandom() const;
        bool IsActivePointArea() const { return GetActivePointAreaAtRandomIndex() >= 0; }
        int ActivePointNum() const { return _activePointNum; }

    private:
        int FreeNeighbours(int index) const;

        std::vector<PointData> _pointDataArray;
        int _pointNum, _widthNum, _heightNum;
        int _activePointNum;
    };

    // Three consecutive corners of the floor, the second between the other two.
    RoomSpaceDataManager(Ref<Node> t1, Ref<Node> t2, Ref<Node> t4)
        : _t1(std::move(t1)), _t2(std::move(t2)), _t4(std::move(t4)) {}

    void UpdateData();
    void SetActivePoints(int index, bool active);
    void SetActiveAroundPoints(int index, bool active);
    bool IsActivePointArea() const { return _pointDataManager->IsActivePointArea(); }
    Vec2 GetActivePointAreaAtRandom() const { return _pointDataManager->GetActivePointAreaAtRandom(); }
    Vec2 GetActivePointsAtRandom() const { return _pointDataManager->GetActivePointAtRandom(); }
    const PointDataManager& Points() const { return *_pointDataManager; }

private:
    void OnCreate() override;

    Ref<Node> _t1, _t2, _t4;
    Vec2 _p1{0}, _p2{0}, _p4{0};
    int _pointNum = WIDTH_NUM * HEIGHT_NUM;
    uint32_t _overlapPointMask = 0;
    std::optional<PointDataManager> _pointDataManager;
};

}  // namespace Orvane::View::Room
