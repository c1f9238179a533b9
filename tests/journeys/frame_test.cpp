// The global menu, the header gauges, the footer and the bands.
#include "config/scene_arg.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/banner.h"
#include "domain/global_data.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "master/master_data_manager.h"
#include "master/tables/practice_tables.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/frame_demo/frame_demo_scene.h"
#include "ui/frame/info_bands.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Testing {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;
using Domain::MasterBanner;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

// Drives the shared frame by taps and checks what it shows, opens and sends. A test starts a
// Journey, puts data into the client through GlobalData or into the account on the server, taps
// nodes by their @ names, and then reads the screen, the requests or the opened addresses. Frame
// looks the frame up afresh on every call and dereferences the result, so one must be there by
// then. Tests that leave the demo scene call PutTheFrameEverywhere first, so that the screens they
// reach carry the frame too.
View::ScreenFrame& Frame() { return *Scenes::Find<View::ScreenFrame>(); }

// Wherever the menu leads, there is the frame again and nothing that would consume a scene argument.
void PutTheFrameEverywhere() {
    // The name is compared as a std::string, because two char pointers would be compared by
    // address.
    for (const char* name : SceneName::All)
        if (name != std::string(SceneName::DebugMenu)) Scenes::Register<FrameDemoScene>(name);
}

Callback<> ActionOf(int type, std::string param) {
    // Sets nothing but the type and the parameter, and hands the action back without running it.
    // The second pair of parentheses in the tests is what runs it.
    return Frame().Menu()->GetBannerAction(MasterBanner({.bannerType = type, .param = std::move(param)}));
}

TEST(GlobalMenu, EachTileLeadsToItsScreen) {
    Journey game({.scene = FrameDemoScene::Name});
    PutTheFrameEverywhere();
    // Each name serves twice: "Post" is the tile @MenuPost and also the screen that must come. The
    // next round opens the menu from the screen just reached.
    for (const std::string scene : {"Practice", "TeamEdit", "OrvaneMap", "Gacha", "ClubMemberList", "Item", "Challenge",
                                    "Post", "Friend", "Room", "Exchange", "Album", "Book", "Emblem", "Title"}) {
        game.Tap("@ButtonMenu");
        game.Tap("@Menu" + scene);
        game.WaitForScreen(scene);
    }
    // Item is the sixth of fifteen screens, yet its argument can still be read at the end, since
    // no scene on the way consumed it. The default of 0 would mean that none was set.
    EXPECT_EQ(OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::Item_InitCategory, 0), 4);
}

TEST(GlobalMenu, OpensItsPagesAndDialogs) {
    Journey game({.scene = FrameDemoScene::Name});
    game.Look("frame");
    // Of the four numbers only 120 is above 99, so it is the one that must appear as "99+".
    GlobalData::Instance()->UpdateGlobalMenu("120,3,1,2", true);
    game.Tap("@ButtonMenu");
    game.WaitFor("@MenuHelp");
    game.Look("menu");
    EXPECT_TRUE(game.Shows("99+"));

    game.Tap("@MenuHelp");
    game.Look("menu-help");
    game.Tap("閉じる");
    game.Tap("@MenuPostHistory");
    game.WaitForRequest("post/history");
    game.Look("menu-history");
    game.Tap("閉じる");
    game.Tap("@MenuMigration");
    game.Look("menu-migration");
    game.Tap("キャンセル");
    game.Tap("@MenuSerialCode");
    // ElementsAre allows exactly one address, so this also proves that the help, the history and
    // the migration dialog opened none.
    EXPECT_THAT(game.OpenedAddresses(), ElementsAre(EndsWith("pages/code/code_top?platform_id=2")));

    game.Tap("@MenuTrouble");
    game.Tap("閉じる");
    game.Tap("@MenuInquiry");
    game.Look("menu-inquiry");
    game.Tap("@PopUp/ButtonTrue");
    game.Tap("@ButtonMenuClose");
    EXPECT_FALSE(Frame().IsCovering());
    // The list keeps growing through the test: the first entry is still the serial code page, and
    // the mail is the second. The trouble dialog added nothing.
    EXPECT_THAT(game.OpenedAddresses(), ElementsAre(testing::_, testing::StartsWith("mailto:")));
}

