#include "server/shared/events.h"
#include "api/records/soccer_game.h"
#include "assets/loaders/item_asset_manager.h"
#include "assets/pictures.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/event/master_event.h"
#include "domain/match/encounter.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/bondmap/event/event_map_detail_view.h"
#include "features/bondmap/event/event_map_view.h"
#include "features/bondmap/event/event_ranking_top_view.h"
#include "features/bondmap/map/orvane_map_sprite_manager.h"
#include "kit/kit.h"
#include "master/tables/map_tables.h"
#include "master/tables/practice_tables.h"
#include "server/shared/unlocks.h"
#include "tests/journeys/practice_moves.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr int Opening = 400010000, BirthdayStart = 1020101;
constexpr const char* MatchEventBanner = "@Banner1";
constexpr const char* RankingEventBanner = "@Banner3";
constexpr const char* Bonus = "イベント参加ボーナスで獲得";

void ReadOpening(Server::Context& c) { Server::MarkScenarioRead(c, Opening); }

void TapBanner(Game& game, const char* banner) {
    game.WaitForScreen(SceneName::Clubroom);
    game.Tap("@ButtonMenu");
    game.Tap(banner);
}

// For a player who has read the opening, on the first visit of the day.
void EnterPastTheBonus(Game& game) {
    TapBanner(game, MatchEventBanner);
    game.WaitForText(Bonus);
    game.Tap("閉じる");
}

