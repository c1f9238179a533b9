// Story and event matches, the strategy and the teams.
#pragma once

#include <map>

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// status as in StoryScenarioResponse.
struct SoccerStartResponse : JsonModel {
    int status{};
    // The story and user records may each be absent, and reading an absent one throws, so test
    // them whatever status says.
    Nullable<StoryResponse> story;
    std::vector<std::string> scenarios;
    Nullable<UserResponse> userResponse;
    JSON_FIELDS(status, story, scenarios, userResponse)
};

struct SoccerStartAPIRequest : RequestTo<"soccer/start", SoccerStartResponse> {
    // The default is a real value and not 0, so a forgotten assignment asks for story 10101
    // instead of an empty id. Inner underscores stay in the key, which is "story_id".
    int story_id = 10101;
    JSON_FIELDS(story_id)
};

struct SoccerMangaPlayerResponse : JsonModel {
    // affiliation is the side and relation the player's part within it;
    // SoccerMangAffiliationByPlayerResponse regroups one side by the latter.
    int affiliation{}, relation{}, charaId{};
    JSON_FIELDS(affiliation, relation, charaId)
};

// The manga cut of a match.
struct SoccerMangaResponse : JsonModel {
    int mangaType{}, isFailed{}, kind{}, variation{}, groundType{}, placeType{}, wazaId{};
    // Players of either side share this one list, so filter by affiliation before looking up a
    // relation.
    std::vector<SoccerMangaPlayerResponse> charaDataList;
    JSON_FIELDS(mangaType, isFailed, kind, variation, groundType, placeType, wazaId, charaDataList)
};

struct SoccerEndSkillCharaDataResponse : JsonModel {
    int charaId{}, skillId{};
    JSON_FIELDS(charaId, skillId)
};

// One step of the battle show.
struct SoccerEndSkillDataResponse : JsonModel {
    std::vector<SoccerEndSkillCharaDataResponse> charaDataList;
    // Each step carries the values before and after it, so it can be shown without adding up the
    // steps that came earlier.
    int paramType{}, userParamValue{}, targetParamValue{}, beforeUserParam{}, beforeTargetParam{}, afterUserParam{};
    int afterTargetParam{};
    JSON_FIELDS(charaDataList, paramType, userParamValue, targetParamValue, beforeUserParam, beforeTargetParam,
                afterUserParam, afterTargetParam)
};

// The battle show: totals before and after, and one step per strategy, skill and special move of either side.
struct SoccerEndGameDataResponse : JsonModel {
    // The totals before are split into shoot, dribble, pass and defense, but those afterwards are
    // a single number for each side.
    int beforeUserTotalShoot{}, beforeUserTotalDribble{}, beforeUserTotalPass{}, beforeUserTotalDefense{};
    int beforeTargetTotalShoot{}, beforeTargetTotalDribble{}, beforeTargetTotalPass{}, beforeTargetTotalDefense{};
    int afterUserTotalStatus{}, afterTargetTotalStatus{};
    // Each side has at most one strategy step, so these are Nullable, while skills and special
    // moves come as lists that may be empty.
    Nullable<SoccerEndSkillDataResponse> strategyData, targetStrategyData;
    std::vector<SoccerEndSkillDataResponse> skillDataList, targetSkillDataList, wazaDataList, targetWazaDataList;
    JSON_FIELDS(beforeUserTotalShoot, beforeUserTotalDribble, beforeUserTotalPass, beforeUserTotalDefense,
                beforeTargetTotalShoot, beforeTargetTotalDribble, beforeTargetTotalPass, beforeTargetTotalDefense,
                afterUserTotalStatus, afterTargetTotalStatus, strategyData, targetStrategyData, skillDataList,
                targetSkillDataList, wazaDataList, targetWazaDataList)
};

