// The members' rooms, played by taps: choosing a member, his room with its furniture in depth, and the camera.
#include "api/records/serializer.h"
#include "config/layers.h"
#include "config/scene_name.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "engine/widgets/visual.h"
#include "features/room/object_adjustment_view.h"
#include "features/room/room_item_view.h"
#include "features/room/room_scene.h"
#include "master/tables/master_tables.h"
#include "server/shared/rooms.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Scene::RoomScene;
using View::Room::Object::RoomObjectView;
using ObjectAdjustment = View::Room::ObjectAdjustmentView;

// These numbers serve both as the member's id, when his room is entered, and as the room's id in
// the account's places. The tests rely on the two being the same for these members.
constexpr int Lounge = 1, Storeroom = 2;
constexpr int Desk = 10000005, Board = 20000001, LowTable = 10000004, RoundRug = 70000002;

// Looked up on every call, so it goes on working after a restart has made a new scene. The room
// screen has to be there, as the result is dereferenced without a check.
RoomScene& Room() { return *Scenes::Find<RoomScene>(); }
View::Room::RoomObjectManager& Manager() { return Room().GetView()->Manager(); }

// Goes by the menu, as a player does. The screen is there before its members are, so the second
// wait is needed before a member can be tapped.
void OpenRooms(Game& game) {
    game.Tap("@ButtonMenu");
    game.Tap("@MenuRoom");
    game.WaitForScreen(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
}

// Waits for the member to be the one shown and for the cover to be gone. Either alone would be too
// early: a tap in the room needs both.
void EnterRoomOf(Game& game, int charaId) {
    game.Tap(fmt::format("@Chara{}", charaId));
    game.WaitUntil("the room",
                   [charaId] { return Room().GetView()->ShownCharaId() == charaId && Game::IsUncovered(); });
}

// Gives the first piece of this item in the manager's order, or null when the room has none. Where
// an item may stand in a room more than once, the tests count the entries or look for a further
// mark instead.
Ref<RoomObjectView> PieceOf(int itemId) {
    for (const auto& entry : Manager().Entries())
        if (entry.view->ObjectInfo().ItemId() == itemId) return entry.view;
    return nullptr;
}

// A smaller value is nearer to the viewer: what stands in front of something has the lower depth.
float Depth(const Node& node) { return node.WorldPosition().z; }

// Stands the member with his feet on this point, as if he had walked there.
void PutMemberAt(Vec2 feet) {
    // Held over both the move and the refresh, so that nothing else that takes the ground's lock
    // finds the figure moved but not yet refreshed.
    const std::scoped_lock lock(Room().SdController()->Ground()->lock);
    auto& figure = *Room().OwnerFigure();
    // The figure's node sits above its feet by the pivot drop, so that much is added to the point
    // where the feet should be.
    figure.GetNode().SetWorldPosition({feet + Vec2(0, View::SdCharaRoom::RoomFigure::PivotDrop), 0});
    figure.RefreshPos();
}

// Clear of the edit bar, which covers the front of the room.
constexpr int Sofa = 10000008, BallBasket = 10000002, Still = 60000001, Bench = 10000001, Plant = 10000007;

// Uses the camera as it is at the time of the call. A target made before a zoom or a scroll no
// longer points at the same place in the room.
Target OnScreen(Vec2 world) {
    const Vec2 screen = Room().RoomCamera().WorldToScreen(world);
    return {screen.x, screen.y};
}
Vec2 Where(const Ref<RoomObjectView>& piece) { return Vec2(piece->GetNode().WorldPosition()); }

// Picks the piece up by its middle and lets it go where its foot lands on `to`; the piece stands below the finger.
void DragPiece(Game& game, const Ref<RoomObjectView>& piece, Vec2 to) {
    // The gap between finger and piece grows with the camera's size, so it looks the same at every
    // zoom: 2 units of the room at the default size, and 1 at half of it.
    const float below = 2 * Room().RoomCamera().Size() / Camera::DefaultSize;
    // The press is made 0.2 above the foot, where the picture is and not the bare floor. The end
    // is raised by the gap, so that the foot itself lands on the given point.
    game.Drag(OnScreen(Where(piece) + Vec2(0, 0.2f)), OnScreen(to + Vec2(0, below)), 12);
    game.RunFrames(3);
}

// The mode changes before the edit screen has settled, hence the two frames more.
void StartEditing(Game& game) {
    game.Tap("模様替え");
    game.WaitUntil("edit mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Edit; });
    game.RunFrames(2);
}

// The place must exist, as the result of the search is not checked. The reference points into the
// account passed in, so callers keep that account in a variable of their own and do not pass a
// fresh copy straight from the game.
const Server::RoomPlaceResponse& SavedPlace(const Server::Account& account, int roomId, int roomItemId) {
    return *std::ranges::find_if(account.roomPlaces, [&](const auto& place) {
        return place.roomId == roomId && place.roomItemId == roomItemId;
    });
}

// The tolerance is 0.01 of a room unit, which is 100 in the ten-thousandths in which places are
// stored. Tests that care about the stored digits compare those directly.
MATCHER_P(NearPoint, point, "") { return glm::distance(arg, point) < 0.01f; }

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
    // Counts the server's places for the account's first room, which is the lounge, so that the
    // number of pieces on the screen is checked against the account and not against a fixed
    // figure.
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
    PutMemberAt(Vec2(at) + Vec2(-0.4f, 0.6f));
    // Depths are worked out as frames run, so two are given before they are compared.
    game.RunFrames(2);
    const Node& figure = Room().OwnerFigure()->GetNode();
    // Behind the table means a greater depth than the table's, yet still less than the rug's,
    // which lies under the feet of whoever stands on it.
    EXPECT_GT(Depth(figure), Depth(table->GetNode()));
    EXPECT_LT(Depth(figure), Depth(rug->GetNode()));
    game.Look("room_behind_table");
    PutMemberAt(Vec2(at) + Vec2(0.4f, -0.6f));
    game.RunFrames(2);
    EXPECT_LT(Depth(figure), Depth(table->GetNode()));
}

TEST(Room, ZoomAndScrollStayWithinTheRoom) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    Camera& camera = Room().RoomCamera();
    // Entering a room starts a zoom of its own. Wheel turns made before it has ended would be
    // mixed up with it.
    game.WaitUntil("the entry zoom", [&] { return camera.Size() == Camera::DefaultSize; });
    // Far more turns than are needed, so that the size is pressed against its limit. The limits
    // are camera sizes, and a negative turn leads to the greater one.
    for (int turn = 0; turn < 30; ++turn) game.Wheel(-5, {0, 0});
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(camera.Size(), RoomScene::MaxZoom);
    // Twice as many turns as before, because the size now has to cross the whole range from one
    // limit to the other.
    for (int turn = 0; turn < 60; ++turn) game.Wheel(5, {0, 0});
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(camera.Size(), RoomScene::MinZoom);
    game.Look("room_zoomed");

    // The room goes with the finger and the camera therefore the other way: drags to the right and
    // up end at the left and lower limits, which are the negative ones.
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
    // True as soon as the room holds the greatest number of pieces, not one beyond it: the
    // question answered is whether another piece would still fit.
    EXPECT_TRUE(Manager().IsEntryCapacityOver());
    game.Look("room_full");
    game.Tap("部員を選ぶ");
    game.WaitForText("部屋を見る部員を選んでください");
    EXPECT_TRUE(Room().OwnerFigure()->IsHide());
    // The same member again: his room is kept, not built anew, and he is placed again.
    const Ref<RoomObjectView> first = Manager().Entries().front().view;
    game.ClearRequests();
    EnterRoomOf(game, Storeroom);
    // Compares the objects and not their contents. A room built anew would hold equal pieces but
    // different views.
    EXPECT_EQ(Manager().Entries().front().view.Get(), first.Get());
    EXPECT_FALSE(Room().OwnerFigure()->IsHide());
    EXPECT_EQ(Room().OwnerFigure()->CharaId(), Storeroom);
}

