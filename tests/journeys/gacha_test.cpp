// The gacha screen played by taps: draws and their prices, the promotion, the results, boxes, choices, retries, the
// paid-only draws and the lesson of its tutorial step.
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_result_views.h"
#include "features/gacha/gacha_scene.h"
#include "features/gacha/gacha_view.h"
#include "master/tables/user_tables.h"
#include "server/shared/gachas.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace Server::GachaIds;
using Domain::Store;
using Server::Context;

// Plays the gacha screen against a server whose account each test can fill beforehand. Most tests
// seed stars or draw records in prepare, go to the screen, tap through confirmation, promotion and
// result, and then compare the screen with the account and the requests sent. Stars overwrites
// both balances, and Count and TakeResult serve the checks and the way back to the page. A few
// tests skip the taps and build a single view by hand, to read its boxes, dots or prices directly.
void Stars(Context& context, int free, int paid) { context.account.sstar = {.freeSStar = free, .paySStar = paid}; }

// The whole path must match, so "gacha/execute" does not count "gacha/execute_pay". The paid-only
// tests rely on that.
int Count(const std::vector<std::string>& requests, const std::string& path) {
    return static_cast<int>(std::ranges::count(requests, path));
}

// Through the promotion and the result, closing what the draw brought.
void TakeResult(Journey& game) {
    // The promotion must be playing or about to start when this is called.
    game.Tap("スキップ");
    game.WaitForText("ガチャ結果");
    game.Tap("OK");
    game.RunFrames(20);
    // A draw may bring no popup, one or several. CanTap answers for the present moment, so the
    // frames before each question give the last popup time to go and the next one time to come.
    while (game.CanTap("閉じる")) {
        game.Tap("閉じる");
        game.RunFrames(20);
    }
    game.WaitUntil("the result to close", [&] { return !game.Shows("ガチャ結果"); });
}

TEST(Gacha, ATenDrawShowsItsPricesPlaysOutAndChargesOnceEvenForADoubleTap) {
    Journey game({.scene = "", .prepare = [](Context& c) { Stars(c, 100, 1000); }});
    game.Goto(SceneName::Gacha);
    game.Look("gacha-top");
    game.Tap("10回ガチャ");
    // Free stars go first: ten draws cost 500, of which 100 are free and the other 400 paid,
    // leaving 600 of 1000.
    game.WaitForText("無償Sスター：100 → 0");
    EXPECT_TRUE(game.Shows("有償Sスター：1000 → 600"));
    game.Look("gacha-confirm");
    // The count of draws below starts from here.
    game.ClearRequests();
    // The position is kept, so the second tap lands on the same spot even if the button has gone
    // by then. Tapping by name would depend on finding it again.
    const Vec2 confirm = game.WaitFor("10回ガチャ！");
    game.Tap(Target(confirm.x, confirm.y));
    game.Tap(Target(confirm.x, confirm.y));
    game.WaitFor("スキップ");
    game.RunFrames(20);
    game.Look("gacha-promote");
    game.Tap("スキップ");
    game.WaitForText("ガチャ結果");
    game.Look("gacha-result");
    // Two taps, one request; the balance and the roll count below show that the server charged
    // once as well.
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 1);
    EXPECT_EQ(game.Account().sstar.paySStar, 600);
    EXPECT_EQ(game.Account().gachas.at(Coat).rollCount, 10);
    EXPECT_THAT(game.Sounds(), Contains("SE 43"));
    game.Tap("OK");
    game.RunFrames(20);
    // Whether anything is announced depends on what was drawn, so this popup cannot be waited for.
    if (game.CanTap("閉じる")) {
        game.Look("gacha-obtained");
        game.Tap("閉じる");
    }
    game.WaitUntil("the result to close", [&] { return !game.Shows("ガチャ結果"); });
    EXPECT_TRUE(game.Shows("600"));

    // A second draw works the same way.
    game.Tap("1回ガチャ");
    game.Tap("1回ガチャ！");
    TakeResult(game);
    EXPECT_EQ(game.Account().gachas.at(Coat).rollCount, 11);
    // Nothing has been cleared since the first draw, so both are counted.
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 2);
}

