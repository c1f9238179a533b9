// The tutorial played by taps: from a fresh install to the club room, and its later lessons from the practice match
// on, in one go and left at each step; each step's scene and guide, one step for each report however it is spoilt,
// and the scene switch sending the coach back to the lesson at hand.
#include <map>

#include "api/records/soccer_game.h"
#include "base/random.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "features/minigame/result/soccer_game_result_scene.h"
#include "master/tables/user_tables.h"
#include "tests/journeys/lesson_fault_lines.h"
#include "tests/journeys/practice_lesson_moves.h"
#include "tests/support/journey/guide_watch.h"
#include "tests/support/journey/match_moves.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;

class TheTutorial : public Test, protected MatchMoves {
protected:
    explicit TheTutorial(GameOptions options = AtThePracticeMatch()) : MatchMoves(std::move(options)) {}

    // A new coach who has come as far as the practice match.
    static GameOptions AtThePracticeMatch() {
        return {.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& context) {
                    context.account.tutorialProgress = TutorialProgress::SoccerGameConfirm;
                }};
    }

    void Read(int progress, int first, int last) {
        for (int index = first; index <= last; ++index) {
            const std::string text = Domain::Tables().MasterTutorialMessage()->FindMessage(progress, index);
            // Her last words before she steps aside are tapped twice: the second tap, as she goes, must not be kept
            // for what she says next.
            EXPECT_THAT(TapTheGuide(index == last), HasSubstr(text.substr(0, text.find('\n'))));
        }
    }

    // Where the scene switch goes from here whatever is asked for, and that the step stands where it did. When the
    // coach leaves the game at each step, the game started again comes back to it just the same.
    void ExpectSentBackTo(const std::string& scene) {
        const int progress = game.Account().tutorialProgress;
        if (_isLeftAtEachStep) {
            game.RestartIn(SceneName::Clubroom);
        } else {
            game.Goto(SceneName::Shop);
        }
        EXPECT_EQ(Core::OrvaneSceneManager::Instance()->GetSceneName(), scene) << "at step " << progress;
        EXPECT_EQ(game.Account().tutorialProgress, progress);
    }

    // The lesson's match from its confirm screen through its first three games, to the words before the last.
    void PlayTheLessonsMatchToItsLastGame() {
        Read(TutorialProgress::SoccerGameConfirm, 1, 2);
        PressWhereTheArrowPoints(game, "ButtonStart");
        Read(TutorialProgress::SoccerGameConfirm, 3, 4);
        PressWhereTheArrowPoints(game, "ButtonCost1");
        game.WaitForScreen(SceneName::SoccerGame);
        Read(TutorialProgress::SoccerGame, 1, 1);
        Defend(TouchToStart<DefenseGameView>(), true);
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 2, 2);
        DribbleStretch(TouchToStart<DribbleGameView>());
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 3, 3);
        Pass(TouchToStart<PassGameView>());
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 4, 4);
    }

    // After a cleared game the guide speaks of the next one once the banner has gone, and that game's touch to start
    // waits for her.
    void ExpectTheGuideOverTheGameAfterItsBanner() {
        game.WaitUntil("the guide", [] {
            const auto guide = Scenes::ActiveRoot().FindInChildren<View::TutorialCharaView>();
            return guide && guide->IsEnable();
        });
        EXPECT_FALSE(game.Shows("クリア！"));
        EXPECT_FALSE(game.Shows("タップでスタート"));
    }

    // Where the lesson waits for the coach, he looks at the screen once it has come to rest, and then taps.
    void TapAtRest(const Target& target) {
        ComeToRest(game);
        game.Tap(target);
    }

    // From the practice match's confirm screen to the club room once the tutorial is over.
    void PlayFromThePracticeMatch() {
        // The practice match: its confirm screen, the four games, and the result.
        ExpectSentBackTo(SceneName::SoccerGameConfirm);
        PlayTheLessonsMatchToItsLastGame();
        Shoot(TouchToStart<ShootGameView>());

        game.WaitForScreen(SceneName::SoccerGameResult);
        Read(TutorialProgress::SoccerGameResult, 1, 3);
        // She speaks of the new rank as its note opens, her arrow on the way on all along; the coach closes the note
        // once she has stepped aside.
        game.WaitForText("最大CPが「");
        Read(TutorialProgress::SoccerGameResult, 4, 6);
        EXPECT_TRUE(game.Shows("最大CPが「26」になりました！(25→26)"));
        EXPECT_TRUE(ArrowTip()) << "the arrow stays on the way on";
        TapAtRest("@RankUp/ButtonClose");
        game.WaitFor("@User/Panel/ButtonNext");
        game.RunFrames(Scene::SoccerGameResultScene::PanelStartFrames);
        PressWhereTheArrowPoints(game, "User/Panel/ButtonNext", std::nullopt, -50);
        // The lesson's match brings its two players closer.
        game.WaitForText("ふたりのオルヴァネが2深まった！");
        game.WaitFor("@Bond/ButtonNext");
        game.RunFrames(Scene::SoccerGameResultScene::PanelStartFrames);
        PressWhereTheArrowPoints(game, "Bond/ButtonNext", std::nullopt, -50);
        game.WaitUntil("the rows to finish", [&] { return game.CanPress("@ButtonEnd"); });
        TapAtRest("@ButtonEnd");
        TapAtRest("@Rewards/ButtonClose");
        Read(TutorialProgress::SoccerGameResult, 7, 7);
        game.WaitFor("@OpenedSquares/ButtonOrvaneMap");
        game.RunFrames(10);
        EXPECT_FALSE(ArrowTip()) << "no arrow on マップへ";
        TapAtRest("@OpenedSquares/ButtonOrvaneMap");

        // The bond map, its first scenario, and the way to the gacha.
        game.WaitForScreen(SceneName::OrvaneMap);
        ExpectSentBackTo(SceneName::OrvaneMap);
        Read(TutorialProgress::OrvaneMap, 1, 2);
        // A new coach drags the map about before he taps the root: the root goes out of the window, and the arrow on
        // it with it, and he brings them back.
        game.WaitUntil("the arrow on the root", [] { return ArrowTip().has_value(); });
        ComeToRest(game);
        game.Drag({100, -150}, {-400, 150});
        ComeToRest(game);
        game.Look("bond-map-lesson-root-dragged");
        // What the look at the lesson lets be, since it was his own doing.
        EXPECT_THAT(LessonFaults(game), Contains(HasSubstr("the guide's arrow points out of the window")));
        game.Drag({-400, 150}, {100, -150});
        PressWhereTheArrowPoints(game, "Node_0_0");
        PressWhereTheArrowPoints(game, "ButtonUnlock", std::nullopt, -50);
        game.WaitForScreen(SceneName::Adv);
        game.Tap("スキップ");
        game.WaitForScreen(SceneName::OrvaneMap);
        ExpectSentBackTo(SceneName::OrvaneMap);
        Read(TutorialProgress::OrvaneMapAfterScenario, 1, 5);
        game.Look("bond-map-lesson-menu");
        PressWhereTheArrowPoints(game, "ButtonMenu");
        PressWhereTheArrowPoints(game, "MenuGacha");

        // One draw of the lesson's gacha, kept after a retry.
        game.WaitForScreen(SceneName::Gacha);
        ExpectSentBackTo(SceneName::Gacha);
        Read(TutorialProgress::Gacha, 1, 2);
        PressWhereTheArrowPoints(game, "ButtonGachaSingle", std::nullopt, -50);
        PressWhereTheArrowPoints(game, "ButtonTrue", std::nullopt, -90);
        game.WaitFor("スキップ");
        game.Tap("スキップ");
        Read(TutorialProgress::Gacha, 3, 4);
        TapAtRest("引き直す");
        game.Tap("スキップ");
        TapAtRest("これにする");
        game.WaitFor("閉じる");
        TapAtRest("閉じる");
        game.WaitForText("手に入れた衣装は");
        TapAtRest("閉じる");
        Read(TutorialProgress::Gacha, 5, 6);

        // The club room's challenge button, and the challenges' last words.
        game.WaitForScreen(SceneName::Clubroom);
        ExpectSentBackTo(SceneName::Clubroom);
        // The club room's first visit: the coach's name, and the way to the story.
        TapAtRest("決定");
        TapAtRest("わかった");
        Read(TutorialProgress::ChallengeButton, 1, 2);
        TapAtRest("@ButtonChallenge");
        game.WaitForScreen(SceneName::Challenge);
        ExpectSentBackTo(SceneName::Challenge);
        Read(TutorialProgress::Challenge, 1, 2);
        game.WaitUntil("the end of the tutorial", [] { return Store().UserTutorial()->IsTutorialEnd(); });
        // Past the tutorial, the day's login bonus comes first, and then the club room is the coach's own.
        game.Tap("@ButtonBack");
        EXPECT_THAT(TakeLoginBonuses(game), Not(IsEmpty()));
        game.Look("tutorial-end");
    }

    bool _isLeftAtEachStep = false;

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

