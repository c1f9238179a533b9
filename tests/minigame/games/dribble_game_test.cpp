// The dribble game on a field of its own, played by drawing paths, with a stand-in for the match scene.
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "tests/minigame/games/fake_host.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;
using namespace Domain::SoccerGame;

// Member order carries the setup: the journey is declared first, so a game is running before
// screen asks for the active root, and host and view are added to that screen in the constructor
// body.
class DribbleGame : public Test {
protected:
    DribbleGame() {
        host = screen->Add<FakeHost>();
        view = screen->Create<DribbleGameView>("DribbleGame");
        view->GetNode().SetActive(true);
        // The id has to agree with the reply built in Play, which names member 1 both as the first
        // dribbler and as the one entry of the chara list.
        host->data.SetDribbleCharaId(1);
    }

    // Member 1 dribbles from 100, growing to 135; the defenders stand high and low, out of the straight way.
    void Play(int defenderStatus, std::vector<WebAPI::SoccerGameDribbleItemResponse> items = {}) {
        WebAPI::SoccerGameDribbleResponse reply{.dribbleFirstCharaId = 1};
        reply.dribbleCharaList.push_back(
            {.dribbleCharaId = 1, .dribbleStatusAfter = 135, .dribbleStatusBefore = 100, .wazaId = 3});
        // The three lists are filled alike, so a result in one stretch can be compared with the
        // next: the defenders differ in nothing.
        for (auto* list : {&reply.defenseEnemyDataList1, &reply.defenseEnemyDataList2, &reply.defenseEnemyDataList3})
            *list = {{.enemyCharaId = 10401, .dribbleStatus = defenderStatus},
                     {.enemyCharaId = 10402, .dribbleStatus = defenderStatus}};
        reply.itemDataList1 = std::move(items);
        records.dribble = MakeShared<DribbleData>(reply);
        Master::MasterSoccerGameDribblePositionRecord places{.enemyTeamId = 1};
        // Each phase gets the same four places, so one drawn path meets the same obstacles in any
        // stretch. The second place, (200, -150), is the one the strong defender test aims at.
        for (auto& phase : places.Phases) phase = {{-60, 150}, {200, -150}, {-60, -80}, {200, 80}};
        records.dribble->SetMasterDribblePosition(places);
        view->Initialize(*host, records);
        // The figures become ready some frames after Initialize, so no test may start the game or
        // look for the player before this wait ends.
        game.WaitUntil("the dribble figures", [this] { return view->IsReady(); });
    }

    Vec2 PlayerAt() const { return Vec2(view->Player().GetNode().LocalPosition()); }
    std::string Points() const { return view->Player().GetNode().FindChild("Status")->Get<Text>().GetText(); }

    // From the dribbler straight to the goal's edge.
    void DrawToTheGoal(float y = 0) {
        // The start is read afresh on each call, because the drag has to begin on the dribbler and
        // he stands elsewhere after a walk or a scroll.
        const Vec2 at = PlayerAt();
        game.DragAlong({at.x, at.y}, {{{at.x + 20, y}, 2}, {{380, y}, 30}});
    }

    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    Ref<FakeHost> host;
    Ref<DribbleGameView> view;
    MiniGameRecords records;
};

TEST_F(DribbleGame, TheCountUpLeadsThreeStretchesEachScoringThePointsLeftAndTheShotFollows) {
    Play(1);
    view->StartGame();
    // The number is the wazaId of the reply. FakeHost runs both callbacks within the call, so the
    // count-up starts without waiting for a technique.
    EXPECT_THAT(host->log, ElementsAre("waza 3"));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 14; ++frame) {
        shown.push_back(Points());
        game.RunFrames(1);
    }
    // The step is a tenth of the growth, 35 / 10 = 3 in whole numbers. Twelve steps from 100 give
    // 136, one past the end, and the next frame corrects it to 135, so both must be seen.
    EXPECT_THAT(shown, IsSupersetOf({"103", "106", "133", "136", "135"}));
    game.Look("dribble-start");

    std::vector<int> scores;
    for (int stretch = 0; stretch < 3; ++stretch) {
        DrawToTheGoal();
        // Each goal adds one entry to saves, so more than `stretch` entries means that this
        // stretch's goal has been counted and the score can be read.
        game.WaitUntil("the goal", [&] { return host->saves.size() > static_cast<size_t>(stretch); });
        scores.push_back(host->data.Score());
        // After the third goal the match moves on to the shot, so there is no further stretch to
        // wait for.
        if (stretch == 2) break;
        game.WaitUntil("the next stretch", [this] { return !view->IsEndGame(); });
        // The scroll carries him from the goal to the left of the next stretch, where he and his ball are seen whole.
        const Node& player = view->Player().GetNode();
        for (const Node* node : {&player, static_cast<const Node*>(player.FindChild("Ball"))}) {
            const Rect bounds = LocalToScreen(*node).Bounds(node->LocalRect());
            // Cutting the bounds to the canvas leaves them unchanged only when they lie wholly
            // inside it.
            EXPECT_EQ(bounds.Intersection(CanvasRect), bounds) << node->Name() << " after stretch " << stretch + 1;
        }
        if (stretch == 0) game.Look("dribble-second-stretch");
    }
    // FakeHost writes "keep" while the same game goes on and "save" when another follows. The two
    // middle goals keep the dribble, and the last hands over with game type 3, the shot.
    EXPECT_THAT(host->saves, ElementsAre("keep next 0", "keep next 0", "save next 3"));
    // Walking spends a point every six steps; what is left at each goal is scored.
    EXPECT_GT(scores[0], 100);
    EXPECT_LT(scores[0], 135);
    // Score is a running total, so the differences give the points of one stretch. With 120, 105
    // and 90 points left at the goals it would read 120, 225 and 315, and the gains shrink from
    // 105 to 90.
    EXPECT_GT(scores[2] - scores[1], 0);
    EXPECT_LT(scores[2] - scores[1], scores[1] - scores[0]);
    EXPECT_EQ(host->data.GetDribblePhaseResult(DribblePhaseType::PHASE2), ResultCleared);
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::DRIBBLE_PHASE), ResultCleared);
    EXPECT_EQ(host->data.ShootCharaId(), 1);
}