TEST(Room, ANewClubHasAPlainRoomForEveryMemberAndItsTipsOpenOnTheFirstVisitOnly) {
    Journey game({.player = StartAs::Beginner, .prepare = PastTheTutorial});
    game.Goto(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
    game.Tap(fmt::format("@Chara{}", Lounge));
    game.WaitForText("ルームの遊び方");
    // The tips count as seen once the save has reached the server, so the account is not read
    // before the request was made.
    game.WaitForRequest("user/save");
    game.Look("room_tips");
    EXPECT_THAT(game.Account().saveIds, Contains(Domain::UserSave::ROOM_TIPS));
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows("ルームの遊び方"));
    EXPECT_THAT(Manager().Entries(), IsEmpty());
    EXPECT_EQ(Manager().InteriorInfo()->FloorRoomItemId(), Server::PlainFloor);
    game.Look("room_plain");

    // The restart drops what the game itself remembers. If the tips stay away afterwards, it is
    // because of the mark saved in the account.
    game.RestartIn(SceneName::Clubroom);
    game.Goto(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
    game.ClearRequests();
    EnterRoomOf(game, Lounge);
    // Gives tips that came late the time to appear, so that their absence means something.
    game.RunFrames(30);
    EXPECT_FALSE(game.Shows("ルームの遊び方"));
    EXPECT_THAT(game.Requests(), Not(Contains("user/save")));
}

TEST(Room, ATappedPieceShowsItsCountsAndAStillItsPicture) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.RunFrames(10);
    game.Tap(OnScreen(Where(PieceOf(Sofa)) + Vec2(0, 0.2f)));
    game.WaitForText("二人掛けソファ");
    EXPECT_EQ(PieceOf(Sofa)->Mode(), RoomObjectView::ObjectMode::NormalSelect);
    // The count on the panel is compared with the loaded storeroom data for the same item. The
    // search result is used unchecked, so the sofa has to be listed there, as it is in the usual
    // account.
    const auto& tally = Room().GetRoomLoad()->RoomLoadItemDataList()->DataArray();
    const auto sofa = *std::ranges::find_if(tally, [](const auto& item) { return item->RoomItemId() == Sofa; });
    EXPECT_TRUE(game.Shows(fmt::format("{}個", sofa->RoomItemHaveNum())));
    // The sofa has no photograph to open, so the button must not answer here, while the still
    // tapped next has one.
    EXPECT_FALSE(game.CanTap("写真を見る"));
    game.Look("room_details");

    game.Tap(OnScreen(Where(PieceOf(Still)) + Vec2(0, 0.1f)));
    game.WaitForText("約束の日の写真ボード");
    game.WaitFor("写真を見る");
    game.Tap("写真を見る");
    game.RunFrames(5);
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Cg);
    game.Look("room_still");
    game.Tap("@ButtonCgClose");
    game.RunFrames(5);
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Normal);

    // A tap on the bare floor lets the piece go.
    game.Tap(OnScreen({-1.2f, -0.8f}));
    game.RunFrames(5);
    EXPECT_FALSE(game.Shows("約束の日の写真ボード"));
    // Letting go has two sides, the panel that closes and the piece that returns to its normal
    // mode, and both are checked.
    EXPECT_EQ(PieceOf(Still)->Mode(), RoomObjectView::ObjectMode::Normal);
}

TEST(Room, ARigThatFailedToComeIsFetchedAgainFromItsDialogAndTheMembersAreShown) {
    Journey game;
    // Set before the menu is opened, so that the very first request for this bundle meets the
    // failure. It is one answer for one request, so the retry gets the real file.
    game.Http().AnswerNext("sd-animation-00001.bundle", 500);
    game.Tap("@ButtonMenu");
    // The taps are made here and not by OpenRooms, which waits for the members and would wait in
    // vain until the retry.
    game.Tap("@MenuRoom");
    game.WaitFor("リトライする");
    // The player reads the dialog a while before retrying.
    game.RunFrames(90);
    EXPECT_FALSE(Room().IsReady());
    game.Tap("リトライする");
    game.WaitUntil("the members", [] { return Room().IsReady(); });
    EnterRoomOf(game, Lounge);
    EXPECT_EQ(Room().OwnerFigure()->CharaId(), Lounge);
}

TEST(Room, APieceThatTheStoreroomDoesNotListIsLitUpButOpensNoPanel) {
    // The club owns no sofa, though one stands in the lounge.
    Journey game({.prepare = [](Server::Context& context) { context.account.roomItems.erase(Sofa); }});
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.RunFrames(10);
    // Makes sure that the preparation worked: the sofa stands in the room while the storeroom does
    // not know it.
    ASSERT_FALSE(Room().GetView()->Items().GetItemData(Sofa));
    game.Tap(OnScreen(Where(PieceOf(Sofa)) + Vec2(0, 0.2f)));
    game.RunFrames(5);
    EXPECT_EQ(PieceOf(Sofa)->Mode(), RoomObjectView::ObjectMode::NormalSelect);
    EXPECT_FALSE(game.Shows("二人掛けソファ"));
    // A listed piece still opens it.
    game.Tap(OnScreen(Where(PieceOf(BallBasket)) + Vec2(0, 0.2f)));
    game.WaitForText("ボールかご");
    // Choosing another piece has to let go of the sofa as well, although no panel was ever opened
    // for it.
    EXPECT_EQ(PieceOf(Sofa)->Mode(), RoomObjectView::ObjectMode::Normal);
}

TEST(RoomEditing, APieceMovedAndInstalledIsSavedAndStaysThereAfterARestart) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    game.Look("room_edit");
    const Vec2 target{-2.5f, -2.6f};
    DragPiece(game, PieceOf(BallBasket), target);
    // A piece that is dropped on a good spot is not settled yet. It waits in the install mode,
    // where it can still be nudged, until the install button is tapped.
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Install);
    EXPECT_TRUE(game.Shows("ボールかご"));
    EXPECT_TRUE(game.Shows("設置できます"));
    game.Look("room_install");
    // A nudge to the right, then the piece is installed.
    game.Tap("@ButtonMoveRight");
    game.RunFrames(2);
    // One tap on the arrow moves the piece by exactly this value, so the expected place is worked
    // out from the drop point and not read back from the piece.
    const Vec2 nudged = target + Vec2(ObjectAdjustment::BUTTON_MOVE_VALUE, 0);
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(nudged));
    game.Tap("@ButtonInstall");
    // Cleared just before the save, so that the wait below is met by this save and by no earlier
    // request.
    game.ClearRequests();
    game.Tap("保存");
    game.WaitForRequest("room/update");
    game.RunFrames(15);
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Normal);
    const Server::Account account = game.Account();
    const Server::RoomPlaceResponse& saved = SavedPlace(account, 1, BallBasket);
    // The server keeps places in ten-thousandths of a room unit: -2.6 is stored as -26000.
    EXPECT_THAT(Vec2(saved.x, saved.y) / 10000.0f, NearPoint(nudged));

    // After the restart the room is built from the server's account again, so the last check
    // covers the reading of the place as well as its writing.
    game.RestartIn(SceneName::Clubroom);
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(nudged));
}

