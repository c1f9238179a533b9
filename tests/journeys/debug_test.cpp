// The testers' overlay, played by taps: the clock, the tutorial, the local data, the scene jump and the item page.
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/social/emblem.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "features/collection/emblem/emblem_scene.h"
#include "features/collection/emblem/emblem_views.h"
#include "features/debug/debug_menu_scene.h"
#include "features/rewards/items/item_scene.h"
#include "features/rewards/items/item_views.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "master/tables/challenge_tables.h"
#include "tests/journeys/debug_menu_moves.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Core::OrvaneSceneManager;
using Domain::Store;
using Scene::DebugMenuScene;
namespace TimeUtil = Halvery::TimeUtil;

// Seconds in a day, the unit the offset tests reckon in: "1:0:0:0" typed into the menu has to come
// out as exactly this.
constexpr int64_t Day = 86'400;
// The id of the item that the item page lists as "2:レモンのはちみつ漬け"; the dropdown entry picked there
// and the counts read with this id must stay the same item.
constexpr int Lemon = 2;

// Takes no arguments, so that it can also be handed to WaitUntil as the condition to wait for.
bool HasOverlay() { return Scenes::Find<DebugMenuScene>() != nullptr; }

// From the right the parts weigh 1, 60, 3600 and 86400 seconds, so "1:30" is 60 + 30 = 90. A fifth
// part adds nothing: "9:1:0:0:0" is still one day.
TEST(DebugMenu, AnOffsetTypedWithColonsCountsItsPartsFromTheRight) {
    const struct {
        const char* text;
        // No value means that the text is refused: a part that is no number, an empty text, or a
        // total outside an int. 24855 days make 2,147,472,000 seconds and fit under 2,147,483,647;
        // 24856 days make 2,147,558,400 and do not.
        std::optional<int> seconds;
    } cases[] = {{"90", 90},
                 {"1:30", 90},
                 {"1:00:00", 3600},
                 {"1:0:0:0", 86'400},
                 {"9:1:0:0:0", 86'400},
                 {"-60", -60},
                 {"1:x", std::nullopt},
                 {"", std::nullopt},
                 // The server keeps the offset in an int: what does not fit is not sent.
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"24855:0:0:0", 2'147'472'000},
                 {"24856:0:0:0", std::nullopt},
                 {"-24856:0:0:0", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    // The text goes into the failure message, since the line number is the same for every case.
    for (const auto& [text, seconds] : cases) EXPECT_EQ(DebugMenuScene::TextToSecond(text), seconds) << text;
}

TEST(DebugMenu, TheOffsetAndTheFreezeMoveTheClockOnThePageAndInTheNextScene) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenMenu(game);
    game.Look("debug-common");

    Fill(game, "SetTimeSecInputField", "1:0:0:0");
    game.Tap("オフセット設定");
    game.WaitForText("タイムオフセットを設定しました(86400秒)");
    // The offset has to arrive on both sides: here in the client's own clock, and next in the
    // account that the server keeps.
    EXPECT_EQ(TimeUtil::GetTimeOffset(), Day);
    EXPECT_EQ(game.Account().debugTimeOffset, Day);
    // Just the date is compared, because seconds pass between setting the offset and reading the
    // clock.
    const std::string tomorrow = TimeUtil::GetNowDateTime().ToString("yyyy-MM-dd");
    EXPECT_EQ(tomorrow, TimeUtil::ToDateTimeOffset(Game::StartTime + Day).ToString("yyyy-MM-dd"));
    EXPECT_TRUE(game.Shows("時間操作込み：" + tomorrow));

    // The year and month are left as the menu filled them, which is why the frozen time expected
    // below is in April 2026.
    Fill(game, "SetTimeFreezeDay", "20");
    Fill(game, "SetTimeFreezeHour", "9");
    Fill(game, "SetTimeFreezeMin", "30");
    Fill(game, "SetTimeFreezeSec", "0");
    game.Tap("時間停止切替");
    game.WaitForText("時間停止をONにしました");
    const std::string frozenText = "2026-04-20 09:30:00";
    const int64_t frozen = TimeUtil::ToUnixTime(frozenText);
    EXPECT_EQ(TimeUtil::GetTimeFreeze(), frozen);
    EXPECT_EQ(game.Account().debugTimeFreeze, frozen);
    EXPECT_TRUE(game.Shows("ON"));
    game.Look("debug-frozen");

    // The next scene reads the same clock, from its own requests too.
    game.Goto(SceneName::Item);
    // Three seconds' worth of frames, enough for a clock that still ran, or one reset by a reply,
    // to differ from the frozen second.
    game.RunFrames(3 * Time::FramesPerSecond);
    EXPECT_EQ(TimeUtil::GetNowUnixTime(), frozen);
    ASSERT_TRUE(HasOverlay());
    OpenMenu(game);
    EXPECT_TRUE(game.Shows("時間操作込み：" + frozenText));
    // The menu of the new scene shows the frozen day in its field, though nothing has been typed
    // there since the scene changed.
    EXPECT_EQ(Scenes::FindNode("SetTimeFreezeDay")->Find<InputField>()->GetText(), "20");

    // Pressed again, the button releases the clock whatever the fields say.
    Fill(game, "SetTimeFreezeYear", "1999");
    game.Tap("時間停止切替");
    game.WaitForText("時間停止をOFFにしました");
    // Zero stands for no freeze, on the client and in the account alike.
    EXPECT_EQ(TimeUtil::GetTimeFreeze(), 0);
    EXPECT_EQ(game.Account().debugTimeFreeze, 0);
    // Releasing the clock also brings the stored time of the challenge check back to the present,
    // so it does not stay at the frozen date. Two seconds are allowed between the writing and this
    // reading.
    EXPECT_NEAR(PreferenceStore::GetLong(PreferenceKey::ChallengeCheckUnixTime), TimeUtil::GetNowUnixTime(), 2);
    // The offset outlives the freeze: the released clock is a day past the start again, neither
    // back at the start nor still at the frozen time.
    EXPECT_GT(TimeUtil::GetNowUnixTime(), Game::StartTime + Day - 1);
    EXPECT_LT(TimeUtil::GetNowUnixTime(), frozen);
}

// A date that the calendar does not have would come back as another one; it is not sent, and nothing is said.
TEST(DebugMenu, AFreezeAtADateThatDoesNotExistSendsNothing) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenMenu(game);
    // Cleared after the menu has opened, so that the empty list expected below speaks of the
    // button's taps alone.
    game.ClearRequests();
    const std::array<const char*, 6> fields{"SetTimeFreezeYear", "SetTimeFreezeMon", "SetTimeFreezeDay",
                                            "SetTimeFreezeHour", "SetTimeFreezeMin", "SetTimeFreezeSec"};
    // In turn: 30 February, 29 February of a common year, month 13, hour 24 and minute 60. The
    // last date does exist, but it lies before 1970, where Unix time begins, and is refused as
    // well.
    const std::array<std::array<const char*, 6>, 6> dates{{{"2026", "2", "30", "12", "0", "0"},
                                                           {"2027", "2", "29", "12", "0", "0"},
                                                           {"2026", "13", "1", "12", "0", "0"},
                                                           {"2026", "4", "15", "24", "0", "0"},
                                                           {"2026", "4", "15", "12", "60", "0"},
                                                           {"1969", "12", "31", "23", "59", "59"}}};
    for (const auto& date : dates) {
        SCOPED_TRACE(fmt::format("{}-{}-{} {}:{}:{}", date[0], date[1], date[2], date[3], date[4], date[5]));
        // Each round writes all six fields, so no value of the previous date can make this one
        // valid or invalid.
        for (size_t i = 0; i < fields.size(); ++i) Scenes::FindNode(fields[i])->Find<InputField>()->SetText(date[i]);
        game.Tap("時間停止切替");
        // There is no message to wait for when nothing is sent, so a fixed number of frames gives
        // a request the time to show itself.
        game.RunFrames(30);
        EXPECT_THAT(game.Requests(), IsEmpty());
        EXPECT_EQ(TimeUtil::GetTimeFreeze(), 0);
        EXPECT_EQ(Scenes::FindNode("DebugInfoText")->Find<Text>()->GetText(), "");
    }
    // The same fields with a date that exists do freeze the clock.
    for (const auto& [field, text] : {std::pair("SetTimeFreezeYear", "2028"), std::pair("SetTimeFreezeMon", "2"),
                                      std::pair("SetTimeFreezeDay", "29")})
        Scenes::FindNode(field)->Find<InputField>()->SetText(text);
    game.Tap("時間停止切替");
    game.WaitForText("時間停止をONにしました");
    // The time of day was never set again: 23:59:59 is left from the last refused date. 2028 is a
    // leap year, so its 29 February passes where that of 2027 did not.
    EXPECT_EQ(TimeUtil::GetTimeFreeze(), TimeUtil::ToUnixTime("2028-02-29 23:59:59"));
}

// A server started without --debug answers no tester's command: the result line says so, and the tester stays.
TEST(DebugMenu, AgainstAServerWithoutDebugTheMenuSaysWhyAndStays) {
    // Started for its server alone. It does not set isDebug, while the second journey does, so the
    // client has the menu and the server behind it does not answer the menu's commands.
    Journey plain({.scene = ""});
    Journey game({.prepare = PastTheTutorial, .server = plain.SharedServer(), .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenMenu(game);
    game.Tap("チュートリアルスキップ");
    game.WaitForText(DebugMenuScene::NotServedText);
    game.Look("debug-not-served");
    game.Pick("DropdownDebugPageList", "Emblem");
    // The same refusal is already on the result line from the first command. Without blanking it,
    // the wait below would be met before the second command had been answered.
    Scenes::FindNode("DebugInfoText")->Find<Text>()->SetText("");
    game.Tap("称号全開放");
    game.WaitForText(DebugMenuScene::NotServedText);
    // Leaves time for a late error dialog or a change of scene, either of which would fail the
    // checks that follow.
    game.RunFrames(30);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
    EXPECT_FALSE(game.Shows("通信エラー"));
    EXPECT_TRUE(game.CanTap("@ButtonDebugMenuClose"));
}

TEST(DebugMenu, SkipsTheTutorialOfAFreshAccount) {
    Journey game({.player = StartAs::Beginner, .isDebug = true});
    game.RunFrames(Time::FramesPerSecond);
    // Makes sure that there is a tutorial left to skip; otherwise the checks after the tap would
    // prove nothing.
    ASSERT_NE(game.Account().tutorialProgress, TutorialProgress::End);
    OpenMenu(game);
    game.Tap("チュートリアルスキップ");
    game.WaitForText("チュートリアルをスキップしました");
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);
    // The client's own store must follow the server's account at once, without signing in again.
    EXPECT_EQ(Store().UserTutorial()->Progress(), TutorialProgress::End);

    // Started again, the coach is past it.
    game.RestartIn(SceneName::Clubroom);
    TakeLoginBonuses(game);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
}

TEST(DebugMenu, DeletingTheDataStartsAgainAtTheTitleAsAFreshInstall) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    // A signed-in player has an id other than 0; after the deletion and restart, 0 shows that no
    // user is left on the device.
    ASSERT_NE(game.UserId(), 0);
    OpenMenu(game);
    game.Tap("ユーザーデータ削除");
    game.WaitForText("ユーザーデータを削除しました。アプリを再起動してください。");
    // Nothing else changes in the running game.
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
    // No scene is named here, so the game itself has to choose the title as its first screen.
    game.Restart();
    game.WaitForScreen(SceneName::Title);
    EXPECT_EQ(game.UserId(), 0);
}

TEST(DebugMenu, TheSceneJumpKeepsTheMenuAndARedirectedViewerJumpDropsItsArgument) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenMenu(game);
    game.Pick("DropdownSceneList", "Book");
    game.Tap("シーン移動");
    game.WaitForScreen(SceneName::Book);
    EXPECT_TRUE(HasOverlay());

    // A jump to the viewer that led elsewhere leaves no argument behind to hide the menu of later scenes.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Debug_IsCharaDebug, true);
    game.Goto(SceneName::Clubroom);
    EXPECT_TRUE(HasOverlay());
    // Arriving at a scene other than the viewer has to remove the argument, not just ignore it
    // this once.
    EXPECT_FALSE(OrvaneSceneManager::Instance()->IsSceneArg(SceneArg::Debug_IsCharaDebug));
}

TEST(DebugMenu, OnTheTitleThePagesAreListedButNotFilled) {
    Journey game({.player = StartAs::Visitor, .isDebug = true});
    game.WaitForScreen(SceneName::Title);
    game.WaitUntil("the overlay", HasOverlay);
    const auto overlay = Scenes::Find<DebugMenuScene>();
    // ElementsAre checks the order as well as the names, so a page added or moved in the menu has
    // to be changed here too.
    EXPECT_THAT(overlay->PageNames(), ElementsAre("Common", "Item", "Emblem", "User", "Exchange", "Chara", "Post",
                                                  "PracticeSoccerGame", "Gacha", "Sound", "OrvaneMap", "Adv", "CG",
                                                  "Manga", "Event", "LoginBonus", "Room", "Skill", "Story"));
    Node* page = overlay->GetNode().FindChild("Canvas/PanelDebugMenu/Page/Item");
    ASSERT_TRUE(page);
    // The page's node exists, but its view has not been given a root yet, and so its dropdown has
    // no options.
    EXPECT_FALSE(page->Find<Scene::DebugMenuItemView>()->HasRoot());
    EXPECT_THAT(page->FindChild("AddItemIdDropdown")->Find<DropDown>()->Options(), IsEmpty());
    // The lists that a load fills hold what they hold before it, and no gacha's commands show.
    const auto listOn = [&](const char* path) { return overlay->GetNode().FindChild(path)->Find<DropDown>(); };
    EXPECT_THAT(listOn("Canvas/PanelDebugMenu/Page/Gacha/GachaDropdown")->Options(),
                ElementsAre("-1:更新してください"));
    EXPECT_THAT(listOn("Canvas/PanelDebugMenu/Page/LoginBonus/LoginBonusDropdown")->Options(),
                ElementsAre("-1:[-1]更新してください"));
    for (const char* group : {"TotalLimitGachaButtons", "DailyGachaButtons", "BoxGachaButtons"})
        EXPECT_FALSE(
            overlay->GetNode().FindChild(fmt::format("Canvas/PanelDebugMenu/Page/Gacha/{}", group))->IsActiveSelf());

    // A page's command there has no overlay to report through, and sends nothing.
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", "Gacha");
    game.ClearRequests();
    game.Tap("ガチャ一覧更新");
    game.RunFrames(30);
    // Requests of other kinds may go out on the title; what counts is that this command is not
    // among them.
    EXPECT_THAT(game.Requests(), Not(Contains("debug/load_gacha")));
}

// A fresh device's title has no user record: MP加算 sends nothing and leaves the result line as it was.
TEST(DebugMenu, OnAFreshDevicesTitleAddingMpSendsNothingAndSaysNothing) {
    Journey game({.player = StartAs::Visitor, .isDebug = true});
    game.WaitForScreen(SceneName::Title);
    game.WaitUntil("the overlay", HasOverlay);
    OpenMenu(game);
    // This refusal is put on the result line first, so that there is a known text which MP加算 could
    // be caught overwriting.
    constexpr const char* refusal = "タイトルからはシーン移動できません";
    game.Tap("シーン移動");
    game.WaitForText(refusal);
    Fill(game, "AddMpInputField", "100");
    game.ClearRequests();
    game.Tap("MP加算");
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains("debug/add_mp")));
    EXPECT_EQ(Scenes::FindNode("DebugInfoText")->Find<Text>()->GetText(), refusal);
}

