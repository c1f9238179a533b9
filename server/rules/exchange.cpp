// The exchange: event points turned into exchange points, and exchange points spent on its offers.
#include "base/strings.h"
#include "config/object_type.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/events.h"
#include "server/shared/exchange_offers.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

// Settles the player's two point balances and the per-offer counts kept in the account. Loading
// the screen first converts the points of events that are no longer running, then reports
// balances, offers and counts as they stand after that. A conversion by hand moves points one for
// one. An exchange tests its limit, price and condition before it takes points, records the count
// and sends the goods as a present.
constexpr const char* ExchangeMessage = "交換所で交換しました";

// An event without an entry gets one at 0. The reference lets Convert subtract in place.
int& EventPointsOf(Account& account, int eventId) { return account.eventPoints[eventId]; }

// The event whose points may be converted by hand: the map event, while it runs. Else 0.
int ConvertibleEventId(const Context& context) {
    const int eventId = MapEventId(context);
    return eventId != 0 && IsRunning(context, FindEvent(context, eventId)) ? eventId : 0;
}

// The points of events that have ended are worth nothing there any more, so they become exchange points, as many as
// fit under the cap.
ExchangeAutoConvertResultResponse ConvertEndedEvents(Context& context) {
    Account& account = context.account;
    ExchangeAutoConvertResultResponse result{.beforeExchangePoint = account.exchangePoint};
    const auto events = Events(context);
    for (auto& [eventId, points] : account.eventPoints) {
        const auto event = std::ranges::find(events, eventId, &MasterEventResponse::eventId);
        if (points <= 0 || event == events.end() || IsRunning(context, *event)) continue;
        result.beforeEMP += points;
        // AddUpTo's result is what fitted, so the rest stays with the event for a later load. With
        // room for 30, an event with 50 points keeps 20: beforeEMP grows by 50 and afterEMP by 20.
        points -= AddUpTo(account.exchangePoint, points, Limits::ExchangePoint);
        result.afterEMP += points;
    }
    result.afterExchangePoint = account.exchangePoint;
    result.isConvert = result.afterExchangePoint != result.beforeExchangePoint;
    return result;
}

std::vector<ExchangeNumResponse> Counters(const Context& context) {
    std::vector<ExchangeNumResponse> counters;
    // Offers with nothing taken since their reset are left out of the list.
    for (const MasterExchangeResponse& offer : ExchangeOffers(context.now))
        if (const int num = TakenSinceReset(context.account, offer, context.now); num > 0)
            counters.push_back({.exchangeId = offer.exchangeId, .num = num});
    return counters;
}

// Type 1 asks for copies of a costume, written as "costume,copies". The first copy is not in
// duplicateCount, hence the 1 added: for "12,3", costume 12 passes with a duplicateCount of 2.
bool MeetsCondition(const Account& account, const MasterExchangeResponse& offer) {
    if (offer.exchangeConditionType != 1) return true;
    const auto parts = Split(offer.exchangeConditionArg, ',');
    const auto costume = account.costumes.find(ParseInt(parts.at(0)));
    return costume != account.costumes.end() && costume->second.duplicateCount + 1 >= ParseInt(parts.at(1));
}

ExchangeLoadAPIResponse Load(Context& context, const ExchangeLoadAPIRequest&) {
    // This has to come first, since it changes the exchange points that the reply reads next.
    ExchangeLoadAPIResponse reply{.exchangeAutoConvertResult = ConvertEndedEvents(context)};
    reply.exchangePoint = context.account.exchangePoint;
    reply.masterExchanges = ExchangeOffers(context.now);
    reply.masterExchangeTabs = ExchangeTabs();
    reply.exchangeNums = Counters(context);
    reply.eventId = ConvertibleEventId(context);
    if (reply.eventId != 0) reply.emp = EventPointsOf(context.account, reply.eventId);
    return reply;
}

ExchangeConvertAPIResponse Convert(Context& context, const ExchangeConvertAPIRequest& request) {
    Account& account = context.account;
    // ConvertibleEventId gives 0 when nothing can be converted, so a request for event 0 would
    // match without the first test.
    Require(request.eventId != 0 && request.eventId == ConvertibleEventId(context), "このイベントは終了しました");
    Require(request.eventMapPoint > 0, "数量が正しくありません");
    int& points = EventPointsOf(account, request.eventId);
    Require(request.eventMapPoint <= points, "イベントポイントが足りません");
    // Unlike the automatic conversion, an amount that does not fit whole is refused. Subtracting
    // from the cap keeps a huge request from overflowing the sum.
    Require(request.eventMapPoint <= Limits::ExchangePoint - account.exchangePoint, "交換Pが上限に達します");

    ExchangeConvertAPIResponse reply{.beforeEventMapPoint = points, .beforeExchangePoint = account.exchangePoint};
    points -= request.eventMapPoint;
    account.exchangePoint += request.eventMapPoint;
    reply.afterEventMapPoint = points;
    reply.afterExchangePoint = account.exchangePoint;
    return reply;
}

ExchangeExecuteAPIResponse Execute(Context& context, const ExchangeExecuteAPIRequest& request) {
    Account& account = context.account;
    const MasterExchangeResponse offer = RequireExchangeOffer(context.now, request.exchangeId);
    Require(request.exchangeNum > 0, "数量が正しくありません");
    const int taken = TakenSinceReset(account, offer, context.now);
    // A maximum of 0 means no limit.
    Require(offer.exchangeMaxNum == 0 || request.exchangeNum <= offer.exchangeMaxNum - taken, "交換回数の上限です");
    // Multiplied in 64 bits: 50,000 times 50,000 is past what an int holds. Once the cost is
    // within the balance, the cast below loses nothing.
    const int64_t cost = int64_t{offer.exchangePoint} * request.exchangeNum;
    Require(cost <= account.exchangePoint, "交換Pが足りません");
    Require(MeetsCondition(account, offer), "交換の条件を満たしていません");
    const int64_t goods = int64_t{offer.objectNum} * request.exchangeNum;
    Require(goods <= std::numeric_limits<int>::max(), "数量が正しくありません");

    account.exchangePoint -= static_cast<int>(cost);
    // Since taken leaves out what came before the last reset, this also starts the count afresh
    // after one.
    account.exchangeTaken[offer.exchangeId] = {.num = taken + request.exchangeNum, .takenAt = context.now};
    SendPresent(context, Reward::Of(offer.objectType, offer.objectId, static_cast<int>(goods)), ExchangeMessage);
    return {.exchangePoint = account.exchangePoint, .exchangeNums = Counters(context)};
}

}  // namespace

void AddExchangeRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(Convert);
    rules.Add(Execute);
}

}  // namespace Orvane::Server