// A mouse in a window of this size, whose pixels the window's host maps onto the canvas, as it does each frame.
class WindowMouse {
public:
    explicit WindowMouse(Vec2 pixels) : _view(pixels) { Runtime::State<ScreenPixels>().size = pixels; }
    // Puts the canvas's own size back, since the setting is shared by the whole runtime and would
    // otherwise carry over into what runs next.
    ~WindowMouse() { Runtime::State<ScreenPixels>().size = CanvasSize; }
    // A copy would reset the shared size when it went away, while the other mouse was still in
    // use.
    WindowMouse(const WindowMouse&) = delete;
    WindowMouse& operator=(const WindowMouse&) = delete;

    void Press(Vec2 canvas) {
        // The point is kept in window pixels and turned back into canvas units for the input. The
        // press thus lands where a real window would report it, and later moves add up in whole
        // pixels.
        _at = _view.ToPixels(canvas);
        Input::Press(_view.ToCanvas(_at));
    }
    // The sum is kept in the member, so each move starts from the last one. The same number of
    // pixels covers a different stretch of the canvas in a window of another size.
    void MoveBy(Vec2 pixels) { Input::Move(_view.ToCanvas(_at += pixels)); }
    void Release() { Input::Release(_view.ToCanvas(_at)); }

private:
    Letterbox _view;
    Vec2 _at{0};
};

// The piece a finger carries stands 0.4 camera sizes below it, so that the finger does not hide it, and follows it on
// every frame: moving by whole steps of a few pixels, resting, and moving again.
TEST(RoomEditing, ACarriedPieceStaysJustBelowThePointerOnEveryFrameOfTheDragAtEitherWindowSize) {
    for (const Vec2 window : {Vec2(1280, 800), Vec2(800, 450)}) {
        SCOPED_TRACE(fmt::format("a window of {} x {}", window.x, window.y));
        Journey game;
        OpenRooms(game);
        EnterRoomOf(game, Lounge);
        StartEditing(game);
        const auto piece = PieceOf(LowTable);
        // Declared after the game, so it is destroyed first and the shared window size is restored
        // before the game itself ends.
        WindowMouse mouse(window);
        mouse.Press(*OnScreen(Where(piece) + Vec2(0, 0.2f)).position);
        game.RunFrames(1);
        // Worked out anew on each frame from the pointer and the camera as they then are, so the
        // comparison holds even if the view moves during the drag. At a camera size of 2 the gap
        // is 0.8.
        const auto belowPointer = [] {
            const Camera& camera = Room().RoomCamera();
            return camera.ScreenToWorld(Input::Position()) - Vec2(0, 0.4f * camera.Size());
        };
        int carried = 0;
        for (int frame = 1; frame <= 48; ++frame) {
            // Right and down, a rest, then left and down: six pixels a frame, or none.
            const Vec2 step = frame <= 16 ? Vec2(6, 0) : frame <= 24 ? Vec2(0) : Vec2(-6, 6);
            mouse.MoveBy(step);
            game.RunFrames(1);
            // A frame on which nothing is carried is passed over here, but the count after the
            // loop must reach 48. The piece therefore has to be in hand from the first move to the
            // last.
            if (!Manager().GetSelectObjectView()) continue;
            ++carried;
            EXPECT_THAT(Where(piece), NearPoint(belowPointer())) << "frame " << frame;
        }
        EXPECT_EQ(carried, 48);
        mouse.Release();
        game.RunFrames(3);
    }
}

// The menu is away while the room is edited, its button too, and both are back afterwards.
TEST(RoomEditing, TheMenuAndItsButtonAreAwayWhileEditing) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    EXPECT_FALSE(game.CanPress("@ButtonMenu"));
    game.Tap("やめる");
    game.RunFrames(15);
    game.Tap("@ButtonMenu");
    game.WaitForText("部員一覧");
}

// The edit holds two changes of different kinds, a piece installed elsewhere and a piece put away,
// so that the cancel has both a place and a missing piece to restore.
TEST(RoomEditing, ACancelPutsEveryPieceBackAsSavedAndSendsNothing) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const Vec2 sofa = Where(PieceOf(Sofa)), basket = Where(PieceOf(BallBasket));
    const size_t pieces = Manager().Entries().size();
    StartEditing(game);
    game.ClearRequests();
    DragPiece(game, PieceOf(BallBasket), {-2.5f, -2.6f});
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap(OnScreen(sofa + Vec2(0, 0.2f)));
    game.RunFrames(2);
    game.Tap("@ButtonDelete");
    game.RunFrames(2);
    // The sofa is gone from the room at once, although nothing has been saved yet.
    EXPECT_EQ(Manager().Entries().size(), pieces - 1);
    game.Tap("やめる");
    game.RunFrames(15);
    EXPECT_THAT(game.Requests(), Not(Contains("room/update")));
    EXPECT_EQ(Manager().Entries().size(), pieces);
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(basket));
    EXPECT_THAT(Where(PieceOf(Sofa)), NearPoint(sofa));

    // What a drag let go off the floor returns to is the saved place, not the one that the cancel undid.
    StartEditing(game);
    // This point lies off the floor, so the piece cannot stay there. The room goes back to the
    // edit mode without passing through an install.
    DragPiece(game, PieceOf(BallBasket), {9, -6});
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Edit);
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(basket));
}

// The sofa is deleted while its move is still waiting to be installed. The place to come back to
// must therefore be the saved one and not the spot of the unfinished move.
TEST(RoomEditing, APieceMovedAndPutAwayComesBackWhereItWasSaved) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const Vec2 sofa = Where(PieceOf(Sofa));
    StartEditing(game);
    DragPiece(game, PieceOf(Sofa), {-3.5f, -1.8f});
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Install);
    game.Tap("@ButtonDelete");
    game.RunFrames(2);
    EXPECT_FALSE(PieceOf(Sofa));
    game.Tap("やめる");
    game.RunFrames(15);
    EXPECT_THAT(Where(PieceOf(Sofa)), NearPoint(sofa));
}

TEST(RoomEditing, ARoomWithoutSpaceForItsMemberIsNotSaved) {
    // Sofas all over the floor of the third member's room.
    Journey game({.prepare = [](Server::Context& context) {
        auto& places = context.account.roomPlaces;
        // The room's own places go first, so that the serial ids given below start from 1 without
        // meeting others in the same room.
        std::erase_if(places, [](const auto& place) { return place.roomId == 3; });
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) {
                // u and v run along the two sides of the floor, from 0.1 to 0.9 and from 0.12 to
                // 0.87. They are turned into the slanted view below: the first sofa has u 0.1 and
                // v 0.12, so x is -0.12 and y is -3.94, stored as -1200 and -39400.
                const float u = 0.1f + 0.2f * column, v = 0.12f + 0.25f * row;
                // Four rows of five give the serial ids 1 to 20 without a gap: the last one is 3 x
                // 5 + 4 + 1.
                places.push_back({.roomId = 3,
                                  .serialId = row * 5 + column + 1,
                                  .surfaceType = 1,
                                  .x = (6 * u - 6 * v) * 10000,
                                  .y = (-4.6f + 3 * u + 3 * v) * 10000,
                                  .roomItemId = 10000008});
            }
        // The club owns more sofas than the twenty placed, so a shortage cannot be the reason why
        // the room is refused.
        context.account.roomItems[10000008] = 30;
    }});
    OpenRooms(game);
    EnterRoomOf(game, 3);
    StartEditing(game);
    game.ClearRequests();
    game.Tap("保存");
    game.WaitForText("部屋が狭くて部員が入れません。");
    game.Look("room_no_space");
    // The notice has a mode of its own. Closing it leads back to the edit mode with the room still
    // unsaved, so the player can make space and try again.
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Areat);
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Edit);
    EXPECT_THAT(game.Requests(), Not(Contains("room/update")));
}

