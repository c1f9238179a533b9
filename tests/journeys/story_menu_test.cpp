// The story menu, mostly in a scene of its own whose flags the tests hold, with the other screens blank.
#include "api/records/start_status.h"
#include "api/records/story.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "features/story/menu/story_view.h"
#include "foundation/preference_store.h"
#include "kit/kit.h"
#include "master/tables/all_tables.h"
#include "server/shared/episodes.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "ui/frame/screen_frame.h"
#include "ui/match/soccer_start.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;
using Domain::Tables;
using View::Clubroom::StoryView;

// BirthdayStart is the story id that the server receives when the first episode behind the event
// banner "2,2,1" is started.
constexpr int FirstEpisode = 10101, BirthdayStart = 1020101;
constexpr const char* NewStoryNotice = "新しいストーリーが開放されました";

// Stands in for the club room as the menu's host. A test gets it from Enter and reaches into menu
// and isReady directly, so it can hold back what waits for a ready host and release it at a chosen
// moment.
struct MenuScene : View::Clubroom::StoryMenuHost {
    void Build(Node& root) {
        canvas = Orvane::Canvas::Create(root);
        kit::Wallpaper(*canvas);
        menu = canvas->Create<StoryView>("StoryView");
        frame = View::ScreenFrame::Create(*canvas, {.title = "部室", .hasCP = true, .hasSStar = true});
    }
    // The overlay goes up before the first wait and comes down only after the menu's assets have
    // loaded and the frame is initialized, so nobody sees a half-built screen. The menu gets its
    // host before LoadAsset runs.
    Routine Start() override {
        Core::Loading::Instance()->Show(0);
        co_await Initialize();
        menu->Initialize(*this);
        co_await menu->LoadAsset();
        frame->Initialize();
        Core::Loading::Instance()->Hide(0.5f);
    }
    Node& Canvas() const override { return *canvas; }
    bool IsReady() const override { return isReady; }
    bool IsMemberJoin() const override { return true; }

    Ref<Node> canvas;
    Ref<StoryView> menu;
    Ref<View::ScreenFrame> frame;
    // False for a new scene, so a test must set it before it can expect the reward notice.
    bool isReady = false;
};

class MenuJourney : public Journey {
public:
    // A coach of rank 1 with plenty of CP, who has read the main story up to, but without, this episode.
    explicit MenuJourney(int nextStoryId, std::function<void(Server::Account&)> edit = {})
        : Journey({.player = StartAs::Beginner, .scene = "", .prepare = [=](Server::Context& context) {
                       PastTheTutorial(context);
                       // The replay test subtracts from this 20, so changing it here means
                       // changing that sum as well.
                       context.account.user.cp = 20;
                       // Ids are compared as plain numbers. With 10103 as the next one, 10101 is
                       // cleared and read, while an event story such as 1020101 is larger and
                       // stays unread.
                       for (const auto& story : context.tables.MasterStory()->FindAll()) {
                           if (story->StoryId >= nextStoryId) continue;
                           MarkEpisodeCleared(context, FindEpisode(context, story->StoryId));
                           MarkScenarioRead(context, story->StartScenarioId);
                       }
                       // Runs last, so an edit can override anything set up above it, the CP
                       // included.
                       if (edit) edit(context.account);
                   }}) {
        UseBareScenes();
        // Registered after the blank scenes, so that the club room's name leads to MenuScene and
        // Enter can find one.
        Scenes::Register<MenuScene>(SceneName::Clubroom);
    }

    // The reference belongs to the scene that is active now. After going to a story and back, take
    // a new one from another call.
    MenuScene& Enter() {
        Goto(SceneName::Clubroom);
        return *Scenes::ActiveRoot().FindInChildren<MenuScene>();
    }
    // The display id has to be stored before the scene starts, because the menu uses it to open
    // straight at that episode's list. Plain Enter leaves the stored id as it is.
    void EnterAt(int storyId) {
        Store().StoryUser()->SetDisplayStoryId(storyId);
        Enter();
    }
    // Compares whole paths, so a longer path that merely contains this one is not counted.
    int Count(const std::string& path) { return static_cast<int>(std::ranges::count(Requests(), path)); }
};

// An end at twice the starting time keeps the banner from running out during a test. Only the type
// and the parameter decide what a tap on it does.
WebAPI::MasterBannerResponse Banner(int type, std::string param) {
    return {
        .imagePath = "banner_welcome", .bannerType = type, .param = std::move(param), .endTime = Game::StartTime * 2};
}