TEST(Gacha, AnEmptiedBoxIsResetAndIsFullAgain) {
    Journey game({.scene = "", .prepare = [](Context& c) {
                      const auto& box = Server::FindSampleGacha(Box)->definition;
                      // The record must agree with itself: twenty draws made, and every slot hit
                      // as often as it has contents, which leaves the box empty.
                      WebAPI::GachaResponse record{.userId = c.account.user.userId, .gachaId = Box, .rollCount = 20};
                      for (const auto& slot : box.masterBoxGachaContentResponses)
                          record.boxGachaContentResponses.push_back(
                              {.gachaId = Box, .contentIndex = slot.contentIndex, .hitCount = slot.num});
                      c.account.gachas[Box] = record;
                  }});
    game.Goto(SceneName::Gacha);
    game.Tap("ボックス");
    game.Tap("リセット");
    game.WaitForText("部室ボックスガチャの中身を\nリセットします");
    game.Tap("リセット！");
    game.WaitForRequest("gacha/reset");
    game.RunFrames(30);
    EXPECT_EQ(game.Account().gachas.at(Box).resetCount, 1);
    // A full box has nothing to reset, so the button goes out of use. The list of buttons is
    // printed if it does not.
    EXPECT_FALSE(game.CanTap("@ButtonReset")) << testing::PrintToString(game.Buttons());
    game.Tap("ボックス中身確認");
    // All twenty are back, as the hit counts have been cleared along with the reset.
    game.WaitForText("20/20");
    game.Look("gacha-box-contents");
}

TEST(Gacha, APaidOnlyDrawTakesPaidStarsAndCountsDownToTheNextDayForTheWholeGroup) {
    // The paid stars cover exactly one draw at 30, so the balance reaches 0 and the last part of
    // the test has too few.
    Journey game({.scene = "", .prepare = [](Context& c) { Stars(c, 500, 30); }});
    game.Goto(SceneName::Gacha);
    game.Tap("夏祭り");
    game.Tap("本日あと1回\n1回ガチャ");
    game.WaitForText("有償Sスター：30 → 0");
    game.Tap("1回ガチャ！");
    TakeResult(game);
    EXPECT_EQ(game.LastRequest("gacha/execute_pay").request["gachaId"].AsInt(), Summer);
    // The 500 free stars would have been enough for the price, but a paid-only draw must not touch
    // them.
    EXPECT_EQ(game.Account().sstar.freeSStar, 500);
    EXPECT_EQ(game.Account().sstar.paySStar, 0);
    // The game day turns at four in the morning, sixteen hours after noon.
    EXPECT_TRUE(game.Shows("時間59分") && game.Shows("秒\n1回ガチャ")) << testing::PrintToString(game.Texts());
    // The label now shows the time left, so the button is found by its node name.
    EXPECT_FALSE(game.CanPress("@ButtonGachaSinglePayDaily"));
    game.Tap("誓いの\nコート");
    // The other page needs time to come in before its button is judged.
    game.RunFrames(40);
    // Nothing has been drawn from this gacha here. Its daily draw is used up because it shares the
    // limit with the summer one.
    EXPECT_FALSE(game.CanPress("@ButtonGachaSinglePayDaily"));

    // With too few of them, the shop is offered.
    game.Tap("@ButtonGachaMultiPayDaily");
    game.WaitForText("有償Sスターが足りません");
    EXPECT_TRUE(game.CanTap("ショップへ"));
    game.Look("gacha-too-few");
}

TEST(Gacha, ASelectGachaSendsTheChoiceAndLeavesOnceItsTotalLimitIsUsed) {
    Journey game({.scene = "", .prepare = [](Context& c) {
                      Stars(c, 0, 1000);
                      // With two draws on record, the one below is the third and uses up the total
                      // limit.
                      c.account.gachas[Select] = {.userId = c.account.user.userId, .gachaId = Select, .rollCount = 2};
                  }});
    game.Goto(SceneName::Gacha);
    game.Tap("セレクト");
    game.Tap("1回ガチャ");
    game.Tap("1回ガチャ！");
    // The costume is chosen after the confirmation and before the request, which can therefore
    // carry the choice.
    game.WaitForText("もらう衣装をえらんでください");
    game.Look("gacha-select");
    game.Tap("【夏祭りのはっぴ】れん");
    TakeResult(game);
    EXPECT_EQ(game.LastRequest("gacha/execute").request["selectIndex"].AsInt(), 3);
    EXPECT_TRUE(game.Account().costumes.contains(30801));
    EXPECT_FALSE(game.Shows("セレクト"));
    // The neighbouring tab is still there, so the gacha has left by itself and the screen has not
    // simply gone blank.
    EXPECT_TRUE(game.Shows("引き直し"));
}