// Counts on the server's side, in the account passed in. It tells what was saved, whatever the
// room on the screen shows at that time.
int CountOf(const Server::Account& account, int roomId, int roomItemId) {
    return static_cast<int>(std::ranges::count_if(account.roomPlaces, [&](const auto& place) {
        return place.roomId == roomId && place.roomItemId == roomItemId;
    }));
}

// Holds the finger still on the list's cell until it picks the piece up, then carries it to where its foot lands on
// `to` and lets go.
void PlaceFromList(Game& game, int itemId, Vec2 to) {
    // The caller has to have opened the list already, since this waits for it and does not open
    // it.
    game.WaitUntil("the list", [] { return Room().GetView()->IsItemSelectMode(); });
    const Vec2 cell = game.WaitFor(fmt::format("@Item{}", itemId));
    Input::Press(cell);
    // Ten frames without a move, long enough for the press to count as holding the cell.
    game.RunFrames(10);
    // The same gap as in DragPiece, taken from the camera's size now. It therefore also fits the
    // closer view in which pieces are set on a table.
    const Target target = OnScreen(to + Vec2(0, 2 * Room().RoomCamera().Size() / Camera::DefaultSize));
    const Vec2 end = *target.position;
    // Ten equal steps with a frame after each, so that the piece is seen on its way and does not
    // jump from the list to the floor.
    for (int step = 1; step <= 10; ++step) {
        Input::Move(cell + (end - cell) * (step / 10.0f));
        game.RunFrames(1);
    }
    // The finger rests on the end point for three frames before it lets go, so the piece has
    // caught up with it when its place is judged.
    game.RunFrames(3);
    Input::Release(end);
    game.RunFrames(3);
}

TEST(RoomEditing, TheStoreroomRisesIntoPlaceAsItFadesInAndWaitsBelowItOnceClosed) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    const Node& window = Room().GetView()->Items().GetNode();
    // The resting height is read before anything is opened, and every later height is measured
    // from it.
    const float below = window.LocalPosition().y;
    const auto seen = [&] { return std::pair(window.LocalPosition().y - below, window.Get<OpacityGroup>().Alpha()); };
    const auto Step = [](float rise, float alpha) { return Pair(FloatNear(rise, 0.01f), FloatNear(alpha, 0.001f)); };
    // Called directly and not by a tap, so that the first sample can be taken before any frame has
    // run.
    Room().GetView()->OnDisplayItemWindowFloor();
    std::vector<std::pair<float, float>> steps{seen()};
    for (int frame = 0; frame < 4; ++frame) {
        game.RunFrames(1);
        steps.push_back(seen());
    }
    // The opening itself makes the first step, 90 up and a quarter visible. The rises are then 80
    // and 50, so that the height is reached at the third sample and the full opacity at the
    // fourth. The fifth shows that both stay.
    EXPECT_THAT(steps, ElementsAre(Step(90, 0.25f), Step(170, 0.5f), Step(220, 0.75f), Step(220, 1), Step(220, 1)));
    EXPECT_TRUE(Room().GetView()->IsItemSelectMode());
    // On the screen, above the edit mode's footer.
    EXPECT_TRUE(game.CanTap("閉じる"));
    game.Look("room_list_risen");

    game.Tap("閉じる");
    game.RunFrames(2);
    EXPECT_NEAR(window.LocalPosition().y, below, 0.01f);
    // Opened a second time, it must again end 220 above its resting place. A window that had not
    // gone back down in between would end up higher.
    game.Tap("床の家具");
    game.RunFrames(6);
    EXPECT_NEAR(window.LocalPosition().y - below, 220, 0.01f);
}

TEST(RoomEditing, APieceTakenFromTheListIsPlacedCountedAndSaved) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    // The lounge may already hold benches, so the test compares with this number and not with a
    // fixed one.
    const int benches = CountOf(game.Account(), 1, Bench);
    StartEditing(game);
    game.Tap("床の家具");
    game.WaitUntil("the list", [] { return Room().GetView()->IsItemSelectMode(); });
    // Asks the storeroom anew at each call, because the number changes while pieces are taken out
    // and put back.
    const auto counted = [] { return Room().GetView()->Items().GetItemData(Bench)->itemHaveNum; };
    const int stored = counted();
    game.Look("room_list");
    PlaceFromList(game, Bench, {2.5f, -2.2f});
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Install);
    // The stock goes down as soon as the piece is out of the list, before it is installed or
    // saved.
    EXPECT_EQ(counted(), stored - 1);
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap("保存");
    game.WaitForRequest("room/update");
    game.RunFrames(15);
    EXPECT_EQ(CountOf(game.Account(), 1, Bench), benches + 1);

    game.RestartIn(SceneName::Clubroom);
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    EXPECT_EQ(std::ranges::count_if(Manager().Entries(),
                                    [](const auto& entry) { return entry.view->ObjectInfo().ItemId() == Bench; }),
              benches + 1);
}

TEST(RoomEditing, APiecePutOnATableStaysOnItAfterAReload) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    const auto table = PieceOf(LowTable);
    game.Tap(OnScreen(Where(table) + Vec2(0.3f, 0.3f)));
    game.RunFrames(3);
    game.Tap("@ButtonUpAreaEdit");
    game.RunFrames(3);
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::UpAreaEdit);
    // Editing the top of a piece brings the camera close. Screen points worked out before this no
    // longer fit, which is why later targets are made afresh.
    EXPECT_FLOAT_EQ(Room().RoomCamera().Size(), 2);
    game.Tap("上に置く家具");
    // The drop point is 0.68 above the table's foot, on the table's top and not on the floor in
    // front of it.
    PlaceFromList(game, Plant, Where(table) + Vec2(0, 0.68f));
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::UpAreaInstall);
    game.Look("room_up_area");
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    // Installing ends the work on the table's top without a further tap. What is taken from the
    // list next belongs to the floor again.
    EXPECT_FALSE(Manager().IsUpAreaEdit());
    // The next piece goes on the floor again, judged by the floor.
    game.Tap("床の家具");
    PlaceFromList(game, Bench, {2.5f, -2.2f});
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Install);
    EXPECT_FALSE(Manager().GetSelectObjectView()->IsUpAreaChaild());
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap("保存");
    game.WaitForRequest("room/update");
    game.RunFrames(15);

    game.RestartIn(SceneName::Clubroom);
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.RunFrames(3);
    // A plant may also stand on the floor, so the search asks for one that has a parent piece and
    // does not simply take the first plant.
    Ref<RoomObjectView> onTable;
    for (const auto& entry : Manager().Entries())
        if (entry.view->ObjectInfo().ItemId() == Plant && entry.view->IsUpAreaChaild()) onTable = entry.view;
    ASSERT_TRUE(onTable);
    EXPECT_EQ(onTable->UpAreaParent().Get(), PieceOf(LowTable).Get());
    // Nearer to the viewer than the table, or the table's picture would cover what stands on it.
    EXPECT_LT(Depth(onTable->GetNode()), Depth(PieceOf(LowTable)->GetNode()));
}