class TheWholeChain : public TheTutorial, public WithParamInterface<bool> {};

TEST_P(TheWholeChain, FromThePracticeMatchToTheClubRoomByTaps) {
    _isLeftAtEachStep = GetParam();
    const Server::Account before = game.Account();
    PlayFromThePracticeMatch();

    const std::vector<std::pair<int, int>> chain{{31, 32}, {32, 33}, {33, 41}, {41, 51},
                                                 {51, 61}, {61, 81}, {81, 82}, {82, 99}};
    EXPECT_EQ(Reports(), chain);
    const Server::Account after = game.Account();
    EXPECT_EQ(after.tutorialProgress, TutorialProgress::End);
    EXPECT_EQ(after.user.rank, before.user.rank + 1);
    EXPECT_EQ(after.orvaneMapCostumes.size(), before.orvaneMapCostumes.size() + 1);
    EXPECT_GT(after.costumes.size(), before.costumes.size()) << "the gacha's costume";
}

class FromAFreshInstall : public TheTutorial {
protected:
    FromAFreshInstall() : TheTutorial({.player = StartAs::Visitor}) {}
};

// The whole tutorial by taps alone: the opening story, the gift and practice lessons on the practice ground, the
// practice match, the bond map, the gacha and the challenges, one step at each report, to the club room.
TEST_F(FromAFreshInstall, TheWholeTutorialIsPlayedByTaps) {
    const GuideWatch watch(game);
    const char* pictures = std::getenv("ORVANE_SHOTS");
    LessonLooks looks(pictures ? pictures : "");
    game.EachFrame(&looks, [&] { looks(game); });
    ReadTheOpening(game);
    game.WaitForScreen(SceneName::Practice);
    PlayGiftLesson(game, SportsDrink);
    PlayPracticeLesson(game);
    PlayFromThePracticeMatch();
    game.EachFrame(&looks, {});
    EXPECT_GT(looks.Waits().size(), 40u);
    EXPECT_THAT(LessonFaultLines(looks), IsEmpty()) << fmt::format("\n{}", fmt::join(LessonFaultLines(looks), "\n"));

    const std::vector<std::pair<int, int>> chain{{1, 11},  {11, 12}, {12, 13}, {13, 21}, {21, 22},
                                                 {22, 23}, {23, 31}, {31, 32}, {32, 33}, {33, 41},
                                                 {41, 51}, {51, 61}, {61, 81}, {81, 82}, {82, 99}};
    EXPECT_EQ(Reports(), chain);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);

    // Every word of the chain's lessons stood on screen, in order, however quickly she was tapped; the retry's only
    // where a game was lost, and the gacha's last only where its lesson gacha is missing.
    std::vector<std::string> expected;
    for (const auto& row : Domain::Tables().MasterTutorialMessage()->FindAll()) {
        const bool isInTheChain = row->tutorial_progress >= TutorialProgress::Present;
        const bool isTheMissingGachasWord =
            row->tutorial_progress == TutorialProgress::Gacha && row->message_index == 7;
        if (isInTheChain && !isTheMissingGachasWord) expected.push_back(row->message);
    }
    EXPECT_EQ(watch.Shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TheWholeChain, Values(false, true),
                         [](const auto& info) { return info.param ? "LeftAtEachStep" : "InOneGo"; });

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

