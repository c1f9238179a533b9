// Reading stories: the player from its first page to the report, and its buttons.
#include "config/define.h"
#include "config/preference_key.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "core/scene/scene_base.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/story/cg.h"
#include "domain/story/scenario.h"
#include "domain/user/account.h"
#include "engine/archive/bundle.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage.h"
#include "features/story/player/adv_scene.h"
#include "features/story/player/adv_script_state.h"
#include "foundation/preference_store.h"
#include "master/tables/match_tables.h"
#include "master/tables/story_tables.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using View::Adv::AdvScriptState::IsStateFlg;
using enum View::Adv::StateFlg;

// The first has been read in the default account and the second has not. The third offers three
// choices and reports which were taken.
constexpr int ReadByVeteran = 101010100, Unread = 101020100, Comment = 501010001;
// A spot for turning pages, which has to stay clear of the player's buttons and of the choices.
const Target Anywhere(-470, 60);

// The choices that lie over a member's face, each with the face.
std::vector<std::string> ChoicesOverFaces() {
    // Collects both kinds of rectangle first and compares them afterwards, since a face may be
    // staged before or after a choice. Names and choices grow together, so one index serves both.
    std::vector<Rect> faces, choices;
    std::vector<std::string> names;
    for (const StagedGraphic& item : Stage::Collect()) {
        const Node& node = item.graphic->GetNode();
        const Rect bounds = item.VisibleBounds();
        // Skips what cannot be seen: an opaque graphic under a parent faded to 0 gives 1 * 0 = 0
        // and is left out.
        if (bounds.IsEmpty() || item.graphic->Alpha() * item.inherited.tint.a <= 0) continue;
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (node.Name() == "Face" && image && image->GetSprite()) faces.push_back(bounds);
        // A graphic counts if it sits directly in a node such as Choice1. The container, Choices,
        // begins with the same letters and has to be excluded by name.
        if (node.Parent() && node.Parent()->Name().starts_with("Choice") && node.Parent()->Name() != "Choices") {
            choices.push_back(bounds);
            names.push_back(node.Parent()->Path());
        }
    }
    std::vector<std::string> covers;
    for (size_t i = 0; i < choices.size(); ++i)
        for (const Rect& face : faces)
            if (!choices[i].Intersection(face).IsEmpty())
                covers.push_back(fmt::format("{} over the face at ({:.0f}, {:.0f})-({:.0f}, {:.0f})", names[i],
                                             face.min.x, face.min.y, face.max.x, face.max.y));
    return covers;
}

// A veteran's stories lead to the title, which needs nothing of them.
class Reader : public Journey {
public:
    // By default no scene is opened, so that each test starts its own story with Start or Open.
    explicit Reader(GameOptions options = {.scene = ""}) : Journey(std::move(options)) {}

