// The rules of an episode, of the main story or of an event, whether it is read or played as a match:
//
//     const Episode episode = FindEpisode(context, storyId);
//     RequirePlayable(context, episode);
//     if (!TrySpendCp(context, episode.cp)) ...
//     const auto rewards = ClearEpisode<Reply>(context, episode);
//     FillChanges(context, reply);
//     PutStoryFirst(reply.updateStories, MarkStoryPlayed(context.account, storyId));
#pragma once

#include "server/shared/changes.h"

namespace Orvane::Server {

// What the two story tables have in common, as it applied to the account when it was looked up.
struct Episode {
    int storyId = 0;
    // 0 in the main story.
    int eventId = 0;
    int episodeId = 0;
    bool isCleared = false;
    // The first clear's or a replay's.
    int cp = 0;
    int mp = 0, emp = 0, exp = 0;
    int targetTeamId = 0, mangaFieldId = 0;
    int startScenarioId = 0, endScenarioId = 0;
    int neededRank = 0;
    std::string firstReward, afterReward, afterRewardRate;
    std::string startTime, endTime;
};

// Refuses an id without a row.
Episode FindEpisode(const Context& context, int storyId);
// Refuses an episode that the account has not reached, that is out of its dates or its event's, or that needs a higher
// rank. The CP is the caller's business.
void RequirePlayable(const Context& context, const Episode& episode);

// Everything for a first clear, but for members who are in the club already; one drawn by its rate for a replay.
std::vector<Reward> DrawEpisodeRewards(const Context& context, const Episode& episode);
// Marks it cleared, and unlocks its scenarios and the next episode.
void MarkEpisodeCleared(Context& context, const Episode& episode);

// Does both, hands out the rewards and the MP, and gives the rewards. EMP and experience are for matches to add.
template <class Reply>
std::vector<Reward> ClearEpisode(Context& context, const Episode& episode) {
    const std::string message = "ストーリーのクリア報酬です";
    const std::vector<Reward> rewards = DrawEpisodeRewards(context, episode);
    for (const Reward& reward : rewards) Deliver<Reply>(context, reward, message);
    GrantOrSend(context, {ObjectType::MP, 0, episode.mp}, message);
    MarkEpisodeCleared(context, episode);
    return rewards;
}

}  // namespace Orvane::Server
