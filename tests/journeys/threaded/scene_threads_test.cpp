// The practice ground and a full room as the game plays them, entered by taps, played for some thousands of frames,
// left and entered again, while every figure decides on a worker of the platform's own pool beside the frames. ./test
// runs it under ThreadSanitizer, where whatever the figures' code leaves unguarded between a worker and the frame
// fails the run. The test itself takes no lock.
#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "features/practice/practice_scene.h"
#include "features/room/room_scene.h"
#include "features/room/room_view.h"
#include "foundation/threads/thread_manager.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"

namespace Orvane::Testing {
namespace {

using Scene::PracticeScene;
using Scene::RoomScene;

constexpr int FramesPerVisit = 3000, Visits = 2;
constexpr int MostOnTheGround = 14, Lounge = 1, Storeroom = 2;

// The figures decide on the platform's own pool, which the harness gives a little time after each frame.
class FreeRunningGame : public Journey {
public:
    FreeRunningGame() : Journey({.hasFreeWorkers = true}) {}
};

View::SdChara::SdCharaController& Ground() { return *Scenes::Find<PracticeScene>()->SdController(); }
RoomScene& Room() { return *Scenes::Find<RoomScene>(); }

float Travelled(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
    float distance = 0;
    for (size_t i = 0; i < from.size(); ++i) distance += glm::distance(from.at(i), to.at(i));
    return distance;
}

// The members come in, walk, are carried into the ground area by the head, line up and go.
float VisitGround(Game& game) {
    game.Tap("@ButtonPractice");
    game.WaitForScreen(SceneName::Practice);
    game.WaitUntil("the figures", [] {
        return Scenes::Find<PracticeScene>()->SdController() && Ground().CharaViewNum() == MostOnTheGround;
    });
    const auto places = [] {
        std::vector<Vec2> places;
        for (const auto& view : Ground().CharaViewList()) places.emplace_back(view->GetNode().WorldPosition());
        return places;
    };
    const std::vector<Vec2> from = places();
    for (int frame = 0; frame < FramesPerVisit; frame += 100) {
        game.RunFrames(80);
        const auto& views = Ground().CharaViewList();
        const auto& view = *views.at(static_cast<size_t>(frame / 100) % views.size());
        // The drag takes frames of its own.
        game.Drag(HeadOf(view), HoldAbove(view, AreaPlaces.at(static_cast<size_t>(frame / 100) % AreaPlaces.size())),
                  12);
        game.RunFrames(8);
        if (frame == FramesPerVisit / 2) game.Tap("整列");
    }
    const float travelled = Travelled(from, places());
    game.Tap("@ButtonClubroom");
    game.WaitForScreen(SceneName::Clubroom);
    return travelled;
}

Vec2 Head(const RoomScene::SdCharaView& figure) { return Vec2(figure.searchHeadTransform()->WorldPosition()); }

Target OnScreen(Vec2 world) {
    const Vec2 screen = Room().RoomCamera().WorldToScreen(world);
    return {screen.x, screen.y};
}

// The storeroom's member and a visitor walk among its twenty pieces, the member is tapped for a line, both hide while
// the room is edited and come back; then the member is chosen again, which sends the visitor away.
float VisitRoom(Game& game) {
    game.Tap("@ButtonMenu");
    game.Tap("@MenuRoom");
    game.WaitForScreen(SceneName::Room);
    game.WaitUntil("the members", [] { return Room().IsReady(); });
    game.Tap(fmt::format("@Chara{}", Storeroom));
    game.WaitUntil("the room", [] { return Room().GetView()->ShownCharaId() == Storeroom && Game::IsUncovered(); });
    bool isEntered = false;
    Room().EntryCustomerSdChara(Lounge, {&Room(), [&] { isEntered = true; }});
    game.WaitUntil("the visitor", [&] { return isEntered && Room().SdController()->CharaViewNum() == 2; });

    const auto places = [] { return std::vector<Vec2>{Head(*Room().OwnerFigure()), Head(*Room().CustomerFigure())}; };
    float travelled = 0;
    std::vector<Vec2> from = places();
    for (int frame = 0; frame < FramesPerVisit; frame += 500) {
        game.RunFrames(200);
        game.Tap(OnScreen(Head(*Room().OwnerFigure())));
        game.RunFrames(200);
        travelled += Travelled(from, places());
        game.Tap("模様替え");
        game.WaitUntil("edit mode", [] { return Room().GetView()->GetMode() == RoomScene::Mode::Edit; });
        game.RunFrames(30);
        game.Tap("やめる");
        game.WaitUntil("the members back", [] { return !Room().OwnerFigure()->IsHide(); });
        from = places();
        game.RunFrames(30);
    }
    travelled += Travelled(from, places());
    game.Tap("部員を選ぶ");
    game.WaitForText("部屋を見る部員を選んでください");
    game.Tap(fmt::format("@Chara{}", Storeroom));
    game.WaitUntil("the room again", [] { return Game::IsUncovered() && !Room().OwnerFigure()->IsHide(); });
    game.RunFrames(100);
    EXPECT_EQ(Room().SdController()->CharaViewNum(), 1);
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    return travelled;
}

TEST(SceneThreads, TheGroundsAndAFullRoomsMembersDecideOnTheirWorkersWhileTheScenesComeAndGo) {
    FreeRunningGame game;
    for (int visit = 0; visit < Visits; ++visit) {
        EXPECT_GT(VisitGround(game), 1) << "visit " << visit;
        EXPECT_GT(VisitRoom(game), 0.5f) << "visit " << visit;
        // Every figure's worker has let its slot go with its scene.
        game.WaitUntil("the workers' end", [] { return Halvery::ThreadManager::TaskNum() == 0; });
    }
}

}  // namespace
}  // namespace Orvane::Testing