    // Returns without waiting, for stories that never open or that are watched while they load.
    // The reset comes first so that it cannot undo the id and the next scene, and the cleared
    // requests leave only those of this story.
    void Start(int scenarioId) {
        Store().Adv()->Reset();
        Store().Adv()->SetAdvId(scenarioId);
        Store().Adv()->SetNextSceneName(SceneName::Title);
        ClearRequests();
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Adv);
    }
    // Waits for the loading overlay to go. A story that fails to load or has no scenario needs
    // Start instead.
    void Open(int scenarioId) {
        Start(scenarioId);
        WaitUntil("the story", [] { return !Core::Loading::Instance()->IsLoading(); });
    }
    // In place of the packed one.
    void Serve(int scenarioId, std::string script, std::string manifest) {
        // Packs the script and its manifest under the names that belong to the scenario id. The
        // answer has to be in place before the story is started, as it is meant for the next fetch
        // of that bundle.
        BundleWriter bundle;
        bundle.Add({fmt::format("{}.txt", scenarioId), AssetKind::Text}, std::move(script));
        bundle.Add({fmt::format("{}_data.txt", scenarioId), AssetKind::Text}, std::move(manifest));
        Http().AnswerNext(fmt::format("adv-script/{}.bundle", scenarioId), 200, bundle.Finish());
    }
    // Both flags are needed: the text has been put out in full, and the script has stopped to wait
    // for the reader.
    void WaitForPage() {
        WaitUntil("the whole page", [] { return !IsStateFlg(TextPut) && IsStateFlg(ScriptLoadStop); });
    }
    // Works from either state of a page. While text is still running, the first tap merely
    // completes it, so without that extra tap and the wait the page would not turn.
    void Next() {
        if (IsStateFlg(TextPut)) Tap(Anywhere);
        WaitForPage();
        Tap(Anywhere);
    }
    void ReadUntil(const std::string& text) {
        // The comma makes each round wait for a whole page before looking for the text, and the
        // page that has it is left unturned. The assertion ends only this helper, so the calling
        // test goes on after a failure.
        for (int pages = 0; WaitForPage(), !Shows(text); ++pages) {
            ASSERT_LT(pages, 100) << text;
            Tap(Anywhere);
        }
    }
    // Ends on the finished flag, which is checked before each page, so a story that is already
    // over gets no further tap.
    void ReadToEnd() {
        for (int pages = 0; !Store().Adv()->IsFinished(); ++pages) {
            ASSERT_LT(pages, 100);
            Next();
        }
    }
    // Waits until a choice can be tapped, which comes later than the page itself.
    void WaitForChoices() {
        WaitUntil("the choices", [&] { return testing::Value(Buttons(), Contains(testing::StartsWith("@Choice1"))); });
    }
    // Counts from 1 as the buttons do, whereas the report counts from 0: choice 2 is sent as
    // selectIndex 1.
    void Choose(int number) {
        WaitForChoices();
        Tap(fmt::format("@Choice{}", number));
    }
    // Fits a story with a single stop: the first skip halts at the choice, and the second runs
    // from there to the end.
    void SkipToEnd(int choice) {
        Tap("スキップ");
        Choose(choice);
        Tap("スキップ");
        WaitForScreen(SceneName::Title);
    }
    int Reported(const char* member) { return LastRequest("scenario/read").request[member].AsInt(); }
};

TEST(StoryPlayer, ANewPlayerReadsTheOpeningByTaps) {
    Reader game({.player = StartAs::Beginner});
    game.WaitForScreen(SceneName::Adv);
    game.ClearRequests();
    EXPECT_FALSE(game.CanTap("終了"));
    EXPECT_THAT(game.Sounds(), Contains("BGM 8"));

    // The first tap completes the text, and only the second turns the page.
    EXPECT_FALSE(game.Shows("新しい職場だ。"));
    game.Tap(Anywhere);
    game.RunFrames(5);
    EXPECT_TRUE(game.Shows("新しい職場だ。"));
    game.Look("story_narration");

    game.ReadUntil("新米コーチさんですか");
    game.Look("story_speech");
    game.ReadUntil("いいシュートだったね");
    // A reader who is tapping through the text takes no choice by accident.
    game.Tap("@Choice1");
    game.WaitForChoices();
    game.Look("story_choice");
    game.Choose(2);
    game.ReadUntil("最初のパスになった");
    game.Look("story_still");
    game.Tap("ログ");
    game.Look("story_log");
    game.Tap("閉じる");
    game.ReadToEnd();

    game.WaitUntil("the tutorial", [] { return Store().UserTutorial()->Progress() != TutorialProgress::Opening; });
    // Exact and in order: the reading is reported first, and then the tutorial moves on.
    EXPECT_THAT(game.Requests(), ElementsAre("scenario/read", "tutorial/update"));
    // The second answer was taken above, yet the opening reports -1, unlike a comment, which sends
    // the index of its choice.
    EXPECT_EQ(game.Reported("selectIndex"), -1);
    EXPECT_EQ(game.Account().scenarios.at(Define::OPENING_ADV_ID).readFlag, 1);
    EXPECT_TRUE(Store().CGList()->GetCG(1040100));
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::READING_SCENARIO_ID));
}

