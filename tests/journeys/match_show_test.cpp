/*
 * Plays matches from the start button to the result screen in a whole game with its own server,
 * and checks what a coach sees, hears and is granted. KickOff brings a test to the newer show.
 * WatchShow then polls that show until its node is gone and hands back the titles, last score and
 * length for the test to compare with the client's result data. The lesson tests start from an
 * account set to the soccer step and end in the clubroom with the tutorial finished. The
 * OlderMatchScene tests open the older scene directly, without KickOff, and also take away its
 * tables and its reply.
 */
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/team/team.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/match/show/soccer_load2_cut_in_view.h"
#include "master/tables/event_tables.h"
#include "master/tables/user_tables.h"
#include "platform/storage/folders.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"

namespace Orvane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// With a club at 9999 throughout, FirstRound ends after four turns. The tests use Final where the
// fifth, total turn or the later music matters.
constexpr int FirstRound = 1010101, Final = 1010103;

// Gives every member these statuses.
GameOptions ClubOf(int shootAndDribble, int passAndDefense) {
    // Captured by copy, because the lambda runs after ClubOf has returned and its parameters are
    // gone.
    return {.scene = "", .prepare = [=](Server::Context& c) {
                for (auto& [id, chara] : c.account.charas) {
                    chara.shoot = chara.dribble = shootAndDribble;
                    chara.pass = chara.defense = passAndDefense;
                }
            }};
}

// The strategy is tapped by its visible name, so it must be one the start dialog offers. On return
// the show's screen is up, which WatchShow needs.
void KickOff(Game& game, int storyId, const char* strategy = "作戦A") {
    game.StartMatch(storyId);
    game.Tap("試合開始");
    game.Tap(strategy);
    game.WaitForScreen(SceneName::SoccerLoad2);
}

// Reads the client's own result singleton, not the server's account, so it means something once a
// match has been decided.
Shared<Domain::SoccerEnd> Outcome() { return Domain::GlobalSoccerEnd::Instance()->SoccerResultData(); }

// Same form as the scoreboard's text, the player's goals first, so that both can be compared as
// strings.
std::string ScoreText() { return fmt::format("{} - {}", Outcome()->UserScore(), Outcome()->TargetScore()); }

struct Watched {
    // In order of first appearance, without repeats.
    std::vector<std::string> titles;
    std::string score;
    int frames = 0;
};

// Until the manga has taken the show's place.
Watched WatchShow(Game& game, bool isImpatient) {
    // Without a BattleShow node the loop is skipped and this comes back empty, with 0 frames.
    // Callers therefore wait for the show's screen first.
    Watched watched;
    const int64_t start = Time::Frame();
    while (Scenes::FindNode("BattleShow")) {
        // A stuck show would otherwise keep the loop running for good. It throws because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        if (Time::Frame() - start > 6000) throw std::runtime_error("the show does not end");
        // The same title is met on many passes while its turn lasts, so it is stored at first
        // sight. The text is matched by its ending, which the four parameter turns and the total
        // turn share.
        for (const std::string& text : game.Texts())
            if (text.ends_with("対決") && !std::ranges::count(watched.titles, text)) watched.titles.push_back(text);
        // Overwritten on each pass. What remains is the last score shown before the show gave way.
        watched.score = Scenes::FindNode("Scoreboard")->FindDescendant("Score")->Get<Text>().GetText();
        // The impatient coach taps on each pass. The patient one looks in every 10 frames, which
        // is often enough as long as a title stays up longer than that.
        if (isImpatient)
            game.Tap({0, 0});
        else
            game.RunFrames(10);
    }
    watched.frames = static_cast<int>(Time::Frame() - start);
    return watched;
}