TEST(Gacha, ARetryGachaNeverOffersItsLastCandidateAgainAndSendsTheOneKept) {
    Journey game({.scene = "", .prepare = [](Context& c) { Stars(c, 0, 1000); }});
    game.Goto(SceneName::Gacha);
    game.Tap("引き直し");
    game.ClearRequests();
    game.Tap("1回ガチャ");
    game.Tap("1回ガチャ！");
    const auto& candidates = Server::FindSampleGacha(Retry)->definition.masterRetryGachaContentResponses;
    // Finds the candidate on offer by its name on the screen and gives its index, or -1 if none of
    // the names is shown.
    const auto shown = [&] {
        for (const auto& candidate : candidates)
            if (game.Shows(Domain::RewardObject(candidate.objectType, candidate.objectId, 1).GetObjectName()))
                return candidate.contentIndex;
        return -1;
    };
    std::vector<int> offered;
    // Six offers come from one draw and five retries; the last offer stays open to be kept.
    for (int draw = 0; draw < 6; ++draw) {
        game.Tap("スキップ");
        game.WaitFor("引き直す");
        offered.push_back(shown());
        if (draw == 0) game.Look("gacha-retry");
        if (draw < 5) game.Tap("引き直す");
    }
    // Neighbours are compared, since a candidate may well come back later, only not directly after
    // itself.
    for (size_t draw = 1; draw < offered.size(); ++draw) EXPECT_NE(offered[draw], offered[draw - 1]) << draw;
    // Without this, an offer that was not recognised would count as different from the one before
    // and slip through.
    EXPECT_THAT(offered, Not(Contains(-1)));
    // Retrying is played out on the client. The server hears of the draw when a candidate is kept.
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 0);

    game.Tap("これにする");
    game.WaitForRequest("gacha/execute");
    game.RunFrames(20);
    EXPECT_EQ(game.LastRequest("gacha/execute").request["selectIndex"].AsInt(), offered.back());
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 1);
    // Six offers cost the price of one draw: 1000 - 100 = 900.
    EXPECT_EQ(game.Account().sstar.paySStar, 900);

    // Its contents are told by its page, as for the other kinds.
    game.Tap("閉じる");
    game.WaitUntil("the result to close", [&] { return !game.Shows("ガチャ結果"); });
    game.Tap("内容確認");
    game.WaitForText("直前に出た3つは");
}

// A paid-only draw of a choice or a retry goes as paid-only, with what was chosen or kept, and costs its own price.
TEST(Gacha, APaidOnlyChoiceOrRetryIsSentAsPaidOnly) {
    for (const int gachaId : {Select, Retry}) {
        SCOPED_TRACE(gachaId);
        Journey game({.scene = "", .prepare = [](Context& c) { Stars(c, 1000, 500); }});
        // The price is read from the sample gacha, so the sums below follow if it changes.
        const int price = Server::FindSampleGacha(gachaId)->definition.paySingleConsumeNum;
        game.Goto(SceneName::Gacha);
        game.Tap(gachaId == Select ? "セレクト" : "引き直し");
        game.ClearRequests();
        game.Tap("本日あと1回\n1回ガチャ");
        game.WaitForText(fmt::format("有償Sスター：500 → {}", 500 - price));
        game.Tap("1回ガチャ！");
        if (gachaId == Select) {
            game.WaitForText("もらう衣装をえらんでください");
            game.Tap("【夏祭りのはっぴ】れん");
            TakeResult(game);
            EXPECT_EQ(game.LastRequest("gacha/execute_pay").request["selectIndex"].AsInt(), 3);
        } else {
            game.Tap("スキップ");
            game.WaitFor("引き直す");
            // One retry comes before keeping, so the paid-only draw is tested with a candidate
            // that was not the first.
            game.Tap("引き直す");
            game.Tap("スキップ");
            game.Tap("これにする");
            game.WaitForRequest("gacha/execute_pay");
            game.RunFrames(20);
            // Chance decides which candidate is kept, so the test asks for an index of 1 or more
            // and no particular one.
            EXPECT_GE(game.LastRequest("gacha/execute_pay").request["selectIndex"].AsInt(), 1);
        }
        // The paths are compared whole, so this shows that the draw was not sent as an ordinary
        // one too.
        EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 0);
        EXPECT_EQ(game.Account().sstar.paySStar, 500 - price);
        EXPECT_EQ(game.Account().sstar.freeSStar, 1000);
    }
}