TEST(StoryPlayer, LogHideAndAutoNeverTurnThePageByTheirOwnTouch) {
    Reader game;
    game.Open(Unread);
    game.ReadUntil("煮干し");
    // The frames give a wrong page turn time to show. The old text must still be there and the
    // next page's must not, since either check alone could miss a change.
    const auto isOnSamePage = [&] {
        game.RunFrames(10);
        return game.Shows("煮干し") && !game.Shows("へえ");
    };

    game.Tap("ログ");
    game.WaitForText("よく見かけるよ");
    game.Tap(Anywhere);
    game.Tap("閉じる");
    EXPECT_TRUE(isOnSamePage());

    game.Tap("非表示");
    game.RunFrames(2);
    // Hiding removes all text, and the next touch is used up by bringing it back.
    EXPECT_THAT(game.Texts(), IsEmpty());
    game.Tap(Anywhere);
    EXPECT_TRUE(isOnSamePage());

    game.Tap("オート");
    game.WaitForText("猫には、敬語。");
    EXPECT_TRUE(game.Shows("AUTO"));
    // The touch switches auto off. The 120 frames that follow would be enough to show it if the
    // pages still turned by themselves.
    game.Tap(Anywhere);
    game.RunFrames(120);
    EXPECT_TRUE(game.Shows("猫には、敬語。"));
    EXPECT_FALSE(game.Shows("AUTO"));
}

TEST(StoryPlayer, SkipIsSilentAndStopsAtAChoiceWhichCannotBeTakenWhileHidden) {
    Reader game;
    game.Open(Unread);
    game.Sounds().clear();
    game.Tap("スキップ");
    // The position is kept because the button cannot be found by name once everything is hidden.
    const Vec2 choice = game.WaitFor("@Choice1");
    game.RunFrames(60);
    EXPECT_FALSE(IsStateFlg(SkipMode));
    EXPECT_THAT(game.Sounds(), testing::AllOf(Contains("SE 11"), Not(Contains(testing::StartsWith("VOICE")))));

    game.Tap("非表示");
    game.Tap({choice.x, choice.y});
    game.RunFrames(5);
    EXPECT_TRUE(game.CanTap("@Choice1"));

    game.Choose(1);
    game.Tap("スキップ");
    game.WaitForScreen(SceneName::Title);
    // One skip up to the choice and one after it make 2, and the story ended while still skipping.
    EXPECT_EQ(game.Reported("skipCnt"), 2);
    EXPECT_EQ(game.Reported("isSkipEnd"), 1);
}

TEST(StoryPlayer, ACommentReportsItsChoiceUntilEveryOneHasBeenTaken) {
    Reader game;
    game.Open(Comment);
    game.ReadUntil("軸足の位置を見直そう");
    game.Choose(2);
    game.ReadUntil("明日もよろしくね");
    game.Tap("ログ");
    EXPECT_TRUE(game.Shows("近すぎるのか"));
    // The log holds the reply to the choice that was taken and nothing of the other two.
    EXPECT_FALSE(game.Shows("二百本") || game.Shows("海まで"));
    // On the last page, a touch in the log must not end the story.
    game.Tap(Anywhere);
    game.Tap("閉じる");
    EXPECT_FALSE(Store().Adv()->IsFinished());
    game.Next();
    game.WaitForScreen(SceneName::Title);
    EXPECT_EQ(game.Reported("selectIndex"), 1);
    EXPECT_EQ(Core::OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::Practice_GeneralComentReward, 0), 1);

    // The remaining two choices. The story cannot be left early on either round, because at the
    // start of each at least one choice is still untaken.
    for (const int choice : {1, 3}) {
        game.Open(Comment);
        EXPECT_FALSE(game.CanTap("終了"));
        game.SkipToEnd(choice);
    }
    // One bit for each choice, counted from 0: choice 2 gives 0b010, choice 1 makes it 0b011, and
    // choice 3 completes 0b111.
    EXPECT_EQ(game.Account().scenarios.at(Comment).selectFlag, 0b111);
    game.Open(Comment);
    game.ReadUntil("軸足の位置を見直そう");
    game.WaitForChoices();
    game.Look("story_choice_taken");
    EXPECT_TRUE(game.CanTap("終了"));
}

