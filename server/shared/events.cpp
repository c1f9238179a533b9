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
    int openingScenarioId = 0, unlockStoryId = 0;
    // How often, in percent, a practice meets one of the event's opponents; members' skills may raise it.
    int encounterRate = 0;
    EventMapInfoResponse members{};
    std::optional<Reward> joinBonus;
};

const EventPlan Plans[] = {
    {.id = EventId::SeaBreezeCup,
     .type = MapEvent,
     .name = "海風カップ",
     .runningDays = 14,
     .resultDays = 3,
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
     .runningDays = 14,
     .resultDays = 3,
     .joinBonus = Reward{ObjectType::RecoveryItem, 1, 2}},
};

// Rounds begin at midnight. The last second of a result period still belongs to its round.
MasterEventResponse Schedule(const Context& context, const EventPlan& plan) {
    const int64_t first =
        Halvery::Calendar::ToDateTimeOffset(context.store.GetWorld().firstStartTime).Date().UnixTime();
    const int64_t period = (plan.runningDays + plan.resultDays) * Day;
    const int64_t start = first + std::max<int64_t>(context.now - first - 1, 0) / period * period;
    return {.eventId = plan.id,
            .eventType = plan.type,
            .eventName = plan.name,
            .scenarioId = plan.openingScenarioId,
            .unlockConditionStoryId = plan.unlockStoryId,
            .encounterRate = plan.encounterRate,
            .startTime = start,
            .endTime = start + plan.runningDays * Day,
            .resultEndTime = start + period};
}

const EventPlan* FindPlanOfType(EventType type) {
    const auto plan = std::ranges::find(Plans, type, &EventPlan::type);
    return plan != std::end(Plans) ? &*plan : nullptr;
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

int MapEventId(const Context&) {
    for (const EventType type : {PracticeMapEvent, MapEvent})
        if (const EventPlan* plan = FindPlanOfType(type)) return plan->id;
    return 0;
}

std::optional<MasterEventResponse> FindEventOfType(const Context& context, EventType type) {
    const EventPlan* plan = FindPlanOfType(type);
    return plan ? std::optional(Schedule(context, *plan)) : std::nullopt;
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