TEST(MatchShow, PlaysFourTurnsAndTheMangaAndLeadsToTheResult) {
    Journey game(ClubOf(9999, 9999));
    KickOff(game, FirstRound);
    game.WaitForText("作戦A");
    game.Look("show-strategy");
    EXPECT_THAT(game.Sounds(), Contains("BGM 9"));

    const Watched watched = WatchShow(game, false);
    EXPECT_THAT(watched.titles, ElementsAre("シュート対決", "ドリブル対決", "パス対決", "ディフェンス対決"));
    // The literal pins the score for a club that wins all four turns. The next line checks that
    // the scoreboard and the result data agree.
    EXPECT_EQ(watched.score, "4 - 0");
    EXPECT_EQ(watched.score, ScoreText());

    // The replay takes the exit away while it runs. The restart button coming back marks its end,
    // and the exit can be tapped from then on.
    game.Tap("@ButtonRestart");
    EXPECT_FALSE(game.CanTap("@ButtonExit"));
    game.WaitFor("@ButtonRestart");
    game.Tap("@ButtonExit");
    game.WaitForScene(SceneName::SoccerResult);
    // Playing the manga again must not report the match a second time.
    EXPECT_EQ(std::ranges::count(game.Requests(), "soccer/end"), 1);
}

TEST(MatchShow, EachStrategysPanelHasTheColourBarOfItsParameter) {
    const struct {
        const char* strategy;
        Color bar;
    } cases[] = {{"作戦A", {1, 0, 0, 1}}, {"作戦C", {0, 1, 1, 1}}};
    // A new Journey for each case, so that the second strategy starts from a fresh account and no
    // panel is left from the first.
    for (const auto& [strategy, bar] : cases) {
        Journey game(ClubOf(9999, 9999));
        KickOff(game, FirstRound, strategy);
        game.WaitForText(strategy);
        // The strategy's name alone could match a text elsewhere on the screen, so the text must
        // also sit inside a cut-in panel.
        const Node* name = Scenes::FindNode([&](Node& node) {
            const auto* text = node.Find<Text>();
            return text && text->GetText() == strategy && node.FindInParents<View::Match::SoccerLoad2CutInView>();
        });
        // Has to stop the test here, since the next line dereferences the node.
        ASSERT_TRUE(name) << strategy;
        const Node& panel = name->FindInParents<View::Match::SoccerLoad2CutInView>()->GetNode();
        const Color shown = panel.FindDescendant("ParamColor")->Get<Graphic>().GetColor();
        EXPECT_EQ(std::tie(shown.r, shown.g, shown.b, shown.a), std::tie(bar.r, bar.g, bar.b, bar.a)) << strategy;
    }
}

// Everything a coach sees of one match, and only by taps.
TEST(MatchShow, AWholeMatchByTaps) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      SetStatuses(c, 9999, 9999, 9999, 9999);
                      // Without this id in the account the hint window opens over the match start.
                      // The tests that use KickOff leave it in and can tap the start button
                      // straight away.
                      c.account.saveIds.erase(2);
                  }});
    // A full copy, so the rewards can be measured later as the difference between two accounts.
    const Server::Account before = game.Account();
    game.StartMatch(FirstRound);
    game.WaitForText("試合のヒント");
    game.Tap("閉じる");
    game.Tap("@TabTeam2");
    game.Tap("試合開始");
    game.Tap("作戦B");
    // Looks at the latest sound alone, so a voice played earlier does not satisfy it.
    game.WaitUntil("the leader's voice", [&] { return game.Sounds().back().starts_with("VOICE"); });
    game.WaitForScreen(SceneName::SoccerLoad2);

    const Watched watched = WatchShow(game, false);
    EXPECT_THAT(watched.titles, ElementsAre("シュート対決", "ドリブル対決", "パス対決", "ディフェンス対決"));
    EXPECT_EQ(watched.score, "4 - 0");
    // Proves that the tab tapped before the start decided which team played.
    EXPECT_EQ(Outcome()->SoccerPlayingTeam()->TeamId(), 2);
    game.WaitFor("@ButtonRestart");
    game.Tap("@ButtonExit");
    ReadMatchResult(game);
    game.WaitForScreen(SceneName::Clubroom);

    const Server::Account after = game.Account();
    // The rewards come from the table, so the test still holds when the table's numbers change.
    const auto story = Domain::Tables().MasterEventStory()->Find(FirstRound);
    EXPECT_TRUE(Server::IsStoryCleared(after, FirstRound));
    EXPECT_EQ(after.user.mp, before.user.mp + story->GetMP);
    EXPECT_EQ(after.user.exp, before.user.exp + story->GetEXP);

    // The tips came once.
    game.StartMatch(FirstRound);
    // A missing window proves something only after it has had time to open. Checked right after
    // the start, this would pass in any case.
    game.RunFrames(30);
    EXPECT_FALSE(game.Shows("試合のヒント"));
}

