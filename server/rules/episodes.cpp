// Starting an episode, as a story or as a match, and opening a chapter with its keys.
#include "server/shared/episodes.h"

#include "api/records/match.h"
#include "api/records/start_status.h"
#include "api/records/story.h"
#include "master/tables/item_tables.h"
#include "server/rule_book.h"
#include "server/shared/challenges.h"
#include "server/shared/coach.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

// Reading an episode clears it, so everything is settled before its first line is shown.
StoryScenarioResponse PlayStory(Context& context, const StoryScenarioAPIRequest& request) {
    const Episode episode = FindEpisode(context, request.story_id);
    RequirePlayable(context, episode);
    if (!TrySpendCp(context, episode.cp)) return {.status = StartStatus::CpShort, .updateUser = context.account.user};

    StoryScenarioResponse reply{.status = StartStatus::Started};
    reply.getReward = RewardString(ClearEpisode<StoryScenarioResponse>(context, episode));
    // An episode with a match shows it in its scenario, with no request of its own.
    if (episode.targetTeamId > 0) CountMatch(context);
    FillChanges(context, reply);
    PutStoryFirst(reply.updateStories, context.account.stories.at(episode.storyId));
    return reply;
}

// The CP is only checked: the player may still turn back, and pays when the match is decided.
template <class Request>
SoccerStartResponse StartMatch(Context& context, const Request& request) {
    const Episode episode = FindEpisode(context, request.story_id);
    RequirePlayable(context, episode);

    SoccerStartResponse reply{.status = StartStatus::CpShort};
    if (context.account.user.cp >= episode.cp) {
        reply.status = StartStatus::Started;
        reply.story = MarkStoryPlayed(context.account, episode.storyId);
        UnlockScenario(context.account, episode.startScenarioId);
    }
    FillChanges(context, reply);
    return reply;
}

StoryChapterKeyOpenResponse OpenChapter(Context& context, const StoryChapterKeyOpenAPIRequest& request) {
    Account& account = context.account;
    StoryChapterKeyResponse* const lock = FindChapterKey(account, request.part_id, request.chapter_id);
    const auto missingKey = context.tables.MasterKeyItem()->FirstWhere([&](const auto& key) {
        const bool isHeld = account.keyItems.contains(key.item_id) && account.keyItems.at(key.item_id) > 0;
        return key.part == request.part_id && key.chapter == request.chapter_id && !isHeld;
    });
    if (!lock || missingKey) return {};
    lock->unlockFlag = 1;
    return {.status = 1, .storyChapterKeyResponse = *lock};
}

}  // namespace

void AddEpisodeRules(RuleBook& rules) {
    rules.Add(PlayStory);
    rules.Add(StartMatch<SoccerStartAPIRequest>);
    rules.Add(StartMatch<EventSoccerStartAPIRequest>);
    rules.Add(OpenChapter);
}

}  // namespace Orvane::Server
