// The pass game on a field of its own, played by flicks, with a stand-in for the match scene.
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "tests/minigame/games/fake_host.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;
using namespace Domain::SoccerGame;

constexpr Vec2 BallAt{0, -200}, Target1{-280, 130}, Target2{280, 130};

class PassGame : public Test {
protected:
    // The dribble chara is set to 1, the id that Play gives the passer, before any test
    // initializes the view.
    PassGame() {
        host = screen->Add<FakeHost>();
        view = screen->Create<PassGameView>("PassGame");
        view->GetNode().SetActive(true);
        host->data.SetDribbleCharaId(1);
    }

    // The passer, member 1, grows from 50 to 70; member 2 and 3 receive.
    void Play(int receivers = 2, int defenders = 2) {
        WebAPI::SoccerGamePassResponse reply;
        reply.passCharacterList.push_back({.charaId = 1, .passStatusAfter = 70, .passStatusBefore = 50, .wazaId = 7});
        // Receiver i gets id 2 + i, so the one at Target1 is member 2 and the one at Target2 is
        // member 3. Before and after are both 80, so the passer's figure is the only one that
        // grows.
        for (int i = 0; i < receivers; ++i)
            reply.passCharacterList.push_back({.charaId = 2 + i, .passStatusAfter = 80, .passStatusBefore = 80});
        for (int i = 0; i < defenders; ++i)
            reply.defenseEnemyDataList.push_back({.enemyCharaId = 10401 + i, .passStatus = 300});
        records.pass = MakeShared<PassData>(reply);
        // All four places are filled whatever the counts, so hiding an unused receiver or defender
        // has to follow from the lists in the reply.
        Master::MasterSoccerGamePassPositionRecord places;
        places.Enemy1 = {-90, -20};
        places.Enemy2 = {220, -40};
        places.Target1 = Target1;
        places.Target2 = Target2;
        records.pass->SetMasterPassPosition(places);
        view->Initialize(*host, records);
        // Play returns once the view reports itself ready, so a test may call StartGame straight
        // after it.
        game.WaitUntil("the pass figures", [this] { return view->IsReady(); });
    }

    // The offset is scaled to a length of 150 whatever the distance, so flicks differ in direction
    // only. Toward Target2 it is (280, 330), about 433 long, which becomes roughly (97, 114). The
    // target must differ from BallAt, since a zero offset has no direction to normalize.
    void FlickToward(Vec2 to) { game.Flick({BallAt.x, BallAt.y}, glm::normalize(to - BallAt) * 150.0f, 3); }

    // Members are built in this order, so the journey exists before the canvas asks for the active
    // root.
    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    Ref<FakeHost> host;
    Ref<PassGameView> view;
    MiniGameRecords records;
};

TEST_F(PassGame, AFlickPlaysTheTechniqueCountsTheStatusUpAndAReceiverCatchesForTheLastDribble) {
    Play();
    // Before the touch that starts it, a flick does nothing; nor does it lock the recogniser.
    FlickToward(Target2);
    game.RunFrames(10);
    EXPECT_FALSE(view->Ball().IsMove());
    view->StartGame();
    game.Look("pass-aiming");

    // Emptied so that the sound found below must have come from this flick.
    game.Sounds().clear();
    FlickToward(Target2);
    EXPECT_THAT(host->log, ElementsAre("waza 7"));
    const Text& status = view->GetNode().FindChild("PassPlayer/Status")->Get<Text>();
    std::vector<std::string> shown;
    // The label is read before each frame runs, so the text standing right after the flick is
    // caught too. From 50 to 70 in steps of two there are eleven texts at most, which is why
    // eleven readings are enough.
    for (int frame = 0; frame < 12 && shown.size() < 11; ++frame) {
        shown.push_back(status.GetText());
        game.RunFrames(1);
    }
    EXPECT_THAT(shown, IsSupersetOf({"52", "54", "60", "68", "70"}));
    EXPECT_THAT(game.Sounds(), Contains("SE 29"));

    game.WaitUntil("the catch", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 1"));
    // The passer's 70 after growth and the catcher's 80 both count, which makes 150.
    EXPECT_EQ(host->data.Score(), 70 + 80);
    EXPECT_EQ(host->data.DribblePhase(), DribblePhaseType::PHASE3);
    EXPECT_EQ(host->data.DribbleCharaId(), 3);
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::PASS_PHASE), ResultCleared);

    // Flicks after the end play nothing and save nothing.
    FlickToward(Target1);
    game.RunFrames(20);
    EXPECT_THAT(host->saves, SizeIs(1));
    EXPECT_THAT(host->log, ElementsAre("waza 7"));
}