TEST(StoryMenu, LeadsDownToAnEpisodeAndAfterwardsTellsOfItsRewardAndTheNext) {
    MenuJourney game(FirstEpisode);
    game.Enter();
    game.Look("story-top");
    game.Tap("ストーリー");
    game.WaitForText("ストーリー第1部");
    game.Look("story-parts");
    EXPECT_TRUE(game.Shows("NEW"));
    EXPECT_FALSE(game.Shows("プロローグ"));
    game.Tap("ストーリー第1部");
    game.Tap("第1章");
    game.WaitForText("第1話");
    EXPECT_FALSE(game.Shows("第2話"));
    game.Tap("第1話");
    game.WaitForScreen(SceneName::Adv);
    EXPECT_EQ(Store().Adv()->AdvId(), Tables().MasterStory()->Find(FirstEpisode)->StartScenarioId);
    EXPECT_EQ(Store().Adv()->NextSceneName(), SceneName::Clubroom);

    // The story is left here without being read. The second episode shows all the same, so
    // starting an episode is enough to open the next one; its reading has no part in that.
    MenuScene& scene = game.Enter();
    game.RunFrames(30);
    EXPECT_TRUE(game.Shows("第2話"));
    // The bar already counts as busy while its notices wait for the host, which is why its end can
    // be awaited further down.
    EXPECT_TRUE(scene.menu->IsBandInfoBar());
    EXPECT_FALSE(game.Shows("を入手しました")) << "the host is not ready";
    scene.isReady = true;
    game.WaitForText("を入手しました");
    // A question asked meanwhile stands above the notice, which would hide it: here the offer to replay the episode
    // that the menu has just played.
    const int opening = Tables().MasterStory()->Find(FirstEpisode)->StartScenarioId;
    // Marks the opening as read in the client's list alone, in the form "id,flag". Without it the
    // tap below would start the episode again instead of asking about a replay.
    Store().ScenarioList()->UpdateScenarios({fmt::format("{},1", opening)});
    game.Tap("第1話");
    game.WaitForText("シナリオを再生しますか？");
    const std::vector<std::string> backToFront = game.Texts();
    // Gives the place of the first text that contains the words. A text that is not on screen gets
    // the size of the list, so a reward notice that had vanished would fail the comparison.
    const auto depth = [&](std::string_view text) {
        return std::ranges::find_if(backToFront,
                                    [&](const std::string& shown) { return shown.find(text) != std::string::npos; }) -
               backToFront.begin();
    };
    EXPECT_LT(depth("を入手しました"), depth("シナリオを再生しますか？"));
    game.Look("story-reward");
    game.Tap("閉じる");
    game.WaitForText(NewStoryNotice);
    game.WaitUntil("the end of the notices", [&] { return !scene.menu->IsBandInfoBar(); });

    // Innermost level first: each return button leads up one level, from the episodes to the
    // chapters, the parts and then the top.
    for (const char* level : {"@EpisodeLevel", "@ChapterLevel", "@PartLevel"})
        game.Tap(std::string(level) + "/ButtonReturn");
    game.WaitFor("@ButtonMainStory");
    EXPECT_FALSE(game.Enter().menu->IsBandInfoBar()) << "notices are shown once";
    EXPECT_TRUE(game.CanTap("@ButtonMainStory"));
}

TEST(StoryMenu, OffersRecoveryWhetherTheClientOrTheServerFindsTheCpShort) {
    MenuJourney game(FirstEpisode);
    game.EnterAt(FirstEpisode);
    // Only the server's account is emptied, and the client still believes in its 20 CP. The first
    // tap therefore sends a request that is turned down, and the second is stopped by the client,
    // which leaves one request in all.
    game.LocalServer().Game().EditAccount(game.UserId(), [](Server::Account& account) { account.user.cp = 0; });
    for (int tap = 0; tap < 2; ++tap) {
        game.Tap("第1話");
        game.WaitForText("CPが足りません");
        game.Tap("閉じる");
    }
    EXPECT_EQ(game.Count("story/story_scenario"), 1) << "the second time the client knew";

    game.Tap("第1話");
    game.Tap("回復する");
    game.WaitForText("CPを全回復します\n");
    game.Tap("回復する");
    // The recovery must have reached the server before the next tap, or the episode would be
    // refused once more.
    game.WaitForRequest("user/recovery_cp");
    game.Tap("第1話");
    game.WaitForScreen(SceneName::Adv);
}