// Once nothing but candidates of no weight is left beside the latest ones, a retry draws from all of them again.
TEST(Gacha, ARetryWithOnlyWeightlessCandidatesLeftDrawsFromThemAllAgain) {
    Journey game({.scene = "", .prepare = [](Context& c) { Stars(c, 0, 1000); }});
    game.Goto(SceneName::Gacha);
    game.Tap("引き直し");
    // A copy is changed here; the sample gacha itself keeps its weights for other tests.
    auto definition = Server::FindSampleGacha(Retry)->definition;
    for (auto& candidate : definition.masterRetryGachaContentResponses) candidate.num = 0;
    auto& only = definition.masterRetryGachaContentResponses.front();
    // One candidate has weight 10 and the rest 0. After it has been shown, leaving it out leaves a
    // total weight of 0, so the draw falls back to all of them and it must come again.
    only.num = 10;
    const std::string name = Domain::RewardObject(only.objectType, only.objectId, 1).GetObjectName();
    // The definition is replaced on the open screen, before the draw that is to use it.
    Scenes::Find<Scene::GachaScene>()->GetGachas().UpdateGacha(definition);
    game.Tap("1回ガチャ");
    game.Tap("1回ガチャ！");
    for (int draw = 0; draw < 3; ++draw) {
        game.Tap("スキップ");
        game.WaitFor("引き直す");
        EXPECT_TRUE(game.Shows(name)) << draw;
        // The third offer is left open, as the test needs no kept candidate.
        if (draw < 2) game.Tap("引き直す");
    }
}

// A banner path with empty names between its commas shows only the banners that are named.
TEST(Gacha, EmptyBannerNamesMakeNoPages) {
    Journey game({.scene = ""});
    auto definition = Server::FindSampleGacha(Box)->definition;
    // Split at its commas, the path gives five pieces, of which three are empty. Two pages must
    // remain.
    definition.bannerPath = ",gacha_banner_box,,gacha_banner_select,";
    auto& page = *Scenes::ActiveRoot().Create<View::Gacha::GachaView>("Page", true);
    page.Initialize({}, MakeShared<Domain::Gacha>(definition));
    // The page is built without its scene, so the test starts the loading itself, after Initialize
    // has given it the gacha.
    page.StartRoutine(page.LoadAsset());
    game.WaitUntil("the banners", [&] { return page.IsLoadedAssetBundle(); });
    const auto dots = page.GetNode().FindDescendant("Dots")->Children();
    // Inactive dots are passed over, so the count is that of the pages in use.
    EXPECT_EQ(std::ranges::count_if(dots, [](const Node& dot) { return dot.IsActiveSelf(); }), 2);
}

TEST(Gacha, TheLessonDrawsItsGachaRetriesWithoutRequestsAndMovesOn) {
    Journey game({.player = StartAs::Beginner, .scene = "", .prepare = [](Context& c) {
                      c.account.tutorialProgress = TutorialProgress::Gacha;
                  }});
    game.Goto(SceneName::Gacha);
    // Waits for the message with this index and taps it away. A message that is skipped or out of
    // order stops the test here.
    const auto read = [&](int index) {
        game.WaitForText(Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Gacha, index));
        game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
        game.Tap("@TapArea");
    };
    read(1);
    game.Look("gacha-lesson");
    read(2);
    // Only the lesson's gacha can be drawn meanwhile.
    game.WaitFor("1回ガチャ");
    EXPECT_TRUE(game.CanPress("1回ガチャ"));
    EXPECT_FALSE(game.CanPress("@ButtonNext"));
    // Neither the arrow nor another tab may lead away from the lesson's gacha.
    EXPECT_FALSE(game.CanPress("@Tab1"));
    game.ClearRequests();
    game.Tap("1回ガチャ");
    // The lesson's confirmation has no way to cancel.
    EXPECT_FALSE(game.CanTap("やめる"));
    game.Tap("1回ガチャ！");
    game.WaitFor("スキップ");
    game.RunFrames(15);
    game.Look("gacha-lesson-promote");
    game.Tap("スキップ");
    // Messages 3 and 4 lie over the first offer and must be read before the retry button is used.
    read(3);
    read(4);
    for (int retry = 0; retry < 2; ++retry) {
        game.Tap("引き直す");
        game.Tap("スキップ");
        game.WaitFor("これにする");
    }
    // Three candidates have been offered by now, and nothing has been sent.
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 0);
    game.Tap("これにする");
    game.WaitForRequest("gacha/execute");
    game.WaitFor("閉じる");
    game.Tap("閉じる");
    game.WaitForText(
        "手に入れた衣装は、部員の衣装変更で着がえられます。\n衣装ごとにステータスとスキルが変わるので、"
        "試合に合わせて選びましょう！");
    game.Tap("閉じる");
    // The last message is for a lesson without its gacha.
    read(5);
    read(6);
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(Count(game.Requests(), "gacha/execute"), 1);
    // The request names the step that was finished. The server then moves the account on to the
    // next one.
    EXPECT_EQ(game.LastRequest("tutorial/update").request["progress"].AsInt(), TutorialProgress::Gacha);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::ChallengeButton);
}