TEST(DebugMenu, WithoutTheFlagThereIsNoOverlay) {
    Journey game({.prepare = PastTheTutorial});
    game.WaitForScreen(SceneName::Clubroom);
    // A few more frames, in case an overlay were to appear after the screen is up.
    game.RunFrames(10);
    EXPECT_FALSE(HasOverlay());
}

TEST(DebugMenu, ItemsAddedOnTheItemPageAreInTheItemScreen) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    const int before = Store().ItemList()->GetNum(Lemon);
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", "Item");
    game.Pick("AddItemIdDropdown", "2:レモンのはちみつ漬け");
    // Tapped before an amount has been typed: the refusal must come first, and the count reported
    // afterwards must rise by 5 alone.
    game.Tap("アイテム加算");
    game.WaitForText("加算値が不正な値です");
    Fill(game, "AddItemAddNumInputField", "5");
    game.Tap("アイテム加算");
    game.WaitForText(fmt::format("アイテムを加算しました({}->{})", before, before + 5));
    game.Look("debug-item");
    EXPECT_EQ(Store().ItemList()->GetNum(Lemon), before + 5);
    // The client's count was checked just before; this is the server's, so the two agree on the
    // sum.
    EXPECT_EQ(game.Account().items.at(Lemon), before + 5);

    game.Tap("@ButtonDebugMenuClose");
    game.Goto(SceneName::Item);
    EXPECT_THAT(Scenes::Find<Scene::ItemScene>()->ListView()->CategoryList(ObjectType::Item), Contains(Lemon));
    game.Look("debug-item-screen");
}

