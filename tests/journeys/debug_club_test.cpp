// The overlay's pages that set up the club, played by taps: a member, costumes, presents, a rival, the gachas' resets
// and the sound page; each change is looked for where the player meets it.
#include "config/define_audio.h"
#include "config/object_type.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/reward/item.h"
#include "domain/user/account.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "features/debug/debug_club_pages.h"
#include "features/debug/debug_menu_scene.h"
#include "features/debug/debug_sound_page.h"
#include "features/rewards/items/item_scene.h"
#include "features/rewards/items/item_views.h"
#include "foundation/preference_store.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "server/shared/encounters.h"
#include "server/shared/gachas.h"
#include "tests/journeys/debug_menu_moves.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Core::OrvaneSceneManager;
using Domain::Store;
using Server::Context;

// The member's number leads a costume id: 10401 and 10601 both belong to member 1.
constexpr int Chiaki = 17, HirotoSchool = 10401, HirotoAway = 10601, DailyDrinks = 2;

// The node is used unchecked, so call this only while the overlay's page is open. Its colour tells
// the kinds of message apart.
const Text& InfoLine() { return *Scenes::FindNode("DebugInfoText")->Find<Text>(); }

// Tests that need a special account call this first and then make their own changes on top.
void Prepared(Context& context) { PastTheTutorial(context); }