// The outcome of a match. beforeResultData is "|rank,exp|member|member...", a member being "id,lv,exp,costume
// lv,costume exp,costume bond".
struct SoccerEndResponse : JsonModel {
    int status{}, soccerResultId{}, teamId{}, targetTeamId{}, userScore{}, targetScore{}, shootDiff{}, dribbleDiff{};
    int passDiff{}, defenseDiff{}, allDiff{};
    std::vector<int> invokeWazaList, invokeFieldSkillIdList, invokeBenchSkillIdList;
    int addExp{}, addOrvane{}, addCharaOrvane{}, addMp{}, isReadScenario{};
    std::vector<int> releaseWazaCharaIdList;
    std::string getReward;
    // Single records say "nothing sent" by being absent, the lists below by being empty; only the
    // former throw when read without a test.
    Nullable<UserResponse> updateUser;
    Nullable<StrategyResponse> updateStrategy;
    std::vector<CharaResponse> updateCharas;
    std::vector<TeamResponse> updateTeams;
    std::vector<CharaOrvaneResponse> updateCharaOrvanes;
    // Compact texts, unlike the character and team records around them.
    std::vector<std::string> updateCostumes, updateSkills;
    std::vector<StoryResponse> updateStories;
    std::vector<StoryChapterKeyResponse> updateStoryChapterKeys;
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    // A plain number beside the record: it does not protect the access to sstarResponse, which has
    // its own presence to test.
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    std::vector<ItemResponse> itemResponses;
    Nullable<SoccerMangaResponse> soccerManga;
    // The leading bar makes the first piece empty when the text is split at "|". For example
    // "|5,120|101,20,300,4,50,6" gives "", then rank 5 with exp 120, then member 101 at level 20
    // with exp 300, whose costume has level 4, exp 50 and bond 6. Members therefore start at the
    // third piece.
    std::string beforeResultData;
    Nullable<TeamResponse> beforeTeamData;
    std::vector<std::string> scenarios;
    std::vector<EventMapPointResponse> addEventPoints;
    int userTotalShoot{}, userTotalDribble{}, userTotalPass{}, userTotalDefense{}, userAllTotalStatus{};
    // These keys say enemy where the ids and scores above say target, and a reader has to use each
    // as spelled.
    int enemyTotalShoot{}, enemyTotalDribble{}, enemyTotalPass{}, enemyTotalDefense{}, enemyAllTotalStatus{};
    int strategy{};
    Nullable<GameDefineResponse> gameDefine;
    Nullable<SoccerEndGameDataResponse> soccerEndGameData;
    std::vector<EmblemResponse> emblems;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<int> voiceIds;
    // Only fields listed here are visited, so a new one has to be added to this list as well as
    // declared. Names and values are generated from the same list and cannot drift apart; its
    // order is the order in the JSON.
    JSON_FIELDS(status, soccerResultId, teamId, targetTeamId, userScore, targetScore, shootDiff, dribbleDiff, passDiff,
                defenseDiff, allDiff, invokeWazaList, invokeFieldSkillIdList, invokeBenchSkillIdList, addExp, addOrvane,
                addCharaOrvane, addMp, isReadScenario, releaseWazaCharaIdList, getReward, updateUser, updateStrategy,
                updateCharas, updateTeams, updateCharaOrvanes, updateCostumes, updateSkills, updateStories,
                updateStoryChapterKeys, recoveryItemResponses, updateSStar, sstarResponse, itemResponses, soccerManga,
                beforeResultData, beforeTeamData, scenarios, addEventPoints, userTotalShoot, userTotalDribble,
                userTotalPass, userTotalDefense, userAllTotalStatus, enemyTotalShoot, enemyTotalDribble, enemyTotalPass,
                enemyTotalDefense, enemyAllTotalStatus, strategy, gameDefine, soccerEndGameData, emblems,
                orvaneMapCharas, orvaneMapCostumes, voiceIds)
};

struct SoccerEndAPIRequest : RequestTo<"soccer/end", SoccerEndResponse> {
    // soccer_result_id is the one field without a starting value other than 0. The reply calls it
    // soccerResultId, so the keys of request and reply differ.
    int story_id = 10101, team_id = 1, target_team_id = 1, soccer_result_id{}, strategy = 1;
    JSON_FIELDS(story_id, team_id, target_team_id, soccer_result_id, strategy)
};

using EventSoccerStartResponse = SoccerStartResponse;

// The reply is an alias of SoccerStartResponse, so code that handles a story match's start takes
// this one too. The default story differs from that of soccer/start.
struct EventSoccerStartAPIRequest : RequestTo<"event_soccer/start", EventSoccerStartResponse> {
    int story_id = 1010101, is_create{};
    JSON_FIELDS(story_id, is_create)
};

struct StrategyUpdateAPIResponse : JsonModel {
    Nullable<StrategyResponse> strategy;
    JSON_FIELDS(strategy)
};

struct StrategyUpdateAPIRequest : RequestTo<"strategy/update", StrategyUpdateAPIResponse> {
    // The record cannot tell an unset value from a chosen 0, so fill in all four, even to change
    // one.
    int strategyShoot{}, strategyDribble{}, strategyPass{}, strategyDefense{};
    JSON_FIELDS(strategyShoot, strategyDribble, strategyPass, strategyDefense)
};

struct TeamEditResponse : JsonModel {
    std::vector<TeamResponse> teamResponses;
    JSON_FIELDS(teamResponses)
};

// teams is the JSON text of an array of TeamResponse.
struct TeamEditAPIRequest : RequestTo<"team/team_edit", TeamEditResponse> {
    // As a text inside a JSON body it is encoded twice: the array is written first, then its text
    // is escaped as a string, so [{"a":1}] travels as "[{\"a\":1}]". No teams is "[]", as an empty
    // string is not valid JSON.
    std::string teams;
    JSON_FIELDS(teams)
};

// The players of one side of a manga cut, by their relation. It never travels.
struct SoccerMangAffiliationByPlayerResponse : JsonModel {
    // The map holds one player per relation, so a second with the same relation cannot stand
    // beside the first. Having no JSON_FIELDS, the struct inherits the empty list of JsonModel,
    // and a visitor would not see the map.
    std::map<int, SoccerMangaPlayerResponse> relationByDic;
};

}  // namespace Orvane::WebAPI