TEST_F(PassGame, AfterTheFirstStretchTheCatcherShootsAndAFlickInFlightIsDropped) {
    // A cleared first stretch on record is what turns the catch into a shot here, where the test
    // above got a last dribble.
    host->data.SaveDribblePhaseResult(DribblePhaseType::PHASE1, ResultCleared);
    Play();
    view->StartGame();
    FlickToward(Target1);
    game.RunFrames(12);
    // An ASSERT, because with the ball at rest the second flick would prove nothing about being
    // dropped in flight.
    ASSERT_TRUE(view->Ball().IsMove());
    // Away from every receiver: taken, it would send the ball off the field.
    FlickToward({0, -300});
    game.WaitUntil("the catch", [this] { return !host->saves.empty(); });
    // Two flicks but one entry: the second did not play the technique again.
    EXPECT_THAT(host->log, ElementsAre("waza 7"));
    EXPECT_THAT(host->saves, ElementsAre("save next 3"));
    EXPECT_EQ(host->data.ShootCharaId(), 2);
}

TEST_F(PassGame, WithOneReceiverAndOneDefenderTheOthersAreHiddenAndAMissFailsToTheDefense) {
    Play(1, 1);
    EXPECT_TRUE(view->Receiver(0).GetNode().IsActiveSelf());
    EXPECT_FALSE(view->Receiver(1).GetNode().IsActiveSelf());
    EXPECT_FALSE(view->GetNode().FindChild("ArrowTarget2")->IsActiveSelf());
    EXPECT_FALSE(view->GetNode().FindChild("Enemy2")->IsActiveSelf());
    view->StartGame();
    // Target2 is the place of the hidden second receiver, so nobody is there to catch.
    FlickToward(Target2);
    game.WaitUntil("the miss", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 4"));
    EXPECT_EQ(host->data.GetGameResult(SoccerGameType::PASS_PHASE), ResultFailed);
    EXPECT_EQ(host->data.Score(), 0);
}

TEST_F(PassGame, TheLessonRetriesAFailureFromTheStartAndSendsItsClearToTheShotOfMemberOne) {
    // Set before Play, so that the flag is already up when Initialize gets the host.
    host->isTutorial = true;
    Play(1, 1);
    view->StartGame();
    FlickToward(Target2);
    game.WaitUntil("the retry", [this] { return std::ranges::count(host->log, "retry") == 1; });
    EXPECT_TRUE(host->saves.empty());
    // The eight frames leave the ball time to get back after the retry is logged. The next flick
    // starts from BallAt, so it needs the ball there.
    game.RunFrames(8);
    EXPECT_FALSE(view->Ball().IsMove());
    EXPECT_TRUE(Approximately(view->Ball().GetNode().LocalPosition(), Vec3(BallAt, 0)));
    EXPECT_TRUE(view->GetNode().FindChild("ArrowTarget1")->IsActiveSelf());

    // No second StartGame: after a retry the view takes flicks again by itself.
    FlickToward(Target1);
    game.WaitUntil("the catch", [this] { return !host->saves.empty(); });
    EXPECT_THAT(host->saves, ElementsAre("save next 3"));
    // Member 2 catches, yet member 1 is the one to shoot, unlike in the match.
    EXPECT_EQ(host->data.ShootCharaId(), 1);
    EXPECT_THAT(host->log, Contains("state shoot"));
}

}  // namespace
}  // namespace Orvane::Testing
