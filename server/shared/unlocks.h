// Opening stories, scenarios and titles. None of these takes back what the account has reached.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Lists the story in the menu, as new, unless it is there.
StoryResponse& UnlockStory(Account& account, int storyId);
// Lists it if need be, and no longer as new.
StoryResponse& MarkStoryPlayed(Account& account, int storyId);
bool IsStoryCleared(const Account& account, int storyId);
// Lists the episode that follows this one in the main story or in its event, if there is one. A chapter that has key
// items gets its key record along with its first episode.
void UnlockNextStory(Context& context, int storyId);
// Null for a chapter that has no keys or is not reached.
StoryChapterKeyResponse* FindChapterKey(Account& account, int partId, int chapterId);
// An id below 1, which the tables use for "none", does nothing.
void UnlockScenario(Account& account, int scenarioId);
// Unlocks it if need be, and releases its stills.
ScenarioResponse& MarkScenarioRead(Context& context, int scenarioId);
// Adds the title, as new, unless it is owned.
void AwardEmblem(Account& account, int emblemId);

}  // namespace Orvane::Server
