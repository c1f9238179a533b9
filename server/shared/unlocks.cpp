/*
 * Keeps an account's records of stories, scenarios, stills, titles and chapter keys. Records are
 * made with try_emplace, so a repeated unlock finds the existing one and leaves its flags alone.
 * The functions that mark something as played or read unlock it first and then set one flag.
 * UnlockNextStory finds the successor in the master tables.
 */
#include "server/shared/unlocks.h"

#include "base/strings.h"
#include "master/tables/event_tables.h"
#include "master/tables/item_tables.h"

namespace Orvane::Server {

StoryResponse& UnlockStory(Account& account, int storyId) {
    return account.stories.try_emplace(storyId, StoryResponse{.storyId = storyId}).first->second;
}

StoryResponse& MarkStoryPlayed(Account& account, int storyId) {
    StoryResponse& story = UnlockStory(account, storyId);
    story.unlockFlag = 1;
    return story;
}

bool IsStoryCleared(const Account& account, int storyId) {
    return account.stories.contains(storyId) && account.stories.at(storyId).clearFlag == 1;
}

void UnlockNextStory(Context& context, int storyId) {
    Account& account = context.account;
    const Master::MasterTables& tables = context.tables;
    // An id found among the event stories ends here even when its event has no later episode, so
    // an event's last episode opens nothing in the main story.
    if (const auto played = tables.MasterEventStory()->TryFind(storyId)) {
        const auto next = tables.MasterEventStory()->FirstWhere(
            [&](const auto& story) { return story.EventId == played->EventId && story.EventStoryId > storyId; });
        if (next) UnlockStory(account, next->EventStoryId);
        return;
    }

    // Ids may have gaps: after 10, rows 10, 12 and 15 give 12. This needs the table to run in
    // ascending order.
    const auto next = tables.MasterStory()->FirstWhere([=](const auto& story) { return story.StoryId > storyId; });
    if (!next) return;
    UnlockStory(account, next->StoryId);
    const auto key = tables.MasterKeyItem()->FirstWhere(
        [&](const auto& item) { return item.part == next->PartId && item.chapter == next->ChapterId; });
    // Later episodes of the same chapter come through here too, and must not add a second record.
    if (key && !FindChapterKey(account, key->part, key->chapter))
        account.storyChapterKeys.push_back(
            {.userId = account.user.userId, .partId = key->part, .chapterId = key->chapter});
}

StoryChapterKeyResponse* FindChapterKey(Account& account, int partId, int chapterId) {
    for (StoryChapterKeyResponse& key : account.storyChapterKeys)
        if (key.partId == partId && key.chapterId == chapterId) return &key;
    return nullptr;
}

void UnlockScenario(Account& account, int scenarioId) {
    if (scenarioId > 0) account.scenarios.try_emplace(scenarioId, ScenarioResponse{.scenarioId = scenarioId});
}

ScenarioResponse& MarkScenarioRead(Context& context, int scenarioId) {
    UnlockScenario(context.account, scenarioId);
    // For an id below 1 the line above adds nothing, so RequireOwned is what meets the missing
    // record.
    ScenarioResponse& scenario = RequireOwned(context.account.scenarios, scenarioId, "シナリオが見つかりません");
    scenario.readFlag = 1;
    if (const auto stills = context.tables.MasterScenarioCG()->Find(scenarioId))
        for (const std::string& id : Split(stills->release_cg, ','))
            if (!id.empty()) context.account.cgIds.insert(ParseInt(id));
    return scenario;
}

void AwardEmblem(Account& account, int emblemId) {
    // An owned title keeps its newFlag, so winning it again does not make it new.
    account.emblems.try_emplace(emblemId, EmblemResponse{.emblemId = emblemId, .newFlag = 1});
}

}  // namespace Orvane::Server
