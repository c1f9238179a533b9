// Whole practice matches through the match scene, played by taps, drags and flicks as a player would.
#include "config/scene_arg.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_end.h"
#include "domain/user/account.h"
#include "engine/widgets/text.h"
#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/match_moves.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;

class PracticeMatchGames : public Test, protected MatchMoves {
protected:
    explicit PracticeMatchGames(GameOptions options = {.scene = ""}) : MatchMoves(std::move(options)) {}

    void Start() {
        // The match ends by going to this scene. A bare one in its place lets a test wait for the
        // arrival without playing the result screen.
        Scenes::Register<BareScene>(SceneName::SoccerGameResult);
        int manId = 0;
        // Each encounter overwrites the id, so the last one in the list is used.
        for (const auto& encounter : Domain::Store().EncounterList()->GetEncounters(true)) manId = encounter->ManId();
        const auto scenes = Core::OrvaneSceneManager::Instance();
        // The arguments have to be in place before Goto, because the match scene starts from them.
        scenes->AddSceneArg(SceneArg::SoccerGame_TeamId, 1);
        scenes->AddSceneArg(SceneArg::SoccerGame_EncounterManId, manId);
        scenes->AddSceneArg(SceneArg::SoccerGame_Cost, 1);
        game.Goto(SceneName::SoccerGame);
    }
};

TEST_F(PracticeMatchGames, ThreeStretchesOfDribbleWithAnItemThenTheGoalScoreTheOffense) {
    Start();
    DribbleGameView& dribble = TouchToStart<DribbleGameView>();
    game.Look("match-dribble");
    // The view may leave before three stretches are played, so the loop also ends when it is no
    // longer active.
    for (int stretch = 0; stretch < 3 && dribble.GetNode().IsActiveInHierarchy(); ++stretch) {
        // The wait has two ways out: play begins, or the dribble view has gone. With the first
        // alone it could wait for a stretch that never comes.
        game.WaitUntil("the stretch to begin",
                       [&] { return !dribble.IsEndGame() || !dribble.GetNode().IsActiveInHierarchy(); });
        DribbleStretch(dribble);
    }
    ShootAtTheHint();
    game.WaitForScene(SceneName::SoccerGameResult);
    const Scores end = SentEnd();
    EXPECT_GT(end.offense, 0);
    EXPECT_EQ(end.defense, 0);
    // The record is a row of groups such as |4,2,3|, for object type, item id and amount. At least
    // three groups must have been collected on the way.
    EXPECT_THAT(end.items, MatchesRegex(R"((\|[0-9]+,[0-9]+,[0-9]+\|){3,})"));
    // Three goals cost one request: the first two only keep the game data, and the server hears of
    // the dribble when it is over.
    EXPECT_EQ(game.Http().CountOf("soccer_game/save"), 2) << "the dribble and the shot";
}

TEST_F(PracticeMatchGames, ALostDribbleThePassAndTheCatchersDribbleThenASaveAndABlockScoreTheDefenseOnly) {
    Start();
    LoseTheDribble();
    PassToTheFirstReceiver();
    DribbleGameView& dribble = TouchToStart<DribbleGameView>();
    // The receiver who caught the ball enters at the third stretch, so one stretch is enough to
    // bring him to the shot.
    EXPECT_EQ(dribble.Phase(), Domain::SoccerGame::DribblePhaseType::PHASE3);
    DribbleStretch(dribble);
    ShootAtTheKeeper();
    // The shot was saved, so the match goes to the defense. The block is what gives the only score
    // here.
    Defend(true);
    game.WaitForScene(SceneName::SoccerGameResult);
    const Scores end = SentEnd();
    EXPECT_EQ(end.offense, 0);
    EXPECT_GT(end.defense, 0);
    // One request for each game played: the lost dribble, the pass, the second dribble, the shot
    // and the defense.
    EXPECT_EQ(game.Http().CountOf("soccer_game/save"), 5);
}