TEST(StoryMenu, AsksBeforeAReplayWhichCostsLess) {
    // The mark is set while a replay runs, and coming back to the menu removes it.
    const auto isMarked = [] { return PreferenceStore::HasKey(PreferenceKey::MAIN_STORY_SCENARIO_READ); };
    MenuJourney game(FirstEpisode + 2);
    game.EnterAt(FirstEpisode);
    game.Look("story-episodes");
    game.Tap("第1話");
    game.WaitForText("シナリオを再生しますか？");
    game.Look("story-replay");
    EXPECT_FALSE(game.Shows("スキップする"));
    game.Tap("閉じる");
    game.Tap("第1話");
    // Two taps on the episode and one closed question have sent nothing yet; the request goes out
    // only with the answer.
    EXPECT_EQ(game.Count("story/story_scenario"), 0);
    game.Tap("再生する");
    game.WaitForScreen(SceneName::Adv);
    EXPECT_TRUE(isMarked());
    EXPECT_EQ(game.Account().user.cp, 20 - Tables().MasterStory()->Find(FirstEpisode)->AfterConsumeCp);
    EXPECT_FALSE(Store().StoryUser()->NewStoryFlag());
    game.Enter();
    EXPECT_FALSE(isMarked());
}

TEST(StoryMenu, AnEventOpensFromItsOwnBannerAndBrokenBannersDoNothing) {
    MenuJourney game(FirstEpisode + 1);
    // Banners are numbered from 1 in this order, so Banner3 is the one with the unreadable "x" and
    // Banner4 the one of type 1.
    Store().UpdateMasterBannerList({Banner(3, "2,2,1"), Banner(3, "1,1,1"), Banner(3, "2,x"), Banner(1, "EventMap")});
    game.Enter();
    game.Tap("@Banner2");
    game.WaitForText("第3話");
    game.Look("story-event-matches");
    game.Tap("@EpisodeLevel/ButtonReturn");
    game.Tap("@Banner1");
    game.WaitForText("第1話");
    EXPECT_FALSE(game.Shows("第2話"));
    game.Tap("第1話");
    game.WaitForScreen(SceneName::Adv);
    EXPECT_EQ(game.LastRequest("story/story_scenario").request.At("story_id"), BirthdayStart);

    // No banner is tapped this time: after an event story the menu reopens in that event's list,
    // where the second episode has now appeared.
    game.Enter();
    game.WaitForText("第2話");
    game.Look("story-event");
    game.Tap("@EpisodeLevel/ButtonReturn");
    // Scrolls the banners so that the third and fourth come within reach of a tap.
    game.Wheel(-20, "@Banner1");
    game.Tap("@Banner3");
    game.Tap("@Banner4");
    game.WaitFor("@ButtonMainStory");

    // With no banner left, the stored event id leads nowhere. The menu falls back to its top level
    // and clears the id, so the next visit does not try it again.
    Store().UpdateMasterBannerList({});
    game.EnterAt(BirthdayStart);
    EXPECT_TRUE(game.CanTap("@ButtonMainStory")) << "an event without a banner has no list";
    EXPECT_EQ(Store().StoryUser()->DisplayStoryId(), Domain::StoryUser::None);
}

TEST(StoryMenu, ANewChapterIsShownAmongTheOthersAndLockedEpisodesDoNothing) {
    constexpr int LastOfFirstChapter = 10103, NeedsRank = 10202, NeedsDate = 10203;
    {
        // The block ends this game before the loop below starts others. Clearing the chapter's
        // last episode brings the player back to the chapter list, not to the episodes, so that
        // the new chapter is seen.
        MenuJourney game(LastOfFirstChapter);
        game.EnterAt(LastOfFirstChapter);
        game.Tap("第3話");
        game.WaitForScreen(SceneName::Adv);
        game.Enter();
        game.Look("story-chapters");
        EXPECT_TRUE(game.CanTap("第2章"));
    }
    // The first entry fixes the type of the list, which lets the second be written in bare braces.
    for (const auto& [storyId, mark] : {std::pair(NeedsRank, "監督ランク2で解放"), {NeedsDate, "近日公開"}}) {
        MenuJourney game(storyId);
        game.EnterAt(storyId);
        game.Look(fmt::format("story-locked-{}", storyId));
        game.Tap(mark);
        game.RunFrames(30);
        EXPECT_EQ(game.Count("story/story_scenario"), 0);
        EXPECT_FALSE(game.Shows("NEW"));
        // The menu's silence is not enough: the same request, sent past the menu, must be refused
        // by the server as well.
        EXPECT_THROW(
            game.LocalServer().Game().Call(game.UserId(), WebAPI::StoryScenarioAPIRequest{.story_id = storyId}),
            Server::Refusal);
    }
}