TEST(GlobalMenu, ShowsOfTheFirstThreeBannersThoseWhoseTimeItIs) {
    Journey game({.scene = FrameDemoScene::Name});
    const int64_t now = game.Now();
    const auto banner = [](int id, int64_t start, int64_t end) {
        return WebAPI::MasterBannerResponse{
            .bannerId = id, .imagePath = "banner_welcome", .sort = id, .startTime = start, .endTime = end};
    };
    // Banner 1 is over, 2 ends in ten seconds, 3 starts just then, and 4 and 5 run throughout.
    // Banner 5 must stay out both times: 3 holds its place before its start, and the place of 2 is
    // not passed on when it ends.
    GlobalData::Instance()->UpdateMasterBannerList({banner(1, 0, now - 5), banner(2, 0, now + 10),
                                                    banner(3, now + 10, now + 99), banner(4, 0, now + 99),
                                                    banner(5, 0, now + 99)});
    const auto shownOnOpening = [&] {
        game.Tap("@ButtonMenu");
        game.WaitFor("@ButtonMenuClose");
        std::vector<int> shown;
        for (int id = 1; id <= 5; ++id) {
            const Node* node = Scenes::FindNode(fmt::format("Banner{}", id));
            // A banner counts as shown once its node has a sprite; the node alone is not enough.
            if (node && node->Get<Image>().GetSprite()) shown.push_back(id);
        }
        // The menu is closed again so that the next call sees a fresh opening.
        game.Tap("@ButtonMenuClose");
        return shown;
    };
    EXPECT_THAT(shownOnOpening(), ElementsAre(2, 4));
    // Twelve seconds take the clock past now + 10, where banner 2 gives way to 3, and stay well
    // short of now + 99.
    game.RunFrames(12 * Time::FramesPerSecond);
    EXPECT_THAT(shownOnOpening(), ElementsAre(3, 4));
}

TEST(GlobalMenu, ABannerGoesWhereItsParameterSays) {
    Journey game({.scene = FrameDemoScene::Name});
    PutTheFrameEverywhere();
    const auto scenes = OrvaneSceneManager::Instance();
    struct Case {
        const char *param, *scene, *key;
        int value;
    };
    // A name without a number leaves the gacha key unset, so the default -1 comes back, while
    // "Shop" alone still sets tab 0.
    for (const auto& [param, scene, key, value] :
         {Case{"Gacha", "Gacha", SceneArg::Gacha_InitGhacaId, -1},
          {"Shop", "Shop", SceneArg::Shop_ShopTabId, 0},
          {"Gacha,7", "Gacha", SceneArg::Gacha_InitGhacaId, 7},
          {"EventMap,1", "EventMap", SceneArg::EventMap_EventId, 1},
          {"EventRanking,3", "EventRanking", SceneArg::EventRanking_EventId, 3}}) {
        ActionOf(MasterBanner::OpenScene, param)();
        game.WaitForScreen(scene);
        // The argument is removed as it is read, so the 7 of one row cannot answer for another row
        // with the same key.
        EXPECT_EQ(scenes->GetSceneArgAndDelete(key, -1), value) << param;
    }

    // Missing, non-numeric and unknown ids must all lead nowhere. No frame is run before the check
    // below, so one look at IsSwitching serves for the whole group.
    for (const char* param : {"", "EventMap", "EventMap,x", "EventMap,999", "Shop,x", "Gacha,"})
        ActionOf(MasterBanner::OpenScene, param)();
    for (const char* param : {"", "2,2", "2,x,1", "2,999,1"}) ActionOf(MasterBanner::OpenEventStory, param)();
    ActionOf(6, "Shop")();
    EXPECT_FALSE(scenes->IsSwitching());

    ActionOf(MasterBanner::OpenHtmlPage, "a?b=1")();
    // The parameter has a query of its own already, so the viewer id is joined to it with "&" and
    // not with a second "?".
    EXPECT_THAT(game.OpenedAddresses(),
                ElementsAre(EndsWith(fmt::format("pages/a?b=1&vid={}", game.Account().user.viewId))));
    ActionOf(MasterBanner::OpenEventStory, "1,1,1")();
    game.WaitForScreen(SceneName::Clubroom);
    // The numbers 1,1,1 come out as the id 1010101, which is left with the story user when the
    // Clubroom opens.
    EXPECT_EQ(GlobalData::Instance()->StoryUser()->DisplayStoryId(), 1010101);
}