TEST(MatchShow, TwoAllPlaysTheTotalTurnAndTapsSkipTheWaits) {
    // Shoot and dribble are won with 9999, pass and defense lost with 1. That makes 2 - 2 after
    // four turns, so the total turn is needed.
    Journey game(ClubOf(9999, 1));
    KickOff(game, Final);
    EXPECT_THAT(game.Sounds(), Contains("BGM 10"));
    const Watched watched = WatchShow(game, true);
    EXPECT_THAT(watched.titles, testing::SizeIs(5));
    EXPECT_EQ(watched.titles.back(), "総合力対決");
    // Compared with the result data and not with a literal, since the winner of the total turn is
    // not what this test fixes.
    EXPECT_EQ(watched.score, ScoreText());
    // Left alone, five turns take over 18 seconds without any cut-in.
    EXPECT_LT(watched.frames, 12 * Time::FramesPerSecond);
}

TEST(MatchShow, TheMangaButtonJustBeforeTheEndStartsTheMangaOnce) {
    Journey game(ClubOf(1, 1));
    KickOff(game, Final);
    // The position is kept now because the later tap goes to the bare spot on the screen, whatever
    // state the button is in by then.
    const Vec2 button = game.WaitFor("@ButtonManga");
    game.WaitUntil("the last turn", [&] {
        game.Tap({0, 0});
        return game.Shows("ホイッスル");
    });
    // The narrow moment under test: the show is over and the screen fully covered, but the manga
    // has not begun.
    game.WaitUntil("the fade", [] { return Scenes::FindNode("Fade")->Get<Image>().Alpha() == 1; });
    game.Tap({button.x, button.y});

    // A second start would drop the cover again, or lift it again.
    const Ref<Node> cover = Scenes::FindNode("SoccerCut");
    std::vector<float> heights;
    // One frame per pass, so that no movement of the cover goes unseen.
    for (int frame = 0; frame < 150; ++frame, game.Step()) {
        const float y = cover->AnchoredPosition().y;
        // Recording begins when the cover first stands at 0 and then takes changes only. Heights
        // of 300, 0, 0, 40, 90 are kept as 0, 40, 90; a second drop would append a smaller number
        // and break the sorting.
        if (heights.empty() ? y == 0 : y != heights.back()) heights.push_back(y);
        ASSERT_TRUE(std::ranges::is_sorted(heights));
    }
    // An empty list would pass the sorting check without the cover having come down at all, and
    // back() needs an element.
    ASSERT_THAT(heights, Not(testing::IsEmpty()));
    EXPECT_GT(heights.back(), CanvasSize.y);
}

TEST(MatchShow, AKillIsResumedFromTheTitleAndGrantsNothingTwice) {
    Journey game(ClubOf(9999, 9999));
    KickOff(game, FirstRound);
    game.WaitForText("ドリブル対決");
    // Both are taken during the second turn. The client already has its result by then, so the
    // account holds whatever the match granted, and the later comparison can ask for equality.
    const std::string score = ScoreText();
    const Server::Account before = game.Account();

    game.Restart();
    game.Tap("タップしてスタート");
    game.WaitForText("試合に戻りますか？");
    game.Tap("はい");
    game.WaitForScreen(SceneName::SoccerLoad2);
    EXPECT_EQ(WatchShow(game, true).score, score);
    game.Tap("@ButtonExit");
    game.WaitForScene(SceneName::SoccerResult);

    const Server::Account after = game.Account();
    // One report from before the kill and one from the resumed match. The equal values below show
    // that the second one added nothing.
    EXPECT_EQ(std::ranges::count(game.Requests(), "soccer/end"), 2);
    EXPECT_EQ(after.user.exp, before.user.exp);
    EXPECT_EQ(after.user.mp, before.user.mp);
    // Unlike exp and mp, cp may have risen in the meantime, but resuming must not cost any.
    EXPECT_GE(after.user.cp, before.user.cp);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.eventPoints, before.eventPoints);
}

GameOptions InLesson(std::string scene) {
    return {.scene = std::move(scene),
            .prepare = [](Server::Context& c) { c.account.tutorialProgress = TutorialProgress::Soccer; }};
}

