// The tutorial's later lessons played by taps, from the practice match to the club room: each step's scene and guide,
// one step for each report, and the scene switch sending the coach back to the lesson at hand.
#include "api/records/soccer_game.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "master/tables/user_tables.h"
#include "tests/support/journey/match_moves.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;

class TheTutorial : public Test, protected MatchMoves {
protected:
    // A new coach who has been through the lessons before the practice match.
    TheTutorial()
        : MatchMoves({.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& context) {
                          context.account.tutorialProgress = TutorialProgress::SoccerGameConfirm;
                      }}) {}

    void Read(int progress, int first, int last) {
        for (int index = first; index <= last; ++index) {
            const std::string text = Domain::Tables().MasterTutorialMessage()->FindMessage(progress, index);
            EXPECT_THAT(TapTheGuide(), HasSubstr(text.substr(0, text.find('\n'))));
        }
    }

    // Where the scene switch goes from here whatever is asked for, and that the step stands where it did.
    void ExpectSentBackTo(const std::string& scene) {
        const int progress = game.Account().tutorialProgress;
        game.Goto(SceneName::Shop);
        EXPECT_EQ(Core::OrvaneSceneManager::Instance()->GetSceneName(), scene) << "at step " << progress;
        EXPECT_EQ(game.Account().tutorialProgress, progress);
    }

    // The steps reported, and the step that each report left the account at.
    std::vector<std::pair<int, int>> Reports() {
        std::vector<std::pair<int, int>> reports;
        for (const Server::Exchange& exchange : game.LocalServer().Traffic())
            if (exchange.path == "tutorial/update" && !exchange.reply.IsNull())
                reports.emplace_back(exchange.request["progress"].AsInt(),
                                     exchange.reply["ret"]["tutorial"]["progress"].AsInt());
        return reports;
    }
};

TEST_F(TheTutorial, FromThePracticeMatchToTheClubRoomByTaps) {
    const Server::Account before = game.Account();
    // The practice match: its confirm screen, the four games, and the result.
    ExpectSentBackTo(SceneName::SoccerGameConfirm);
    Read(TutorialProgress::SoccerGameConfirm, 1, 2);
    game.Tap("試合開始");
    Read(TutorialProgress::SoccerGameConfirm, 3, 4);
    game.Tap("@ButtonCost1");
    game.WaitForScreen(SceneName::SoccerGame);
    Read(TutorialProgress::SoccerGame, 1, 1);
    Defend(TouchToStart<DefenseGameView>(), true);
    Read(TutorialProgress::SoccerGame, 2, 2);
    DribbleStretch(TouchToStart<DribbleGameView>());
    Read(TutorialProgress::SoccerGame, 3, 3);
    Pass(TouchToStart<PassGameView>());
    Read(TutorialProgress::SoccerGame, 4, 4);
    Shoot(TouchToStart<ShootGameView>());

    game.WaitForScreen(SceneName::SoccerGameResult);
    Read(TutorialProgress::SoccerGameResult, 1, 3);
    game.WaitForText("最大CPが「");
    Read(TutorialProgress::SoccerGameResult, 4, 6);
    game.Tap("@RankUp/ButtonClose");
    for (const char* next : {"@User/Panel/ButtonNext", "@Bond/ButtonNext"}) {
        game.WaitFor(next);
        game.RunFrames(25);
        game.Tap(next);
    }
    game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
    game.Tap("@ButtonEnd");
    game.Tap("@Rewards/ButtonClose");
    Read(TutorialProgress::SoccerGameResult, 7, 7);
    game.Tap("@OpenedSquares/ButtonOrvaneMap");

    // The bond map, its first scenario, and the way to the gacha.
    game.WaitForScreen(SceneName::OrvaneMap);
    ExpectSentBackTo(SceneName::OrvaneMap);
    Read(TutorialProgress::OrvaneMap, 1, 2);
    game.Tap("@Node_0_0");
    game.Tap("シナリオ再生");
    game.WaitForScreen(SceneName::Adv);
    game.Tap("スキップ");
    game.WaitForScreen(SceneName::OrvaneMap);
    ExpectSentBackTo(SceneName::OrvaneMap);
    Read(TutorialProgress::OrvaneMapAfterScenario, 1, 5);
    game.Tap("@ButtonMenu");
    game.Tap("@MenuGacha");

    // One draw of the lesson's gacha, kept after a retry.
    game.WaitForScreen(SceneName::Gacha);
    ExpectSentBackTo(SceneName::Gacha);
    Read(TutorialProgress::Gacha, 1, 2);
    game.Tap("1回ガチャ");
    game.Tap("1回ガチャ！");
    game.WaitFor("スキップ");
    game.Tap("スキップ");
    Read(TutorialProgress::Gacha, 3, 4);
    game.Tap("引き直す");
    game.Tap("スキップ");
    game.Tap("これにする");
    game.WaitFor("閉じる");
    game.Tap("閉じる");
    game.WaitForText("手に入れた衣装は");
    game.Tap("閉じる");
    Read(TutorialProgress::Gacha, 5, 6);

    // The club room's challenge button, and the challenges' last words.
    game.WaitForScreen(SceneName::Clubroom);
    ExpectSentBackTo(SceneName::Clubroom);
    // The club room's first visit: the coach's name, and the way to the story.
    game.Tap("決定");
    game.Tap("わかった");
    game.Tap("@ButtonChallenge");
    game.WaitForScreen(SceneName::Challenge);
    ExpectSentBackTo(SceneName::Challenge);
    Read(TutorialProgress::Challenge, 1, 2);
    game.WaitUntil("the end of the tutorial", [] { return Store().UserTutorial()->IsTutorialEnd(); });
    // Past the tutorial, the day's login bonus comes first, and then the club room is the coach's own.
    game.Tap("@ButtonBack");
    EXPECT_THAT(TakeLoginBonuses(game), Not(IsEmpty()));
    game.Look("tutorial-end");

    const std::vector<std::pair<int, int>> chain{{31, 32}, {32, 33}, {33, 41}, {41, 51},
                                                 {51, 61}, {61, 81}, {81, 82}, {82, 99}};
    EXPECT_EQ(Reports(), chain);
    const Server::Account after = game.Account();
    EXPECT_EQ(after.tutorialProgress, TutorialProgress::End);
    EXPECT_EQ(after.user.rank, before.user.rank + 1);
    EXPECT_EQ(after.orvaneMapCostumes.size(), before.orvaneMapCostumes.size() + 1);
    EXPECT_GT(after.costumes.size(), before.costumes.size()) << "the gacha's costume";
}

