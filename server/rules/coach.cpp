// What the frame of every screen asks for: CP recovery, strategy points, and taps on the banners of locked events.
#include "server/shared/coach.h"

#include "api/records/account.h"
#include "api/records/clubroom.h"
#include "api/records/match.h"
#include "config/define.h"
#include "master/tables/item_tables.h"
#include "server/rule_book.h"
#include "server/shared/changes.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

// The CP dialog asks with -1, for S-stars or the day's free recovery; the shop with 0, for S-stars.
constexpr int NoItem = -1, FromTheShop = 0;

void TakeFreeRecovery(Context& context) {
    using namespace Halvery::Calendar;
    const std::string today = GetDaily(ToDateTimeOffset(context.now));
    Require(context.account.recoveryCPDaily.daily != today, "本日の無料回復は使用済みです");
    context.account.recoveryCPDaily.daily = today;
}

// Gives the CP that they restore.
int UseRecoveryItems(Context& context, int itemId, int count) {
    const auto item = context.tables.MasterRecoveryItem()->TryFind(itemId);
    Require(item && count > 0, "アイテムを使用できません");
    SpendItems(context.account.recoveryItems, itemId, count);
    const UserResponse& user = context.account.user;
    const int cp = item->RecoveryAt(user.maxCP) * count;
    return item->limitOver ? cp : std::min(cp, user.maxCP - user.cp);
}

UserRecoveryCpAPIResponse RecoverCp(Context& context, const UserRecoveryCpAPIRequest& request) {
    const UserResponse& user = context.account.user;
    Require(user.cp < user.maxCP, "CPが上限に達しているため回復できません");
    const bool isItem = request.id != NoItem && request.id != FromTheShop;
    const bool isFree = request.id == NoItem && request.isFree == 1;
    if (isItem) {
        AddCp(context, UseRecoveryItems(context, request.id, request.num));
    } else {
        isFree ? TakeFreeRecovery(context) : SpendSStars(context, Define::SSTAR_RECOVERY_CP);
        AddCp(context, user.maxCP);
    }
    UserRecoveryCpAPIResponse reply{.updateRecoveryCPDaily = isFree,
                                    .recoveryCPDaily = context.account.recoveryCPDaily};
    FillChanges(context, reply);
    return reply;
}

StrategyUpdateAPIResponse AllotStrategyPoints(Context& context, const StrategyUpdateAPIRequest& request) {
    StrategyResponse& strategy = context.account.strategy;
    const auto allot = [&](int& value, int points) {
        Require(points >= 0 && points <= strategy.strategyPoint, "作戦ポイントが足りません");
        strategy.strategyPoint -= points;
        value += points;
    };
    allot(strategy.strategyShoot, request.strategyShoot);
    allot(strategy.strategyDribble, request.strategyDribble);
    allot(strategy.strategyPass, request.strategyPass);
    allot(strategy.strategyDefense, request.strategyDefense);
    UpdateStrategyRates(strategy);
    return {.strategy = strategy};
}

// The request does not say which banner it was, so there is nothing to remember.
EventBannerTapAPIResponse AcknowledgeBannerTap(Context&, const EventBannerTapAPIRequest&) { return {.status = 1}; }

}  // namespace

void AddCoachRules(RuleBook& rules) {
    rules.Add(RecoverCp);
    rules.Add(AllotStrategyPoints);
    rules.Add(AcknowledgeBannerTap);
}

}  // namespace Orvane::Server