TEST_F(DribbleGame, AStrongDefenderTakesThePointsAndThePassFollows) {
    // 300 is far more than the 135 points the dribbler can hold, so a single meeting empties them.
    Play(300);
    view->StartGame();
    game.WaitUntil("the count-up", [this] { return !view->IsEndGame(); });
    // Straight into the lower defender.
    const Vec2 at = PlayerAt();
    game.DragAlong({at.x, at.y}, {{{at.x + 20, at.y}, 2}, {{200, -150}, 20}});
    game.WaitUntil("the loss", [this] { return !host->saves.empty(); });
    EXPECT_EQ(Points(), "0");
    // One entry only: the loss ends the dribble at once, with no second stretch, and hands over to
    // game type 2, the pass.
    EXPECT_THAT(host->saves, ElementsAre("save next 2"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::DRIBBLE_PHASE), ResultFailed);
}

TEST_F(DribbleGame, AnItemWalkedOverOnceShownIsRecordedOnce) {
    Play(1, {{.objectType = 4, .itemId = 2, .itemNum = 3, .positionX = 0, .positionY = 0},
             {.objectType = 4, .itemId = 7, .itemNum = 1, .positionX = 100, .positionY = -100}});
    // Two items are given, so the third slot has nothing to show and stays inactive.
    EXPECT_FALSE(view->Item(2).GetNode().IsActiveSelf());
    view->StartGame();
    game.WaitUntil("the count-up", [this] { return !view->IsEndGame(); });
    EXPECT_TRUE(view->Item(0).IsShow());
    DrawToTheGoal();
    // One goal makes one save, as the first test shows, so the second entry here comes from
    // picking up the item on the way.
    game.WaitUntil("the goal", [this] { return host->saves.size() >= 2; });
    // The record reads object type, item id and amount. The other item lies 100 units below the
    // straight path, so it is shown but not touched.
    EXPECT_EQ(host->data.ItemStringData(), "|4,2,3|");
    EXPECT_EQ(host->saves.front(), "keep next 0");
    EXPECT_TRUE(view->Item(0).IsImpact());
    EXPECT_FALSE(view->Item(1).IsImpact());
}

TEST_F(DribbleGame, APathDrawnWhileHeWalksIsIgnoredAndEveryDotTakesThreeFrames) {
    Play(1);
    view->StartGame();
    game.WaitUntil("the count-up", [this] { return !view->IsEndGame(); });
    const Vec2 at = PlayerAt();
    game.DragAlong({at.x, at.y}, {{{at.x + 100, at.y}, 1}});
    // The dots stop short of the 100 units drawn: three of them take him about 90 units, which is
    // the distance checked at the end.
    EXPECT_EQ(view->Player().LaidDots(), 3);
    EXPECT_TRUE(view->Player().IsMoving());
    // A touch on him while he walks lays nothing, not even when it ends.
    const Vec2 now = PlayerAt();
    game.DragAlong({now.x, now.y}, {{{now.x, now.y + 120}, 4}});
    EXPECT_EQ(view->Player().LaidDots(), 3);
    // Three dots at three frames each need nine frames, so twelve more are enough to finish the
    // walk even if the second drag had cost none.
    game.RunFrames(12);
    EXPECT_FALSE(view->Player().IsMoving());
    EXPECT_NEAR(PlayerAt().x, at.x + 90, 10);
}

TEST_F(DribbleGame, TheLessonEndsWithTheFirstGoalAndRecordsNoItem) {
    // The flag is set before Play, so that it already holds when the view is initialized.
    host->isTutorial = true;
    Play(1, {{.objectType = 4, .itemId = 2, .itemNum = 3, .positionX = 0, .positionY = 0}});
    view->StartGame();
    game.WaitUntil("the count-up", [this] { return !view->IsEndGame(); });
    DrawToTheGoal();
    game.WaitUntil("the goal", [this] { return !host->saves.empty(); });
    // In the lesson the first goal already hands over to the pass. The item lies on the same path
    // as in the item test, yet it neither adds a save nor enters the record.
    EXPECT_THAT(host->saves, ElementsAre("save next 2"));
    EXPECT_EQ(host->data.ItemStringData(), "");
    EXPECT_THAT(host->log, Contains("state pass"));
}

}  // namespace
}  // namespace Orvane::Testing