// A coach who left during the lesson's match comes back to it, wherever the game would have gone.
TEST_F(TheTutorial, AfterARestartTheLessonsMatchIsPlayedAgain) {
    game.Goto(SceneName::SoccerGameConfirm);
    Read(TutorialProgress::SoccerGameConfirm, 1, 2);
    game.Tap("試合開始");
    Read(TutorialProgress::SoccerGameConfirm, 3, 4);
    game.Tap("@ButtonCost1");
    game.WaitForScreen(SceneName::SoccerGame);
    Read(TutorialProgress::SoccerGame, 1, 1);
    Defend(TouchToStart<DefenseGameView>(), true);
    Read(TutorialProgress::SoccerGame, 2, 2);

    game.RestartIn(SceneName::Clubroom);
    game.WaitForScreen(SceneName::SoccerGame);
    Read(TutorialProgress::SoccerGame, 1, 1);
    Defend(TouchToStart<DefenseGameView>(), true);
    Read(TutorialProgress::SoccerGame, 2, 2);
    DribbleStretch(TouchToStart<DribbleGameView>());
    Read(TutorialProgress::SoccerGame, 3, 3);
    Pass(TouchToStart<PassGameView>());
    Read(TutorialProgress::SoccerGame, 4, 4);
    Shoot(TouchToStart<ShootGameView>());
    game.WaitForScreen(SceneName::SoccerGameResult);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::SoccerGameResult);
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 1);
}

// However the report of a step is spoilt on its way, it moves the tutorial on by that step alone, and the coach
// comes to the next lesson: here the result's step, reached without a kept end, which leaves at once.
TEST(TutorialReports, ASpoiltReportMovesTheTutorialOnOnce) {
    constexpr const char* Path = "tutorial/update";
    const std::vector<std::pair<std::string, std::function<void(Journey&)>>> spoils{
        {"stall", [](Journey& game) { game.Http().StallNext(Path); }},
        {"http 500", [](Journey& game) { game.Http().AnswerNext(Path, 500); }},
        {"garbage", [](Journey& game) { game.Http().AnswerNext(Path, 200, "garbage"); }},
        {"lost reply", [](Journey& game) { game.Http().LoseNextReply(Path); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        Journey game({.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& context) {
                          context.account.tutorialProgress = TutorialProgress::SoccerGameResult;
                      }});
        spoil(game);
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerGameResult);
        // The player takes each alert's first answer, a retry or the way to the title, and starts again from there.
        int frame = 0;
        game.WaitUntil("the bond map", [&] {
            if (++frame % 10 == 0)
                for (const char* answer : {"@ButtonOK", "タップしてスタート"}) {
                    const auto point = game.Locate(answer);
                    if (!point) continue;
                    game.Tap({point->x, point->y});
                    break;
                }
            return Scenes::ActiveName() == SceneName::OrvaneMap && Game::IsUncovered();
        });
        EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::OrvaneMap);
        EXPECT_EQ(Store().UserTutorial()->Progress(), TutorialProgress::OrvaneMap);
    }
}

}  // namespace
}  // namespace Orvane::Testing
