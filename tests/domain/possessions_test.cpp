// Rewards, items, presents, challenges, rooms, the shops, encounters and friends.
#include "domain/match/encounter.h"
#include "domain/reward/challenge.h"
#include "domain/reward/item.h"
#include "domain/reward/post.h"
#include "domain/room/room_load.h"
#include "domain/shop/exchange.h"
#include "domain/shop/shop.h"
#include "domain/social/friend.h"
#include "foundation/preference_store.h"
#include "tests/domain/signed_in.h"

namespace Orvane::Domain {
namespace {

using testing::ElementsAre;
using Possessions = SignedIn;

TEST_F(Possessions, RewardStringsAreReadAndPutIntoWords) {
    // Bars separate rewards and empty parts are skipped. "4,12" lacks its third field and becomes
    // an empty reward, whereas the constructor below throws on a field that is no number.
    EXPECT_THAT(RewardObject::CreateFromRewardString("|1,0,50||4,12|"),
                ElementsAre(RewardObject(1, 0, 50), RewardObject()));
    EXPECT_ANY_THROW(RewardObject("4,x,1"));

    // Stars, items and points show a count, with a comma for thousands, but a costume shows only
    // its name. Two of the kinds have no text at all.
    const std::pair<std::string_view, std::string_view> lines[] = {{"1,0,12345", "Sスター(有償) 12,345個"},
                                                                   {"2,1,1", ""},
                                                                   {"3,10401,1", "制服"},
                                                                   {"4,10,3", "おにぎり 3個"},
                                                                   {"5,0,20", "MP 20Pt"},
                                                                   {"7,2,1", "鉄壁 1個"},
                                                                   {"11,0,1000", "1,000交換P"},
                                                                   {"12,0,1", ""}};
    for (const auto& [reward, line] : lines) EXPECT_EQ(RewardObject(reward).GetObjectNameText(1), line);
    // The argument decides whether stars are marked as paid: 1 adds the mark, 2 leaves it out.
    EXPECT_EQ(RewardObject("1,0,3").GetObjectNameText(2), "Sスター 3個");
    EXPECT_EQ(RewardObject("3,10401,1").GetObjectText(), "流星\n20%で発動");
    EXPECT_EQ(RewardObject("7,2,1").GetObjectText(), "守備+10");
}

TEST_F(Possessions, ACapIsPassedOnlyAboveItAndNeverWrapsAround) {
    // The largest int makes a plain sum of held and added wrap to a negative number, which would
    // look like room to spare.
    constexpr int Most = std::numeric_limits<int>::max();
    // The edges lie one apart. With 100 exchange points held, 99,899 more reach 99,999 exactly and
    // still fit, and 99,900 do not. A costume has no cap here, whatever the number.
    const std::tuple<std::string_view, int, bool> cases[] = {
        {"4,30,0", 1, false},     {"4,30,0", 2, true},   {"4,31,0", 999, false}, {"11,0,0", 99'899, false},
        {"11,0,0", 99'900, true}, {"1,0,0", Most, true}, {"5,0,0", Most, true},  {"3,10401,0", Most, false}};
    for (const auto& [reward, more, isOver] : cases)
        EXPECT_EQ(RewardObject(reward).IsUpperLimit(more), isOver) << reward << "+" << more;
}

TEST_F(Possessions, ItemsStayInOrderAndInTheBookWhenUsedUp) {
    const auto items = _store->ItemList();
    const auto held = items->GetItem(10);
    // The held item is shared with the list and the snapshot is a copy, so only the first sees the
    // new count.
    const Item snapshot = *held;
    // The update arrives as 20, 10, but the list keeps its order by id. A count of 0 leaves the
    // item in place, which keeps it in the book.
    items->UpdateItems({{.itemId = 20, .itemNum = 4}, {.itemId = 10, .itemNum = 0}});
    EXPECT_THAT(Each(items->GetItems(), &Item::ItemId), ElementsAre(10, 20, 30));
    EXPECT_EQ(held->ItemNum(), 0);
    EXPECT_EQ(snapshot.ItemNum(), 1);
    EXPECT_TRUE(RewardObject::isBookOn(ObjectType::Item, 10));

    _store->KeyItemList()->UpdateItem(nullptr);
    // An entry with item id 0 is dropped, so the total is 1 and not 6; the null update before it
    // changes nothing.
    _store->KeyItemList()->UpdateItems({{.itemId = 0, .itemNum = 5}, {.itemId = 2, .itemNum = 1}});
    EXPECT_EQ(_store->KeyItemList()->GetNumTotal(), 1);
}

TEST_F(Possessions, ThePresentBoxLoadsOnlyWhatChanged) {
    const auto posts = _store->PostList();
    const auto held = posts->GetPost(7);
    EXPECT_EQ(posts->GetPost(3)->Message(), "一行目\n二行目");
    // The reply deletes 3, names 4 as well, changes 7 and brings 1. Post 7 is updated in place, so
    // the pointer taken above sees the new reward, and 1 is added after it.
    AnswerNext("post/load",
               R"({"deletedPostNos": [3, 4], "postResponses": ["1,5,0,9,_,0,0,0,0", "7,1,0,60,_,0,0,0,0"]})");
    _client.Complete(posts->CoroutinePostLoadAPI());
    // The request lists the posts already held, so it must be built before the reply removes any
    // of them.
    EXPECT_EQ(LastRequest()["exclusionPostNos"].AsString(), "3,7");
    EXPECT_THAT(Each(posts->GetPosts(), &Post::No), ElementsAre(7, 1));
    EXPECT_EQ(held->RewardObject(), RewardObject(ObjectType::SStar, 0, 60));

    const auto history = _store->PostHistoryList();
    // An entry that arrives by itself does not count as a loaded history. The reply below repeats
    // it, and the list must not show it twice.
    history->UpdatePostHistory({.historyId = 2});
    EXPECT_FALSE(history->AllLoaded());
    AnswerNext("post/history", R"({"postHistoryResponses": [{"historyId": 1}, {"historyId": 2}]})");
    _client.Complete(history->CoroutinePostHistoryAPI());
    EXPECT_TRUE(history->AllLoaded());
    EXPECT_THAT(Each(history->GetPostHistories(), &PostHistory::HistoryId), ElementsAre(2, 1));
}

TEST_F(Possessions, AChallengeChainListsOneLinkButTheBadgeCountsAll) {
    // Challenges 1 to 3 form one chain with targets 1, 3 and 5, and 4 starts another. Of the
    // limited ones, 6 ended on 1 June and 7 has no end.
    SetTable("challenge", {
                              "1 1 -1 毎日 1 1 0 0 0 _ _", "2 1 -1 毎日 1 3 0 0 0 _ _", "3 1 -1 毎日 1 5 0 0 0 _ _",
                              "4 1 -1 毎日 2 1 0 0 0 _ _", "5 2 -1 毎週 101 1 0 0 0 _ _",
                              "6 3 -1 限定 201 1 0 0 0 _ 2017-06-01T00:00:00", "7 3 -1 限定 201 1 0 0 0 _ _",
                              "8 3 9 限定 1001 1 0 0 0 _ _",  // its event is not known
                          });
    const int64_t next = Time("2017-06-03 04:00:00");
    _store->UpdateChallenges({{.challengeId = 1, .value = 5, .receiveFlg = 1, .nextTime = next},
                              {.challengeId = 2, .value = 5, .nextTime = next},
                              {.challengeId = 3, .value = 5, .nextTime = next},
                              {.challengeId = 5, .value = 1, .receiveFlg = 1},
                              {.challengeId = 6, .value = 1},
                              {.challengeId = 7, .value = 1},
                              {.challengeId = 8, .value = 1}});
    const auto challenges = _store->ChallengeList();
    // Writes a tab as name, listed ids and receivable ids, so "毎日:2,4:2" lists 2 and 4, of which 2
    // can be received.
    const auto describe = [](const ChallengeListing& tab) {
        return tab.typeText + ":" + JoinIds(tab.challenges, &Master::MasterChallengeRecord::challengeId) + ":" +
               tab.receivableIds;
    };
    // A value of 5 clears the whole first chain. As 1 is received, the tab shows 2 and hides 3
    // behind it, but the badge counts both.
    EXPECT_THAT(Each(challenges->GetListings(), describe), ElementsAre("毎日:2,4:2", "毎週::", "限定:7:7"));
    EXPECT_EQ(challenges->GetClearChallengeNum(Master::ChallengeType::DAILY), 2);
    EXPECT_EQ(challenges->GetClearChallengeNum(), 3);
    // One second past nextTime the daily progress no longer counts. Only challenge 7, which has no
    // such time, is left.
    SetClock("2017-06-03 04:00:01");
    EXPECT_EQ(challenges->GetClearChallengeNum(), 1);
}

TEST_F(Possessions, ChallengeLimitsEndAtFourInTheMorning) {
    // The day ends at 03:59:59, so 02:00 on the 4th still ends that morning. 5 June 2017 is a
    // Monday: the week ends there, and from 04:00 on the limit is the 12th.
    const std::array<std::string, 3> cases[] = {{"06-02 12:00", "06/03", "06/05"}, {"06-04 23:00", "06/05", "06/05"},
                                                {"06-04 02:00", "06/04", "06/05"}, {"06-05 03:59", "06/05", "06/05"},
                                                {"06-05 04:00", "06/06", "06/12"}, {"06-06 02:00", "06/06", "06/12"}};
    for (const auto& [now, daily, weekly] : cases) {
        SetClock("2017-" + now);
        EXPECT_EQ(ChallengeDate().GetLimitDailyTimeText(), "2017/" + daily + " 03:59:59") << now;
        EXPECT_EQ(ChallengeDate().GetLimitWeeklyTimeText(), "2017/" + weekly + " 03:59:59") << now;
    }
}

TEST_F(Possessions, SavingARoomMovesItsFurnitureBetweenFreeAndUsed) {
    // Five of each item are owned. Item 1 is used for a floor and a wall in room 1 and a floor in
    // room 2, which leaves 2. Item 2 stands in two places, which leaves 3, since the place of user
    // 9 does not count.
    RoomLoad rooms(Read<WebAPI::RoomLoadAPIResponse>(R"({
        "roomItems": [{"roomItemId": 2, "roomItemNum": 5}, {"roomItemId": 1, "roomItemNum": 5}],
        "rooms": [{"roomId": 1, "charaId": 4, "floorRoomItemId": 1, "wallRoomItemId": 1}, {"roomId": 2, "floorRoomItemId": 1}],
        "roomPlaces": [{"roomId": 1, "roomItemId": 2}, {"roomId": 1, "roomItemId": 2}, {"userId": 9, "roomId": 1, "roomItemId": 2}]})"));
    const auto free = [&] {
        return Each(rooms.RoomLoadItemDataList()->DataArray(), &RoomLoadItemData::RoomItemHaveNum);
    };
    EXPECT_THAT(free(), ElementsAre(3, 2));

    // The saved room replaces its old state completely. Item 2 is now only its floor, so 4 are
    // free; item 1 is used here once and in room 2 once, so 3 are. The place names no room and is
    // taken to belong to the saved one.
    rooms.UpdateData(Read<WebAPI::RoomUpdateAPIResponse>(
        R"({"room": {"roomId": 1, "charaId": 4, "floorRoomItemId": 2}, "roomPlaces": [{"roomItemId": 1}]})"));
    EXPECT_THAT(free(), ElementsAre(4, 3));
    EXPECT_THAT(Each(rooms.FindByCharaId(4)->RoomPlaceList(), &RoomLoadPlaceData::RoomItemId), ElementsAre(1));
}

TEST_F(Possessions, AnOfferNeedsPointsARemainderAndItsCondition) {
    // Records how often the offer was taken, then asks a fresh offer with the same id. A maximum
    // of 0 means no limit, so 9 times is fine there.
    const auto canExchange = [&](int cost, int limit, int taken) {
        _store->UpdateExchangeNumList({{.exchangeId = 1, .num = taken}});
        return MasterExchange({.exchangeId = 1, .exchangePoint = cost, .exchangeMaxNum = limit}).CanExchange();
    };
    EXPECT_TRUE(canExchange(100, 0, 9) && canExchange(100, 5, 4));
    // 101 is one point more than is held. The others have nothing left, even where the count has
    // passed the maximum.
    EXPECT_FALSE(canExchange(101, 0, 0) || canExchange(1, 5, 5) || canExchange(1, 5, 6));

    const auto offer = [](std::string argument) {
        return MasterExchange({.resetType = 2,
                               .exchangeConditionType = 1,
                               .exchangeConditionArg = argument,
                               .endTime = Time("2030-12-31 23:59:59")});
    };
    EXPECT_TRUE(offer("10401,4").CheckExchangeCondition());
    // Too few, not owned, count missing, count unreadable and empty: a malformed condition counts
    // as unmet and does not throw.
    for (const char* unmet : {"10401,5", "30000,1", "10401", "10401,x", ""})
        EXPECT_FALSE(offer(unmet).CheckExchangeCondition()) << unmet;
    EXPECT_EQ(offer("10401,4").GetExchangeConditionText(), "制服を4着以上所持");
    EXPECT_EQ(offer("").GetExchangeConditionText(), "");
    // Reset type 2 is the weekly one and shows the coming Monday.
    EXPECT_EQ(offer("").GetExchangeResetTypeText(), "2017/06/05 03:59:59にリセット");
    // The end time at the close of 2030 is shown as having no end.
    EXPECT_EQ(offer("").GetEndTimeText(), "なし");
}

TEST_F(Possessions, TheShopLimitsPurchasesByCountBonusAndAge) {
    // Each product is bought once below. That uses up the limit of b, which disappears, while c
    // has one purchase left and a has no limit. The sort value puts c before a.
    _store->UpdateProductList({{.productManId = 1, .productId = "a", .loginBonusId = 8, .sort = 2},
                               {.productManId = 2, .productId = "b", .limitCount = 1},
                               {.productManId = 3, .productId = "c", .limitCount = 2, .sort = 1}});
    for (const int bought : {1, 2, 3})
        _store->PurchaseCountList()->Update({.productManId = bought, .purchaseCount = 1});
    EXPECT_THAT(Each(_store->ProductList()->GetOfferedProducts(0), &Product::ProductId), ElementsAre("c", "a"));

    // The game day of the purchase ends at 04:00 on 3 June and seven more follow, so the block
    // holds up to 03:59:59 on the 10th.
    _store->UpdateProductLoginBonusList(
        {{.loginBonusId = 8, .maxDayNum = 7, .createdAt = Time("2017-06-02 12:00:00")}});
    SetClock("2017-06-10 03:59:59");
    EXPECT_EQ(_store->ProductList()->GetProduct("a")->GetPurchaseBlockText(), "2017年06月10日03:59:59\nまで購入不可");
    SetClock("2017-06-10 04:00:00");
    EXPECT_EQ(_store->ProductList()->GetProduct("a")->GetPurchaseBlockText(), "");

    const PurchaseLimit spent({.price = 5200});
    // Of the 20,000 for age type 2, 14,800 remain after 5,200. Type 1 is already past its limit
    // and gives 0, not a negative number. For types 0 and 3 the -1 means no limit, so CanSpend
    // must not compare against it.
    for (const auto [ageType, remaining] : {std::pair(0, -1), {1, 0}, {2, 14'800}, {3, -1}}) {
        PreferenceStore::SetInt(PreferenceKey::AgeType, ageType);
        EXPECT_EQ(spent.GetRemainingPrice(), remaining);
        EXPECT_EQ(spent.CanSpend(14'800), ageType != 1);
    }
}

TEST_F(Possessions, EncountersStayInOrderOfMeetingAndExpireAfterTheirLastSecond) {
    const int now = static_cast<int>(Time("2017-06-02 12:00:00"));
    // A limit equal to the current second is still open; one second earlier has expired.
    EncounterList list({{.manId = 1, .encounterTime = 20, .soccerGameLimitTime = now},
                        {.manId = 2, .encounterTime = 10, .soccerGameLimitTime = now - 1}});
    // Man 2 is already known and keeps the time of the first meeting: with 99 he would come last.
    // Man 3 ties with him at 10 and follows.
    list.UpdateEncounters({{.manId = 3, .encounterEnemyId = -1, .encounterTime = 10, .soccerGameLimitTime = -1},
                           {.manId = 2, .encounterTime = 99}});
    EXPECT_THAT(Each(list.GetEncounters(false), &Encounter::ManId), ElementsAre(2, 3, 1));
    // Only open encounters are asked for here: 2 has expired, and 3 does not count as one.
    EXPECT_THAT(Each(list.GetEncounters(true), &Encounter::ManId), ElementsAre(1));
    list.Reject(1);
    // With 1 rejected no open encounter is left, although the full list still has entries.
    EXPECT_FALSE(list.IsEncounter(true));
    EXPECT_TRUE(list.IsEncounter(false));
}

TEST_F(Possessions, FriendsAreGreetedOnceADayAndLimitedByRank) {
    _store->UpdateFriendList(
        {{.friendUserId = 10, .state = 1}, {.friendUserId = 20, .state = 2}, {.friendUserId = 30, .state = 3}});
    _store->UpdateGreetList({});
    const auto friends = _store->FriendList();
    // Sets the time of the last greeting for friend 10, the only entry with state 1, and asks
    // whether anyone can be greeted now.
    const auto canGreetAfter = [&](std::string_view greeting) {
        _store->GreetList()->UpdateResponse({.friendUserId = 10, .updatedAt = Time(greeting)});
        return friends->ExistCanGreetFriend();
    };
    EXPECT_TRUE(canGreetAfter("2017-06-02 03:59:58"));
    // One second decides: a greeting at 03:59:59 already belongs to the new day. Exactly 24 hours
    // later, as the next check shows, that day is not yet over.
    EXPECT_FALSE(canGreetAfter("2017-06-02 03:59:59"));
    SetClock("2017-06-03 03:59:59");
    EXPECT_FALSE(friends->ExistCanGreetFriend());

    EXPECT_FALSE(friends->CanAddFriend());
    EXPECT_FALSE(friends->IsFull(FriendState::RequestFrom));
    // The friend limit follows the user's rank: rank 2 makes room for another friend, and at rank
    // 3 the limit is 0.
    _store->UpdateUser({.rank = 2});
    EXPECT_TRUE(friends->CanAddFriend());
    _store->UpdateUser({.rank = 3});
    EXPECT_EQ(FriendList::GetFriendLimit(), 0);
}

TEST_F(Possessions, ASeenFriendTabHidesItsBadgeUntilTheNextLoad) {
    _store->UpdateFriendList({{.state = 1, .newFlag = 2}, {.state = 3, .newFlag = 1}});
    EXPECT_EQ(FriendBadge::GetCount(FriendState::RequestFrom), 1);
    // Three tabs are marked, but only state 3 is handed out below.
    for (const auto tab : {FriendState::None, FriendState::Friend, FriendState::RequestFrom})
        FriendBadge::MarkSeen(tab);
    EXPECT_EQ(FriendBadge::GetCount(FriendState::RequestFrom), 0);
    EXPECT_THAT(FriendBadge::TakeSeenStates(), ElementsAre(3));
    // Taking the seen states also clears them, so the entry, which is still flagged as new, counts
    // again until fresh data arrives.
    EXPECT_EQ(FriendBadge::GetCount(FriendState::RequestFrom), 1);
}

}  // namespace
}  // namespace Orvane::Domain