// The lesson's match ends on the server, but an alert on the way to the result sends the coach to the title: signed
// in again, he comes back to the lesson where the server has it, and the match's rank-up and square come once.
class ALessonsMatchSpoilt : public TheTutorial, public WithParamInterface<std::string> {};

TEST_P(ALessonsMatchSpoilt, IsGrantedOnceAfterTheTitle) {
    const Server::Account before = game.Account();
    game.Goto(SceneName::SoccerGameConfirm);
    PlayTheLessonsMatchToItsLastGame();
    game.Http().AnswerNext(GetParam(), 500);
    Shoot(TouchToStart<ShootGameView>());
    game.WaitFor("タイトルへ");
    game.Tap("タイトルへ");

    // Wherever the lesson stood, it is played on to the bond map.
    game.WaitUntil("the lesson", [&] {
        if (const auto start = game.Locate("タップしてスタート")) game.Tap({start->x, start->y});
        return Game::IsUncovered() && Scenes::ActiveName() != SceneName::Title;
    });
    if (Scenes::ActiveName() == SceneName::SoccerGame) {
        Read(TutorialProgress::SoccerGame, 1, 1);
        Defend(TouchToStart<DefenseGameView>(), true);
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 2, 2);
        DribbleStretch(TouchToStart<DribbleGameView>());
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 3, 3);
        Pass(TouchToStart<PassGameView>());
        ExpectTheGuideOverTheGameAfterItsBanner();
        Read(TutorialProgress::SoccerGame, 4, 4);
        Shoot(TouchToStart<ShootGameView>());
        game.WaitForScreen(SceneName::SoccerGameResult);
        EXPECT_TRUE(game.Shows("WIN!")) << "the kept end is shown";
    }
    game.WaitUntil("the bond map", [&] {
        for (const char* button : {"@TapArea", "@RankUp/ButtonClose", "@User/Panel/ButtonNext", "@Bond/ButtonNext",
                                   "@ButtonEnd", "@Rewards/ButtonClose", "@OpenedSquares/ButtonOrvaneMap"})
            if (const auto point = game.Locate(button); point && game.CanPress(button)) {
                game.Tap({point->x, point->y});
                break;
            }
        return Scenes::ActiveName() == SceneName::OrvaneMap;
    });
    const Server::Account after = game.Account();
    EXPECT_EQ(after.user.rank, before.user.rank + 1);
    EXPECT_EQ(after.orvaneMapCostumes.size(), before.orvaneMapCostumes.size() + 1);
    EXPECT_EQ(after.tutorialProgress, TutorialProgress::OrvaneMap);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ALessonsMatchSpoilt, Values("soccer_game/end", "tutorial/update"),
                         [](const auto& info) { return info.param == "soccer_game/end" ? "TheEnd" : "TheReport"; });