TEST(DebugMenu, TitlesOpenedOnTheTitlePageAreInTheTitlesScreen) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    const size_t before = game.Account().emblems.size();
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", "Emblem");
    game.Tap("称号全開放");
    game.WaitForText("期間が有効な称号を全開放しました");
    const auto owned = game.Account().emblems;
    // Without a title gained, the loop below could pass on the titles owned from the start, or on
    // none at all.
    ASSERT_GT(owned.size(), before);
    for (const auto& [id, title] : owned) EXPECT_TRUE(Store().EmblemList()->IsGetEmblem(id)) << id;

    game.Tap("@ButtonDebugMenuClose");
    game.Goto(SceneName::Emblem);
    const auto list = Scenes::Find<Scene::EmblemScene>()->ListView();
    const auto rows = list->Rows();
    // Every title on offer is owned now, and the filter counts them so.
    EXPECT_TRUE(std::ranges::all_of(rows, [](const auto& row) { return static_cast<bool>(row.Emblem()); }));
    game.Tap("絞り込み");
    // Owned and offered are the same number, so with 12 rows the text would be "12/12".
    game.WaitForText(fmt::format("{0}/{0}", rows.size()));
    game.Look("debug-emblem-screen");
}

TEST(DebugMenu, CpAddedOnTheUserPageShowsInTheHeader) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    const auto user = Store().User();
    // Both are read before the command, as the header is later expected to show the raised CP
    // against an unchanged maximum.
    const int before = user->GetCP(), max = user->MaxCP();
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", "User");
    Fill(game, "AddCPInputField", "10");
    game.Tap("CP加算");
    game.WaitForText(fmt::format("CPを加算しました({}->{})", before, before + 10));
    EXPECT_EQ(game.Account().user.cp, before + 10);
    game.Tap("@ButtonDebugMenuClose");
    game.WaitForText(fmt::format("{}/{}", before + 10, max));
}

TEST(DebugMenu, ExchangePointsAddedOnTheExchangePageAreInTheExchangeScreen) {
    Journey game({.prepare =
                      [](Server::Context& context) {
                          // A prepare function of its own takes the place of the usual one, so the
                          // tutorial has to be passed from inside it.
                          PastTheTutorial(context);
                          // A fixed start makes the whole message predictable: 120 + 300 = 420.
                          context.account.exchangePoint = 120;
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenMenu(game);
    game.Pick("DropdownDebugPageList", "Exchange");
    Fill(game, "ExchangePointInputField", "300");
    game.Tap("交換P加算");
    game.WaitForText("交換Pを加算しました(120->420)");
    EXPECT_EQ(game.Account().exchangePoint, 420);
    game.Tap("@ButtonDebugMenuClose");
    game.Goto(SceneName::Exchange);
    game.WaitForText("420");
    game.Look("debug-exchange-screen");
}

}  // namespace
}  // namespace Orvane::Testing