TEST_F(PracticeMatchGames, WhenEverythingFailsTheEndCarriesNoScore) {
    Start();
    LoseTheDribble();
    PassGameView& pass = TouchToStart<PassGameView>();
    const Vec3 ball = pass.Ball().GetNode().LocalPosition();
    // This flick is aimed past the receivers. With the pass lost, the match skips the dribble and
    // the shot and goes straight to the defense.
    game.Flick({ball.x, ball.y}, {150, -20}, 3);
    Defend(false);
    game.WaitForScene(SceneName::SoccerGameResult);
    const Scores end = SentEnd();
    EXPECT_EQ(end.offense, 0);
    EXPECT_EQ(end.defense, 0);
    EXPECT_EQ(end.items, "");
}

TEST_F(PracticeMatchGames, AMatchCutOffMidwayResumesFromTheTitleChargingAndGrantingOnce) {
    // Reads CP and MP from the server's own account and not from the client's store, so a charge
    // made twice on the server could not stay hidden.
    const auto held = [this] {
        std::pair<int, int> cpAndMp;
        game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
            cpAndMp = {context.account.user.cp, context.account.user.mp};
        });
        return cpAndMp;
    };
    // Taken before Start, because starting the match is what costs the CP.
    const auto before = held();
    Start();
    DribbleGameView& first = TouchToStart<DribbleGameView>();
    // One stretch of three is played, so the match is broken off in the middle of a game whose
    // result has not been sent.
    DribbleStretch(first);

    game.Restart();
    // The bare result scene is registered anew for the game that runs after the restart.
    Scenes::Register<BareScene>(SceneName::SoccerGameResult);
    game.Tap("タップしてスタート");
    game.WaitFor("はい");
    EXPECT_TRUE(game.Shows("練習試合中です。"));
    game.Tap("はい");
    // The view from before the restart belongs to a game that is gone, so the dribble is looked up
    // again.
    DribbleGameView& dribble = TouchToStart<DribbleGameView>();
    EXPECT_EQ(dribble.Phase(), Domain::SoccerGame::DribblePhaseType::PHASE1) << "the match starts again from its reply";
    for (int stretch = 0; stretch < 3 && dribble.GetNode().IsActiveInHierarchy(); ++stretch) {
        game.WaitUntil("the stretch to begin",
                       [&] { return !dribble.IsEndGame() || !dribble.GetNode().IsActiveInHierarchy(); });
        DribbleStretch(dribble);
    }
    ShootAtTheHint();
    game.WaitForScene(SceneName::SoccerGameResult);

    const auto after = held();
    // The cost was set to 1 in Start. The request that resumes the match must not take it a second
    // time.
    EXPECT_EQ(before.first - after.first, 1) << "charged once";
    EXPECT_GT(after.second, before.second);
    const auto& traffic = game.LocalServer().Traffic();
    EXPECT_EQ(std::ranges::count(traffic, "soccer_game/end", &Server::Exchange::path), 1);
    // Resuming sends the start request again, so the server sees two starts but a single end, and
    // what the end grants is given once.
    EXPECT_EQ(std::ranges::count(traffic, "soccer_game/start", &Server::Exchange::path), 2);
}

// A match that the server starts with one game, which then leads on as its result decides.
class PracticeMatchFrom : public PracticeMatchGames, public WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can be read here while the first base is still being
    // built.
    PracticeMatchFrom() : PracticeMatchGames({.scene = "", .firstMiniGame = GetParam()}) {}
};