TEST(GlobalMenu, TheBannerOfALockedEventNamesTheEpisodeToClear) {
    Journey game({.scene = FrameDemoScene::Name});
    // The id packs part, chapter and episode with two digits for each of the last two: 90203 is
    // part 9, chapter 2, episode 3.
    GlobalData::Instance()->UpdateMasterEventList({{.eventId = 1, .unlockConditionStoryId = 90203}});
    game.Tap("@ButtonMenu");
    game.Tap("@Banner1");
    game.WaitForText("第9部第2章第3話");
    game.Look("menu-locked-event");
    // The tap is reported to the server even though the event is still locked.
    EXPECT_THAT(game.Requests(), Contains("banner/event_banner_tap"));
}

TEST(GlobalMenu, OffersTheEncountersWhileOneCanBePlayed) {
    Journey game({.scene = FrameDemoScene::Name});
    const int enemyId =
        Master::MasterDataManager::Instance()->MasterSoccerGameEnemyTeam()->FindAll().at(0)->EnemyTeamId;
    // The limit is a point in time, not a duration: twenty seconds from now on the game's clock.
    GlobalData::Instance()->UpdateEncounterList(
        {{.manId = 1, .encounterEnemyId = enemyId, .soccerGameLimitTime = static_cast<int>(game.Now()) + 20}});
    game.WaitFor("@ButtonMenu/Badge");
    game.Tap("@ButtonMenu");
    game.WaitFor("@MenuSoccerGame");
    game.Look("menu-encounter");
    game.Tap("@MenuSoccerGame");
    game.Look("menu-encounter-list");
    game.Tap("閉じる");
    game.Tap("@ButtonMenuClose");

    // One second more than the limit, so the encounter has run out whatever time the taps before
    // took.
    game.RunFrames(21 * Time::FramesPerSecond);
    EXPECT_FALSE(game.Shows("!"));
    game.Tap("@ButtonMenu");
    // The menu must be open before the entry is looked for, or its absence would prove nothing.
    game.WaitFor("@ButtonMenuClose");
    EXPECT_FALSE(game.Shows("練習試合"));
}

TEST(GlobalMenu, EverySampleBannerHasAnAction) {
    Journey game({.scene = FrameDemoScene::Name});
    std::set<int> types;
    for (const auto& banner : GlobalData::Instance()->MasterBannerList()->GetSortedMasterBanners(game.Now())) {
        // The action is tested for being there and is not run, so the test stays on its screen.
        EXPECT_TRUE(Frame().Menu()->GetBannerAction(*banner)) << banner->ImagePath();
        types.insert(banner->BannerType());
    }
    // The set sorts and drops repeats. Asking for exactly 1 to 5 also keeps the loop from passing
    // on an empty list.
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5));
}

TEST(GlobalMenu, InTheTutorialOnlyTheGachaStepOpensIt) {
    Journey game({.scene = ""});
    PutTheFrameEverywhere();
    GlobalData::Instance()->UpdateUserTutorial(WebAPI::TutorialResponse{.progress = TutorialProgress::OrvaneMap});
    game.Goto(SceneName::OrvaneMap);
    const auto menu = Frame().Menu();
    EXPECT_FALSE(game.CanPress("@ButtonMenu")) << "it would not open";
    game.Tap("@ButtonMenu");
    EXPECT_FALSE(menu->IsOpenGlobalMenu());
    EXPECT_THAT(game.Buttons(), Not(Contains(testing::ContainsRegex("CPRecovery|SStarBuy"))));

    GlobalData::Instance()->UpdateUserTutorial(
        WebAPI::TutorialResponse{.progress = TutorialProgress::OrvaneMapAfterScenario});
    // The button takes up the new progress within one frame.
    game.RunFrames(1);
    EXPECT_TRUE(game.CanPress("@ButtonMenu"));
    game.Tap("@ButtonMenu");
    // Called with the menu already open, this leaves the gacha tile as the one button that can be
    // tapped.
    menu->SetOrvaneMapTutorialGachaButtonSetting();
    game.Look("menu-tutorial");
    EXPECT_THAT(game.Buttons(), ElementsAre(testing::StartsWith("@MenuGacha")));
    game.Tap("@MenuGacha");
    // In this mode the press is noted in a flag and the menu does not change the scene itself.
    EXPECT_TRUE(menu->IsClickGachaButton());
    EXPECT_FALSE(OrvaneSceneManager::Instance()->IsSwitching());
}

