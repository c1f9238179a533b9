#include "server/shared/unlocks.h"

#include "base/strings.h"
#include "master/tables/story_tables.h"

namespace Orvane::Server {

StoryResponse& UnlockStory(Account& account, int storyId) {
    return account.stories.try_emplace(storyId, StoryResponse{.storyId = storyId}).first->second;
}

void UnlockNextStory(Context& context, int storyId) {
    const auto next =
        context.tables.MasterStory()->FirstWhere([=](const auto& story) { return story.StoryId > storyId; });
    if (next) UnlockStory(context.account, next->StoryId);
}

void UnlockScenario(Account& account, int scenarioId) {
    if (scenarioId > 0) account.scenarios.try_emplace(scenarioId, ScenarioResponse{.scenarioId = scenarioId});
}

ScenarioResponse& MarkScenarioRead(Context& context, int scenarioId) {
    UnlockScenario(context.account, scenarioId);
    ScenarioResponse& scenario = RequireOwned(context.account.scenarios, scenarioId, "シナリオが見つかりません");
    scenario.readFlag = 1;
    if (const auto stills = context.tables.MasterScenarioCG()->Find(scenarioId))
        for (const std::string& id : Split(stills->release_cg, ','))
            if (!id.empty()) context.account.cgIds.insert(ParseInt(id));
    return scenario;
}

void AwardEmblem(Account& account, int emblemId) {
    account.emblems.try_emplace(emblemId, EmblemResponse{.emblemId = emblemId, .newFlag = 1});
}

}  // namespace Orvane::Server