// The arrival is awaited first, because the saved progress counts once the lesson has let the
// player go.
void ExpectLessonEnded(Game& game) {
    game.WaitForScene(SceneName::Clubroom);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);
}

TEST(MatchShow, TheLessonFollowsTheManga) {
    Journey game(InLesson(SceneName::SoccerLoad2));
    game.Tap("@ButtonManga");
    for (int index = 1; index <= 6; ++index) {
        game.WaitForText(Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Soccer, index));
        EXPECT_FALSE(game.Shows("もう一度"));
        // Progress must not be saved while messages are still to come. Otherwise a player who
        // quits halfway would miss the rest.
        EXPECT_THAT(game.Requests(), Not(Contains("tutorial/update")));
        if (index == 3) game.Look("show-lesson");
        game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
        game.Tap("@TapArea");
    }
    ExpectLessonEnded(game);
}

TEST(OlderMatchScene, RunsBothHalvesAndThenTheManga) {
    Journey game({.scene = SceneName::SoccerLoad});
    EXPECT_EQ(Scenes::FindNode("Balloons")->ChildCount(), 11);
    for (Node& balloon : Scenes::FindNode("Balloons")->Children()) EXPECT_TRUE(balloon.IsActiveSelf());
    game.WaitForText("前半");
    EXPECT_THAT(game.Blemishes(), testing::IsEmpty());
    game.WaitForText("後半");
    // The sound list only grows, so the negative check has to come before the manga's end and the
    // positive one after it.
    EXPECT_THAT(game.Sounds(), Not(Contains("SE 31")));
    game.WaitFor("@ButtonRestart");
    EXPECT_THAT(game.Sounds(), Contains("SE 31"));
    game.Tap("@ButtonExit");
    game.WaitForScene(SceneName::SoccerResult);
}

TEST(OlderMatchScene, AsksForAllItsMembersFacesInOneFrame) {
    Journey game({.scene = ""});
    // With the replies held back, requests that waited for one another would fall into different
    // frames and show up as several small counts.
    game.Http().HoldRepliesFor(1);
    std::vector<int> facesByFrame;
    // Whatever was sent before the scene change is left out of the count.
    size_t seen = game.Http().Traffic().size();
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerLoad);
    game.WaitUntil("the match", [&] {
        const auto& traffic = game.Http().Traffic();
        // Counts the exchanges added since the last look. With seen at 40 and 51 exchanges now,
        // only the last 11 are examined.
        const auto faces = std::ranges::count_if(traffic | std::views::drop(seen), [](const auto& exchange) {
            return exchange.request.url.find("chara_sdhead_") != std::string::npos;
        });
        // Frames without a face are not recorded, so a single 11 means that one frame asked for
        // all of them.
        if (faces > 0) facesByFrame.push_back(static_cast<int>(faces));
        seen = traffic.size();
        return Scenes::ActiveName() == SceneName::SoccerLoad && Game::IsUncovered();
    });
    EXPECT_THAT(facesByFrame, ElementsAre(11));
}

TEST(OlderMatchScene, DoesWithoutItsLinesAndEndsTheLesson) {
    Journey game(InLesson(""));
    // remove returns false for a file that is not there. The assertion keeps the test from passing
    // on a wrong file name.
    for (const char* stage : {"start", "playing", "end"})
        ASSERT_TRUE(std::filesystem::remove(Runtime::Service<Platform::Folders>().data / "LocalData/Download/master" /
                                            fmt::format("m_soccer_load_text_{}.tsv", stage)));
    game.Goto(SceneName::SoccerLoad);
    game.Tap("@ButtonExit");
    ExpectLessonEnded(game);
}

TEST(OlderMatchScene, GivesUpOnAResultThatNeverComes) {
    Journey game({.scene = ""});
    game.LocalServer().Inject(Server::Fault::Parse("soccer/end", "http500"));
    game.Goto(SceneName::SoccerLoad);
    // Sets a lower bound on the scene's patience: after this many frames it must still be waiting.
    // Only then may it go to the clubroom.
    game.RunFrames(11500);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::SoccerLoad);
    game.WaitForScreen(SceneName::Clubroom);
}

}  // namespace
}  // namespace Orvane::Testing