// The clock goes to that time; the client learns of it as it signs in again. That day's login bonus has been taken,
// so the club room opens at once.
void RestartAt(Game& game, int64_t time) {
    game.LocalServer().Game().EditAccount(
        game.UserId(), [=](Server::Account& account) { account.loginBonusNextTime = time + 86'400; });
    game.SetClock(time);
    game.RestartIn(SceneName::Clubroom);
}

// The clock goes past the event's end.
void EnterInTheResultsPeriod(Game& game, int eventId, const char* banner, const char* scene) {
    RestartAt(game, Store().MasterEventList()->GetEvent(eventId)->EndTime() + 60);
    TapBanner(game, banner);
    game.WaitForScreen(scene);
}

int Emp() { return Store().EventMapPoint()->EMP(); }

// The text on the readout, as the player sees it.
std::string EmpReadout() {
    return Scenes::ActiveRoot().FindDescendant("EventMapPoint")->FindDescendant("Value")->Get<Text>().GetText();
}

Ref<View::BondMap::EventMapView> MapView() {
    return Scenes::ActiveRoot().FindDescendant("EventMap")->Get<View::BondMap::EventMapView>();
}

// The total of one of the ranking's two scores, "Offense" or "Defense", as the screen shows it.
std::string TotalOf(const char* ranking) {
    return Scenes::ActiveRoot().FindDescendant(ranking)->FindDescendant("TotalScore")->Get<Text>().GetText();
}

Image& PanelIcon() { return Scenes::ActiveRoot().FindDescendant("Base")->FindDescendant("Icon")->Get<Image>(); }

TEST(EventMap, TheCupIsPlayedFromItsBannerToAnOpenedSquare) {
    Journey game({.prepare = [](Server::Context& c) { SetStatuses(c, 9999, 9999, 9999, 9999); }});
    TapBanner(game, MatchEventBanner);
    game.WaitForScreen(SceneName::Adv);
    game.Look("event-opening");
    game.Tap("スキップ");

    // The day's bonus, counted from nothing although the reply's balance includes it.
    game.WaitForText(Bonus);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::EventMap);
    EXPECT_THAT(game.Texts(), Contains(AllOf(StartsWith("0"), HasSubstr("→"), HasSubstr("30"))));
    EXPECT_THAT(game.Texts(), Not(Contains(AllOf(StartsWith("30"), HasSubstr("→")))));
    game.Look("event-bonus");
    game.Tap("閉じる");
    const int before = Emp();
    EXPECT_EQ(before, 30);
    game.Look("event-top");

    game.Tap("イベント試合");
    game.WaitForText("一回戦　若草学園");
    game.Look("event-matches");
    game.Tap("一回戦　若草学園");
    PlayMatch(game);
    game.WaitForScreen(SceneName::EventMap);
    game.WaitForText("一回戦　若草学園");
    EXPECT_GT(Emp(), before);
    EXPECT_EQ(EmpReadout(), std::to_string(Emp()));
    game.Look("event-matches-after");

    game.Tap("@ButtonBack");
    game.Tap("ひろとのイベントマップ");
    game.Tap("@Node_0_0");
    game.Look("event-panel");
    game.ClearRequests();
    game.Tap("開放する");
    game.WaitForText("イベントを開放しました");
    EXPECT_THAT(game.Requests(), Contains("event_map/open"));
    EXPECT_THAT(game.Sounds(), Contains("SE 40"));
    EXPECT_TRUE(Store().EventMapList()->GetEventMap(1, 0, 0));
    game.Look("event-opened");
    game.Tap("OK");

    // The opening plays only until it has been read.
    game.Tap("@ButtonBack");
    game.Tap("@ButtonBack");
    TapBanner(game, MatchEventBanner);
    game.WaitForScreen(SceneName::EventMap);
    EXPECT_FALSE(game.Shows(Bonus));
}

TEST(EventMap, AScenarioSquareReplaysItsStoryAndComesBackToTheSameMap) {
    Journey game({.prepare = [](Server::Context& c) {
        ReadOpening(c);
        c.account.eventPoints[Server::EventId::SeaBreezeCup] = 1000;
    }});
    EnterPastTheBonus(game);
    game.Tap("そうたのイベントマップ");
    for (const char* square : {"@Node_0_0", "@Node_1_0", "@Node_2_0"}) {
        game.Tap(square);
        game.Tap("開放する");
        game.RunFrames(20);
        if (game.CanTap("OK")) game.Tap("OK");
    }
    game.WaitForText("シナリオを再生しますか？");
    game.Look("event-scenario-offer");
    game.Tap("はい");
    game.WaitForScreen(SceneName::Adv);
    game.Tap("スキップ");
    game.WaitForScreen(SceneName::EventMap);
    EXPECT_TRUE(MapView()->GetNode().IsActiveSelf());
    EXPECT_TRUE(game.Shows("開放するマスを選択してください。"));
    game.Look("event-map-back");
}

TEST(EventMap, TheMatchButtonGoesOnceTheResultsAreOut) {
    Journey game({.prepare = ReadOpening});
    EnterInTheResultsPeriod(game, Server::EventId::SeaBreezeCup, MatchEventBanner, SceneName::EventMap);
    EXPECT_FALSE(game.CanTap("イベント試合"));
    EXPECT_TRUE(game.Shows("結果発表中"));
    game.Look("event-results");

    // Short of EMP, the dialog only closes.
    game.Tap("ひろとのイベントマップ");
    game.Tap("@Node_0_0");
    game.Tap("開放する");
    game.Tap("OK");
    game.Tap("@Node_1_0");
    game.Tap("開放する");
    game.WaitForText("EMPが不足しています。");
    EXPECT_FALSE(game.Shows("移動する"));
    game.Tap("閉じる");
}

TEST(EventMap, ShortOfEmpTheDialogLeadsToTheMatches) {
    Journey game({.prepare = ReadOpening});
    EnterPastTheBonus(game);
    game.Tap("ひろとのイベントマップ");
    game.Tap("@Node_0_0");
    game.Tap("開放する");
    game.Tap("OK");
    // 30 EMP open the first square of 20, but not the next of 40.
    game.Tap("@Node_1_0");
    game.Tap("開放する");
    game.Tap("OK");
    game.Tap("@Node_2_0");
    game.Tap("開放する");
    game.WaitForText("イベント試合へ移動しますか？");
    game.ClearRequests();
    game.Tap("移動する");
    game.WaitForText("決勝　天嶺学園");
    EXPECT_THAT(game.Requests(), Not(Contains("event_map/open")));
}

TEST(EventMatch, ARankLimitMasksAMatchAndShortCpOffersARecovery) {
    Journey game({.prepare = [](Server::Context& c) {
        ReadOpening(c);
        c.account.user.rank = 1;
        c.account.user.cp = 2;
    }});
    EnterPastTheBonus(game);
    game.Tap("イベント試合");
    game.WaitForText("監督ランク10以上で\n参加可能");
    EXPECT_THAT(game.Buttons(), Not(Contains(StartsWith("@ButtonMatch3"))));
    EXPECT_THAT(game.Buttons(), Contains(StartsWith("@ButtonMatch1")));
    game.Look("event-matches-masked");

    // Three CP are needed, and two are there.
    game.ClearRequests();
    game.Tap("一回戦　若草学園");
    game.WaitForText("CPが足りません");
    EXPECT_THAT(game.Requests(), Not(Contains("event_soccer/start")));
}

TEST(EventMap, AMapWithoutARootIsEmptyAndThePanelShowsOnlyItsOwnSquaresIcon) {
    Journey game({.prepare = ReadOpening});
    EnterPastTheBonus(game);
    game.Tap("ひろとのイベントマップ");
    game.WaitFor("@Node_0_0");
    const auto map = MapView();

    // A member who has no map: nothing to show, and nothing breaks.
    map->CreateOrvaneMapCharaNode(3);
    EXPECT_FALSE(map->RootNode());
    game.RunFrames(10);
    map->CreateOrvaneMapCharaNode(1);
    ASSERT_TRUE(map->RootNode());

    // The gift's icon comes from a bundle, later than the next square's, which has none: a member is no reward that
    // the squares know a picture for.
    auto noIcon = MakeShared<Master::MasterEventMapRecord>();
    noIcon->chara_id = 1;
    noIcon->space_kind = Master::OrvaneMapSpaceKind::Item;
    noIcon->space_effect = "2,5,1";
    Core::ItemAssetManager::Instance()->ClearLoadedAsset();
    map->OnClickNode(0, 0);
    Scenes::ActiveRoot().FindDescendant("Detail")->Get<View::BondMap::EventMapDetailView>().UpdateInfo(nullptr, noIcon);
    game.RunFrames(30);
    EXPECT_TRUE(Core::Pictures::IsMissing(PanelIcon()));

    // Nor does a late gift land on the panel of a square that has its own icon.
    Core::ItemAssetManager::Instance()->ClearLoadedAsset();
    map->OnClickNode(0, 0);
    map->OnClickNode(1, 0);
    game.RunFrames(30);
    EXPECT_EQ(PanelIcon().GetSprite(), View::BondMap::OrvaneMapSpriteManager::Instance()->GetIconStatusUpShoot());

    // Of the rewards, S-stars, costumes and the loaded kinds have an icon; a member, MP, EMP, a key item and
    // exchange points none.
    const struct {
        const char* reward;
        bool hasIcon;
    } rewards[] = {{"1,0,10", true},   {"3,10000,1", true}, {"4,1,3", true},   {"2,5,1", false},
                   {"5,0,100", false}, {"6,1,10", false},   {"10,1,1", false}, {"11,0,5", false}};
    for (const auto& [reward, hasIcon] : rewards) {
        bool isDelivered = false;
        View::BondMap::OrvaneMapSpriteManager::Instance()->GetIconItem(
            Domain::RewardObject(reward), {Owner::None(), [&](Shared<Sprite>) { isDelivered = true; }});
        game.RunFrames(30);
        EXPECT_EQ(isDelivered, hasIcon) << reward;
    }
}

TEST(EventMap, ThePanelsLongTitleKeepsToOneLineAndItsCloseButtonConfirms) {
    Journey game({.prepare = ReadOpening});
    EnterPastTheBonus(game);
    game.Tap("ひろとのイベントマップ");
    game.Tap("@Node_0_0");
    auto drinks = MakeShared<Master::MasterEventMapRecord>();
    drinks->chara_id = 1;
    drinks->space_kind = Master::OrvaneMapSpaceKind::Item;
    drinks->space_effect = "4,1,3";
    Scenes::ActiveRoot().FindDescendant("Detail")->Get<View::BondMap::EventMapDetailView>().UpdateInfo(nullptr, drinks);
    game.RunFrames(5);

    const Node& panel = *Scenes::ActiveRoot().FindDescendant("Detail");
    const Text& title = panel.FindDescendant("Title")->Get<Text>();
    EXPECT_EQ(title.GetText(), "スポーツドリンクプレゼント");
    EXPECT_EQ(title.Laid().LineCount(), 1);
    const Rect closeBox = panel.FindDescendant("ButtonDetailClose")->WorldBounds();
    EXPECT_TRUE(title.GetNode().WorldBounds().Intersection(closeBox).IsEmpty());
    game.Look("event-panel-long-title");

    game.Sounds().clear();
    game.Tap("@ButtonDetailClose");
    EXPECT_THAT(game.Sounds(), ElementsAre("SE 1"));
    EXPECT_FALSE(MapView()->IsDetailViewActive());
}

// Each day of one cycle of the sample's events, as the events page's table gives it: the cup's banner leads to a
// match that can be started, but in the practice camp's days, when the practice choice tells of what the camp favours.
// Days count from the midnight at which the cup's round begins.
TEST(EventMap, EachDayOfTheCycleHasAMatchToStartOrThePracticeCampsNotice) {
    constexpr int64_t Day = 86'400, Evening = 18 * 3600;
    constexpr std::array CampDays{15, 16, 17};
    Journey game({.prepare = ReadOpening});
    game.WaitForScreen(SceneName::Clubroom);
    const auto cupStart = [&] {
        int64_t start = 0;
        game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
            start = Server::FindEvent(context, Server::EventId::SeaBreezeCup).startTime;
        });
        return start;
    };
    // From the first day of the cup's round until it comes round again.
    const int64_t cycleStart = cupStart();
    int day = 1;
    for (;; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        const int64_t evening = cycleStart + (day - 1) * Day + Evening;
        game.LocalServer().Game().EditAccount(
            game.UserId(), [=](Server::Account& account) { account.loginBonusNextTime = evening + Day; });
        game.SetClock(evening);
        if (cupStart() != cycleStart) break;
        if (std::ranges::find(CampDays, day) != CampDays.end()) {
            game.RestartIn(SceneName::Practice);
            BringIntoArea(game, 1);
            EXPECT_EQ(CostumeNotice(game), "イベント特効中！(小)\nイベント敵チーム出現率アップ中！");
            continue;
        }
        game.RestartIn(SceneName::Clubroom);
        // Coming back day after day earns a title, which is told first.
        game.WaitForScreen(SceneName::Clubroom);
        game.RunFrames(60);
        while (game.Shows("称号を獲得しました")) {
            game.Tap("閉じる");
            game.RunFrames(30);
        }
        TapBanner(game, MatchEventBanner);
        game.WaitForText(Bonus);
        EXPECT_EQ(Scenes::ActiveName(), SceneName::EventMap);
        game.Tap("閉じる");
        game.Tap("イベント試合");
        game.Tap("一回戦　若草学園");
        game.WaitForScreen(SceneName::SoccerConfirm);
    }
    EXPECT_EQ(day - 1, 17) << "days in the table";
}

