// The exchange, played by taps: the conversion of event points, by the server and by hand, taking an offer, and the
// way back.
#include "domain/shop/exchange.h"
#include "config/scene_name.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/global_data.h"
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "features/exchange/exchange_item_list_view.h"
#include "features/exchange/exchange_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "server/shared/events.h"
#include "server/shared/exchange_offers.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"
#include "ui/widgets/scroll_manager.h"
#include "util/calendar.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::GlobalData;
using View::Exchange::ExchangeItemView;

constexpr int Day = 86'400;
// The map event's round ends a fortnight after the harness's first midnight; its results follow.
constexpr int64_t InTheResults = Game::StartTime + 15 * Day;
constexpr int DailyDrinks = 2, WithCondition = 12, SkillOffer = 13;

Scene::ExchangeScene& Exchange() { return *Scenes::Find<Scene::ExchangeScene>(); }

// The cell that shows the offer, if one does.
const Node* CellOf(int exchangeId) {
    for (const auto& cell : Exchange().ItemListView()->GetNode().FindAllInChildren<ExchangeItemView>())
        if (cell->GetNode().IsActiveInHierarchy() && cell->Offer() && cell->Offer()->ExchangeId() == exchangeId)
            return &cell->GetNode();
    return nullptr;
}

std::function<void(Server::Context&)> Holding(int points, int emp) {
    return [=](Server::Context& context) {
        // No login bonus comes between, however late it is.
        context.account.loginBonusNextTime = InTheResults + Day;
        context.account.exchangePoint = points;
        context.account.eventPoints[Server::EventId::SeaBreezeCup] = emp;
    };
}

void Open(Game& game, int exchangeId) {
    game.WaitUntil("the offer", [&] { return CellOf(exchangeId) != nullptr; });
    game.Tap(*CellOf(exchangeId));
    game.WaitFor("@ButtonClose");
}

void Take(Game& game, int exchangeId, int times) {
    Open(game, exchangeId);
    for (int more = 1; more < times; ++more) game.Tap("@ButtonIncrement");
    game.Tap("交換する");
    game.WaitForRequest("exchange/execute");
    game.WaitForText("交換しました！");
}