TEST_P(PracticeMatchFrom, TheFirstGameIsTheServersAndTheMatchEndsByItsOwnRoad) {
    Start();
    // The prompt to start covers none of the one who plays, nor his value.
    game.WaitForText("タップでスタート");
    // Which of the two nodes exists depends on the game that comes first, so a player who is
    // missing or inactive is passed over.
    for (const char* player : {"PassPlayer", "Shooter"})
        if (const Node* node = Scenes::FindNode(player); node && node->IsActiveInHierarchy())
            EXPECT_THAT(DrawnOver(*node), IsEmpty()) << player;
    switch (GetParam()) {
        case 1: {
            DribbleGameView& dribble = TouchToStart<DribbleGameView>();
            for (int stretch = 0; stretch < 3 && dribble.GetNode().IsActiveInHierarchy(); ++stretch) {
                game.WaitUntil("the stretch to begin",
                               [&] { return !dribble.IsEndGame() || !dribble.GetNode().IsActiveInHierarchy(); });
                DribbleStretch(dribble);
            }
            ShootAtTheHint();
            break;
        }
        case 2: {
            PassToTheFirstReceiver();
            // After a pass only one stretch is left to play, unlike the three of a match that
            // opens with the dribble.
            DribbleStretch(TouchToStart<DribbleGameView>());
            ShootAtTheHint();
            break;
        }
        case 3: {
            // While he aims, the keeper's and the shooter's values are seen whole, the keeper's too under the words
            // that tell what to do.
            ShootGameView& view = TouchToStart<ShootGameView>();
            for (const char* status : {"KeeperStatus", "Shooter/Status"})
                EXPECT_THAT(DrawnOver(*view.GetNode().FindChild(status)), IsEmpty()) << status;
            // The view has already been touched to start for the check above, so the shot is
            // played on it directly.
            Shoot(view);
            break;
        }
        case 4: Defend(true); break;
    }
    game.WaitForScene(SceneName::SoccerGameResult);
    const Scores end = SentEnd();
    // The first three roads end with a goal and score the offense only. The fourth is the defense
    // alone and scores nothing else.
    EXPECT_EQ(end.offense > 0, GetParam() != 4);
    EXPECT_EQ(end.defense > 0, GetParam() == 4);
}

INSTANTIATE_TEST_SUITE_P(Games, PracticeMatchFrom, Values(1, 2, 3, 4));

class PracticeMatchLesson : public PracticeMatchGames {
protected:
    PracticeMatchLesson() : PracticeMatchGames(AtTheLesson()) {}

    // Static because it is called to build the base, before this object exists. It moves the
    // account to the lesson's step on the server, so that the game opens at that step.
    static GameOptions AtTheLesson() {
        return {.scene = "", .prepare = [](Server::Context& context) {
                    context.account.tutorialProgress = TutorialProgress::SoccerGameConfirm;
                }};
    }
};

