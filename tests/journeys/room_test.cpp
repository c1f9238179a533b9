// The members' rooms, played by taps: choosing a member, his room with its furniture in depth, and the camera.
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/widgets/image.h"
#include "features/room/room_scene.h"
#include "server/shared/rooms.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Scene::RoomScene;
using View::Room::Object::RoomObjectView;

constexpr int Lounge = 1, Storeroom = 2;
constexpr int Desk = 10000005, Board = 20000001, LowTable = 10000004, RoundRug = 70000002;

RoomScene& Room() { return *Scenes::Find<RoomScene>(); }
View::Room::RoomObjectManager& Manager() { return Room().GetView()->Manager(); }

void OpenRooms(Game& game) {
    game.Tap("@ButtonMenu");
    game.Tap("@MenuRoom");
    game.WaitForScreen(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
}

void EnterRoomOf(Game& game, int charaId) {
    game.Tap(fmt::format("@Chara{}", charaId));
    game.WaitUntil("the room",
                   [charaId] { return Room().GetView()->ShownCharaId() == charaId && Game::IsUncovered(); });
}

Ref<RoomObjectView> PieceOf(int itemId) {
    for (const auto& entry : Manager().Entries())
        if (entry.view->ObjectInfo().ItemId() == itemId) return entry.view;
    return nullptr;
}

float Depth(const Node& node) { return node.WorldPosition().z; }

TEST(Room, AMemberChosenFromTheMenuShowsHisRoomAsSavedWithHimStandingInIt) {
    Journey game;
    OpenRooms(game);
    EXPECT_THAT(game.Requests(), Contains("room/load"));
    game.Look("room_members");
    // The newest member has no room yet.
    EXPECT_FALSE(game.CanPress("ごう"));
    EXPECT_TRUE(game.Shows("部屋なし"));

    EnterRoomOf(game, Lounge);
    const Server::Account account = game.Account();
    const auto placed = std::ranges::count_if(
        account.roomPlaces, [&](const auto& place) { return place.roomId == account.rooms.begin()->first; });
    EXPECT_EQ(std::ssize(Manager().Entries()), placed);
    EXPECT_TRUE(game.Shows("ひろとの部屋"));
    EXPECT_EQ(Room().OwnerFigure()->CharaId(), Lounge);
    game.Look("room_lounge");

    // Turned pieces: the desk by a picture of its own, the board on the left wall by its mirror image.
    const auto desk = PieceOf(Desk), board = PieceOf(Board);
    ASSERT_TRUE(desk && board);
    EXPECT_TRUE(desk->IsReverse());
    EXPECT_GT(desk->GetNode().LocalScale().x, 0);
    EXPECT_THAT(desk->GetNode().FindDescendant("Picture")->Get<Image>().GetSprite()->name, EndsWith("_r"));
    EXPECT_TRUE(board->IsReverse());
    EXPECT_LT(board->GetNode().LocalScale().x, 0);
}

TEST(Room, TheMemberPassesBehindATableAndStandsInFrontOfARug) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const auto table = PieceOf(LowTable), rug = PieceOf(RoundRug);
    ASSERT_TRUE(table && rug);
    const Vec3 at = table->GetNode().WorldPosition();
    // Just behind the table's top edge, and then just before its front.
    Room().OwnerFigure()->SetPosition(Vec2(at) + Vec2(-0.4f, 0.6f + View::Room::RoomFigure::PivotDrop));
    game.RunFrames(2);
    const Node& figure = Room().OwnerFigure()->GetNode();
    EXPECT_GT(Depth(figure), Depth(table->GetNode()));
    EXPECT_LT(Depth(figure), Depth(rug->GetNode()));
    game.Look("room_behind_table");
    Room().OwnerFigure()->SetPosition(Vec2(at) + Vec2(0.4f, -0.6f + View::Room::RoomFigure::PivotDrop));
    game.RunFrames(2);
    EXPECT_LT(Depth(figure), Depth(table->GetNode()));
}

TEST(Room, ZoomAndScrollStayWithinTheRoom) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    Camera& camera = Room().RoomCamera();
    game.WaitUntil("the entry zoom", [&] { return camera.Size() == Camera::DefaultSize; });
    for (int turn = 0; turn < 30; ++turn) game.Wheel(-5, {0, 0});
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(camera.Size(), RoomScene::MaxZoom);
    for (int turn = 0; turn < 60; ++turn) game.Wheel(5, {0, 0});
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(camera.Size(), RoomScene::MinZoom);
    game.Look("room_zoomed");

    for (int drag = 0; drag < 6; ++drag) game.Drag({-400, -200}, {400, 200});
    game.RunFrames(40);
    const Vec3 far = camera.GetNode().WorldPosition();
    EXPECT_FLOAT_EQ(far.x, -RoomScene::ScrollLimitX);
    EXPECT_FLOAT_EQ(far.y, -RoomScene::ScrollLimitY);
    for (int drag = 0; drag < 6; ++drag) game.Drag({400, 200}, {-400, -200});
    game.RunFrames(40);
    EXPECT_FLOAT_EQ(camera.GetNode().WorldPosition().x, RoomScene::ScrollLimitX);
    EXPECT_FLOAT_EQ(camera.GetNode().WorldPosition().y, RoomScene::ScrollLimitY);
}

TEST(Room, AFullRoomShowsAllTwentyPiecesAndTheMembersListComesBack) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Storeroom);
    EXPECT_EQ(std::ssize(Manager().Entries()), Server::MaxRoomPlaces);
    EXPECT_TRUE(Manager().IsEntryCapacityOver());
    game.Look("room_full");
    game.Tap("部員を選ぶ");
    game.WaitForText("部屋を見る部員を選んでください");
    EXPECT_FALSE(Room().OwnerFigure()->GetNode().IsActiveSelf());
}

TEST(Room, ANewClubHasAPlainRoomForEveryMember) {
    Journey game({.player = StartAs::Beginner, .prepare = PastTheTutorial});
    game.Goto(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
    EnterRoomOf(game, Lounge);
    EXPECT_THAT(Manager().Entries(), IsEmpty());
    EXPECT_EQ(Manager().InteriorInfo()->FloorRoomItemId(), Server::PlainFloor);
    game.Look("room_plain");
}

}  // namespace
}  // namespace Orvane::Testing