TEST(Gacha, ALessonWhoseGachaIsDrawnAlreadySaysOnlyItsLastMessage) {
    Journey game({.player = StartAs::Beginner, .scene = "", .prepare = [](Context& c) {
                      c.account.tutorialProgress = TutorialProgress::Gacha;
                      // One draw on record marks the lesson's gacha as done, so the screen goes
                      // straight to message 7 and on to the Clubroom.
                      c.account.gachas[Lesson] = {.userId = c.account.user.userId, .gachaId = Lesson, .rollCount = 1};
                  }});
    game.Goto(SceneName::Gacha);
    game.WaitForText(Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Gacha, 7));
    game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
    game.Tap("@TapArea");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::ChallengeButton);
}

TEST(Gacha, TheBoxesTellRareCostumesAndDuplicatesInTheOrderDrawn) {
    Journey game({.scene = ""});
    auto& view = *Scenes::ActiveRoot().Create<View::Gacha::GachaAnimationView>("Promote", 10);
    using Content = WebAPI::GachaContentResponse;
    // The second argument holds what is given in place of a costume that is already owned; by
    // default there is nothing.
    const auto costume = [](int id, std::vector<WebAPI::RewardObjectResponse> instead = {}) {
        return Content{.objectType = 3, .objectId = id, .objectNum = 1, .duplicateRewardObjectResponses = instead};
    };
    const Content item{.objectType = 4, .objectId = 1, .objectNum = 1};
    std::vector<Content> drawn{item, item,
                               costume(11201, {{.objectType = 4, .objectId = 8, .objectNum = 1},
                                               {.objectType = 1, .objectId = 0, .objectNum = 10}}),
                               costume(10801)};
    // With these eight the list would fill 14 boxes: two items, three for the duplicate, one
    // costume and eight more. The view has ten, so the last four get none.
    for (int more = 0; more < 8; ++more) drawn.push_back(costume(11201));
    view.Setup(drawn);
    std::vector<std::string> boxes;
    for (int box = 1; box <= 10; ++box)
        boxes.push_back(
            view.GetNode().FindChild(fmt::format("Boxes/Box{}/Close", box))->Get<Image>().GetSprite()->name);
    // Boxes 1 and 2 are the items. The duplicate takes box 3 in gold for the costume, then 4 and 5
    // for its two replacements. Box 6 is silver for costume 10801, and 7 to 10 are gold for the
    // first four of the eight.
    EXPECT_THAT(
        boxes, ElementsAre("box_plain_close", "box_plain_close", "box_gold_close", "box_plain_close", "box_plain_close",
                           "box_silver_close", "box_gold_close", "box_gold_close", "box_gold_close", "box_gold_close"));
}

// The prices that a page shows, by the draw under which each stands.
std::map<std::string, std::string> ShownPrices(const Node& page) {
    std::map<std::string, std::string> prices;
    for (const char* draw :
         {"ButtonGachaSingle", "ButtonGachaSinglePayDaily", "ButtonGachaMulti", "ButtonGachaMultiPayDaily"}) {
        const Node& price = *page.FindDescendant(fmt::format("{}Price", draw));
        // A price under a hidden parent is hidden too, so the whole chain is asked. Hidden prices
        // are left out of the map, and comparing maps thus checks for unwanted prices as well as
        // wrong ones.
        if (price.IsActiveInHierarchy()) prices[draw] = price.FindChild("Cost")->Get<Text>().GetText();
    }
    return prices;
}