TEST(RoomEditing, TwoPiecesOfOneSerialIdAreToldApart) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const auto basket = PieceOf(BallBasket);
    StartEditing(game);
    // Putting the sofa away and taking out a bench are there to bring about the case under test:
    // the bench receives a serial id that the basket already has.
    game.Tap(OnScreen(Where(PieceOf(Sofa)) + Vec2(0, 0.2f)));
    game.RunFrames(3);
    game.Tap("@ButtonDelete");
    game.RunFrames(3);
    game.Tap("床の家具");
    PlaceFromList(game, Bench, {2.5f, -2.2f});
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    const auto bench = PieceOf(Bench);
    // If the two ids differed, the rest of the test would pass without showing anything.
    ASSERT_EQ(bench->ObjectInfo().SerialId(), basket->ObjectInfo().SerialId());

    game.Tap(OnScreen(Where(bench) + Vec2(0, 0.2f)));
    game.RunFrames(3);
    // The views themselves are compared, as the serial id can no longer say which of the two
    // pieces was picked.
    EXPECT_EQ(Manager().GetSelectObjectView().Get(), bench.Get());
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap(OnScreen(Where(basket) + Vec2(0, 0.2f)));
    game.RunFrames(3);
    EXPECT_EQ(Manager().GetSelectObjectView().Get(), basket.Get());
    EXPECT_TRUE(game.Shows("ボールかご"));
}

TEST(RoomEditing, AKillBetweenTheSaveAndItsReplyLeavesTheRoomTheServerHolds) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    DragPiece(game, PieceOf(BallBasket), {-2.5f, -2.6f});
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap(OnScreen(Where(PieceOf(Sofa)) + Vec2(0, 0.2f)));
    game.RunFrames(3);
    game.Tap("@ButtonDelete");
    game.RunFrames(3);
    game.Tap("保存");
    game.WaitForRequest("room/update");
    // Restarted as soon as the request was seen, with no frames run to handle the reply. The game
    // must then rely on what it loads and not on what it was about to note down.
    game.RestartIn(SceneName::Clubroom);

    // Read after the restart, so it is the state in which the save left the server and the one
    // that the room has to match.
    const Server::Account account = game.Account();
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    // Nothing lost and nothing doubled: the pieces are those that the server holds.
    EXPECT_EQ(std::ssize(Manager().Entries()),
              std::ranges::count(account.roomPlaces, 1, &Server::RoomPlaceResponse::roomId));
    EXPECT_EQ(CountOf(account, 1, Sofa), 0);
    EXPECT_FALSE(PieceOf(Sofa));
    const auto& saved = SavedPlace(account, 1, BallBasket);
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(Vec2(saved.x, saved.y) / 10000.0f));
}

TEST(RoomEditing, ANudgeButtonMovesOneStepOnATapAndOnAndFasterWhileHeld) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    const auto basket = PieceOf(BallBasket);
    game.Tap(OnScreen(Where(basket) + Vec2(0, 0.2f)));
    game.RunFrames(3);
    ASSERT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Install);
    const float step = ObjectAdjustment::BUTTON_MOVE_VALUE;
    // Moves to the left lower this value, so the distance covered is the old x less the new one.
    float x = Where(basket).x;
    // Held for fewer frames than it takes to repeat: one step, on release.
    game.Hold("@ButtonMoveLeft", ObjectAdjustment::BUTTON_LONG_DOWN_FRAME - 3);
    game.RunFrames(2);
    EXPECT_NEAR(Where(basket).x, x - step, 1e-4f);
    x = Where(basket).x;
    // Held longer: a step each frame from the fifteenth on, each larger than the last, and none on release.
    game.Hold("@ButtonMoveLeft", ObjectAdjustment::BUTTON_LONG_DOWN_FRAME + 9);
    game.RunFrames(2);
    // The second hold lasts nine frames past the point where repeating begins. Steps that grew
    // would add up to more than nine plain ones; the upper bound is 13 x 1.157625, about 15 steps,
    // which leaves room for a frame more or less.
    const float moved = x - Where(basket).x;
    EXPECT_GT(moved, 9 * step);
    EXPECT_LT(moved, 13 * step * 1.05f * 1.05f * 1.05f);
}

TEST(RoomEditing, ARoomSavedWithMorePiecesThanItNowHoldsIsShownAndSavedWhole) {
    Journey game;
    OpenRooms(game);
    // Lowered before the room is entered, so that the loading itself meets more places than the
    // limit allows.
    Manager().SetMaxObjectNum(4);
    EnterRoomOf(game, Lounge);
    const auto saved = [&] {
        const Server::Account account = game.Account();
        return std::ranges::count_if(account.roomPlaces, [](const auto& place) { return place.roomId == 1; });
    };
    const auto placed = saved();
    // The room must really hold more than four pieces, or the limit would not be exceeded at all.
    ASSERT_GT(placed, 4);
    EXPECT_EQ(std::ssize(Manager().Entries()), placed);
    StartEditing(game);
    game.Tap("床の家具");
    // The limit stops new pieces from being added. It must not cut away those that are already
    // there, as the save below shows.
    game.WaitForText("これ以上置けません。");
    game.Tap("閉じる");
    game.RunFrames(10);
    game.Tap("保存");
    game.WaitForRequest("room/update");
    game.RunFrames(15);
    EXPECT_EQ(saved(), placed);
}

