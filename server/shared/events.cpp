#include "server/shared/events.h"

#include "server/shared/unlocks.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

constexpr int64_t Day = 86'400;

struct EventPlan {
    int id;
    EventType type;
    const char* name;
    int runningDays, resultDays;
    // Where its first round begins, in days after the first midnight, and how often it comes round; 0 for right after
    // its results.
    int offsetDays = 0, cycleDays = 0;
    int openingScenarioId = 0, unlockStoryId = 0;
    // How often, in percent, a practice meets one of the event's opponents; members' skills may raise it.
    int encounterRate = 0;
    EventMapInfoResponse members{};
    std::optional<Reward> joinBonus;
};

// The cup and the skill contest run side by side, round after round. The practice camp fills the cup's results, so
// that a match event's map has matches to play on every day but the camp's; it has no results of its own, since in
// them it would hide the cup's matches from the event screens without the notice of its own days.
constexpr int CupDays = 14, CupResultDays = 3, CycleDays = CupDays + CupResultDays;

const EventPlan Plans[] = {
    {.id = EventId::SeaBreezeCup,
     .type = MapEvent,
     .name = "海風カップ",
     .runningDays = CupDays,
     .resultDays = CupResultDays,
     .openingScenarioId = 400010000,
     .encounterRate = 10,
     .members = {.eventId = EventId::SeaBreezeCup,
                 .charaId1 = 1,
                 .costumeId1 = 10601,
                 .buttonTitle1 = "エースの背中",
                 .charaId2 = 2,
                 .costumeId2 = 20601,
                 .buttonTitle2 = "司令塔のノート"},
     .joinBonus = Reward{ObjectType::EMP, EventId::SeaBreezeCup, 30}},
    {.id = EventId::ShinobuBirthday,
     .type = StoryEvent,
     .name = "しのぶと迷い猫の誕生日",
     .runningDays = 17,
     .resultDays = 0,
     .unlockStoryId = 10101},
    {.id = EventId::SkillContest,
     .type = RankingEvent,
     .name = "晴原スキルコンテスト",
     .runningDays = CupDays,
     .resultDays = CupResultDays,
     .joinBonus = Reward{ObjectType::RecoveryItem, 1, 2}},
    {.id = EventId::SummerCamp,
     .type = PracticeMapEvent,
     .name = "夏の強化合宿",
     .runningDays = CupResultDays,
     .resultDays = 0,
     .offsetDays = CupDays,
     .cycleDays = CycleDays,
     .encounterRate = 10,
     .members = {.eventId = EventId::SummerCamp,
                 .charaId1 = 1,
                 .costumeId1 = 10601,
                 .buttonTitle1 = "合宿の朝",
                 .charaId2 = 2,
                 .costumeId2 = 20601,
                 .buttonTitle2 = "合宿の夜"}},
};

// Rounds begin at midnight; the second at which one begins still belongs to the round before, as the last second of a
// result period belongs to its round. Between rounds the round is the one that has ended; before the first, the first.
MasterEventResponse Schedule(const Context& context, const EventPlan& plan) {
    const int64_t first =
        Halvery::Calendar::ToDateTimeOffset(context.store.GetWorld().firstStartTime).Date().UnixTime() +
        plan.offsetDays * Day;
    const int64_t length = (plan.runningDays + plan.resultDays) * Day;
    const int64_t period = plan.cycleDays != 0 ? plan.cycleDays * Day : length;
    const int64_t start = first + std::max<int64_t>(context.now - first - 1, 0) / period * period;
    return {.eventId = plan.id,
            .eventType = plan.type,
            .eventName = plan.name,
            .scenarioId = plan.openingScenarioId,
            .unlockConditionStoryId = plan.unlockStoryId,
            .encounterRate = plan.encounterRate,
            .startTime = start,
            .endTime = start + plan.runningDays * Day,
            .resultEndTime = start + length};
}

const EventPlan* FindPlan(int eventId) {
    const auto plan = std::ranges::find(Plans, eventId, &EventPlan::id);
    return plan != std::end(Plans) ? &*plan : nullptr;
}

}  // namespace

std::vector<MasterEventResponse> Events(const Context& context) {
    std::vector<MasterEventResponse> events;
    for (const EventPlan& plan : Plans) events.push_back(Schedule(context, plan));
    return events;
}

std::vector<MasterEventResponse> ListedEvents(const Context& context) {
    auto events = Events(context);
    std::erase_if(events, [&](const MasterEventResponse& event) {
        return context.now <= event.startTime || event.resultEndTime < context.now;
    });
    return events;
}

MasterEventResponse FindEvent(const Context& context, int eventId) {
    const EventPlan* plan = FindPlan(eventId);
    Require(plan != nullptr, "イベントが見つかりません");
    return Schedule(context, *plan);
}

bool IsRunning(const Context& context, const MasterEventResponse& event) {
    return event.startTime <= context.now && context.now < event.endTime;
}

bool CanJoin(const Account& account, const MasterEventResponse& event) {
    return event.unlockConditionStoryId == 0 || IsStoryCleared(account, event.unlockConditionStoryId);
}

int MapEventId(const Context& context) {
    for (const EventType type : {PracticeMapEvent, MapEvent})
        if (const auto event = FindEventOfType(context, type)) return event->eventId;
    return 0;
}

std::optional<MasterEventResponse> FindEventOfType(const Context& context, EventType type) {
    for (const MasterEventResponse& event : ListedEvents(context))
        if (event.eventType == type) return event;
    return std::nullopt;
}

RankingTotals TotalsOfRound(const Account& account, const MasterEventResponse& event) {
    const auto found = account.rankingTotals.find(event.eventId);
    if (found == account.rankingTotals.end() || found->second.roundStart != event.startTime)
        return {.roundStart = event.startTime};
    return found->second;
}

void AddRankingScores(Context& context, int offenseScore, int defenseScore) {
    const auto event = FindEventOfType(context, RankingEvent);
    if (!event || !IsRunning(context, *event) || !CanJoin(context.account, *event)) return;
    RankingTotals totals = TotalsOfRound(context.account, *event);
    // A total stops at the largest that the ranking can show.
    const auto add = [](int& total, int score) {
        total =
            static_cast<int>(std::min<int64_t>(int64_t{total} + std::max(score, 0), std::numeric_limits<int>::max()));
    };
    add(totals.offense, offenseScore);
    add(totals.defense, defenseScore);
    context.account.rankingTotals[event->eventId] = totals;
}

EventMapInfoResponse MapMembers(int eventId) {
    const EventPlan* plan = FindPlan(eventId);
    return plan ? plan->members : EventMapInfoResponse{};
}

std::optional<Reward> JoinBonus(int eventId) {
    const EventPlan* plan = FindPlan(eventId);
    return plan ? plan->joinBonus : std::nullopt;
}

}  // namespace Orvane::Server