TEST(StoryPlayer, AStoryReadBeforeCanBeLeftAndIsNotReportedAgain) {
    Reader game;
    game.Open(ReadByVeteran);
    game.Tap("終了");
    game.WaitForScreen(SceneName::Title);
    EXPECT_THAT(game.Requests(), Not(Contains("scenario/read")));
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::READING_SCENARIO_ID));
}

TEST(StoryPlayer, AKillInMidStoryIsOfferedAgainAtTheTitle) {
    Reader game;
    game.Open(Unread);
    game.ReadUntil("煮干し");
    game.Restart();
    game.Tap("タップしてスタート");
    game.WaitForText("シナリオに戻りますか？");
    game.Tap("@ButtonTrue");
    game.WaitForScreen(SceneName::Adv);
    // This text stands on the first page, so the story begins again from its start and not at the
    // page where it was cut off.
    game.WaitForText("よく見かけるよ");
}

TEST(StoryPlayer, NoScenarioLeavesAtOnceWithoutAResumeMarker) {
    Reader game;
    game.Start(0);
    game.WaitForScreen(SceneName::Title);
    EXPECT_FALSE(PreferenceStore::HasKey(PreferenceKey::READING_SCENARIO_ID));
}

// The script and the two sheets that every story uses fail together, each with its own alert, all three on screen at
// once; each retry fetches its own.
TEST(StoryPlayer, AFailedDownloadIsRetried) {
    Reader game;
    // With replies held back, the three requests are under way together and none can depend on
    // another's answer.
    game.Http().HoldRepliesFor(1);
    game.Http().SetOffline(true);
    game.Start(Unread);
    game.WaitFor("リトライする");
    game.RunFrames(2);
    EXPECT_EQ(std::ranges::count(game.Texts(), "リトライする"), 3);
    game.Http().SetOffline(false);
    // Starts the count afresh, so that the failed attempts do not mix with the retries counted
    // below.
    game.ClearRequests();
    for (int answered = 1; answered <= 3; ++answered) {
        game.Tap("リトライする");
        game.RunFrames(1);
        EXPECT_EQ(std::ranges::count(game.Texts(), "リトライする"), 3 - answered);
        const auto fetched = [&](const std::string& bundle) { return game.Http().CountOf(bundle); };
        // The sum shows that a retry fetches one bundle and not all: after the first tap it is 1,
        // and after the third 3.
        EXPECT_EQ(fetched("emotion.bundle") + fetched("effect.bundle") + fetched(fmt::format("{}.bundle", Unread)),
                  answered);
    }
    game.WaitForText("よく見かけるよ");
}

TEST(StoryPlayer, AFaultyScriptPlaysAsFarAsItCanAndAnEmptyOneIsADataError) {
    Reader game;
    // The page with the awaited text is the last line, so it appears only if the player gets past
    // everything before it, the word that is no command included.
    game.Serve(Unread, "3 999\n4 1,0,0,0,0,1,0\n16 99,0,0\n17 0\n27 1,1,1,1\nnonsense\n1 1,,最後まで,9,1,26,1\n",
               "bg 00100\nbg 00100\nmovie 1\nface\n");
    game.Open(Unread);
    game.WaitForText("最後まで");
    game.ReadToEnd();
    game.WaitForScreen(SceneName::Title);

    game.Serve(Comment, "", "");
    // Start and not Open, since an empty script ends in an alert and no story ever comes up.
    game.Start(Comment);
    game.WaitForText("10000004");
    game.Tap("タイトルに戻る");
    game.WaitForScreen(SceneName::Title);
}

TEST(StoryPlayer, TheManifestHoldsTheStartAFrameALineAndNothingElseCountsAsHeld) {
    Reader game;
    // Five lines, of which one names nothing and one is the same picture again: three are taken.
    game.Serve(Unread, "1 1,,最後まで,9,1,26,1\n", "bg 00100\r\nmovie 1\nbgm 1\nbg 00100\nbgm 2\n");
    // A running total over all scenes, so only its growth from here on says anything about this
    // story.
    const int64_t before = Core::SceneBase::AllHeldFrames();
    game.Open(Unread);
    const auto scene = Scenes::Find<Scene::AdvScene>();
    ASSERT_TRUE(scene);
    // Three lines taken make two held frames, one fewer than the lines. The equal growth of the
    // total then shows that no other scene or reason held a frame.
    EXPECT_EQ(scene->HeldFrames(Core::DesignedHold::StoryManifestLine), 2);
    EXPECT_EQ(Core::SceneBase::AllHeldFrames() - before, 2);

    // The title loads no story for a veteran, and holds nothing on the way.
    game.ReadToEnd();
    game.WaitForScreen(SceneName::Title);
    EXPECT_EQ(Core::SceneBase::AllHeldFrames() - before, 2);
}

