/*
 * Looks up a story episode, decides whether the account may play it, draws its rewards and records
 * the clear. FindEpisode turns a row of either story table into one Episode, and the other
 * functions work from that. Its isCleared is a snapshot from the lookup: it sets the cost and the
 * kind of reward, and stays as it was after MarkEpisodeCleared. An Episode should therefore be
 * looked up anew for each play.
 */
#include "server/shared/episodes.h"

#include "base/strings.h"
#include "config/define.h"
#include "master/tables/event_tables.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

constexpr const char* NoSuchStory = "ストーリーが見つかりません";

// A template because the two tables have different row types with the same column names. The CP
// cost is settled here: ConsumeCp until the story is cleared, AfterConsumeCp from then on.
template <class Row>
Episode ReadSharedColumns(const Account& account, int storyId, const Row& row) {
    const bool isCleared = IsStoryCleared(account, storyId);
    return {.storyId = storyId,
            .episodeId = row.EpisodeId,
            .isCleared = isCleared,
            .cp = isCleared ? row.AfterConsumeCp : row.ConsumeCp,
            .mp = row.GetMP,
            .exp = row.GetEXP,
            .targetTeamId = row.TargetTeamId,
            .mangaFieldId = row.MangaFieldId,
            .startScenarioId = row.StartScenarioId,
            .endScenarioId = row.EndScenarioId,
            .firstReward = row.FirstReward,
            .afterReward = row.AfterReward,
            .afterRewardRate = row.AfterRewardRate,
            .startTime = row.StartTime,
            .endTime = row.EndTime};
}

Episode FindMainEpisode(const Context& context, int storyId) {
    const Master::MasterTables& tables = context.tables;
    const auto row = tables.MasterStory()->TryFind(storyId);
    if (!row) throw Refusal(NoSuchStory);
    Episode episode = ReadSharedColumns(context.account, storyId, *row);
    // The strictest of part, chapter and episode counts: needs of 5, 8 and 3 give 8. A cleared
    // episode keeps the default of 0, so a replay asks for no rank.
    if (!episode.isCleared)
        episode.neededRank =
            std::max({tables.MasterStoryPart()->Find(row->PartId)->NeedUserRank,
                      tables.MasterStoryChapter()->Find(row->PartId, row->ChapterId)->NeedUserRank,
                      tables.MasterStoryEpisode()->Find(row->PartId, row->ChapterId, row->EpisodeId)->NeedUserRank});
    return episode;
}

Episode FindEventEpisode(const Context& context, int storyId) {
    const auto row = context.tables.MasterEventStory()->TryFind(storyId);
    if (!row) throw Refusal(NoSuchStory);
    Episode episode = ReadSharedColumns(context.account, storyId, *row);
    episode.eventId = row->EventId;
    episode.emp = row->GetEMP;
    // Unlike in the main story, the rank is asked for in replays too.
    episode.neededRank = row->UserRankLimit;
    return episode;
}

}  // namespace

// The id alone picks the table: main stories lie below EVENT_STORY_ID, event stories from it
// upwards.
Episode FindEpisode(const Context& context, int storyId) {
    return storyId < Define::EVENT_STORY_ID ? FindMainEpisode(context, storyId) : FindEventEpisode(context, storyId);
}

void RequirePlayable(const Context& context, const Episode& episode) {
    const Account& account = context.account;
    // A record of the story is enough, cleared or not. For events this is widened below: episode 3
    // of a MapEvent needs no record, while episode 3 of a StoryEvent does.
    bool isReached = account.stories.contains(episode.storyId);
    if (episode.eventId != 0) {
        const MasterEventResponse event = FindEvent(context, episode.eventId);
        Require(IsRunning(context, event), "イベントの開催期間外です");
        Require(CanJoin(account, event), "このイベントにはまだ参加できません");
        // The client lists these without a record: all of an event's matches, and the start of its story.
        isReached = isReached || event.eventType == MapEvent || episode.episodeId == 1;
    }
    Require(isReached, "このストーリーはまだ開放されていません");
    Require(Halvery::Calendar::IsInPeriod(episode.startTime, episode.endTime,
                                          Halvery::Calendar::ToDateTimeOffset(context.now)),
            "このストーリーは公開期間外です");
    Require(account.user.rank >= episode.neededRank, "監督ランクが足りません");
}

std::vector<Reward> DrawEpisodeRewards(const Context& context, const Episode& episode) {
    std::vector<Reward> rewards = ParseRewards(episode.isCleared ? episode.afterReward : episode.firstReward);
    if (episode.isCleared && !rewards.empty()) {
        // Rates are percentages; what they leave over is the chance of nothing.
        const auto rates = Split(episode.afterRewardRate, '|');
        int roll = context.random.Range(0, 100);
        // Takes each rate off the roll until it falls below 0. With rates 30|20, a roll of 40
        // leaves 10 and then -10, which picks the second reward; a roll of 70 ends at 20 with the
        // index past the last reward, so nothing is given. Each reward needs a rate, or at()
        // throws.
        size_t index = 0;
        while (index < rewards.size() && (roll -= ParseInt(rates.at(index))) >= 0) ++index;
        rewards = index < rewards.size() ? std::vector{rewards[index]} : std::vector<Reward>();
    }
    // Done after the draw, so a replay that draws a member already in the club gives nothing
    // instead of drawing again. It reads the club as it is now, so the draw has to come before the
    // rewards are delivered.
    std::erase_if(rewards, [&](const Reward& reward) {
        return reward.type == ObjectType::Chara && context.account.charas.contains(reward.id);
    });
    return rewards;
}

// Runs for replays as well as for first clears, and does not look at isCleared.
void MarkEpisodeCleared(Context& context, const Episode& episode) {
    MarkStoryPlayed(context.account, episode.storyId).clearFlag = 1;
    UnlockScenario(context.account, episode.startScenarioId);
    UnlockScenario(context.account, episode.endScenarioId);
    UnlockNextStory(context, episode.storyId);
}

}  // namespace Orvane::Server