TEST(StoryMenu, FromTheClubRoomAnEventEpisodeIsReadOnceAndThenReplayed) {
    Journey game;
    const auto readToTheEnd = [&] {
        game.WaitForScreen(SceneName::Adv);
        game.Tap("スキップ");
        game.WaitForScreen(SceneName::Clubroom);
    };
    game.Look("story-hub");
    game.Tap("@StoryView/Banner2");
    // Drops what loading the club room sent, so the checks below see only the requests of this
    // reading.
    game.ClearRequests();
    game.Tap("消える煮干し");
    readToTheEnd();
    EXPECT_THAT(game.Requests(), IsSupersetOf({"story/story_scenario", "scenario/read"}));
    game.WaitForText("を入手しました");
    game.WaitForText(NewStoryNotice);
    EXPECT_TRUE(game.Shows("雨の捜索隊"));

    game.ClearRequests();
    game.Tap("消える煮干し");
    game.Tap("再生する");
    readToTheEnd();
    // A replay still asks the server for the episode, which charges for it, but the reading itself
    // is not reported a second time.
    EXPECT_THAT(game.Requests(), AllOf(Contains("story/story_scenario"), Not(Contains("scenario/read"))));
}

// This version of the game keeps the key button hidden, so the test shows it.
TEST(StoryMenu, AChapterKeyLeadsToItsMapOrOpensTheChapter) {
    for (const int held : {0, 1}) {
        MenuJourney game(FirstEpisode, [=](Server::Account& account) { account.keyItems[1] = held; });
        Node& menu = game.Enter().menu->GetNode();
        game.Tap("ストーリー");
        game.Tap("ストーリー第1部");
        Node& key = *menu.FindChild("ChapterLevel/List/Content/Row1/ButtonKey");
        EXPECT_FALSE(key.IsActiveSelf());
        // The button is shown by hand, and using the key must hide it again, which the wait below
        // relies on.
        key.SetActive(true);
        game.Tap(key);
        game.WaitForText(held ? "取得済み" : "未取得");
        game.Look(held ? "story-key-held" : "story-key-missing");
        if (held) {
            game.Tap("ストーリー開放");
            game.WaitUntil("the key button's going", [&] { return !key.IsActiveSelf(); });
            // True is the answer once the key has been used on this chapter, so do not read it as
            // still locked.
            EXPECT_TRUE(Store().StoryChapterKey()->IsLockStory(1, 1));
        } else {
            EXPECT_FALSE(game.Shows("ストーリー開放"));
            game.Tap("マップへ");
            game.WaitForScreen(SceneName::OrvaneMap);
            // The map is told which costume to show through a scene argument, here that of the
            // first key item.
            EXPECT_EQ(Core::OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, 0),
                      Tables().MasterKeyItem()->FindAll().at(0)->costume_id);
        }
    }
}

TEST(SoccerStart, LeadsToTheOpeningOrTheConfirmScreenAndNeverLeavesTheOverlayUp) {
    // Each row gives the stored story id, the CP, whether the opening is read first, the screen
    // where it ends, and how often each callback runs. Post as the screen means that the game
    // stays where it was. Story 0 starts even without CP, while the first episode with 0 CP
    // reports one shortage and no start.
    const struct {
        int storyId, cp;
        bool replays;
        const char* scene;
        int starts, shortages;
    } cases[] = {
        {0, 0, false, SceneName::SoccerConfirm, 1, 0},
        {0, 0, true, SceneName::Adv, 1, 0},
        {FirstEpisode, 20, false, SceneName::Post, 1, 0},  // has no opponent
        {FirstEpisode, 0, false, SceneName::Post, 0, 1},
    };
    MenuJourney game(FirstEpisode);
    for (const auto& each : cases) {
        game.Goto(SceneName::Post);
        game.LocalServer().Game().EditAccount(game.UserId(), [&](auto& account) { account.user.cp = each.cp; });
        // Counters and starter are new for each row, so a callback that ran twice would show as 2
        // and not be lost in a running total.
        int starts = 0, shortages = 0;
        const auto starter = MakeShared<View::SoccerStart>(false);
        starter->SetCallback({starter, [&] { ++starts; }});
        starter->SetCPRecoveryCallback({starter, [&] { ++shortages; }});
        if (each.replays) starter->ReadScenario();
        Store().StoryUser()->UpdateNowStoryId(each.storyId);
        Core::Loading::Instance()->Show(0);
        starter->RequestSoccerStartAPI();
        game.WaitForScreen(each.scene);
        EXPECT_EQ(std::pair(starts, shortages), std::pair(each.starts, each.shortages));
    }
    // Left behind by the second row, the only one that went to a story. It shows that the opening
    // leads on to the confirm screen.
    EXPECT_EQ(Store().Adv()->NextSceneName(), SceneName::SoccerConfirm);

    // The last row ended at Post, so the wait below is not for a change of screen but for the
    // overlay, which an ignored start must take down too.
    Core::Loading::Instance()->Show(0);
    EXPECT_FALSE(View::AcceptStartStatus(WebAPI::StartStatus::Ignored, {}));
    game.WaitForScreen(SceneName::Post);
}

}  // namespace
}  // namespace Orvane::Testing
