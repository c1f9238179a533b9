// The testers' commands. The server answers them only in debug mode; see GameServer::RunRule.
#include "api/records/debug.h"
#include "master/tables/challenge_tables.h"
#include "server/account.h"
#include "server/rule_book.h"
#include "server/shared/amounts.h"
#include "server/shared/coach.h"
#include "server/shared/rewards.h"
#include "server/shared/unlocks.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

// The sum stops at the limit, and the reply reads the balance afterwards, so it may have grown by
// less than was asked.
DebugAddMpApiResponse AddMp(Context& context, const DebugAddMpApiRequest& request) {
    AddUpTo(context.account.user.mp, request.addNum, Limits::MP);
    return {.mp = context.account.user.mp};
}

// Unlike AddMp, this refuses an amount that cannot be granted instead of cutting it down.
DebugAddItemApiResponse AddItem(Context& context, const DebugAddItemApiRequest& request) {
    RequireAmount(request.addNum);
    Require(Grant(context, {ObjectType::Item, request.itemId, request.addNum}).isGranted, "所持数の上限を超えます");
    // The number is the total now held, not the amount added.
    return {.itemResponse = ItemResponse{.userId = context.account.user.userId,
                                         .itemType = static_cast<int>(ObjectType::Item),
                                         .itemId = request.itemId,
                                         .itemNum = context.account.items[request.itemId]}};
}

// The offset counts from the server's own time, so that setting it twice does not add up.
DebugSetTimeOffsetApiResponse SetTimeOffset(Context& context, const DebugSetTimeOffsetApiRequest& request) {
    context.account.debugTimeOffset = request.setOffset;
    return {.setOffset = static_cast<float>(request.setOffset)};
}

// Overwrites the earlier setting. Negative times are refused before anything is stored; 0 is
// accepted.
DebugSetTimeFreezeApiResponse SetTimeFreeze(Context& context, const DebugSetTimeFreezeApiRequest& request) {
    Require(request.setTimeFreeze >= 0, "時刻が正しくありません");
    context.account.debugTimeFreeze = request.setTimeFreeze;
    return {.setTimeFreeze = request.setTimeFreeze};
}

// Jumps to the end without walking the chain of lessons. UpdateTutorial makes no further step from
// there.
DebugSkipTutorialAPIResponse SkipTutorial(Context& context, const DebugSkipTutorialAPIRequest&) {
    context.account.tutorialProgress = TutorialProgress::End;
    return {.tutorial = TutorialResponse{.progress = TutorialProgress::End}};
}

// Every title whose period is current, earned or not.
DebugOpenEmblemAPIResponse OpenEmblems(Context& context, const DebugOpenEmblemAPIRequest&) {
    // Converted once, so that the titles are judged by the same moment.
    const auto now = Halvery::Calendar::ToDateTimeOffset(context.now);
    for (const auto& title : context.tables.MasterEmblem()->FindAll())
        if (Halvery::Calendar::IsInPeriod(title->start_time, title->end_time, now))
            AwardEmblem(context.account, title->emblem_id);
    // Lists the titles that the account has, including those it held before the command.
    return {.emblems = Values(context.account.emblems)};
}

// The reply also carries the recovery time, read after the CP has been added, so that the device
// can show both as they now stand.
DebugAddCPAPIResponse AddCP(Context& context, const DebugAddCPAPIRequest& request) {
    AddCp(context, request.addCP);
    return {.cp = context.account.user.cp, .cpRecoveryTime = context.account.user.cpRecoveryTime};
}

// Capped like AddMp, with the limit for exchange points; the reply gives the balance after the
// cap.
DebugExchangeAddExchangePointAPIResponse AddExchangePoint(Context& context,
                                                          const DebugExchangeAddExchangePointAPIRequest& request) {
    AddUpTo(context.account.exchangePoint, request.exchangePoint, Limits::ExchangePoint);
    return {.exchangePoint = context.account.exchangePoint};
}

}  // namespace

// The rules go into the book like those of the game itself: a Rule holds a function and its
// access, and nothing that marks it as a debug command. With the default access they also need an
// account.
void AddDebugRules(RuleBook& rules) {
    rules.Add(AddMp);
    rules.Add(AddItem);
    rules.Add(SetTimeOffset);
    rules.Add(SetTimeFreeze);
    rules.Add(SkipTutorial);
    rules.Add(OpenEmblems);
    rules.Add(AddCP);
    rules.Add(AddExchangePoint);
}

}  // namespace Orvane::Server
