/*
 * Holds the exchange shop's fixed list of offers and works out which are open and how much of each
 * the account has taken. ExchangeOffers turns the table into responses and keeps those within
 * their dates; RequireExchangeOffer searches that same list, so an offer that is not shown cannot
 * be taken either. TakenSinceReset compares the account's record with the last reset, so limits
 * renew by comparing times and no job has to clear the counts.
 */
#include "server/shared/exchange_offers.h"

#include "config/object_type.h"
#include "server/account.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

// These values go out as tabId and must match the tabs in ExchangeTabs.
enum Tab { GoodsTab = 1, WardrobeTab, RecoveryTab };
// Sent as resetType, and read back as a plain number by LastExchangeReset.
enum Reset { Never, Daily, Weekly, Monthly };

constexpr const char *Opening = "2026-01-01 00:00:00", *Endless = "2030-12-31 23:59:59";
constexpr const char* ResetTime = "03:59:59";

// The table fills this by position, so the order of the fields matters, and a row with its own
// endTime must also spell out reset and condition. The condition may be empty but not null, since
// Response reads its first character.
struct Offer {
    Tab tab;
    ObjectType type;
    int objectId, objectNum, cost, maxNum = 0;
    Reset reset = Never;
    const char* condition = "";
    const char* endTime = Endless;
};

// An offer's place here is its id, so add new ones at the end.
constexpr Offer Offers[]{
    {GoodsTab, ObjectType::Item, 1, 1, 20},
    {GoodsTab, ObjectType::Item, 1, 3, 40, 5, Daily},
    {GoodsTab, ObjectType::Item, 2, 1, 50},
    {GoodsTab, ObjectType::Item, 2, 3, 120, 3, Weekly},
    {GoodsTab, ObjectType::Item, 3, 1, 150, 2, Monthly},
    {GoodsTab, ObjectType::Item, 4, 1, 200, 5},
    {GoodsTab, ObjectType::MP, 0, 1000, 100, 3, Daily},
    {GoodsTab, ObjectType::MP, 0, 5000, 400, 1, Weekly},
    {GoodsTab, ObjectType::SStar, 0, 5, 500, 1, Monthly},
    {GoodsTab, ObjectType::Item, 3, 3, 400, 1, Never, "", "2026-06-30 23:59:59"},
    {WardrobeTab, ObjectType::Costume, 10601, 1, 1000, 1},
    {WardrobeTab, ObjectType::Costume, 10801, 1, 1500, 1, Never, "10601,2"},
    {WardrobeTab, ObjectType::Skill, 102, 1, 800, 1},
    {WardrobeTab, ObjectType::Skill, 202, 1, 800, 1},
    {RecoveryTab, ObjectType::RecoveryItem, 1, 1, 30, 10, Daily},
    {RecoveryTab, ObjectType::RecoveryItem, 2, 1, 80, 5, Weekly},
    {RecoveryTab, ObjectType::RecoveryItem, 3, 1, 200, 3, Monthly},
};

int64_t UnixTime(const char* text) { return Halvery::Calendar::ToUnixTime(std::string_view(text)); }

MasterExchangeResponse Response(const Offer& offer, int exchangeId) {
    return {.exchangeId = exchangeId,
            .tabId = offer.tab,
            .objectType = static_cast<int>(offer.type),
            .objectId = offer.objectId,
            .objectNum = offer.objectNum,
            .exchangePoint = offer.cost,
            .exchangeMaxNum = offer.maxNum,
            .resetType = offer.reset,
            .exchangeConditionType = *offer.condition ? 1 : 0,
            .exchangeConditionArg = offer.condition,
            .startTime = UnixTime(Opening),
            .endTime = UnixTime(offer.endTime)};
}

}  // namespace

std::vector<MasterExchangeTabResponse> ExchangeTabs() {
    return {{.exchangeTabId = GoodsTab, .tabName = "アイテム"},
            {.exchangeTabId = WardrobeTab, .tabName = "衣装・スキル"},
            {.exchangeTabId = RecoveryTab, .tabName = "回復アイテム"}};
}

std::vector<MasterExchangeResponse> ExchangeOffers(int64_t now) {
    std::vector<MasterExchangeResponse> offers;
    // The id counts closed offers too, so it does not shift when one ends: once the tenth is over,
    // the next is still 11. Both ends of the period are inclusive.
    for (int id = 1; const Offer& offer : Offers) {
        MasterExchangeResponse response = Response(offer, id++);
        if (response.startTime <= now && now <= response.endTime) offers.push_back(std::move(response));
    }
    return offers;
}

MasterExchangeResponse RequireExchangeOffer(int64_t now, int exchangeId) {
    const auto offers = ExchangeOffers(now);
    // An id that never existed and an offer outside its dates get the same refusal. The result is
    // a copy, as the list is local.
    const auto found = std::ranges::find(offers, exchangeId, &MasterExchangeResponse::exchangeId);
    Require(found != offers.end(), "この交換は終了しました");
    return *found;
}

int64_t LastExchangeReset(int resetType, int64_t now) {
    using namespace Halvery::Calendar;
    // At 10:00 the next daily reset is tomorrow's 03:59:59, so the last was today's; at 03:00 the
    // next is today's and the last was yesterday's. An offer that never resets gives 0, so
    // anything taken at a later Unix time still counts.
    const Halvery::DateTimeOffset at = ToDateTimeOffset(now);
    // The next reset falls on the last second before 04:00; the one before it is a period earlier.
    switch (resetType) {
        case Daily: return GetNextDailyDateTimeOffset(at, ResetTime).AddDays(-1).UnixTime();
        case Weekly: return GetNextWeeklyDateTimeOffset(at, ResetTime).AddDays(-7).UnixTime();
        case Monthly: return GetNextMonthlyDateTimeOffset(at, ResetTime).AddMonths(-1).UnixTime();
        default: return 0;
    }
}

int TakenSinceReset(const Account& account, const MasterExchangeResponse& offer, int64_t now) {
    const auto taken = account.exchangeTaken.find(offer.exchangeId);
    if (taken == account.exchangeTaken.end()) return 0;
    // An exchange made exactly at the reset second belongs to the period before. An outdated count
    // is left in the account and merely read as 0.
    return taken->second.takenAt > LastExchangeReset(offer.resetType, now) ? taken->second.num : 0;
}

}  // namespace Orvane::Server