// A save with nothing moved writes every place as it was read: a room saved a hundred times, and built afresh from what
// was stored before each save, is stored as it was, to the last digit of every place.
TEST(RoomEditing, AHundredSavesWithNothingChangedLeaveTheStoredRoomAsItWas) {
    Journey game;
    // Each place is turned into its JSON text, so that the comparison sees every written digit and
    // does not forgive small differences as NearPoint does.
    const auto storedRoom = [&] {
        std::vector<std::string> places;
        for (const auto& place : game.Account().roomPlaces)
            if (place.roomId == Storeroom) places.push_back(ToJson(place));
        return places;
    };
    const auto before = storedRoom();
    ASSERT_EQ(before.size(), size_t{Server::MaxRoomPlaces});
    // The places that differ from the room as it was first stored, as they were and as they are.
    const auto changes = [&] {
        const auto now = storedRoom();
        std::vector<std::string> changed;
        // Runs to the end of the longer list, and a place missing on one side is written as none.
        // Lost, added and reordered places are thus reported as well as changed ones.
        for (size_t index = 0; index < std::max(now.size(), before.size()); ++index) {
            const std::string was = index < before.size() ? before[index] : "none",
                              is = index < now.size() ? now[index] : "none";
            if (was != is) changed.push_back(fmt::format("{}\n  became {}", was, is));
        }
        return changed;
    };
    OpenRooms(game);
    for (int save = 1; save <= 100; ++save) {
        SCOPED_TRACE(fmt::format("save {}", save));
        // Shown afresh from the stored room: another member's first, then his own.
        for (const int member : {Lounge, Storeroom}) {
            // Nothing is shown on the very first round, and the list of members is still open.
            // From then on it has to be called up by its button.
            if (Room().GetView()->ShownCharaId() != 0) {
                game.Tap("部員を選ぶ");
                game.WaitForText("部屋を見る部員を選んでください");
            }
            EnterRoomOf(game, member);
            // A save made while pieces were still being loaded might be of a room not yet
            // complete, so the loading is waited for first.
            game.WaitUntil("the pieces", [] { return !Manager().IsLoading(); });
        }
        StartEditing(game);
        game.ClearRequests();
        game.Tap("保存");
        game.WaitForRequest("room/update");
        game.WaitUntil("the normal mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Normal; });
        game.RunFrames(3);
        // An assertion and not an expectation, so that the test stops at the first save that
        // changed anything and names it, without repeating the same difference for the rest of the
        // hundred.
        ASSERT_THAT(changes(), IsEmpty());
    }
}

// Older saves left fractions of a ten-thousandth: such a room is shown where it stood, and its first save writes the
// whole places that every later save keeps.
TEST(RoomEditing, ARoomThatOlderSavesLeftWithFractionsIsShownInPlaceAndThenSavedWhole) {
    // In room units these are 2.8799998 and -1.4399999, a hair beside 2.88 and -1.44: too little
    // to be seen, but enough to be carried from save to save.
    const Vec2 drifted{28799.998f, -14399.999f};
    Journey game({.prepare = [=](Server::Context& c) {
        for (auto& place : c.account.roomPlaces)
            if (place.roomId == Lounge && place.roomItemId == BallBasket)
                std::tie(place.x, place.y) = std::tuple(drifted.x, drifted.y);
    }});
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.WaitUntil("the pieces", [] { return !Manager().IsLoading(); });
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(drifted / 10000.0f));
    // The first save has to turn the fractions into whole numbers, and the second has to leave
    // those as they are.
    for (int save = 1; save <= 2; ++save) {
        StartEditing(game);
        game.ClearRequests();
        game.Tap("保存");
        game.WaitForRequest("room/update");
        game.WaitUntil("the normal mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Normal; });
        const Server::Account account = game.Account();
        const auto& saved = SavedPlace(account, Lounge, BallBasket);
        // Compared exactly and without a tolerance, which floats allow here because whole numbers
        // of this size are represented without loss.
        EXPECT_EQ(Vec2(saved.x, saved.y), Vec2(28800, -14400)) << "save " << save;
    }
}

TEST(RoomEditing, AFullRoomOpensNoListButSaysSo) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Storeroom);
    StartEditing(game);
    game.Tap("床の家具");
    game.WaitForText("これ以上置けません。");
    game.Look("room_capacity");
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Edit);
}

// The interior picker.
constexpr int PlainFloor = Server::PlainFloor, Turf = 30000002, PlainWall = Server::PlainWall, SkyWall = 40000002,
              PlainWindow = Server::PlainWindow, MorningWindow = 40000102;
// The tabs' positions as the picker's chosen ids are indexed, not the item types used for the
// counts below.
constexpr int FloorTab = 0, WallTab = 1, WindowTab = 2;

View::Room::RoomInstallInteriorController& Picker() { return Room().GetView()->InstallInterior(); }
// How many of the item are still free according to the picker. The item has to be listed under the
// type given, since the result is used without a check.
int Left(int type, int itemId) { return Picker().ItemList().GetItemData(type, itemId)->HaveNum; }
int LeftFloor(int itemId) { return Left(3, itemId); }
// Windows are counted under the wallpapers' type, so the tests ask this for a window's number too.
int LeftWall(int itemId) { return Left(4, itemId); }

// The button is part of the edit mode, so StartEditing has to come before this.
void OpenPicker(Game& game) {
    game.Tap("@ButtonInterior");
    game.WaitUntil("the picker", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Interior; });
    game.RunFrames(2);
}

// Taps the item's cell and waits for its picture in the preview.
void Choose(Game& game, const std::string& name) {
    game.Tap(name);
    game.WaitUntil("the picture", [] { return !Picker().IsTextureLoading(); });
    game.RunFrames(1);
}