TEST(EventMatch, AStartWithoutAnOpponentTakesTheOverlayAwayAndStays) {
    Journey game;
    game.WaitForScreen(SceneName::Clubroom);
    // It returns only once the overlay has gone.
    game.StartMatch(BirthdayStart);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);
    EXPECT_FALSE(Core::Loading::Instance()->IsLoading());
}

TEST(EventRanking, TheRankingUpdatesAndOpensItsPages) {
    Journey game;
    TapBanner(game, RankingEventBanner);
    game.WaitForText(Bonus);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::EventRanking);
    game.Look("ranking-bonus");
    game.Tap("閉じる");
    EXPECT_TRUE(game.Shows("100 位以下"));
    const auto rankOf = [](Game& game) {
        const auto texts = game.Texts();
        const auto rank = std::ranges::find_if(
            texts, [](const std::string& text) { return text.ends_with(" 位") && !text.starts_with("100 "); });
        return rank == texts.end() ? std::string() : *rank;
    };
    const std::string first = rankOf(game);
    ASSERT_FALSE(first.empty());
    game.Look("ranking");

    game.SetClock(game.Now() + 2 * 86'400);
    game.ClearRequests();
    game.Tap("更新");
    game.WaitForRequest("event_ranking/load");
    game.WaitUntil("a new rank", [&] { return rankOf(game) != first; });
    EXPECT_FALSE(game.Shows(Bonus));

    game.Tap("ルール");
    game.WaitForText("ランキング");
    game.WaitForText("参加ボーナス");
    game.Tap("閉じる");
    game.Tap("報酬");
    game.WaitForText("ひとくちゼリー");
    game.Look("ranking-rewards");
    game.Tap("閉じる");
}