TEST(DebugClubPages, AMemberAddedOnTheMemberPageIsInTheMemberList) {
    Journey game({.prepare = Prepared, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    // If he were already in the club, the first tap would be refused and the test would prove
    // nothing.
    ASSERT_FALSE(Store().CharaList()->IsChara(Chiaki));
    OpenPage(game, "Chara");
    game.Pick("AddCharaIdDropdown", "17:ちあき");
    game.Tap("キャラ追加");
    game.WaitForText("キャラクタを追加しました(ちあき)");
    game.Look("debug-chara");
    // The client's store and the server's account are checked apart, as the page has to bring both
    // up to date.
    EXPECT_TRUE(Store().CharaList()->IsChara(Chiaki));
    EXPECT_TRUE(game.Account().charas.contains(Chiaki));

    // Once he is in the club, the server adds nothing and the page says so.
    game.Tap("キャラ追加");
    game.WaitForText("キャラクタを追加できませんでした");
    // This refusal is red, whereas the practice page's full stock is reported in blue.
    EXPECT_EQ(InfoLine().GetColor(), (Color{1, 0, 0, 1}));

    CloseMenu(game);
    game.Tap("@ButtonClubMemberList");
    game.WaitForScreen(SceneName::ClubMemberList);
    // The tabs are numbered by year, so the tab is taken from his profile in the tables.
    game.Tap(fmt::format("@Tab_{}", Domain::Tables().MasterCharaProfile()->GetCharaYear(Chiaki)));
    // He comes last among his year, below the fold.
    const std::string cell = fmt::format("@Chara_{}", Chiaki);
    game.Wheel(-6);
    // A tap while the list is still scrolling could land on another cell.
    ComeToRest(game);
    game.Look("debug-chara-member-list");
    game.Tap(cell);
    game.WaitForScreen(SceneName::Clubmember);
    EXPECT_TRUE(game.Shows("ちあき"));
}

TEST(DebugClubPages, CostumeCopiesStopAtTenAndANewCostumeIsInTheItemScreen) {
    Journey game({.prepare =
                      [](Context& context) {
                          Prepared(context);
                          // Removing the away costume makes sure that it is not owned when its
                          // copies are added below.
                          context.account.costumes.erase(HirotoAway);
                          // Nine duplicates are one short of the cap, so adding five has to be cut
                          // down to one.
                          context.account.costumes[HirotoSchool] = {
                              .costumeId = HirotoSchool, .lv = 1, .duplicateCount = 9};
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenPage(game, "Chara");
    game.Pick("AddCostumeCharaIdDropdown", "1:ひろと");
    game.Pick("AddCostumeIdDropdown", "10401:");
    game.Tap("衣装追加");
    // No number has been entered yet, and the page refuses the command.
    game.WaitForText("衣装値が不正な値です");
    Fill(game, "AddCostumeNumInputField", "5");
    game.Tap("衣装追加");
    game.WaitForText("衣装を追加しました(被り回数：9->10)");
    // 9 + 5 would be 14, but the count stops at 10.
    EXPECT_EQ(Store().CostumeList()->GetCostume(HirotoSchool)->DuplicateCount(), 10);

    // At the cap the page refuses before asking the server.
    game.ClearRequests();
    // The costume and the number 5 are still set from before. The request log was emptied just
    // above, so the earlier successful add cannot be mistaken for one sent by this tap.
    game.Tap("衣装追加");
    game.WaitForText("衣装被り回数が上限に達しています");
    EXPECT_THAT(game.Requests(), Not(Contains("debug/add_costume")));

    // A costume not owned counts as none: the first copy makes it, and none is a duplicate yet.
    game.Pick("AddCostumeIdDropdown", "10601:");
    game.Tap("衣装追加");
    // The number is still 5: one copy becomes the costume itself and the other four are
    // duplicates, hence 0->4.
    game.WaitForText("衣装を追加しました(被り回数：0->4)");
    CloseMenu(game);
    game.Goto(SceneName::Item);
    EXPECT_THAT(Scenes::Find<Scene::ItemScene>()->ListView()->CategoryList(ObjectType::Costume), Contains(HirotoAway));
}

TEST(DebugClubPages, PresentsSentOnThePresentPageAreInThePresentBox) {
    Journey game({.prepare = Prepared, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    // The box may already hold presents, so the final count is measured from here.
    const size_t waiting = game.Account().posts.size();
    OpenPage(game, "Post");
    Fill(game, "SendSStarSendNumInputField", "1000");
    game.Tap("Sスター送信");
    // The amount alone is not enough: the number of presents is still unset.
    game.WaitForText("設定個数が不正な値です");
    Fill(game, "SendPostNumInputField", "3");
    game.Tap("@IsPaySStarBuyToggle");
    game.Tap("Sスター送信");
    game.WaitForText("ポストに送信しました【Sスター 1,000 × 3】");
    game.Look("debug-post");
    const auto sent = game.LastRequest("debug/add_post").request;
    // The whole body is compared as text, so the order of the keys matters too. The 1000 is the
    // amount in one present and the 3 is how many presents are sent; the toggle arrives as 1, not
    // true.
    EXPECT_EQ(sent.Dump(), R"({"objectType":1,"objectId":0,"objectNum":1000,"isPaySStarBuy":1,"postNum":3})");

    // A key item goes with its kind's number.
    game.Pick("SendItemIdDropdown", "鍵:");
    Fill(game, "SendItemSendNumInputField", "1");
    game.Tap("アイテム送信");
    // The text breaks off at the opening bracket, so the test does not depend on which key the
    // dropdown chose.
    game.WaitForText("ポストに送信しました【鍵「");
    EXPECT_EQ(game.LastRequest("debug/add_post").request["objectType"].AsInt(), static_cast<int>(ObjectType::KeyItem));

    CloseMenu(game);
    game.Goto(SceneName::Post);
    game.Look("debug-post-box");
    // Three of each: the number of presents holds for every kind sent.
    EXPECT_TRUE(game.Shows(fmt::format("{} / 200", waiting + 6)));
    EXPECT_TRUE(game.Shows("テスト用のプレゼント"));
}

TEST(DebugClubPages, ARivalStartedOnThePracticePageOpensHisConfirmScreenAndIsListed) {
    Journey game({.prepare =
                      [](Context& context) {
                          Prepared(context);
                          // With no rivals beforehand, the one found below must be the one started
                          // here.
                          context.account.encounters.clear();
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenPage(game, "PracticeSoccerGame");
    game.Pick("EnemyTeamIdDropdown", "2 ランク2:港南工業");
    game.Tap("練習試合開始");
    game.WaitForScreen(SceneName::SoccerGameConfirm);
    game.Look("debug-practice-confirm");
    const auto encounters = Store().EncounterList()->GetEncounters(false);
    // Stops the test before the first element is read from an empty list.
    ASSERT_EQ(encounters.size(), 1u);
    // The 2 is the number that leads the option picked above.
    EXPECT_EQ(encounters[0]->EncounterEnemyId(), 2);
    EXPECT_TRUE(game.Shows("港南工業"));

    // The confirm screen alone could be showing a passing rival, so the match list is opened from
    // the menu to see that he is kept there too.
    game.Tap("@ButtonMenu");
    game.Tap("@MenuSoccerGame");
    game.WaitForText("港南工業");
    EXPECT_TRUE(game.CanTap("@ButtonGame"));
}

TEST(DebugClubPages, WithTheStockFullThePracticePageSaysSoInBlueAndStays) {
    Journey game({.prepare =
                      [](Context& context) {
                          Prepared(context);
                          // Asks the server when the stock is full instead of counting here, so
                          // the setup follows the limit if it changes. The loop ends only because
                          // each call adds a rival.
                          while (!Server::IsEncounterStockFull(context))
                              Server::CreateEncounter(context, 1, Server::NoLimit);
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenPage(game, "PracticeSoccerGame");
    game.Tap("練習試合開始");
    game.WaitForText("練習試合できませんでした。敵チームIDが存在しないか、ストックをこれ以上追加できません");
    EXPECT_EQ(InfoLine().GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
    // The refusal must leave the account as it was, with exactly a full stock.
    EXPECT_EQ(game.Account().encounters.size(), static_cast<size_t>(Server::EncounterStock));
}

TEST(DebugClubPages, TheGachaResetsShowInTheGachaScreen) {
    Journey game({.prepare =
                      [](Context& context) {
                          Prepared(context);
                          using namespace Server::GachaIds;
                          // One roll counted today uses up the daily gacha, which the screen shows
                          // as あと0回. The time is the server's own now, so that the count belongs
                          // to the current day.
                          context.account.gachas[Daily] = {.userId = context.account.user.userId,
                                                           .gachaId = Daily,
                                                           .rollCount = 1,
                                                           .dailyRollCount = 1,
                                                           .dailyUpdatedAt = context.now};
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    game.Goto(SceneName::Gacha);
    game.Tap("デイリー");
    game.WaitForText("あと0回");

    OpenPage(game, "Gacha");
    // Before a load there is only the placeholder, and no command.
    EXPECT_THAT(Scenes::FindNode("GachaDropdown")->Find<DropDown>()->Options(), ElementsAre("-1:更新してください"));
    // The placeholder stands for no gacha, so there is nothing to reset yet.
    EXPECT_FALSE(game.CanTap("デイリー回数リセット"));
    game.Tap("ガチャ一覧更新");
    game.WaitForText("ガチャ一覧をロードしました");
    game.Pick("GachaDropdown", "3:デイリーガチャ");
    // The commands follow the chosen gacha: the daily one offers no box reset, and the box below
    // no daily reset.
    EXPECT_FALSE(game.CanTap("ボックス強制リセット"));
    game.Tap("デイリー回数リセット");
    game.WaitForText("【3:デイリーガチャ】をデイリー回数をリセットしました(ガチャシーンに入りなおしてください)");
    game.Look("debug-gacha");

    // A box with no slot drawn cannot be reset by the player; emptied of its reset slot, it can.
    game.Pick("GachaDropdown", "2:部室ボックスガチャ");
    EXPECT_FALSE(game.CanTap("デイリー回数リセット"));
    game.Tap("リセット対象の残りを0に");
    game.WaitForText("【2:部室ボックスガチャ】のリセット対象の残りを0にしました");
    CloseMenu(game);

    // The screen is entered anew, as the page's message asks, so that it shows the counts after
    // the reset.
    game.Goto(SceneName::Gacha);
    game.Tap("デイリー");
    // The same line read あと0回 before the reset.
    game.WaitForText("あと1回");
    game.Tap("ボックス");
    // The button's appearance is the proof that the box now counts as ready for a reset.
    game.WaitFor("@ButtonReset");
    game.Look("debug-gacha-screen");
}

TEST(DebugClubPages, GiftsFilledOnTheItemPageAreAtTheirCapInTheItemScreen) {
    Journey game({.prepare = Prepared, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenPage(game, "Item");
    game.Tap("差し入れ全て最大");
    game.WaitForText("差し入れアイテムの所持数を最大にしました");
    // Goes through the whole item table, so an item the command passed over fails with its id. On
    // the server's side, at() throws for an item that has no entry.
    for (const auto& item : Domain::Tables().MasterItem()->FindAll()) {
        EXPECT_EQ(Store().ItemList()->GetNum(item->item_id), Limits::Item) << item->item_id;
        EXPECT_EQ(game.Account().items.at(item->item_id), Limits::Item) << item->item_id;
    }
    CloseMenu(game);
    game.Goto(SceneName::Item);
    game.WaitForText(fmt::format("{}", Limits::Item));
}

TEST(DebugClubPages, AnOfferResetOnTheExchangePageMayBeTakenAgainInTheExchangeScreen) {
    Journey game({.prepare =
                      [](Context& context) {
                          Prepared(context);
                          context.account.exchangePoint = 1000;
                          // Three of the five exchanges are used up, which is the 残 2/5 awaited
                          // below.
                          context.account.exchangeTaken[DailyDrinks] = {.num = 3, .takenAt = context.now};
                      },
                  .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    game.Goto(SceneName::Exchange);
    game.WaitForText("残 2/5");
    OpenPage(game, "Exchange");
    Fill(game, "ExchangeIdInputField", std::to_string(DailyDrinks));
    game.Tap("交換回数リセット");
    game.WaitForText("交換回数をリセット加算しました");
    game.Look("debug-exchange-reset");
    // The reset removes the record altogether and does not leave one with a count of 0.
    EXPECT_FALSE(game.Account().exchangeTaken.contains(DailyDrinks));
    CloseMenu(game);
    game.Goto(SceneName::Exchange);
    game.WaitForText("残 5/5");
    // Makes sure that the old count is gone and not merely joined by the new one.
    EXPECT_FALSE(game.Shows("残 2/5"));
}

TEST(DebugClubPages, TheSoundPagePlaysMusicAnEffectAndAVoiceAndSetsVolumes) {
    Journey game({.prepare = Prepared, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    // Has to come before the page is opened, as the slider takes its starting place from the
    // stored value.
    PreferenceStore::SetFloat(PreferenceKey::SE_VOLUME, 0.5f);
    game.Goto(SceneName::Item);
    OpenPage(game, "Sound");
    game.Look("debug-sound");

    const auto& bgm = Scenes::FindNode("SelectBGMDropdown")->Find<DropDown>()->Options();
    const auto& se = Scenes::FindNode("SelectSEDropdown")->Find<DropDown>()->Options();
    EXPECT_EQ(bgm.front(), "bgm_0001");
    // The list must offer each piece in DefineBGM::All, so a piece added there is expected here
    // without a change to the test.
    EXPECT_EQ(bgm.size(), std::size(DefineBGM::All));
    EXPECT_EQ(se.back(), "se_0082");
    // The effect numbers have gaps, so the list cannot be built by counting up to the last one.
    EXPECT_THAT(se, Not(Contains("se_0016")));
    const auto kinds = Scene::DebugMenuSound::VoiceKinds();
    EXPECT_EQ(kinds.size(), 248u);
    EXPECT_THAT(std::vector(kinds.begin(), kinds.begin() + 5),
                ElementsAre("00_00_00", "01_00_00", "01_00_01", "01_00_02", "02_00_00"));
    EXPECT_EQ(kinds.back(), "15_00_02");
    // The voice kinds have gaps as well.
    EXPECT_THAT(kinds, Not(Contains("06_00_00")));

    // Forgets what the screens have played so far, so that the counts below come from the taps on
    // this page.
    game.Sounds().clear();
    game.Pick("SelectBGMDropdown", "bgm_0012");
    game.Tap("BGM再生");
    // The log holds the bare number, so bgm_0012 is looked for as 12.
    game.WaitUntil("the music", [&] { return std::ranges::count(game.Sounds(), "BGM 12") > 0; });
    game.Pick("SelectSEDropdown", "se_0043");
    game.Tap("SE再生");
    game.WaitUntil("the effect", [&] { return std::ranges::count(game.Sounds(), "SE 43") > 0; });
    game.Pick("SelectVOICECharaDropdown", "ひろと");
    game.Pick("SelectVOICEDropdown", "02_00_01");
    game.Tap("ボイス再生");
    // The voice number joins the member and the kind: member 1 with 02_00_01 gives 1020001.
    game.WaitUntil("the voice", [&] { return std::ranges::count(game.Sounds(), "VOICE 1020001") > 0; });

    // The stored volume is where the slider starts; the buttons move it and leave the stored one alone.
    EXPECT_TRUE(game.Shows("50.0％"));
    game.Tap("@SEVolumeView/Button-10");
    // The stored 0.5 is shown as 50.0％, and the -10 button takes ten points off it.
    game.WaitForText("40.0％");
    // Exact comparison is sound here, as 0.5 has an exact float value and must come back
    // untouched.
    EXPECT_EQ(PreferenceStore::GetFloat(PreferenceKey::SE_VOLUME), 0.5f);
}

}  // namespace
}  // namespace Orvane::Testing
