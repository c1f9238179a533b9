// The free points of the floor: where furniture leaves a member room to stand.
#include "tests/room/room_fixture.h"

namespace Orvane::View::Room::Testing {
namespace {

using Lattice = RoomFixture;
using Points = RoomSpaceDataManager::PointDataManager;

// UpdateData reads the room into the lattice: 20 points a row, half a unit apart, so index = row *
// 20 + column. Index 399 is row 19, column 19, at (9.5, 9.5).
TEST_F(Lattice, AnEmptyFloorIsFreeAndItsAreaPointsLieOffTheEdges) {
    _space->UpdateData();
    EXPECT_EQ(_space->Points().ActivePointNum(), 400);
    EXPECT_TRUE(_space->IsActivePointArea());
    EXPECT_EQ(_space->Points().GetPoint(399), Vec2(9.5f, 9.5f));
    EXPECT_EQ(_space->Points().GetPoint(380), Vec2(0, 9.5f));
    for (int draw = 0; draw < 50; ++draw) {
        // An area point needs eight free neighbours, which leaves rows and columns 1 to 18. The
        // draw is random, hence the 50 tries.
        const int index = _space->Points().GetActivePointAreaAtRandomIndex();
        EXPECT_THAT(index % 20, testing::AllOf(testing::Ge(1), testing::Le(18)));
        EXPECT_THAT(index / 20, testing::AllOf(testing::Ge(1), testing::Le(18)));
    }
}

TEST_F(Lattice, ACoveredPointSwitchesOffItsDirectNeighboursWithinItsRowAndColumn) {
    struct Case {
        int covered;
        std::vector<int> off, on;
    };
    // Points 20 and 39 are the two ends of row 1: 19 and 40 follow them in number but lie in other
    // rows, so they stay on. Points 5 and 390 lie in the first and last row and have three
    // neighbours; diagonals stay on.
    const Case cases[] = {
        {20, {20, 21, 0, 40}, {19, 1, 41}},
        {39, {39, 38, 19, 59}, {40, 18}},
        {5, {5, 4, 6, 25}, {24, 26}},
        {390, {390, 389, 391, 370}, {369, 371}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.covered);
        // Switches the points of the previous case on again; the count below relies on it.
        _space->UpdateData();
        _space->SetActivePoints(test.covered, false);
        for (const int index : test.off) EXPECT_FALSE(_space->Points().IsActive(index)) << index;
        for (const int index : test.on) EXPECT_TRUE(_space->Points().IsActive(index)) << index;
        EXPECT_EQ(_space->Points().ActivePointNum(), 400 - std::ssize(test.off));
    }
}

TEST_F(Lattice, APointSwitchedOffByAnEarlierOneSpreadsNothingThoughFurnitureCoversIt) {
    // Over the points at 2.5 and 3 across, 5 up: indices 205 and 206.
    Placed({2.75f, 5}, {.feet = {{{-17.5f, -5}, {17.5f, -5}, {17.5f, 5}, {-17.5f, 5}}}});
    // The footprint spans 2.4 to 3.1 across. Point 205 switches off 204, 206, 185 and 225; 206 is
    // then off already and spreads nothing, so five are lost and 207 stays.
    _space->UpdateData();
    for (const int index : {205, 204, 206, 185, 225}) EXPECT_FALSE(_space->Points().IsActive(index)) << index;
    EXPECT_TRUE(_space->Points().IsActive(207));
    EXPECT_EQ(_space->Points().ActivePointNum(), 395);
}

TEST_F(Lattice, RugsAndWallPiecesCoverNothing) {
    Placed({5, 5}, {.itemId = Rug});
    Placed({5, 5}, {.itemId = WallPiece});
    _space->UpdateData();
    EXPECT_EQ(_space->Points().ActivePointNum(), 400);
}

TEST_F(Lattice, AFloorWithoutRoomToStandGivesItsFirstPoint) {
    // Free points remain, but none with eight free neighbours.
    Placed({5, 5}, {.feet = {Square(240)}});
    // The footprint reaches from 0.2 to 9.8, so what stays free lies in row 0 or column 0, at the
    // edge.
    _space->UpdateData();
    EXPECT_GT(_space->Points().ActivePointNum(), 0);
    EXPECT_FALSE(_space->IsActivePointArea());
    EXPECT_EQ(_space->GetActivePointAreaAtRandom(), Vec2(0, 0));
    EXPECT_EQ(_manager->FreeFloorPoint(), Vec2(0, 0));
}

TEST_F(Lattice, ARandomFreePointIsAmongTheFreeOnesAndTheFirstPointWhenNoneIs) {
    Points points(2, 2);
    for (int index = 0; index < 4; ++index) points.EntryPointData(index, Vec2(float(index)));
    points.SetActive(0, false);
    points.SetActive(2, false);
    for (int draw = 0; draw < 20; ++draw) EXPECT_THAT(points.GetActivePointAtRandom().x, testing::AnyOf(1.0f, 3.0f));
    EXPECT_THAT(points.GetActivePoints(), testing::ElementsAre(Vec2(1), Vec2(3)));
    points.SetActive(1, false);
    points.SetActive(3, false);
    // Switching off a point twice must lower the count once, or it would end at -1.
    points.SetActive(3, false);
    EXPECT_EQ(points.ActivePointNum(), 0);
    EXPECT_EQ(points.GetActivePointAtRandom(), Vec2(0));
    // The index form reports "none" as -1, where the point form falls back to the first point.
    EXPECT_EQ(points.GetActivePointAreaAtRandomIndex(), -1);
}

}  // namespace
}  // namespace Orvane::View::Room::Testing
