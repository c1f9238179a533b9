// How deep each piece and member is drawn: by height in the room, within the limits that the pieces around set.
#include "features/sdchara/room/sd_chara_room_view.h"
#include "tests/room/room_fixture.h"

namespace Orvane::View::Room::Testing {
namespace {

using DepthOrder = RoomFixture;

// Keeps the limits it is given as optionals, so a test can tell a limit that was not set from one
// set to some depth.
struct Figure : RoomFigure {
    Vec3 FigurePosition() const override { return position; }
    void SetLimitFrontPos(float z) override { front = z; }
    void SetLimitBackPos(float z) override { back = z; }
    void ResetLimitPos() override { front.reset(), back.reset(); }

    Vec3 position{0};
    std::optional<float> front, back;
};

// The position lies PivotDrop above the feet, but the depth comes from the height of the feet, as
// that is where the figure touches the floor.
Figure StandingAt(Vec2 feet) {
    Figure figure;
    figure.position = {feet + Vec2(0, RoomFigure::PivotDrop), Object::DepthAt(feet.y)};
    return figure;
}

TEST_F(DepthOrder, APieceIsAsDeepAsTenTimesItsHeightAndARugAlwaysLiesAtTheBottom) {
    const auto piece = Placed({5, 5.123456f});
    const auto rug = Placed({5, 2}, {.itemId = Rug});
    _manager->AnimationLateUpdate();
    // Ten times the height is 51.23456, cut after four decimals; rounding would give 51.2346.
    EXPECT_FLOAT_EQ(piece->GetNode().WorldPosition().z, 51.2345f);
    EXPECT_FLOAT_EQ(rug->GetNode().WorldPosition().z, RoomObjectView::POS_Z_FLOOR_LIMITE_BOTTOM);
    // Neither a front limit nor a depth of its own, here 80 and 20, moves a rug off the bottom.
    rug->SetLimitFrontPos(80);
    EXPECT_FLOAT_EQ(rug->SetLimitePosZ({5, 2, 20}).z, RoomObjectView::POS_Z_FLOOR_LIMITE_BOTTOM);
}

TEST_F(DepthOrder, OfTwoOverlappingPiecesOnlyTheEarlierIsLimitedByTheLater) {
    const auto earlier = Placed({5, 6}), later = Placed({5.3f, 5.2f});
    _manager->SetObjectPosZ(0);
    _manager->SetObjectPosZ(1);
    // Above the later piece's box, the earlier one stays behind it whatever its depth would be.
    EXPECT_FLOAT_EQ(earlier->SetLimitePosZ({5, 6, 40}).z, 52.1f);
    EXPECT_FLOAT_EQ(later->SetLimitePosZ({5.3f, 5.2f, 70}).z, 70);
}

TEST_F(DepthOrder, APieceOnAnUpperAreaIsDrawnJustInFrontOfWhatItStandsOn) {
    const auto table = Placed({5, 5}, {.upArea = Square(40)});
    const auto cup = Placed({5, 5.3f}, {.feet = {Square(5)}});
    cup->SetUpAreaParent(table);
    _manager->AnimationLateUpdate();
    // By its own height the cup would lie at 53, behind the table's 50; the parent link puts it at
    // 49.99 instead.
    EXPECT_FLOAT_EQ(cup->GetNode().WorldPosition().z, table->GetNode().WorldPosition().z - 0.01f);
}

TEST_F(DepthOrder, AMemberAboveAPieceStaysBehindItAndOneBelowItInFront) {
    Placed({5, 5});
    // The piece lies at depth 50. The first figure's feet are above its middle, the second's
    // below, and the third stands clear of it, so each gets one limit, the other, or none.
    Figure behind = StandingAt({4.6f, 5.5f}), before = StandingAt({5.4f, 4.5f}), away = StandingAt({8, 8});
    for (Figure* figure : {&behind, &before, &away}) _manager->SetCharaPosZ(*figure);
    EXPECT_FLOAT_EQ(behind.front.value(), 50);
    EXPECT_FALSE(behind.back);
    EXPECT_FLOAT_EQ(before.back.value(), 50);
    EXPECT_FALSE(before.front);
    EXPECT_FALSE(away.front || away.back);
}

TEST_F(DepthOrder, ARugEarlierInTheListStillLeavesTheLaterPiecesToLimitAMember) {
    // The rug sets no limit itself, but meeting it first must not end the search through the list.
    Placed({2, 2}, {.itemId = Rug});
    Placed({5, 5});
    Figure behind = StandingAt({4.6f, 5.5f});
    _manager->SetCharaPosZ(behind);
    EXPECT_TRUE(behind.front);
}

TEST_F(DepthOrder, WhatStandsOnAnUpperAreaDoesNotLimitAMember) {
    const auto table = Placed({2, 2}, {.upArea = Square(40)});
    // The cup stands where a free piece limits this same figure in the tests above, and the table
    // is out of his reach, so only the parent link can account for the missing limits.
    const auto cup = Placed({5, 5});
    cup->SetUpAreaParent(table);
    Figure behind = StandingAt({4.6f, 5.5f});
    _manager->SetCharaPosZ(behind);
    EXPECT_FALSE(behind.front || behind.back);
}

TEST_F(DepthOrder, AMemberCountsAsInABoxWithinHisReachEitherSide) {
    // The box spans 1 to 2 across and 0 to 2 upwards. Half a unit outside either side still counts
    // and 0.7 does not, while 0.1 above the top is already out: the reach is sideways only.
    EXPECT_TRUE(RoomObjectManager::IsInCharaPos({0.5f, 1}, {1, 0}, {2, 2}));
    EXPECT_TRUE(RoomObjectManager::IsInCharaPos({2.5f, 1}, {1, 0}, {2, 2}));
    EXPECT_FALSE(RoomObjectManager::IsInCharaPos({2.7f, 1}, {1, 0}, {2, 2}));
    EXPECT_FALSE(RoomObjectManager::IsInCharaPos({1.5f, 2.1f}, {1, 0}, {2, 2}));
    // Boxes that share just a corner count as overlapping; a gap of 0.01 is enough to part them.
    EXPECT_TRUE(RoomObjectManager::IsInBox({0, 0}, {1, 1}, {1, 1}, {2, 2}));
    EXPECT_FALSE(RoomObjectManager::IsInBox({0, 0}, {1, 1}, {1.01f, 0}, {2, 2}));
}

TEST_F(DepthOrder, AMembersLimitsPutHimBehindOrInFrontAndTheOneBehindWins) {
    using SdCharaView = SdCharaRoom::SdCharaView;
    auto& member = Scenes::ActiveRoot().AddChild("Member")->Add<SdCharaView>();
    // A limit acts only on a depth on its wrong side, and then leaves a gap of 0.1: with a back
    // limit of 40, 45 becomes 39.9 but 30 stays.
    const struct {
        const char* name;
        std::optional<float> front, back;
        float z, expected;
    } cases[] = {
        {"no limits", {}, {}, 42.123456f, 42.1234f},
        {"in front of what is behind him", {}, 40, 45, 39.9f},
        {"already in front", {}, 40, 30, 30},
        {"behind what is in front of him", 50, {}, 45, 50.1f},
        {"already behind", 50, {}, 55, 55},
        // After the front rule he is at 50.1, not below 50: the back limit decides.
        {"both, the back one last", 50, 50, 45, 49.9f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // One member serves all rows, so limits left from the row before would otherwise leak into
        // this one.
        member.ResetLimitPos();
        if (row.front) member.SetLimitFrontPos(*row.front);
        if (row.back) member.SetLimitBackPos(*row.back);
        EXPECT_EQ(member.IsLimitPos(), row.front || row.back);
        EXPECT_NEAR(member.SetLimitePosZ({1, 2, row.z}).z, row.expected, 1e-4f);
    }
    // Among members, a limited one standing higher counts one less.
    auto& other = Scenes::ActiveRoot().AddChild("Other")->Add<SdCharaView>();
    other.GetNode().SetWorldPosition({0, 5, 0});
    other.SetLimitFrontPos(10);
    const std::vector<Ref<SdCharaView>> members{&member, &other};
    // Each step among members is 0.001. The other stands at height 5, so 1 lies below him and 6
    // above, and the results differ by one step. The first member still carries both limits of the
    // last row here.
    EXPECT_NEAR(SdCharaView::CharaSortPosZ(members, {0, 1, 10}).z, 10.001f, 1e-5f);
    EXPECT_NEAR(SdCharaView::CharaSortPosZ(members, {0, 6, 10}).z, 10.002f, 1e-5f);
}

}  // namespace
}  // namespace Orvane::View::Room::Testing
