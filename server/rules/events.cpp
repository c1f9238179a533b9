// The event maps, opened with the event points that event matches earn, and the event ranking.
#include "server/shared/events.h"
#include "api/records/bond_map.h"
#include "master/tables/map_tables.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/changes.h"
#include "server/shared/unlocks.h"
#include "util/calendar.h"

namespace Orvane::Server {
namespace {

constexpr const char* BonusMessage = "イベント参加ボーナスです";
constexpr const char* NoEvent = "開催中のイベントがありません";

std::string GameDay(const Context& context) {
    return Halvery::Calendar::GetDaily(Halvery::Calendar::ToDateTimeOffset(context.now));
}

// The event's join bonus, the first time that the player comes on a game day while it runs.
template <class Reply>
void GiveJoinBonus(Context& context, const MasterEventResponse& event, Reply& reply) {
    const auto bonus = JoinBonus(event.eventId);
    if (!bonus || !IsRunning(context, event)) return;
    reply.nextRewardObject = bonus->Response();
    const std::string today = GameDay(context);
    if (std::exchange(context.account.eventBonusDays[event.eventId], today) == today) return;
    Deliver<Reply>(context, *bonus, BonusMessage);
    reply.nowRewardObject = bonus->Response();
}

MasterEventResponse RequireJoinable(const Context& context, std::optional<MasterEventResponse> event) {
    Require(event.has_value(), NoEvent);
    Require(CanJoin(context.account, *event), "このイベントにはまだ参加できません");
    return *event;
}

// The client chooses the map event as the server does: one won through practice, else one won in matches.
MasterEventResponse RequireMapEvent(const Context& context) {
    const int eventId = MapEventId(context);
    Require(eventId != 0, NoEvent);
    return RequireJoinable(context, FindEvent(context, eventId));
}

int EventPoints(const Account& account, int eventId) {
    const auto found = account.eventPoints.find(eventId);
    return found != account.eventPoints.end() ? found->second : 0;
}

bool IsOpened(const Account& account, int charaId, int depth, int height) {
    return std::ranges::any_of(account.eventMaps, [&](const EventMapResponse& square) {
        return square.charaId == charaId && square.depthIndex == depth && square.heightIndex == height;
    });
}

// The root, or a square after an opened one: a branch's trunk square, or the trunk square before.
bool IsReachable(const Account& account, int charaId, int depth, int height) {
    if (depth == 0 && height == 0) return true;
    return IsOpened(account, charaId, height > 0 ? depth : depth - 1, 0);
}

EventMapLoadAPIResponse LoadEventMap(Context& context, const EventMapLoadAPIRequest&) {
    const MasterEventResponse event = RequireMapEvent(context);
    EventMapLoadAPIResponse reply{
        .eventId = event.eventId, .eventMapInfo = MapMembers(event.eventId), .eventMaps = context.account.eventMaps};
    GiveJoinBonus(context, event, reply);
    reply.emp = EventPoints(context.account, event.eventId);
    FillChanges(context, reply);
    // The screen shows the MP, changed or not.
    reply.userMP = context.account.user.mp;
    return reply;
}

EventMapOpenAPIResponse OpenEventMap(Context& context, const EventMapOpenAPIRequest& request) {
    const MasterEventResponse event = RequireMapEvent(context);
    Require(request.eventId == event.eventId, "このイベントのマップではありません");
    const auto square =
        context.tables.ReadEventMap(event.eventId)->Find(request.charaId, request.depthIndex, request.heightIndex);
    Require(square != nullptr, "マスが見つかりません");
    Account& account = context.account;
    const int charaId = request.charaId, depth = request.depthIndex, height = request.heightIndex;
    Require(!IsOpened(account, charaId, depth, height), "このマスは開放済みです");
    Require(IsReachable(account, charaId, depth, height), "先に手前のマスを開放してください");
    const int storyId = square->unlock_condition_story;
    Require(HoldsCondition(IsStoryCleared(account, storyId), storyId), "開放条件を満たしていません");
    int& points = account.eventPoints[event.eventId];
    Require(points >= square->consume_emp, "EMPが足りません");
    points -= square->consume_emp;

    if (const auto reward = GiveSquare(account, *square, {charaId}))
        Deliver<EventMapOpenAPIResponse>(context, *reward, "イベントマップの報酬です");
    const EventMapResponse opened{.userId = account.user.userId,
                                  .charaId = request.charaId,
                                  .depthIndex = request.depthIndex,
                                  .heightIndex = request.heightIndex};
    account.eventMaps.push_back(opened);

    EventMapOpenAPIResponse reply{.eventId = event.eventId, .emp = points, .eventMap = opened};
    if (const auto status = account.orvaneMapCharaStatuses.find(request.charaId);
        status != account.orvaneMapCharaStatuses.end())
        reply.orvaneMapCharaStatus = status->second;
    FillChanges(context, reply);
    return reply;
}

// The rivals of a ranking, strongest first, as they stand at a moment of the event: each has a score to start with
// and gains a little every hour.
constexpr int Rivals = 150, RankedPlaces = 100;

std::vector<int> RivalScores(const Context& context, const MasterEventResponse& event, int pointsPerPlace) {
    const int64_t hours =
        std::clamp<int64_t>(context.now, event.startTime, event.endTime) / 3600 - event.startTime / 3600;
    std::vector<int> scores;
    for (int place = 1; place <= Rivals; ++place) {
        const int strength = Rivals + 1 - place;
        scores.push_back(strength * pointsPerPlace + static_cast<int>(hours) * strength * pointsPerPlace / 200);
    }
    return scores;
}

// Only the first hundred places are ranked. A player below them, or with no score, is told how far the last place is.
EventRankingScoreResponse Standing(int score, const std::vector<int>& rivals) {
    const int place = 1 + static_cast<int>(std::ranges::count_if(rivals, [&](int rival) { return rival > score; }));
    // The score of the rival who holds a place, once the player has been counted in.
    const auto holding = [&](int rank) { return rivals.at(rank - 1); };
    if (score <= 0 || place > RankedPlaces)
        return {.totalScore = score,
                .nowRank = 0,
                .nextRank = RankedPlaces,
                .nextRankNeedScore = holding(RankedPlaces) - score + 1};
    if (place == 1) return {.totalScore = score, .nowRank = 1, .nextRank = 1, .nextRankNeedScore = 0};
    return {.totalScore = score,
            .nowRank = place,
            .nextRank = place - 1,
            .nextRankNeedScore = holding(place - 1) - score + 1};
}

EventRankingLoadAPIResponse LoadEventRanking(Context& context, const EventRankingLoadAPIRequest& request) {
    const MasterEventResponse event = RequireJoinable(context, FindEventOfType(context, RankingEvent));
    constexpr int OffensePointsPerPlace = 60, DefensePointsPerPlace = 45;
    const RankingTotals totals = TotalsOfRound(context.account, event);
    EventRankingLoadAPIResponse reply{
        .eventId = event.eventId,
        .offenseScoreResponse = Standing(totals.offense, RivalScores(context, event, OffensePointsPerPlace)),
        .defenseScoreResponse = Standing(totals.defense, RivalScores(context, event, DefensePointsPerPlace))};
    // The update button only looks at the scores again.
    if (request.isUpdate == 0) GiveJoinBonus(context, event, reply);
    FillChanges(context, reply);
    return reply;
}

}  // namespace

void AddEventRules(RuleBook& rules) {
    rules.Add(LoadEventMap);
    rules.Add(OpenEventMap);
    rules.Add(LoadEventRanking);
}

}  // namespace Orvane::Server
