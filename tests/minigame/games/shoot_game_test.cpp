// The shoot game on a field of its own, played by flicks, with a stand-in for the match scene.
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "tests/minigame/games/fake_host.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;
using namespace Domain::SoccerGame;

constexpr Vec2 BallAt{0, -200};

class ShootGame : public Test {
protected:
    ShootGame() {
        host = screen->Add<FakeHost>();
        view = screen->Create<ShootGameView>("ShootGame");
        view->GetNode().SetActive(true);
    }

    // Member 1 shoots, growing from 100 to 125.
    void Play(int keeperStatus, int shootStatusAfter = 125) {
        // Both records are replaced on each call, so a test may call Play again on the same view
        // with other figures, as the table of cases does.
        records.shoot = MakeShared<ShootData>(
            WebAPI::SoccerGameShootResponse{.enemyGoalKeeperId = 10404, .enemyDefenseStatus = keeperStatus});
        records.shooter = ShootCharaData(
            {.shootCharaId = 1, .shootStatusBefore = 100, .shootStatusAfter = shootStatusAfter, .wazaId = 5});
        view->Initialize(*host, records);
        game.WaitUntil("the shoot figures", [this] { return view->IsReady(); });
    }

    // Scaling to 150 leaves the direction as the one thing a test chooses. From (0, -200), a
    // target of (0, 200) is straight up and (400, -180) climbs only 20 over 400.
    void FlickToward(Vec2 to) { game.Flick({BallAt.x, BallAt.y}, glm::normalize(to - BallAt) * 150.0f, 3); }

    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    Ref<FakeHost> host;
    Ref<ShootGameView> view;
    MiniGameRecords records;
};

TEST_F(ShootGame, TheKeepersTurnsAndSpeedsFollowHowFarHeOutclassesTheShooter) {
    struct Case {
        int keeper, shooter, turn;
        float walk, jump;
    };
    // The middle case is a keeper weaker than the shooter and the last one far stronger. The last
    // must stay last: the frames counted after the loop rely on its turn of 30.
    for (const Case& test : {Case{1500, 1000, 55, 10, 20}, Case{100, 125, 80, 6, 12}, Case{3000, 125, 30, 20, 40}}) {
        Play(test.keeper, test.shooter);
        EXPECT_EQ(view->Keeper().DirectionCount(), test.turn) << test.keeper;
        EXPECT_FLOAT_EQ(view->Keeper().WalkSpeed(), test.walk) << test.keeper;
        EXPECT_FLOAT_EQ(view->Keeper().JumpSpeed(), test.jump) << test.keeper;
    }
    // The hint shows the side he turns his back on, and follows him.
    view->StartGame();
    // Kept as the direction before the turn; both halves of the check compare against it.
    const auto facing = view->Keeper().Direction();
    EXPECT_EQ(view->HintPoint().x > 0, facing == ShootIconEnemyView::ENEMY_DIR::LEFT);
    // With a turn of 30 he must still face the same way after 29 frames and the other way after
    // one more.
    game.RunFrames(29);
    EXPECT_EQ(view->Keeper().Direction(), facing);
    game.RunFrames(1);
    EXPECT_NE(view->Keeper().Direction(), facing);
    // The comparison is reversed because facing is the old direction: if it was LEFT, the hint
    // began at x above 0 and must now have left that side.
    EXPECT_EQ(view->HintPoint().x > 0, facing != ShootIconEnemyView::ENEMY_DIR::LEFT);
    game.Look("shoot-aiming");
}

TEST_F(ShootGame, AShotAtTheHintedSideScoresAfterTheRefusedFlicks) {
    Play(100);
    // Before the start, and too flat after it: refused, and the next flick is taken.
    FlickToward({0, 200});
    view->StartGame();
    FlickToward({400, -180});
    // An empty log covers both refused flicks at once, the one before the start and the flat one.
    EXPECT_TRUE(host->log.empty());
    EXPECT_FALSE(view->Ball().IsMove());

    game.Sounds().clear();
    // The hint changes sides when the keeper turns, so it is read at the moment of the flick and
    // not kept from earlier.
    FlickToward(Vec2(view->HintPoint()));
    EXPECT_THAT(host->log, ElementsAre("waza 5"));
    // The aim ends at y 180 whatever height the flick pointed at.
    EXPECT_NEAR(view->Ball().TargetPoint().y, 180, 1e-3f);
    game.WaitUntil("the goal", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 99"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::SHOOT_PHASE), ResultCleared);
    // The score is the shooter's status after growth, 125, not the 100 before it.
    EXPECT_EQ(host->data.Score(), 125);
    EXPECT_THAT(game.Sounds(), IsSupersetOf({"SE 11", "SE 23"}));
    // Twenty more frames show that a finished game does not save a second time.
    game.RunFrames(20);
    EXPECT_THAT(host->saves, SizeIs(1));
}

TEST_F(ShootGame, AShotAtTheKeeperIsSavedAndTheDefenseFollows) {
    Play(100);
    view->StartGame();
    // Straight up along x 0, the line on which the keeper stands.
    FlickToward({0, 200});
    game.WaitUntil("the save", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 4"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::SHOOT_PHASE), ResultFailed);
    EXPECT_EQ(host->data.Score(), 0);
}

TEST_F(ShootGame, TheLessonRetriesASaveAndKeepsItsGoalAsZero) {
    host->isTutorial = true;
    Play(100);
    view->StartGame();
    FlickToward({0, 200});
    game.WaitUntil("the retry", [this] { return std::ranges::count(host->log, "retry") == 1; });
    // Ball and keeper need these frames to return to their places, which the checks below compare
    // with (0, -200) and (0, 160).
    game.RunFrames(8);
    EXPECT_TRUE(host->saves.empty());
    EXPECT_FALSE(view->Ball().IsMove());
    EXPECT_TRUE(Approximately(view->Ball().GetNode().LocalPosition(), Vec3(BallAt, 0)));
    EXPECT_TRUE(Approximately(view->Keeper().GetNode().LocalPosition(), Vec3(0, 160, 0)));

    FlickToward(Vec2(view->HintPoint()));
    game.WaitUntil("the goal", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 99"));
    // In the lesson even a goal leaves the result at ResultFailed, while the score still rises to
    // 125. The same goal in a match gives ResultCleared.
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::SHOOT_PHASE), ResultFailed);
    EXPECT_EQ(host->data.Score(), 125);
    EXPECT_THAT(host->log, Contains("state end"));
}

}  // namespace
}  // namespace Orvane::Testing