TEST(StoryPlayer, AsksForItsScriptBesideTheSheetsThatEveryStoryUses) {
    Reader game;
    game.Http().HoldRepliesFor(1);
    // Marks how much traffic has been looked at. Each poll examines only the exchanges added
    // since, so every request is noted once, with the frame in which it first appeared.
    size_t seen = game.Http().Traffic().size();
    std::vector<int> framesAsked;
    int frame = 0;
    game.Start(ReadByVeteran);
    game.WaitUntil("the story", [&] {
        for (const auto& exchange : game.Http().Traffic() | std::views::drop(seen))
            for (const char* bundle : {"/adv-script/", "/emotion.bundle", "/effect.bundle"})
                if (exchange.request.url.find(bundle) != std::string::npos) framesAsked.push_back(frame);
        seen = game.Http().Traffic().size();
        ++frame;
        return !Core::Loading::Instance()->IsLoading();
    });
    ASSERT_EQ(framesAsked.size(), 3u);
    // Frame numbers are noted in rising order, so an equal first and last means that all three
    // were asked for in the same frame.
    EXPECT_EQ(framesAsked.front(), framesAsked.back());
}

TEST(StoryPlayer, TheTitlesPreloadOfTheOpeningHoldsNothing) {
    Reader game({.player = StartAs::Visitor});
    const int64_t before = Core::SceneBase::AllHeldFrames();
    game.Tap("タップしてスタート");
    game.Tap("同意する");
    game.WaitForScreen(SceneName::Adv);
    const auto scene = Scenes::Find<Scene::AdvScene>();
    ASSERT_TRUE(scene);
    // Without this the next check could pass with 0 on both sides. The total since the title must
    // equal the story's own share, which leaves nothing for the title's preload.
    EXPECT_GT(scene->HeldFrames(Core::DesignedHold::StoryManifestLine), 0);
    EXPECT_EQ(Core::SceneBase::AllHeldFrames() - before, scene->HeldFrames(Core::DesignedHold::StoryManifestLine));
}

TEST(StoryPlayer, EveryPageOfTheMainAndEventStoriesFitsItsWindow) {
    Reader game;
    for (const auto& row : Domain::Tables().MasterScenario()->FindAll()) {
        const int type = Domain::ScenarioId(row->scenario_id).ScnearioType();
        if (type != Domain::ScenarioId::MainStory && type != Domain::ScenarioId::EventEpisode) continue;
        game.Open(row->scenario_id);
        for (int page = 0; !Store().Adv()->IsFinished(); ++page) {
            ASSERT_LT(page, 100) << row->title;
            if (IsStateFlg(TextPut)) game.Tap(Anywhere);
            game.WaitForPage();
            EXPECT_THAT(game.Blemishes(), IsEmpty()) << row->title << ", page " << page;
            if (IsStateFlg(SelectMode)) {
                // The choices are awaited before they are measured, since the page counts as whole
                // before they can be tapped.
                game.WaitForChoices();
                EXPECT_THAT(ChoicesOverFaces(), IsEmpty()) << row->title << ", page " << page;
            }
            IsStateFlg(SelectMode) ? game.Choose(1) : game.Tap(Anywhere);
            // Lets the tap take effect before the loop looks at the finished flag and the text
            // again.
            game.RunFrames(1);
        }
        // A story with a manga goes on to it instead of the title, and its restart button marks
        // the end of the manga. Only then is the next story opened.
        if (Domain::Tables().MasterSoccerMangaData()->Contains(row->scenario_id)) {
            game.WaitFor("@ButtonRestart");
        } else {
            game.WaitForScreen(SceneName::Title);
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
