// CP recovery, the settings and the strategy points, from the tap to the server's account.
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/slider.h"
#include "foundation/audio/middleware_audio_wrapper.h"
#include "foundation/preference_store.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/frame_demo/frame_demo_scene.h"

namespace Orvane::Testing {
namespace {

using Domain::GlobalData;
using testing::Contains;
using testing::Not;

// The day on the game's clock when a journey starts: a free recovery taken in the first test is
// recorded under this date.
constexpr const char* Today = "2026-04-15";

// What the player can recover CP with. The defaults leave no way at all: the free recovery is
// already used today, and there are no items and no stars, so a test names just the ways it is
// about.
struct Means {
    const char* lastFreeDay = Today;
    Server::ById<int> items;
    int freeSStars = 0, paidSStars = 0;
};

// 12 CP of 50.
GameOptions Tired(Means means) {
    // The means are captured by value because the preparation runs after this function has
    // returned.
    return {.scene = FrameDemoScene::Name, .prepare = [means](Server::Context& context) {
                Server::Account& account = context.account;
                account.user.cp = 12;
                account.user.maxCP = 50;
                account.recoveryCPDaily.daily = means.lastFreeDay;
                // Counts by item id; an id may be present with a count of 0.
                account.recoveryItems = means.items;
                account.sstar = {.freeSStar = means.freeSStars, .paySStar = means.paidSStars};
            }};
}

TEST(CPRecovery, TheFreeOneComesFirstAndThenCpIsFull) {
    // A last free day before today makes the free recovery available, and it is offered ahead of
    // the three items and the stars.
    Journey game(Tired({.lastFreeDay = "2026-04-14", .items = {{1, 3}}, .freeSStars = 1200}));
    game.Look("cp-header");
    EXPECT_TRUE(game.Shows("無料") && game.Shows("1,200"));
    game.Tap("@DemoShortCP");
    game.WaitForText("CPが足りません\n１日１回CP回復無料");
    game.Look("cp-free");
    game.Tap("回復する");
    // A recovery adds the full 50 to the 12 that are left instead of stopping at the maximum, so
    // the gauge ends at 62/50.
    game.WaitForText("12 → 62");
    game.Tap("回復する");
    game.WaitForText("62/50");
    EXPECT_FALSE(game.Shows("無料"));
    EXPECT_THAT(game.Sounds(), Contains("SE 48"));
    EXPECT_EQ(game.Account().recoveryCPDaily.daily, Today);

    game.Tap("@ButtonCPRecovery");
    game.WaitForText("CPが上限に達しているため");
}

TEST(CPRecovery, NoMoreItemsCanBeUsedThanFillTheGauge) {
    // The jelly is held zero times, so it is not listed. The full-charge drink is held once, so
    // its count cannot be raised.
    Journey game(Tired({.items = {{1, 0}, {2, 9}, {3, 1}}}));
    game.Tap("@DemoShortCP");
    game.Look("cp-ways");
    EXPECT_FALSE(game.Shows("ひとくちゼリー"));
    game.Tap("フルチャージドリンク");
    game.Look("cp-count-longest");
    EXPECT_FALSE(game.CanTap("@ButtonUp"));
    game.Tap("キャンセル");

    game.Tap("@ButtonCPRecovery");
    game.Tap("25回復");
    // Each gives 25: one leads to 37, still under 50, and the second to 62. There the count stops,
    // although nine are held.
    game.Tap("@ButtonUp");
    game.Look("cp-count");
    EXPECT_FALSE(game.CanTap("@ButtonUp"));
    EXPECT_TRUE(game.Shows("9 → 7") && game.Shows("12 → 62"));
    game.Tap("@CPRecoverySelect/ButtonTrue");
    game.WaitForText("62/50");
    EXPECT_EQ(game.Account().recoveryItems.at(2), 7);
}

TEST(CPRecovery, FreeSStarsGoBeforePaidOnes) {
    // The button shows both kinds together, 4 + 20 = 24. The price of 10 takes the 4 free ones and
    // then 6 paid ones, which leaves 14.
    Journey game(Tired({.items = {{1, 1}, {2, 1}, {3, 1}}, .freeSStars = 4, .paidSStars = 20}));
    game.Tap("@DemoShortCP");
    game.Look("cp-all-ways");
    game.Tap("24 個");
    game.WaitForText("Sスターを10個消費して");
    game.Tap("回復する");
    game.WaitForText("無償Sスター：4 → 0\n有償Sスター：20 → 14");
    game.Look("cp-sstar");
    game.Tap("回復する");
    game.WaitForText("62/50");
    EXPECT_THAT(game.Texts(), Contains("14"));
    EXPECT_EQ(game.Account().sstar.paySStar, 14);
}

TEST(CPRecovery, TooFewSStarsLeadToTheShopUnlessThisIsTheShop) {
    // 4 + 5 = 9 stars, one short of the price of 10.
    Journey game(Tired({.freeSStars = 4, .paidSStars = 5}));
    // The demo scene is also registered under the shop's name, so the same recovery button can be
    // tapped again where the active scene is the shop.
    Scenes::Register<FrameDemoScene>(SceneName::Shop);
    game.Tap("@ButtonCPRecovery");
    game.Tap("回復する");
    game.Look("cp-short");
    game.Tap("ショップへ");
    game.WaitForScreen(SceneName::Shop);

    game.Tap("@ButtonCPRecovery");
    game.Tap("回復する");
    game.WaitForText("Sスターが足りません");
    EXPECT_FALSE(game.Shows("ショップへ"));
    EXPECT_THAT(game.Requests(), Not(Contains("user/recovery_cp")));
}

TEST(CPRecovery, NothingIsSpentWhenCpFillsUpDuringTheConfirmation) {
    Journey game(Tired({.freeSStars = 15}));
    game.Tap("@ButtonCPRecovery");
    game.Tap("回復する");
    game.WaitForText("無償Sスター：15 → 5");
    EXPECT_FALSE(game.Shows("有償"));
    // CP fills up in the client's data alone while the confirmation is open; the server's account
    // still has 12. The refusal must therefore come before a request is sent.
    GlobalData::Instance()->User()->SetCP(50, game.Now());
    game.Tap("回復する");
    game.WaitForText("CPが上限に達しているため");
    EXPECT_THAT(game.Requests(), Not(Contains("user/recovery_cp")));
}

// The value of the slider found beneath the named row. The dialog must be open, since the node is
// used without a check.
float Shown(const char* row) { return Scenes::FindNode(row)->FindInChildren<Slider>()->Value(); }

// The volume set in the audio layer, which can differ from the stored one while the dialog is
// open.
float HeardBgm() { return Halvery::MiddlewareAudioWrapper::Instance()->CategoryVolume(Halvery::AudioTypeEnum::BGM); }

void OpenSettings(Game& game) {
    game.Tap("@ButtonMenu");
    game.Tap("@MenuConfig");
}

TEST(SettingsDialog, WhatWasConfirmedSurvivesARestart) {
    Journey game({.scene = FrameDemoScene::Name});
    OpenSettings(game);
    game.Tap("@BGM/ButtonMuteOff");
    game.Tap("@Voice/Slider");
    game.WaitUntil("the voice sample", [&] { return std::ranges::count(game.Sounds(), "VOICE 1000000") == 1; });
    game.Drag("@TextSpeed/Handle", {340, 0});
    game.Tap("@ButtonNotification");
    game.Look("settings");
    game.Tap("決定");
    game.WaitFor("@MenuConfig");

    game.RestartIn(FrameDemoScene::Name);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PreferenceStore::GetFloat(PreferenceKey::BGM_VOLUME, -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::IS_NOTIFICATION, -1), 0);
    OpenSettings(game);
    EXPECT_EQ(Shown("Voice"), 1);
    EXPECT_EQ(Shown("TextSpeed"), 2);
    // Muting stored a volume of 0, yet unmuting after the restart must still bring the slider back
    // above it.
    game.Tap("@BGM/ButtonMuteOn");
    EXPECT_GT(Shown("BGM"), 0);
}

TEST(SettingsDialog, CancelRestoresWhatWasStored) {
    Journey game({.scene = FrameDemoScene::Name});
    const float stored = game.Account().config.bgmVolume;
    OpenSettings(game);
    // The tap moves the volume to 1 before muting, so unmuting has to return to this unconfirmed
    // value and not to the stored one.
    game.Tap("@BGM/Slider");
    game.Tap("@BGM/ButtonMuteOff");
    EXPECT_EQ(HeardBgm(), 0);
    game.Tap("@BGM/ButtonMuteOn");
    EXPECT_EQ(HeardBgm(), 1);
    game.Tap("キャンセル");
    EXPECT_EQ(HeardBgm(), stored);

    game.Tap("@MenuConfig");
    EXPECT_EQ(Shown("BGM"), stored);
    EXPECT_THAT(game.Requests(), Not(Contains("user/config")));
}

TEST(StrategyDialog, AllotsNoMoreThanIsFreeAndSendsTheIncrements) {
    Journey game({.scene = FrameDemoScene::Name, .prepare = [](Server::Context& context) {
                      context.account.strategy = {
                          .strategyPoint = 5, .strategyShoot = 4, .strategyDribble = 9, .strategyPass = 1};
                  }});
    game.Tap("@DemoStrategy");
    game.Tap("@Defense/ButtonValueUp");
    game.Tap("@Defense/ButtonValueDown");
    // Points already allotted cannot be taken back: the drag leaves dribble at 9, and with defense
    // back at 0 there is nothing to confirm.
    game.Drag("@Dribble/Handle", {-300, 0});
    EXPECT_FALSE(game.CanTap("@Strategy/ButtonTrue")) << "a value of 0 is no point spent, and none can be lowered";

    // Shoot takes three of the five free points, 4 to 7. The long drag on pass then stops at 1 + 2
    // = 3, and no point is left for dribble until pass gives one back.
    for (int i = 0; i < 3; ++i) game.Tap("@Shoot/ButtonValueUp");
    game.Drag("@Pass/Handle", {300, 0});
    EXPECT_EQ(Shown("Pass"), 3);
    EXPECT_FALSE(game.CanTap("@Dribble/ButtonValueUp"));
    game.Tap("@Pass/ButtonValueDown");
    game.Look("strategy");
    game.Tap("決定");

    game.Tap("@DemoStrategy");
    const auto strategy = game.Account().strategy;
    EXPECT_EQ(std::tie(strategy.strategyPoint, strategy.strategyShoot, strategy.strategyPass, strategy.strategyDefense),
              std::tuple(1, 7, 2, 0));
    EXPECT_EQ(Shown("Shoot"), 7);
    EXPECT_FALSE(game.CanTap("@Strategy/ButtonTrue"));
}

TEST(StrategyDialog, TellsWhatARankUpRaised) {
    Journey game({.scene = FrameDemoScene::Name});
    // The lambda keeps its own copy of the user, so each call builds on the last, and it updates
    // the client's data without touching the server's account.
    auto becomeRank = [user = game.Account().user](int rank, int maxCP) mutable {
        user.rank = rank;
        user.maxCP = maxCP;
        GlobalData::Instance()->UpdateUser(user);
    };
    // The first call sets the starting point of 20 that the notice counts from.
    becomeRank(1, 20);
    becomeRank(30, 100);
    game.Tap("@DemoStrategy");
    game.WaitForText("最大CPが「100」になりました！(20→100)\nフレンド枠が「");
    game.Look("strategy-rank-up");
    game.Tap("閉じる");

    // The rank rises again but the maximum CP stays at 100, so the dialog opens straight on the
    // points with no notice.
    becomeRank(99'999, 100);
    game.Tap("@DemoStrategy");
    game.WaitForText("残りポイント");
    EXPECT_FALSE(game.Shows("になりました"));
}

}  // namespace
}  // namespace Orvane::Testing