// The lesson's draw spoilt each way: whatever the alerts lead to, the coach gets the one costume he chose.
class TheLessonsDrawSpoilt : public TheTutorial, public WithParamInterface<std::string> {
protected:
    TheLessonsDrawSpoilt()
        : TheTutorial({.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& context) {
                           context.account.tutorialProgress = TutorialProgress::Gacha;
                       }}) {}
};

TEST_P(TheLessonsDrawSpoilt, GivesOneCostume) {
    constexpr const char* Path = "gacha/execute";
    const std::map<std::string, std::function<void(Journey&)>> spoils{
        {"stall", [](Journey& game) { game.Http().StallNext(Path); }},
        {"http500", [](Journey& game) { game.Http().AnswerNext(Path, 500); }},
        {"garbage", [](Journey& game) { game.Http().AnswerNext(Path, 200, "garbage"); }},
        {"lost", [](Journey& game) { game.Http().LoseNextReply(Path); }},
    };
    const size_t costumes = game.Account().costumes.size();
    spoils.at(GetParam())(game);
    game.Goto(SceneName::Gacha);
    int frame = 0;
    game.WaitUntil("the club room", [&] {
        if (++frame % 6 == 0)
            for (const char* button : {"@ButtonOK", "@TapArea", "1回ガチャ！", "1回ガチャ", "スキップ", "これにする",
                                       "閉じる", "タップしてスタート"})
                if (const auto point = game.Locate(button); point && game.CanPress(button)) {
                    game.Tap({point->x, point->y});
                    break;
                }
        return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered();
    });
    const Server::Account after = game.Account();
    EXPECT_EQ(after.costumes.size(), costumes + 1);
    constexpr int LessonGacha = 999;
    ASSERT_TRUE(after.gachas.contains(LessonGacha));
    EXPECT_EQ(after.gachas.at(LessonGacha).rollCount, 1);
    EXPECT_EQ(after.tutorialProgress, TutorialProgress::ChallengeButton);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TheLessonsDrawSpoilt, Values("stall", "http500", "garbage", "lost"),
                         [](const auto& info) { return info.param; });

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