TEST_F(PracticeMatchLesson, EachGameIsExplainedRetriedAfterItsFailureAndTheLessonGoesOn) {
    // Only the map is bare here. The result scene stays the real one, because the lesson goes on
    // through it.
    Scenes::Register<BareScene>(SceneName::OrvaneMap);
    // A copy of the account as it was, which the checks on CP, rank, strategy points and opened
    // squares are measured against.
    const Server::Account before = game.Account();
    game.Goto(SceneName::SoccerGameConfirm);
    EXPECT_THAT(TapTheGuide(), HasSubstr("練習試合ですって"));
    EXPECT_THAT(TapTheGuide(), HasSubstr("4つのミニゲーム"));
    // During the lesson the other ways are closed: the team cannot be edited here, and the cost of
    // 3 cannot be chosen below.
    EXPECT_FALSE(game.CanPress("@ButtonEdit"));
    EXPECT_THAT(game.Texts(), Contains("制限時間なし"));
    game.Look("lesson-confirm");
    game.Tap("試合開始");
    EXPECT_THAT(TapTheGuide(), HasSubstr("CPを使う"));
    EXPECT_THAT(TapTheGuide(), HasSubstr("1CPで行きましょ"));
    EXPECT_FALSE(game.CanPress("@ButtonCost3"));
    game.Tap("@ButtonCost1");
    game.WaitForScreen(SceneName::SoccerGame);
    EXPECT_EQ(Domain::Store().UserTutorial()->Progress(), TutorialProgress::SoccerGame);
    EXPECT_EQ(game.Account().user.cp, before.user.cp - 1) << "the 1 CP that the lesson's card shows";

    const std::string retry = "いやん！惜しかったわね。";
    EXPECT_THAT(TapTheGuide(), HasSubstr("まずは守りから"));
    DefenseGameView& defense = TouchToStart<DefenseGameView>();
    // No input is given to the first defense, so the ball gets through and the guide comes back
    // with her retry words.
    game.WaitUntil("the ball to get through", [&] { return Find<View::TutorialCharaView>().IsEnable(); });
    game.Look("lesson-retry");
    EXPECT_THAT(TapTheGuide(), HasSubstr(retry));
    // After a failure the same view is played again without a new touch to start, so it is passed
    // on here. The dribble, pass and shot below do the same.
    Defend(defense, true);

    EXPECT_THAT(TapTheGuide(), HasSubstr("お次はドリブル"));
    DribbleGameView& dribble = TouchToStart<DribbleGameView>();
    WindTheDribbleAway(dribble);
    EXPECT_THAT(TapTheGuide(), HasSubstr(retry));
    // One goal is enough, since the lesson's dribble ends at the first and goes on to the pass.
    DribbleStretch(dribble);

    EXPECT_THAT(TapTheGuide(), HasSubstr("パスの番ね"));
    PassGameView& pass = TouchToStart<PassGameView>();
    const Vec3 ball = pass.Ball().GetNode().LocalPosition();
    game.Flick({ball.x, ball.y}, {150, -20}, 3);
    EXPECT_THAT(TapTheGuide(), HasSubstr(retry));
    Pass(pass);

    EXPECT_THAT(TapTheGuide(), HasSubstr("最後はシュート"));
    ShootGameView& shoot = TouchToStart<ShootGameView>();
    const Vec3 shot = shoot.Ball().GetNode().LocalPosition();
    // This shot is meant to fail, so that the retry is seen for the last game too.
    game.Flick({shot.x, shot.y}, {0, 150}, 3);
    EXPECT_THAT(TapTheGuide(), HasSubstr(retry));
    Shoot(shoot);

    game.WaitForScene(SceneName::SoccerGameResult);
    EXPECT_EQ(Domain::Store().UserTutorial()->Progress(), TutorialProgress::SoccerGameResult);
    const Scores end = SentEnd();
    // The score sent counts the defense only, although the lesson closes with a shot that went on
    // to the result.
    EXPECT_EQ(end.offense, 0);
    EXPECT_GT(end.defense, 0);
    // Zero because the lesson is started from its own confirm scene and not from an encounter.
    EXPECT_EQ(game.LastRequest("soccer_game/start").request["encounterManId"].AsInt(), 0);
    // The store is already one step ahead of the last update sent. The server hears of the result
    // step only when the lesson leaves for the map, as checked at the end.
    EXPECT_EQ(game.LastRequest("tutorial/update").request["progress"].AsInt(), TutorialProgress::SoccerGame);

    // However it was played, the lesson ranks the coach up once and opens a square of member 1's costume.
    const Server::Account after = game.Account();
    EXPECT_EQ(after.user.rank, before.user.rank + 1);
    EXPECT_EQ(after.strategy.strategyPoint, before.strategy.strategyPoint + 1);
    // Asserted and not just expected, because the next line takes the last element and the
    // comparison must hold for that to be the new square.
    ASSERT_EQ(after.orvaneMapCostumes.size(), before.orvaneMapCostumes.size() + 1);
    EXPECT_EQ(after.orvaneMapCostumes.back().charaId, 1);

    // On the result screen the guide speaks before the rank may count up, of the new rank once it has, and of the
    // bond when the opened square shows; that square leads to the next lesson.
    game.WaitForText("WIN!");
    EXPECT_FALSE(game.Shows("マネージャー")) << "the outcome is seen first";
    EXPECT_THAT(TapTheGuide(), HasSubstr("結果を見てみましょ"));
    EXPECT_THAT(TapTheGuide(), HasSubstr("スコア"));
    // Time enough for a count-up to have started by itself. The old rank must still be shown,
    // because it may rise only after the guide's next words.
    game.RunFrames(150);
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {0}", before.user.rank))) << "the rank waits for the guide";
    game.Look("lesson-result-guide");
    EXPECT_THAT(TapTheGuide(), HasSubstr("ごほうび"));
    // The new rank's note opens as the rank is announced, and she speaks of the rank at once, over the open note,
    // while her arrow stays on the way on; the coach closes the note once she is done.
    game.WaitForText("最大CPが「");
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {0}", after.user.rank)));
    game.WaitUntil("the guide", [&] { return Find<View::TutorialCharaView>().IsEnable(); });
    game.Look("lesson-result-rank-up");
    // Kept for the rest of the test: the same node is checked again at the later panels and after
    // the tap that puts it away.
    const Node& arrow = *Find<View::TutorialCharaView>().GetNode().FindDescendant("SupportIcon");
    EXPECT_TRUE(arrow.IsActiveInHierarchy());
    // The pattern uses its first value twice, so the note reads new maximum, then old, then new.
    // With 11 after 10 it would say 11 and then (10→11).
    const std::string note = fmt::format("最大CPが「{0}」になりました！({1}→{0})", after.user.maxCP, before.user.maxCP);
    for (const char* words : {"ランクが上がった", "作戦ポイントがもらえる", "作戦に使える"}) {
        // Checked before each tap, so the note is proven to stay open under each of her three
        // lines.
        EXPECT_TRUE(game.Shows(note)) << words;
        EXPECT_THAT(TapTheGuide(), HasSubstr(words));
    }
    EXPECT_TRUE(game.Shows(note)) << "the coach closes the note once she has stepped aside";
    EXPECT_TRUE(arrow.IsActiveInHierarchy());
    game.Tap("@RankUp/ButtonClose");

    // The arrow points at the coach panel's way on, where it came to rest after sliding in.
    ExpectArrowTipOn(*Scenes::ActiveRoot().FindDescendant("User")->FindChild("Panel/ButtonNext"), "the way on");
    for (const char* next : {"@User/Panel/ButtonNext", "@Bond/ButtonNext"}) {
        game.WaitFor(next);
        // The panel needs its start frames before the button may be tapped. WaitFor alone ends as
        // soon as the button is there.
        game.RunFrames(Scene::SoccerGameResultScene::PanelStartFrames);
        game.Tap(next);
    }
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
    EXPECT_TRUE(arrow.IsActiveInHierarchy()) << "again at the member panel's way on";
    game.Tap("@ButtonEnd");
    // The tap on the way on puts the arrow away, before the rewards open.
    EXPECT_FALSE(arrow.IsActiveInHierarchy());
    game.WaitFor("@Rewards/ButtonClose");
    game.Tap("@Rewards/ButtonClose");
    // Her last words come over the opened square, from where she has spoken all along.
    game.WaitUntil("the guide", [&] { return Find<View::TutorialCharaView>().IsEnable(); });
    EXPECT_TRUE(game.Shows("オルヴァネマップのマスが開放されました"));
    EXPECT_EQ(Find<View::TutorialCharaView>().GetNode().FindDescendant("ImageGroup")->AnchoredPosition(), Vec2(0, 0))
        << "in the middle, where she stood for all her words";
    game.Look("lesson-result-square");
    EXPECT_THAT(TapTheGuide(), HasSubstr("絆も深まった"));
    game.WaitFor("@OpenedSquares/ButtonClose");
    // The close button is shown but refuses the tap, so the map button is the one way out and the
    // lesson cannot be left here.
    EXPECT_FALSE(game.CanPress("@OpenedSquares/ButtonClose"));
    game.Tap("@OpenedSquares/ButtonOrvaneMap");
    game.WaitForScene(SceneName::OrvaneMap);
    EXPECT_EQ(game.LastRequest("tutorial/update").request["progress"].AsInt(), TutorialProgress::SoccerGameResult);
    // Leaving by the map button sends the result step to the server and moves the store on to the
    // next one.
    EXPECT_EQ(Domain::Store().UserTutorial()->Progress(), 41);
}

}  // namespace
}  // namespace Orvane::Testing
