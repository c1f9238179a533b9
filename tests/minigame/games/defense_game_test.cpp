// The defense game on a field of its own, played by swipes, with a stand-in for the match scene.
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "tests/minigame/games/fake_host.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;
using namespace Domain::SoccerGame;

class DefenseGame : public Test {
protected:
    DefenseGame() {
        host = screen->Add<FakeHost>();
        view = screen->Create<DefenseGameView>("DefenseGame");
        view->GetNode().SetActive(true);
    }

    // Member 1 defends, growing from 100 to 105, against a forward of this strength.
    void Play(int shootStatus, std::string positions = "2") {
        records.defense = MakeShared<DefenseData>(WebAPI::SoccerGameDefenseResponse{.defenseCharaId = 1,
                                                                                    .defenseStatusAfter = 105,
                                                                                    .defenseStatusBefore = 100,
                                                                                    .wazaId = 9,
                                                                                    .enemyForwardCharaID = 10401,
                                                                                    .enemyShootStatus = shootStatus});
        records.defense->SetMasterDefense({.enemyTeamId = 1, .enemyBallPosition = std::move(positions)});
        view->Initialize(*host, records);
        game.WaitUntil("the defense figures", [this] { return view->IsReady(); });
        view->StartGame();
    }

    void WaitForTheShot() {
        game.WaitUntil("the shot", [this] { return view->Ball().IsMove(); });
    }

    // Near enough, and back in sight from the top of its arc.
    void WaitUntilBlockable() {
        game.WaitUntil("the ball to come near", [this] {
            return BallScale() >= 1.4f && std::abs(view->Ball().GetNode().LocalPosition().y) < 240;
        });
    }

    void SwipeAcrossTheBall() {
        const Vec3 at = view->Ball().GetNode().LocalPosition();
        game.Flick({at.x - 130, at.y - 20}, {260, 40}, 2);
    }

    // The field as it is this frame, where a Look would wait for it to come to rest.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ORVANE_SHOTS"))
            game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    float BallScale() const { return view->Ball().GetNode().LocalScale().x; }

    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    Ref<FakeHost> host;
    Ref<DefenseGameView> view;
    MiniGameRecords records;
};

TEST_F(DefenseGame, TheForwardRunsInAndShootsAtTheTableTimeAndAnEvenBallIsOpenForFortyEightFrames) {
    Play(100);
    EXPECT_EQ(view->Ball().SpeedTime(), 40);
    int frames = 0;
    bool sawKick = false;
    while (!view->Ball().IsMove() && frames < 200) {
        game.RunFrames(1);
        ++frames;
        sawKick |= view->Forward().IsKick();
    }
    // Thirty frames standing, the run-up, thirty more, then two units a step; once he kicks his run-up flag drops and
    // is raised again, which costs a frame between his last steps.
    EXPECT_EQ(frames, 131);
    EXPECT_TRUE(sawKick);
    EXPECT_NEAR(view->Forward().GetNode().LocalPosition().x, 16, 1e-3f);
    EXPECT_EQ(view->Ball().TargetPoint(), Vec3(0, 100, 0));

    int open = 0;
    while (host->saves.empty() && open < 200) {
        game.RunFrames(1);
        open += BallScale() >= DefenseBallView::ARRIVAL_SCALE;
    }
    EXPECT_NEAR(open, 48, 1);
    EXPECT_THAT(host->saves, ElementsAre("save next 99"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::DEFENSE_PHASE), ResultFailed);
    EXPECT_EQ(host->data.Score(), 0);
}

TEST_F(DefenseGame, ASwipeAcrossTheNearBallBlocksItOnceForTheDefendersStatus) {
    // 500 above the defender: 22.5 frames of flight.
    Play(605, "9");
    EXPECT_FLOAT_EQ(view->Ball().SpeedTime(), 22.5f);
    WaitForTheShot();
    // Too far yet: the swipe blocks nothing.
    SwipeAcrossTheBall();
    EXPECT_TRUE(host->log.empty());
    WaitUntilBlockable();
    Shot("defense-open");
    SwipeAcrossTheBall();
    game.RunFrames(12);
    // Dots and bar both touched it, frame after frame: one technique, one report.
    EXPECT_THAT(host->log, ElementsAre("waza 9"));
    EXPECT_THAT(host->saves, ElementsAre("save next 99"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::DEFENSE_PHASE), ResultCleared);
    EXPECT_EQ(host->data.Score(), 105);
    // Knocked away, it never gets through.
    game.RunFrames(60);
    EXPECT_THAT(host->saves, SizeIs(1));
    EXPECT_TRUE(view->Ball().IsOutOfAreaBall());
}

TEST_F(DefenseGame, WithNoUsableTargetTheForwardShootsAtTheMiddle) {
    Play(100, "0,10,x");
    EXPECT_TRUE(view->Forward().TargetPoints().empty());
    WaitForTheShot();
    EXPECT_EQ(view->Ball().TargetPoint(), Vec3(0, 0, 0));
}

// However slow the shot, from the frame the ball can be blocked until it gets through its middle stays on the field
// and below the instruction band across the top, for each of the nine targets: a ball aimed low lifts in an arc as
// high as the quickest shot's, and does not sail out of sight over a slow one's long flight.
TEST_F(DefenseGame, EveryTargetsBallStaysInSightWhileItCanBeBlocked) {
    constexpr float BandBottom = 288 - 24 - 56;
    for (const int shootStatus : {100, 600, 2000}) {
        for (int id = 1; id <= 9; ++id) {
            SCOPED_TRACE(fmt::format("target {}, shot of {}", id, shootStatus));
            Destroy(view->GetNode());
            view = screen->Create<DefenseGameView>("DefenseGame");
            view->GetNode().SetActive(true);
            host->saves.clear();
            Play(shootStatus, std::to_string(id));
            WaitForTheShot();
            float highest = -1000, lowest = 1000, widest = 0;
            while (host->saves.empty()) {
                game.RunFrames(1);
                if (BallScale() < DefenseBallView::ARRIVAL_SCALE || !view->Ball().IsMove()) continue;
                const Vec3 at = view->Ball().GetNode().LocalPosition();
                highest = std::max(highest, at.y);
                lowest = std::min(lowest, at.y);
                widest = std::max(widest, std::abs(at.x));
            }
            EXPECT_LT(highest, BandBottom);
            EXPECT_GT(lowest, -288);
            EXPECT_LT(widest, 512);
        }
    }
}

TEST_F(DefenseGame, TheLessonRetriesALostBallAndSendsABlockToTheDribbleOfMemberOne) {
    host->isTutorial = true;
    Play(100, "4");
    game.WaitUntil("the retry", [this] { return !host->log.empty(); });
    EXPECT_THAT(host->log, ElementsAre("retry"));
    EXPECT_TRUE(host->saves.empty());
    game.RunFrames(6);
    EXPECT_TRUE(Approximately(view->Forward().GetNode().LocalPosition(), DefenseEnemyView::REST_POSITION));
    EXPECT_FALSE(view->Ball().IsMove());

    WaitForTheShot();
    WaitUntilBlockable();
    SwipeAcrossTheBall();
    game.WaitUntil("the block", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 1"));
    EXPECT_EQ(host->data.DribbleCharaId(), 1);
    EXPECT_THAT(host->log, Contains("state dribble"));
}

}  // namespace
}  // namespace Orvane::Testing