// A practice match's score, against a rival of the cup, goes to the skill contest that runs beside it.
TEST(EventRanking, AWonPracticeMatchMovesTheTotalOnTheUpdate) {
    Journey game;
    TapBanner(game, RankingEventBanner);
    game.WaitForText(Bonus);
    game.Tap("閉じる");
    EXPECT_EQ(TotalOf("Offense"), "5,400");
    const std::string defense = TotalOf("Defense");

    int manId = 0;
    for (const auto& encounter : Store().EncounterList()->GetEncounters(true))
        if (Domain::Tables().MasterSoccerGameEnemyTeam()->Find(encounter->EncounterEnemyId())->ConditionEventId > 0)
            manId = encounter->ManId();
    ASSERT_GT(manId, 0);
    auto& server = game.LocalServer().Game();
    server.Call(game.UserId(), WebAPI::SoccerGameStartAPIRequest{.teamId = 1, .encounterManId = manId, .costCp = 1});
    const auto end = server.Call(game.UserId(), WebAPI::SoccerGameEndAPIRequest{.scoreId = 1, .offenseScore = 35});
    ASSERT_EQ(end.gameResult, 1);
    ASSERT_EQ(end.addOffenseScore, 35);

    game.Tap("更新");
    game.WaitUntil("the new total", [] { return TotalOf("Offense") == "5,435"; });
    EXPECT_EQ(TotalOf("Defense"), defense);
}

