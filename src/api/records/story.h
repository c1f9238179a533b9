// Story steps, chapter keys and scenarios.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// status 0: nothing happened; 2: CP is short; anything else: success.
struct StoryScenarioResponse : JsonModel {
    // Starts at 0, the value for a reply in which nothing happened.
    int status{};
    std::string getReward;
    // Null stands for a reply without a user, which a default UserResponse could not tell from a
    // user with empty fields.
    Nullable<UserResponse> updateUser;
    std::vector<CharaResponse> updateCharas;
    std::vector<TeamResponse> updateTeams;
    std::vector<CharaOrvaneResponse> updateCharaOrvanes;
    std::vector<std::string> updateCostumes, updateSkills;
    std::vector<StoryResponse> updateStories;
    std::vector<StoryChapterKeyResponse> updateStoryChapterKeys;
    std::vector<std::string> scenarios;
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    std::vector<ItemResponse> itemResponses;
    std::vector<EmblemResponse> emblems;
    // The members named here take part in the JSON, so a new one has to be added here as well as
    // declared.
    JSON_FIELDS(status, getReward, updateUser, updateCharas, updateTeams, updateCharaOrvanes, updateCostumes,
                updateSkills, updateStories, updateStoryChapterKeys, scenarios, recoveryItemResponses, updateSStar,
                sstarResponse, itemResponses, emblems)
};

struct StoryScenarioAPIRequest : RequestTo<"story/story_scenario", StoryScenarioResponse> {
    // Left as it is, a request asks for story 10101 with the create flag at 0.
    int story_id = 10101, is_create_story{};
    JSON_FIELDS(story_id, is_create_story)
};

struct StoryChapterKeyOpenResponse : JsonModel {
    int status{};
    // Can be null, so it has to be checked before use.
    Nullable<StoryChapterKeyResponse> storyChapterKeyResponse;
    JSON_FIELDS(status, storyChapterKeyResponse)
};

struct StoryChapterKeyOpenAPIRequest : RequestTo<"story/story_chapter_open", StoryChapterKeyOpenResponse> {
    // A request with only part_id set, to 3, opens chapter 1 of part 3.
    int part_id = 1, chapter_id = 1;
    JSON_FIELDS(part_id, chapter_id)
};

struct ScenarioReadAPIResponse : JsonModel {
    std::vector<std::string> scenarios;
    int selectRewardFlag{};
    std::vector<int> releaseCGIds;
    JSON_FIELDS(scenarios, selectRewardFlag, releaseCGIds)
};

// selectIndex is the choice taken, from 0; -1 in a scenario without choices.
struct ScenarioReadAPIRequest : RequestTo<"scenario/read", ScenarioReadAPIResponse> {
    // A default of 0 for selectIndex would report the first choice in a scenario that has none.
    int scenarioId{}, selectIndex = -1, skipCnt{}, isSkipEnd{};
    JSON_FIELDS(scenarioId, selectIndex, skipCnt, isSkipEnd)
};

}  // namespace Orvane::WebAPI