TEST(Gacha, APriceStandsOnlyUnderADrawOnOfferAndTheMultiDrawsIsNotGrouped) {
    Journey game({.scene = ""});
    using Prices = std::map<std::string, std::string>;
    // Starts with no limits and no paid-only draws, all marked by -1, and stays open for a day.
    // The cases below add what they need.
    const auto gacha = [](int type, int consumeType, int price, int multi) {
        return WebAPI::MasterGachaResponse{.gachaId = 50 + type,
                                           .gachaType = type,
                                           .consumeType = consumeType,
                                           .consumeNum = price,
                                           .multiRollCount = multi,
                                           .dailyLimitCount = -1,
                                           .totalLimitCount = -1,
                                           .paySingleConsumeNum = -1,
                                           .paySingleDailyLimit = -1,
                                           .payMultiConsumeNum = -1,
                                           .payMultiDailyLimit = -1,
                                           .endTime = Game::StartTime + 86'400};
    };
    auto box = gacha(1, 1, 20, 10);
    // Twenty pieces are enough for a ten draw, so both draws are on offer.
    box.masterBoxGachaContentResponses = {{.contentIndex = 1, .objectType = 4, .objectId = 1, .num = 20}};
    auto lesson = gacha(4, 2, 0, 1);
    // The draw is free but limited, so its line tells the draws left and not a price.
    lesson.totalLimitCount = 1;
    // The single price is grouped as 1,500, while the multi price, 1500 * 10, is written 15000.
    // The paid-only prices are not grouped either.
    auto dear = gacha(2, 1, 1500, 10);
    dear.paySingleConsumeNum = 1200;
    dear.payMultiConsumeNum = 12000;
    dear.paySingleDailyLimit = dear.payMultiDailyLimit = 1;
    // A gacha with a roll count of 1 has no multi draw, hence the single entry for "retry". A free
    // draw without a limit has nothing to tell, so its map is empty.
    const std::tuple<const char*, WebAPI::MasterGachaResponse, Prices> cases[] = {
        {"box", box, {{"ButtonGachaSingle", "20 消費"}, {"ButtonGachaMulti", "200 消費"}}},
        {"retry", gacha(4, 1, 100, 1), {{"ButtonGachaSingle", "100 消費"}}},
        {"lesson", lesson, {{"ButtonGachaSingle", "あと1回"}}},
        {"free, no limit", gacha(2, 2, 0, 1), {}},
        {"dear",
         dear,
         {{"ButtonGachaSingle", "1,500 消費"},
          {"ButtonGachaSinglePayDaily", "1200 消費"},
          {"ButtonGachaMulti", "15000 消費"},
          {"ButtonGachaMultiPayDaily", "12000 消費"}}},
    };
    for (const auto& [what, definition, prices] : cases) {
        // The flag is true for type 1, the kind that has box contents.
        auto& page = *Scenes::ActiveRoot().Create<View::Gacha::GachaView>(what, definition.gachaType == 1);
        page.Initialize({}, MakeShared<Domain::Gacha>(definition));
        EXPECT_EQ(ShownPrices(page.GetNode()), prices) << what;
    }
}

TEST(Gacha, AConfirmationLeftOpenPastTheEndOfItsGachaAsksToReload) {
    // The coach's period of the gacha ends in a few seconds.
    Journey game({.scene = "", .prepare = [](Context& c) {
                      c.account.gachas[Coat] = {
                          .userId = c.account.user.userId, .gachaId = Coat, .endTime = Game::StartTime + 20};
                  }});
    game.Goto(SceneName::Gacha);
    game.Tap("誓いの\nコート");
    game.Tap("1回ガチャ");
    game.WaitFor("1回ガチャ！");
    // Nothing is tapped in between: the open confirmation must notice by itself that the twenty
    // seconds are over.
    game.WaitForText("開催期限が終わりました");
    game.Tap("更新する");
    // The screen loads again, without the gacha that has closed.
    game.WaitUntil("the closed gacha to go", [&] { return Game::IsUncovered() && !game.Shows("誓いのコートガチャ"); });
    // Another gacha is still on offer, so the reload dropped the closed one and not the whole
    // list.
    EXPECT_TRUE(game.Shows("夏祭り"));
}

TEST(Gacha, WithNoGachaOpenTheScreenSaysSoAndLeadsBack) {
    Journey game({.scene = ""});
    // Long after every sample gacha has closed.
    game.SetClock(2'600'000'000);
    // The clock is set before the screen opens, so the list is empty from the start.
    game.Goto(SceneName::Gacha);
    game.WaitForText("いま引けるガチャはありません");
    // With no pages there is nothing to turn to, and the arrow must not respond.
    EXPECT_FALSE(game.CanPress("@ButtonNext"));
    game.Look("gacha-none");
    game.Tap("@ButtonBack");
    // Years later, the day's login bonus comes first.
    game.WaitForScreen(SceneName::LoginBonus);
}

}  // namespace
}  // namespace Orvane::Testing
