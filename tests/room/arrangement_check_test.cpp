// Whether a piece may stand where it is held, and what the label beside it says.
#include "tests/room/room_fixture.h"

namespace Orvane::View::Room::Testing {
namespace {

constexpr const char* Ok = "";
constexpr const char* FloorHit = "他の家具や壁に\n近すぎるため\n設置できません";
constexpr const char* FloorAway = "部屋から遠いため\n設置できません";
constexpr const char* WallHit = "他の家具や壁の端に\n近すぎるため\n設置できません";
constexpr const char* WallAway = "壁から遠いため\n設置できません";

struct Case {
    const char* name;
    Vec2 at;
    PieceOptions piece;
    // A piece of the room as saved, where there is one.
    std::optional<std::pair<Vec2, PieceOptions>> standing;
    // A hit ends the count of the colliders on the area, so a piece that hits is not on it either.
    bool isOnArea, isHit;
    const char* label;
};

using Arrangement = RoomFixture;

TEST_F(Arrangement, APieceStandsWhollyOnItsAreaAndTouchesNothingItMustNot) {
    const PieceOptions rug{.itemId = Rug}, wall{.itemId = WallPiece};
    const PieceOptions twoFeet{
        .feet = {{{-25, -25}, {5, -25}, {5, 25}, {-25, 25}}, {{0, -25}, {25, -25}, {25, 25}, {0, 25}}}};
    const Case cases[] = {
        {"on the floor", {5, 5}, {}, {}, true, false, Ok},
        {"half off the floor, over the wall's band", {0.2f, 5}, {}, {}, false, true, FloorHit},
        {"off the floor", {5, -2}, {}, {}, false, false, FloorAway},
        // Touching the floor is standing on it: the bands along its edges refuse what is half off.
        {"half off the floor where no wall is", {5, 0.2f}, {}, {}, true, false, Ok},
        {"over another piece", {5.6f, 5}, {}, std::pair(Vec2(5, 5), PieceOptions{}), false, true, FloorHit},
        {"over a rug", {5.3f, 5}, {}, std::pair(Vec2(5, 5), rug), true, false, Ok},
        {"a rug over a rug", {5.3f, 5}, rug, std::pair(Vec2(5, 5), rug), false, true, FloorHit},
        {"a rug over a piece", {5.3f, 5}, rug, std::pair(Vec2(5, 5), PieceOptions{}), true, false, Ok},
        {"of two colliders that overlap each other", {5, 5}, twoFeet, {}, true, false, Ok},
        {"on its wall", {7.5f, 14}, wall, {}, true, false, Ok},
        {"against the band above the wall", {7.5f, 15.8f}, wall, {}, false, true, WallHit},
        {"off the walls", {7.5f, 20}, wall, {}, false, false, WallAway},
        {"over a piece on the wall", {7.9f, 14}, wall, std::pair(Vec2(7.5f, 14), wall), false, true, WallHit},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _manager->DeleteEntryObjectAll(false, nullptr);
        _engine.Step();
        if (test.standing) Placed(test.standing->first, test.standing->second);
        const auto piece = Placed(test.at, test.piece);
        Check(piece);
        EXPECT_EQ(_manager->IsOnArea(), test.isOnArea);
        EXPECT_EQ(_manager->IsOnObj(), test.isHit);
        EXPECT_EQ(_manager->IsCanInstall(), test.isOnArea && !test.isHit);
        EXPECT_TRUE(_installInfo->IsDisplay());
        EXPECT_EQ(_ng->GetNode().IsActiveSelf(), *test.label != 0);
        if (*test.label) EXPECT_EQ(_ng->GetText(), test.label);
    }
}

TEST_F(Arrangement, AWallPieceHeldOverTheOtherWallMovesThereAndTurnsAndTheNextFrameIsNotJudged) {
    const auto piece = Placed({4.8f, 14}, {.itemId = WallPiece});
    Check(piece);
    EXPECT_TRUE(piece->IsReverse());
    EXPECT_LT(piece->GetNode().LocalScale().x, 0);
    // Straddling the corner, it is judged by the left wall now, the right one being forbidden.
    piece->SetPos({2.5f, 14, 0});
    _manager->AnimationLateUpdate();
    EXPECT_FALSE(_manager->IsCanInstall());
    _manager->AnimationLateUpdate();
    EXPECT_TRUE(_manager->IsCanInstall());
}

TEST_F(Arrangement, APieceOnAnUpperAreaMustHaveEveryPointOfItsFootWithinIt) {
    const std::vector<Vec2> top = Square(40);
    Placed({5, 5}, {.upArea = top});
    const auto small = Placed({5.1f, 5}, {.feet = {Square(10)}});
    _manager->StartArrangementCheck(small, false);
    _manager->ArrangementCheckUpArea();
    EXPECT_TRUE(_manager->IsOnArea());
    // Its right edge now lies at 5.6 + 0.2, beyond the top's 5.8.
    small->SetPos({5.65f, 5, 0});
    _manager->ArrangementCheckUpArea();
    EXPECT_FALSE(_manager->IsOnArea());
    EXPECT_EQ(_ng->GetText(), FloorAway);
}

TEST_F(Arrangement, APieceThatIsGoneEndsTheCheckAndHidesTheLabel) {
    const auto piece = Piece({5, 5});
    _manager->StartArrangementCheck(piece, false);
    _manager->ArrangementCheck();
    EXPECT_TRUE(_installInfo->IsDisplay());
    Destroy(piece->GetNode());
    _engine.Step();
    _manager->ArrangementCheck();
    EXPECT_FALSE(_manager->IsArrangementCheck());
    EXPECT_FALSE(_installInfo->IsDisplay());
}

}  // namespace
}  // namespace Orvane::View::Room::Testing