// Returns once the room is back in the edit mode. What was decided belongs to the edit from then
// on, but the server does not have it until the room is saved.
void Decide(Game& game) {
    game.Tap("@ButtonInteriorDecide");
    game.WaitUntil("the edit mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Edit; });
    game.RunFrames(2);
}

void CancelPicker(Game& game) {
    game.Tap("@ButtonInteriorCancel");
    game.WaitUntil("the edit mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Edit; });
    game.RunFrames(2);
}

TEST(RoomInterior, AFloorChosenInThePickerShowsAtOnceAndIsTheRoomsOnceDecidedAndSaved) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    StartEditing(game);
    OpenPicker(game);
    const int plain = LeftFloor(PlainFloor), turf = LeftFloor(Turf);
    EXPECT_TRUE(game.Shows("床タイルアイテム"));
    EXPECT_TRUE(game.Shows(fmt::format("残り {} 個", plain)));
    // The picker opens with the room's present floor marked as the chosen one.
    EXPECT_TRUE(Picker().ItemList().CellOf(Turf)->IsSelect());

    game.Tap("フローリング");
    // Until the picture is there the choice cannot be decided: the room would take the preview's old floor.
    ASSERT_TRUE(Picker().IsTextureLoading());
    EXPECT_FALSE(game.CanPress("@ButtonInteriorDecide"));
    // Calls what the button would call, past the button that does not answer. The mode must stay
    // as it is, so the guard is in the step itself and not just in the look of the button.
    Room().GetView()->OnInstallInteriorItemEnd();
    EXPECT_EQ(Room().GetView()->GetMode(), RoomScene::Mode::Interior);
    game.WaitUntil("the picture", [] { return !Picker().IsTextureLoading(); });
    game.RunFrames(1);
    EXPECT_EQ(Picker().Preview()->FloorItemId, PlainFloor);
    EXPECT_TRUE(Picker().ItemList().CellOf(PlainFloor)->IsSelect());
    // The choice takes one plain floor out of the stock and gives the turf back: one goes down by
    // 1 as the other goes up by 1.
    EXPECT_EQ(LeftFloor(PlainFloor), plain - 1);
    EXPECT_EQ(LeftFloor(Turf), turf + 1);
    // Only the preview has it yet.
    EXPECT_EQ(Manager().InteriorInfo()->FloorRoomItemId(), Turf);
    game.Look("room_picker");

    Decide(game);
    EXPECT_EQ(Manager().InteriorInfo()->FloorRoomItemId(), PlainFloor);
    EXPECT_EQ(Manager().InteriorInfo()->BgId(), 1);
    // The room's record was checked above. This looks at the part that draws the interior, which
    // must have taken over the same floor.
    EXPECT_EQ(
        Room().GetNode().FindDescendant("Interior")->Get<View::Room::Object::RoomInteriorController>().FloorItemId,
        PlainFloor);
    game.Look("room_picker_decided");
    game.ClearRequests();
    game.Tap("保存");
    game.WaitForRequest("room/update");
    game.RunFrames(15);
    EXPECT_EQ(game.Account().rooms.at(Lounge).floorRoomItemId, PlainFloor);

    game.RestartIn(SceneName::Clubroom);
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    EXPECT_EQ(Manager().InteriorInfo()->FloorRoomItemId(), PlainFloor);
    StartEditing(game);
    OpenPicker(game);
    EXPECT_TRUE(Picker().ItemList().CellOf(PlainFloor)->IsSelect());
    // After the restart the counts are worked out from the saved room, and the turf that it no
    // longer uses is still free.
    EXPECT_EQ(LeftFloor(Turf), turf + 1);
}

TEST(RoomInterior, ThePickersCancelReturnsToTheLastDecisionAndTheEditsCancelToTheSavedRoom) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const Vec2 basket = Where(PieceOf(BallBasket));
    StartEditing(game);
    // Cleared at the start of the edit, so the check after the cancel covers everything in
    // between, the picker's decisions included.
    game.ClearRequests();
    OpenPicker(game);
    // The counts before any choice. Each later step is measured against them, and after the edit's
    // cancel they have to be back.
    const int plain = LeftFloor(PlainFloor), turf = LeftFloor(Turf);
    const int plainWall = LeftWall(PlainWall), morning = LeftWall(MorningWindow);

    // The window tab lists the wallpapers too, and changes only the window.
    game.Tap("@TabWindow");
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("壁紙アイテム"));
    EXPECT_TRUE(Picker().ItemList().CellOf(PlainWindow)->IsSelect());
    EXPECT_TRUE(Picker().ItemList().CellOf(SkyWall));
    Choose(game, "朝日の差す窓");
    EXPECT_EQ(Picker().Preview()->WindowItemId, MorningWindow);
    // The wallpaper in the preview stays the sky one, although its list is on the screen while the
    // window is chosen.
    EXPECT_EQ(Picker().Preview()->WallItemId, SkyWall);
    EXPECT_EQ(LeftWall(MorningWindow), morning - 1);
    game.Look("room_picker_window");
    Decide(game);

    // A floor tapped and then cancelled: back to the decision, counts and all.
    OpenPicker(game);
    // The picker opens again on the tab last used, so the floor tab has to be tapped before a
    // floor can be chosen.
    EXPECT_EQ(Picker().SelectPlaceType(), View::Room::RoomInstallInteriorController::PlaceType::Window);
    game.Tap("@TabFloor");
    game.RunFrames(2);
    Choose(game, "フローリング");
    CancelPicker(game);
    EXPECT_EQ(Picker().Preview()->FloorItemId, Turf);
    EXPECT_EQ(Picker().Preview()->WindowItemId, MorningWindow);
    EXPECT_EQ(Picker().Ids().GetSelectId(FloorTab), Turf);
    EXPECT_EQ(Picker().Ids().GetSelectId(WindowTab), MorningWindow);
    // The floor's count is back, as its choice was cancelled, while the window's stays one lower,
    // as that choice had been decided before.
    EXPECT_EQ(LeftFloor(PlainFloor), plain);
    EXPECT_EQ(LeftWall(MorningWindow), morning - 1);

    // A piece moved, and the whole edit cancelled: the room as saved, nothing sent.
    DragPiece(game, PieceOf(BallBasket), {-2.5f, -2.6f});
    game.Tap("@ButtonInstall");
    game.RunFrames(3);
    game.Tap("やめる");
    game.RunFrames(15);
    EXPECT_THAT(game.Requests(), Not(Contains("room/update")));
    EXPECT_THAT(Where(PieceOf(BallBasket)), NearPoint(basket));
    EXPECT_EQ(Manager().InteriorInfo()->WindowRoomItemId(), PlainWindow);
    // The record is back at once, but the picture of the window may take a few frames to load, so
    // the drawn interior is waited for and not checked directly.
    game.WaitUntil("the room's window", [] {
        return Room()
                   .GetNode()
                   .FindDescendant("Interior")
                   ->Get<View::Room::Object::RoomInteriorController>()
                   .WindowItemId == PlainWindow;
    });
    EXPECT_EQ(Picker().Ids().GetSelectId(WindowTab), PlainWindow);
    EXPECT_EQ(LeftWall(MorningWindow), morning);
    EXPECT_EQ(LeftWall(PlainWall), plainWall);
    EXPECT_EQ(LeftFloor(Turf), turf);

    // And a later picker cancel goes back to the saved room, not to the forgotten decision.
    StartEditing(game);
    OpenPicker(game);
    game.Tap("@TabWall");
    game.RunFrames(2);
    Choose(game, "白い壁紙");
    CancelPicker(game);
    // The decision on the morning window went with the cancelled edit, so this cancel must bring
    // back the saved wallpaper and the saved window together.
    EXPECT_EQ(Picker().Ids().GetSelectId(WallTab), SkyWall);
    EXPECT_EQ(Picker().Ids().GetSelectId(WindowTab), PlainWindow);
    EXPECT_EQ(LeftWall(PlainWall), plainWall);
    EXPECT_EQ(LeftWall(MorningWindow), morning);
}

// The member who lives in the room.
bool IsOnTheFloor(Vec2 point) {
    // The mask leaves the floor's own area as the one thing that can be hit, so furniture or a
    // figure at the same point does not count as floor.
    return static_cast<bool>(Physics2D::OverlapPoint(point, Layer::Mask(Layer::CollectionRoomFloorArea)));
}
// Taken from the pivot and not from the node, which stands higher than the feet by the pivot drop.
Vec2 Feet() { return Vec2(Room().OwnerFigure()->GetPivotPos()); }

TEST(RoomMember, TheMemberWalksAboutHisRoomOnTheFloorAndAmongTheFurniture) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    const auto& figure = *Room().OwnerFigure();
    ASSERT_TRUE(figure.Brain());
    const Vec2 start = Feet();
    float farthest = 0;
    bool hasWalked = false;
    for (int frame = 0; frame < 900; ++frame) {
        game.RunFrames(1);
        // The greatest distance from the start and not the length of the way, so that a figure
        // trembling on the spot does not count as one that walks about.
        farthest = std::max(farthest, glm::distance(Feet(), start));
        hasWalked |= figure.Brain()->State() == View::SdCharaRoom::Ai::WhatOfState::Walking;
        // The lattice's points lie within the floor, and walls keep him on it.
        ASSERT_TRUE(IsOnTheFloor(Feet())) << "frame " << frame;
        // Drawn by his feet: his depth follows his height on the floor unless furniture limits it.
        if (!figure.IsLimitPos())
            ASSERT_NEAR(figure.GetNode().WorldPosition().z, Feet().y * 10 + 0.001f, 0.002f) << "frame " << frame;
    }
    EXPECT_TRUE(hasWalked);
    EXPECT_GT(farthest, 0.3f);
    game.Look("room_member_walks");
}

