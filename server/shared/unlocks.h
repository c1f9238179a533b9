// Opening stories, scenarios and titles. None of these takes back what the account has reached.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

// Lists the story in the menu, as new, unless it is there.
StoryResponse& UnlockStory(Account& account, int storyId);
// Lists the main-story episode that follows this one in the table, if there is one.
void UnlockNextStory(Context& context, int storyId);
// An id below 1, which the tables use for "none", does nothing.
void UnlockScenario(Account& account, int scenarioId);
// Unlocks it if need be, and releases its stills.
ScenarioResponse& MarkScenarioRead(Context& context, int scenarioId);
// Adds the title, as new, unless it is owned.
void AwardEmblem(Account& account, int emblemId);

}  // namespace Orvane::Server