// The contest comes round again under its own id, and its next round starts from nothing.
TEST(EventRanking, TheNextRoundStartsFromNothing) {
    Journey game;
    TapBanner(game, RankingEventBanner);
    game.WaitForText(Bonus);
    game.Tap("閉じる");
    EXPECT_EQ(TotalOf("Offense"), "5,400");

    int64_t nextRound = 0;
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
        nextRound = Server::FindEvent(context, Server::EventId::SkillContest).resultEndTime;
    });
    RestartAt(game, nextRound + 18 * 3600);
    TapBanner(game, RankingEventBanner);
    game.WaitForText(Bonus);
    game.Tap("閉じる");
    EXPECT_EQ(TotalOf("Offense"), "0");
    EXPECT_EQ(TotalOf("Defense"), "0");
    EXPECT_TRUE(game.Shows("ランク外"));
    game.Look("ranking-next-round");
}

TEST(EventRanking, OneOfTheThreeRankTextsShows) {
    Journey game({.scene = ""});
    Node& screen = Canvas::Create(Scenes::ActiveRoot());
    const auto view = screen.Create<View::BondMap::EventRankingScoreView>("Score", "オフェンス", kit::Coral);
    struct Case {
        int rank, nextRank, score;
        const char* shown;
    };
    for (const Case& each : {Case{15, 14, 3000, "15 位"}, Case{0, 1000, 1200, "1000 位以下"},
                             Case{-3, 1000, 1200, "1000 位以下"}, Case{0, 100, 0, "ランク外"}}) {
        view->SetNowRank(each.rank, each.nextRank, each.score);
        game.RunFrames(2);
        std::vector<std::string> shown;
        for (const char* name : {"NowRank", "BelowRank", "OutOfRank"}) {
            const Node& text = *view->GetNode().FindDescendant(name);
            if (text.IsActiveInHierarchy()) shown.push_back(text.Get<Text>().GetText());
        }
        EXPECT_THAT(shown, testing::ElementsAre(each.shown)) << each.rank << " " << each.score;
    }
    view->SetTotalScore(1234567);
    EXPECT_TRUE(game.Shows("1,234,567"));
}

TEST(EventRanking, TheResultsPeriodHidesUpdateAndPractice) {
    Journey game;
    EnterInTheResultsPeriod(game, Server::EventId::SkillContest, RankingEventBanner, SceneName::EventRanking);
    EXPECT_TRUE(game.Shows("ランキングは終了しました"));
    EXPECT_FALSE(game.CanTap("更新"));
    EXPECT_FALSE(game.CanTap("練習へ"));
    // The bonus is for the days on which it runs.
    EXPECT_FALSE(game.Shows(Bonus));
}

}  // namespace
}  // namespace Orvane::Testing