TEST(ExchangeJourney, FromTheMenuAfterTheEventHasEndedItsPointsAreConvertedAndNoneCanBeByHand) {
    Journey game({.prepare = Holding(300, 1200)});
    game.GetEngine().Pause(true);
    game.SetClock(InTheResults);
    game.GetEngine().Pause(false);
    game.Tap("@ButtonMenu");
    game.Tap("交換所");
    game.WaitForScreen(SceneName::Exchange);
    game.WaitForText("終了したイベントのEMPを交換Pに変換しました");
    game.Look("exchange_auto_convert");
    EXPECT_TRUE(game.Shows("+1200"));
    EXPECT_TRUE(game.Shows("-1200"));
    game.Tap("閉じる");
    // The practice camp runs in the cup's results, and its points are the ones that the exchange holds now.
    EXPECT_EQ(GlobalData::Instance()->EventMapPoint()->EventId(), Server::EventId::SummerCamp);
    EXPECT_EQ(GlobalData::Instance()->EventMapPoint()->EMP(), 0);
    EXPECT_EQ(GlobalData::Instance()->ExchangePoint()->Point(), 1500);

    game.Tap("EMPを変換");
    game.Tap("+10");
    game.ClearRequests();
    game.Tap("変換する");
    game.RunFrames(20);
    EXPECT_THAT(game.Requests(), IsEmpty());
    game.Tap("閉じる");
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(ExchangeJourney, AHeldStepButtonRepeatsAndTheConversionLandsOnBothLabels) {
    Journey game({.scene = "", .prepare = Holding(100, 500)});
    game.Goto(SceneName::Exchange);
    game.Tap("EMPを変換");
    game.Tap("+1");
    // Steps on the 20th held frame and every second one after, and once more on release.
    game.Hold("+10", 25);
    const int amount = 1 + 10 * 4;
    game.WaitForText(fmt::format("+{}", amount));
    game.Look("exchange_manual_convert");
    game.Tap("変換する");
    game.WaitForText(fmt::format("「{}交換P」を獲得しました！", amount));
    EXPECT_EQ(game.LastRequest("exchange/convert").request["eventMapPoint"].AsInt(), amount);
    EXPECT_EQ(game.Account().eventPoints.at(Server::EventId::SeaBreezeCup), 500 - amount);
    EXPECT_EQ(game.Account().exchangePoint, 100 + amount);
    game.Tap("閉じる");
    EXPECT_TRUE(game.Shows(fmt::format("{}", 500 - amount)));
    EXPECT_TRUE(game.Shows(fmt::format("{}", 100 + amount)));
}

TEST(ExchangeJourney, AnOfferTakenThreeTimesArrivesInThePresentBox) {
    Journey game({.scene = "", .prepare = Holding(1000, 0)});
    game.Goto(SceneName::Exchange);
    game.Look("exchange");
    // At rest the columns in view are seen whole; the next begins beyond the list's edge.
    Node& list = Exchange().ItemListView()->GetNode();
    const Rect view = LocalToScreen(list).Bounds(list.LocalRect());
    int whole = 0;
    for (const auto& cell : list.FindAllInChildren<ExchangeItemView>()) {
        const Node& node = cell->GetNode();
        if (!node.IsActiveInHierarchy()) continue;
        const Rect bounds = LocalToScreen(node).Bounds(node.LocalRect());
        const Rect seen = bounds.Intersection(view);
        if (seen.Size().x < 1) continue;
        EXPECT_EQ(seen, bounds) << cell->Offer()->ExchangeId() << " is cut by the list's edge";
        ++whole;
    }
    EXPECT_EQ(whole, 9) << "three columns of three";
    const auto offer = Server::RequireExchangeOffer(game.Now(), DailyDrinks);
    Open(game, DailyDrinks);
    game.Look("exchange_detail");
    game.Tap("@ButtonClose");
    Take(game, DailyDrinks, 3);
    EXPECT_TRUE(game.Shows(fmt::format("「スポーツドリンク {}個」×3を交換しました！", offer.objectNum)));
    EXPECT_EQ(game.LastRequest("exchange/execute").request["exchangeNum"].AsInt(), 3);
    game.Tap("閉じる");
    EXPECT_TRUE(game.Shows("残 2/5"));
    EXPECT_EQ(GlobalData::Instance()->ExchangePoint()->Point(), 1000 - 3 * offer.exchangePoint);

    game.Goto(SceneName::Post);
    game.WaitForText("交換所で交換しました");
    const auto posts = game.Account().posts;
    EXPECT_TRUE(std::ranges::any_of(posts, [&](const auto& entry) {
        return entry.second.objectType == offer.objectType && entry.second.objectNum == 3 * offer.objectNum;
    }));
}

TEST(ExchangeJourney, ATabKeepsItsPlaceAfterAnExchangeAndAcrossTabs) {
    Journey game({.scene = "", .prepare = Holding(5000, 0)});
    game.Goto(SceneName::Exchange);
    View::ScrollManager& grid = Exchange().ItemListView()->Grid();
    game.Drag({300, -40}, {-300, -40}, 8);
    game.RunFrames(60);
    const float rate = grid.GetScrollRate();
    ASSERT_GT(rate, 0.2f);

    const int last = Server::ExchangeOffers(game.Now()).at(9).exchangeId;
    Take(game, last, 1);
    game.Tap("閉じる");
    EXPECT_NEAR(grid.GetScrollRate(), rate, 0.01f);

    game.Tap("@Tab2");
    EXPECT_NEAR(grid.GetScrollRate(), 0, 0.01f);
    game.Tap("@Tab1");
    EXPECT_NEAR(grid.GetScrollRate(), rate, 0.01f);
}

// Two copies of a costume are asked for; the player has none, so the offer shows why and cannot be taken.
TEST(ExchangeJourney, AnUnmetConditionShowsItsMarkAndNoExchangeButton) {
    Journey game({.scene = "", .prepare = Holding(5000, 0)});
    game.Goto(SceneName::Exchange);
    game.Tap("@Tab2");
    Open(game, WithCondition);
    game.WaitForText("×");
    game.Look("exchange_condition");
    const auto condition = Server::RequireExchangeOffer(game.Now(), WithCondition);
    const auto wanted = Domain::Tables().MasterCostume()->Find(10601);
    ASSERT_EQ(condition.exchangeConditionArg, "10601,2");
    EXPECT_TRUE(game.Shows(fmt::format("{}を2着以上所持", wanted->name)));
    EXPECT_FALSE(game.CanTap("交換する"));
    game.Tap("@ButtonClose");

    // The skill is told as the tables have it, with the member it belongs to.
    Open(game, SkillOffer);
    game.Look("exchange_skill");
    const auto skill =
        Domain::Tables().MasterSkill()->Find(Server::RequireExchangeOffer(game.Now(), SkillOffer).objectId);
    const auto owner = Domain::Tables().MasterChara()->Find(skill->CharaId);
    EXPECT_TRUE(game.Shows(skill->Name));
    EXPECT_TRUE(game.Shows(fmt::format("{}専用の", owner->Name)));
    EXPECT_TRUE(game.CanPress("交換する"));
}

// An offer whose tab has no record of its own is still listed, under a tab of no name.
TEST(ExchangeJourney, ATabWithoutARecordStillShowsItsOffers) {
    Journey game({.scene = "", .prepare = Holding(1000, 0)});
    game.Goto(SceneName::Exchange);
    game.WaitFor("@Tab3");
    auto tabs = Server::ExchangeTabs();
    std::erase_if(tabs, [](const auto& tab) { return tab.exchangeTabId == 3; });
    GlobalData::Instance()->UpdateMasterExchangeTabList(tabs);
    Exchange().CreateTabOne(3);
    Exchange().SetCategorySort(3, true);
    game.RunFrames(5);
    const int recovery = Server::ExchangeOffers(game.Now()).back().exchangeId;
    EXPECT_TRUE(CellOf(recovery));
    EXPECT_THAT(game.Texts(), Contains("の一覧です。"));
}

// Once every offer has ended the screen has no tab to show, and says so.
TEST(ExchangeJourney, WithNoOfferLeftThereIsNoTabAndANotice) {
    Journey game({.scene = ""});
    game.GetEngine().Pause(true);
    game.SetClock(Halvery::Calendar::ToUnixTime(std::string_view("2031-01-01 12:00:00")));
    game.GetEngine().Pause(false);
    game.Goto(SceneName::Exchange);
    game.WaitForText("交換できるものがありません");
    EXPECT_FALSE(game.CanTap("@Tab1"));
    game.Look("exchange_empty");
}

TEST(ExchangeJourney, TheBackButtonReturnsToTheEventMapWhenItLedHere) {
    Journey game({.scene = ""});
    OpenScene(game, SceneName::EventMap);
    game.Tap("閉じる");  // the day's bonus for joining
    game.Tap("@ButtonExchange");
    game.WaitForScreen(SceneName::Exchange);
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::EventMap);
}

}  // namespace
}  // namespace Orvane::Testing