// Plays whatever the screen of the tutorial's chain asks for next, one move at a time, from wherever a restart of the
// client leaves it.
class ChainPlayer : public MatchMoves {
public:
    ChainPlayer()
        : MatchMoves(
              {.player = StartAs::Beginner, .scene = SceneName::Clubroom, .prepare = [](Server::Context& context) {
                   context.account.tutorialProgress = TutorialProgress::SoccerGameConfirm;
               }}) {}

    Journey& Game() { return game; }

    void MoveOn() {
        if (!Game::IsUncovered() || !MovesOnInTheChain(game)) game.RunFrames(1);
    }
};

// Killed after a seeded number of moves anywhere from the practice match to the end, the game comes back to the
// lesson at hand, and the tutorial still ends owning what it would have: one rank up, one square, one draw.
TEST(TutorialKills, AKillAnywhereInTheChainEndsOwningTheSame) {
    // Plays the chain to its end, killed before that move; gives the moves it took.
    const auto play = [](int killAt) {
        ChainPlayer player;
        Journey& game = player.Game();
        const Server::Account before = game.Account();
        const auto isOver = [] {
            const auto tutorial = Domain::Store().UserTutorial();
            return tutorial && tutorial->IsTutorialEnd();
        };
        int moves = 0;
        for (bool hasKilled = killAt < 0; !isOver(); ++moves) {
            if (moves == 20'000)
                Throw("the chain came to no end in {} at step {}\n  texts: {}\n  buttons: {}", Scenes::ActiveName(),
                      game.Account().tutorialProgress, fmt::join(game.Texts(), " | "),
                      fmt::join(game.Buttons(), " | "));
            if (!hasKilled && moves >= killAt) {
                hasKilled = true;
                game.Restart();
            }
            player.MoveOn();
        }
        const Server::Account after = game.Account();
        EXPECT_EQ(after.tutorialProgress, TutorialProgress::End);
        EXPECT_EQ(after.user.rank, before.user.rank + 1);
        EXPECT_EQ(after.orvaneMapCostumes.size(), before.orvaneMapCostumes.size() + 1);
        EXPECT_EQ(after.costumes.size(), before.costumes.size() + 1);
        return moves;
    };
    const int clean = play(-1);
    RandomSource random(23);
    for (int kill = 0; kill < 3; ++kill) {
        const int killAt = random.Range(1, clean);
        SCOPED_TRACE(fmt::format("killed before move {} of {}", killAt, clean));
        try {
            play(killAt);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