TEST(GlobalMenu, TheChallengeButtonEndsItsTutorialStep) {
    Journey game({.scene = "", .prepare = [](Server::Context& context) {
                      // This sets the progress in the server's account, so the game starts with it
                      // and the handler has a step to finish.
                      context.account.tutorialProgress = TutorialProgress::ChallengeButton;
                  }});
    PutTheFrameEverywhere();
    game.Goto(SceneName::Clubroom);
    Frame().Menu()->OnClickChallengeButton();
    game.WaitForScreen(SceneName::Challenge);
    EXPECT_EQ(GlobalData::Instance()->UserTutorial()->Progress(), TutorialProgress::Challenge);
}

TEST(HeaderGauges, CountDownToTheNextPointAndNoticeANewMaximum) {
    Journey game({.scene = FrameDemoScene::Name});
    auto user = game.Account().user;
    user.cp = 25;
    user.maxCP = 30;
    // A point takes 300 seconds. With 295 gone, five are left, so 00:02 comes after about three
    // seconds. Then the point is added and the countdown starts over, passing 04:58.
    user.cpRecoveryTime = game.Now() - 295;
    GlobalData::Instance()->UpdateUser(user);
    game.WaitForText("25/30");
    game.WaitForText("00:02");
    game.WaitForText("26/30");
    game.WaitForText("04:58");
    // The copy still says 25 points with the old recovery time. The gauge must show 26 all the
    // same, because it adds the point that has been gained since.
    user.maxCP = 31;
    GlobalData::Instance()->UpdateUser(user);
    game.WaitForText("26/31");
}

TEST(Footer, RushesInPausesUnderTheOverlayAndComesRoundAgain) {
    Journey game({.scene = FrameDemoScene::Name});
    const auto footer = Frame().Footer();
    const auto x = [&] { return footer->GetNode().FindChild("Text")->AnchoredPosition().x; };
    footer->Initialize(SceneName::Skill);
    game.RunFrames(2);
    // Two frames after the start the line has come 273 in from 1024, to 751.
    EXPECT_FLOAT_EQ(x(), 1024 - 150 - 123);
    EXPECT_TRUE(game.Shows("別のスキルに変更"));

    Core::Loading::Instance()->Show(0);
    game.RunFrames(10);
    // The position is the one from before the overlay, so none of the ten frames has moved the
    // line.
    EXPECT_FLOAT_EQ(x(), 1024 - 150 - 123);
    Core::Loading::Instance()->Hide(0);
    game.WaitUntil("the line to leave", [&] { return x() < -400; });
    game.WaitUntil("its return", [&] { return x() == 1024; });
    game.RunFrames(3);
    // After its return the line covers 5 in three frames, far less than the first rush. The
    // tolerance allows for rounding in the sum of the steps.
    EXPECT_NEAR(x(), 1024 - 5, 0.01);
}

TEST(Bands, TheNoticeGoesByItselfAndTheIntroductionWaitsForATap) {
    Journey game({.scene = FrameDemoScene::Name});
    game.Tap("@DemoBand");
    const Ref<View::BandInfoBar> notice = Scenes::Find<View::BandInfoBar>();
    game.Look("band");
    // Showing the notice again starts its time here, whatever the tap and the look have used up.
    // It must last 50 frames and be gone after 56.
    notice->ShowBandInfoBar();
    game.RunFrames(50);
    EXPECT_TRUE(notice->IsShowBand());
    game.RunFrames(6);
    EXPECT_FALSE(notice->IsShowBand());

    game.Tap("@DemoJoin");
    game.WaitForText("入部しました");
    // This is nearly four times the life of the notice, so a band that closed by itself would be
    // gone by now.
    game.RunFrames(200);
    game.Look("band-join");
    game.Tap("@ButtonBand");
    game.RunFrames(8);
    EXPECT_FALSE(game.Shows("入部しました"));
}

}  // namespace
}  // namespace Orvane::Testing