TEST(RoomMember, ATapOnTheMemberShowsOneOfHisLinesInABubbleThatFollowsHimForAWhile) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.RunFrames(30);
    const auto& bubble = *Room().SerifView();
    // Worked out at each call, because he may have walked on since the last tap.
    const auto head = [] { return Vec2(Room().OwnerFigure()->searchHeadTransform()->WorldPosition()); };
    game.Tap(OnScreen(head()));
    ASSERT_TRUE(bubble.IsShown());
    const std::string line = bubble.NowSerifText();
    EXPECT_FALSE(line.empty());
    const auto lines = Domain::Tables().MasterRoomCharaSerif()->FindByCharaId(Lounge);
    // Which line comes up is left to chance, so the test asks that it be one of this member's own
    // and does not expect a particular one.
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const auto& row) { return row->Serif == line; }));
    EXPECT_TRUE(game.Shows(line));
    game.Look("room_member_line");
    // A second tap leaves the line as it is.
    game.Tap(OnScreen(head()));
    EXPECT_EQ(bubble.NowSerifText(), line);
    // It follows him, and goes after ten frames a character.
    game.RunFrames(20);
    const Vec3 over = Room().SerifView()->GetNode().WorldPosition(),
               at = Room().OwnerFigure()->GetNode().WorldPosition();
    EXPECT_NEAR(over.x, at.x, 0.05f);
    EXPECT_NEAR(over.y, at.y + 0.3f, 0.05f);
    // The whole time of the line is run once more, although part of it has already passed. A line
    // of 12 characters lasts 120 frames, of which at least 20 are over by now, so the bubble must
    // be gone.
    game.RunFrames(View::SdCharaRoom::SdCharaSerifView::DisplayFrames(line));
    EXPECT_FALSE(bubble.IsShown());
    // A tap beside him shows nothing.
    game.Tap(OnScreen(head() + Vec2(3, 0)));
    EXPECT_FALSE(bubble.IsShown());
}

TEST(RoomMember, TheMemberHidesWhileTheRoomIsEditedAndComesBackOnAFreePoint) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    game.RunFrames(30);
    game.Tap(OnScreen(Vec2(Room().OwnerFigure()->searchHeadTransform()->WorldPosition())));
    // The bubble has to be there before the edit starts, or its absence afterwards would say
    // nothing.
    ASSERT_TRUE(Room().SerifView()->IsShown());
    StartEditing(game);
    EXPECT_TRUE(Room().OwnerFigure()->IsHide());
    EXPECT_FALSE(Room().SerifView()->IsShown());
    game.Look("room_edit_without_member");
    game.Tap("やめる");
    game.RunFrames(15);
    EXPECT_FALSE(Room().OwnerFigure()->IsHide());
    // He may have been put elsewhere than where he stood before. What is asked is that his feet
    // are on the floor.
    EXPECT_TRUE(IsOnTheFloor(Feet()));
}

TEST(RoomMember, AMemberChosenAfterAnotherIsListedOnceAndAFigureEmptiedMeanwhileStaysEmpty) {
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    // Going back and forth ends on the member who was already shown once, the case in which an old
    // entry could be left behind or listed twice.
    for (const int member : {Storeroom, Lounge, Storeroom}) {
        game.Tap("部員を選ぶ");
        game.WaitForText("部屋を見る部員を選んでください");
        EnterRoomOf(game, member);
        game.RunFrames(3);
    }
    auto& members = *Room().SdController();
    EXPECT_EQ(members.CharaViewList().size(), 1u);
    EXPECT_EQ(members.CharaViewNum(), 1);
    EXPECT_EQ(Room().OwnerFigure()->CharaId(), Storeroom);
    // Only the member entered last has lines.
    EXPECT_EQ(members.Lines()->CharaId(), Storeroom);
    EXPECT_EQ(members.GetRandomSerif(0).empty(), false);

    // Emptied for a change of member, the figure ignores a call to show it until he is entered again.
    const Vec3 before = Room().OwnerFigure()->GetNode().WorldPosition();
    members.ChangeMemberDelete(*Room().OwnerFigure());
    {
        // The lock is held for both calls on the figure, and the braces let go of it before the
        // members' controller is used again.
        const std::scoped_lock lock(members.Ground()->lock);
        Room().OwnerFigure()->SetHideForce(false);
        Room().OwnerFigure()->ActionUpdate();
    }
    EXPECT_FALSE(Room().OwnerFigure()->Brain());
    // Exactly the same position as before: showing and updating an emptied figure must not move it
    // at all.
    EXPECT_EQ(Room().OwnerFigure()->GetNode().WorldPosition(), before);
    // The emptied view takes a new member; with none free, nobody does.
    EXPECT_TRUE(members.ChangeMemberEntry(5, nullptr));
    EXPECT_EQ(Room().OwnerFigure()->CharaId(), 5);
    EXPECT_TRUE(Room().OwnerFigure()->Brain());
    EXPECT_EQ(members.CharaMaxNum(), 3);
    EXPECT_FALSE(members.ChangeMemberEntry(6, nullptr));
}

TEST(RoomMember, AVisitorAndTheMemberComeTogetherToTalkAndTheMemberAloneNeverDoes) {
    using enum View::SdCharaRoom::Ai::WhatOfState;
    Journey game;
    OpenRooms(game);
    EnterRoomOf(game, Lounge);
    auto& members = *Room().SdController();
    // The steps that lead to a talk count as talking too, the call and the approach, so the first
    // loop also fails if he sets out towards nobody.
    const auto isTalking = [](const View::SdCharaRoom::SdCharaView& figure) {
        const auto state = figure.Brain()->State();
        return state == Talking || state == CallToTalkSetUp || state == CallToTalk || state == ApproachWalkSetUp ||
               state == ApproachWalk;
    };
    for (int frame = 0; frame < 1500; ++frame) {
        game.RunFrames(1);
        ASSERT_FALSE(isTalking(*Room().OwnerFigure())) << "frame " << frame;
    }

    // The callback writes to this variable when the visitor's entry is done, so the test waits for
    // it before it goes on.
    bool isEntered = false;
    Room().EntryCustomerSdChara(2, {&Room(), [&] { isEntered = true; }});
    // The callback and the number of figures are both waited for, as the checks below need the
    // visitor to be entered and listed.
    game.WaitUntil("the visitor", [&] { return isEntered && members.CharaViewNum() == 2; });
    ASSERT_EQ(Room().CustomerFigure()->CharaId(), 2);
    bool haveMet = false;
    // Meetings come about by chance, so this is an upper bound and not a fixed time. The loop ends
    // on the first frame on which they talk.
    for (int frame = 0; frame < 9000 && !haveMet; ++frame) {
        game.RunFrames(1);
        const auto& owner = *Room().OwnerFigure();
        const auto& visitor = *Room().CustomerFigure();
        // Both must be talking on the same frame and to each other: the member is figure 0 and has
        // 1 as his target, and the visitor has 0.
        haveMet = owner.Brain()->State() == Talking && visitor.Brain()->State() == Talking &&
                  owner.ApproachTargetIndex() == 1 && visitor.ApproachTargetIndex() == 0;
    }
    EXPECT_TRUE(haveMet);
    game.Look("room_member_and_visitor");
    // Both are hidden in edit mode, and the visitor leaves when a member is chosen again.
    StartEditing(game);
    EXPECT_TRUE(Room().OwnerFigure()->IsHide() && Room().CustomerFigure()->IsHide());
    game.Tap("やめる");
    game.RunFrames(5);
    game.Tap("部員を選ぶ");
    game.WaitForText("部屋を見る部員を選んでください");
    EnterRoomOf(game, Lounge);
    game.RunFrames(3);
    // An id of 0 marks a figure that nobody occupies. The visitor is gone even though it is the
    // same member whose room is entered again.
    EXPECT_EQ(Room().CustomerFigure()->CharaId(), 0);
    EXPECT_EQ(members.CharaViewNum(), 1);
}

}  // namespace
}  // namespace Orvane::Testing
