// Practice matches, which are played as four mini-games, and rival encounters.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct SoccerGameSkillCharaDataResponse : JsonModel {
    int charaId{}, skillId{};
    JSON_FIELDS(charaId, skillId)
};

// The After value is listed ahead of Before here and the other way round for shooting. Reading
// goes by key, so the order does not matter for JSON, but it does for positional initialisation.
struct SoccerGameDribbleCharaResponse : JsonModel {
    int dribbleCharaId{}, dribbleStatusAfter{}, dribbleStatusBefore{}, wazaId{};
    JSON_FIELDS(dribbleCharaId, dribbleStatusAfter, dribbleStatusBefore, wazaId)
};

struct SoccerGameDribbleEnemyResponse : JsonModel {
    int enemyCharaId{}, dribbleStatus{};
    JSON_FIELDS(enemyCharaId, dribbleStatus)
};

struct SoccerGameDribbleItemResponse : JsonModel {
    // objectType and itemId together name the item. The positions are whole numbers, unlike the
    // float positions of placed room objects.
    int objectType{}, itemId{}, itemNum{}, positionX{}, positionY{};
    JSON_FIELDS(objectType, itemId, itemNum, positionX, positionY)
};

// The dribblers, and the defenders and items of the three stretches of the course.
struct SoccerGameDribbleResponse : JsonModel {
    // A member id, not an index into dribbleCharaList, so the starter has to be looked up there.
    int dribbleFirstCharaId{};
    std::vector<SoccerGameDribbleCharaResponse> dribbleCharaList;
    // Lists with the same number belong together: defenseEnemyDataList1 and itemDataList1 describe
    // one stretch. A fourth stretch would need new members and keys.
    std::vector<SoccerGameDribbleEnemyResponse> defenseEnemyDataList1, defenseEnemyDataList2, defenseEnemyDataList3;
    std::vector<SoccerGameDribbleItemResponse> itemDataList1, itemDataList2, itemDataList3;
    JSON_FIELDS(dribbleFirstCharaId, dribbleCharaList, defenseEnemyDataList1, defenseEnemyDataList2,
                defenseEnemyDataList3, itemDataList1, itemDataList2, itemDataList3)
};

struct SoccerGamePassCharaResponse : JsonModel {
    // The id is plain charaId here, but dribbleCharaId and shootCharaId in the sibling records, so
    // code can't treat the three alike.
    int charaId{}, passStatusAfter{}, passStatusBefore{}, wazaId{};
    JSON_FIELDS(charaId, passStatusAfter, passStatusBefore, wazaId)
};

struct SoccerGamePassEnemyResponse : JsonModel {
    // scaleDownRate is an int, so a JSON fraction does not fit it; the strategy rates, by
    // contrast, are floats.
    int enemyCharaId{}, passStatus{}, scaleDownRate{};
    JSON_FIELDS(enemyCharaId, passStatus, scaleDownRate)
};

struct SoccerGamePassResponse : JsonModel {
    std::vector<SoccerGamePassCharaResponse> passCharacterList;
    std::vector<SoccerGamePassEnemyResponse> defenseEnemyDataList;
    JSON_FIELDS(passCharacterList, defenseEnemyDataList)
};

struct SoccerGameShootCharaResponse : JsonModel {
    int shootCharaId{}, shootStatusBefore{}, shootStatusAfter{}, wazaId{}, penetrateRate{};
    JSON_FIELDS(shootCharaId, shootStatusBefore, shootStatusAfter, wazaId, penetrateRate)
};

struct SoccerGameShootResponse : JsonModel {
    std::vector<SoccerGameShootCharaResponse> shootCharaList;
    // Just one goalkeeper faces all the shooters, so these stand beside the list rather than in
    // it.
    int enemyGoalKeeperId{}, enemyDefenseStatus{};
    JSON_FIELDS(shootCharaList, enemyGoalKeeperId, enemyDefenseStatus)
};

// One defender meets one forward, so this mini-game needs no lists. enemyForwardCharaID ends in a
// capital ID, and JSON keys are matched with their case.
struct SoccerGameDefenseResponse : JsonModel {
    int defenseCharaId{}, defenseStatusAfter{}, defenseStatusBefore{}, wazaId{}, enemyForwardCharaID{};
    int enemyShootStatus{}, speedDownRate{};
    JSON_FIELDS(defenseCharaId, defenseStatusAfter, defenseStatusBefore, wazaId, enemyForwardCharaID, enemyShootStatus,
                speedDownRate)
};

struct SoccerGameStartAPIResponse : JsonModel {
    int startGame{}, enemyTeamId{};
    std::vector<SoccerGameSkillCharaDataResponse> skillDataList;
    // Each mini-game has its own record, and one that the reply leaves out is null. Test each
    // before use instead of inferring it from another.
    Nullable<SoccerGameDribbleResponse> dribbleData;
    Nullable<SoccerGamePassResponse> passData;
    Nullable<SoccerGameShootResponse> shootData;
    Nullable<SoccerGameDefenseResponse> defenseData;
    JSON_FIELDS(startGame, enemyTeamId, skillDataList, dribbleData, passData, shootData, defenseData)
};

struct SoccerGameStartAPIRequest : RequestTo<"soccer_game/start", SoccerGameStartAPIResponse> {
    // The first two presets name team 1 and encounter 1, so a forgotten assignment still sends a
    // valid-looking request. The key is costCp, while SoccerGameEndResponse has costCP.
    int teamId = 1, encounterManId = 1, costCp{};
    JSON_FIELDS(teamId, encounterManId, costCp)
};

// The fourth result is spelled defenceResult here and in the request, but defenseResult in the end
// reply. Renaming one changes its key, and the reader would then skip the old key without an
// error.
struct SoccerGameSaveAPIResponse : JsonModel {
    int dribbleResult{}, passResult{}, shootResult{}, defenceResult{};
    JSON_FIELDS(dribbleResult, passResult, shootResult, defenceResult)
};

// Each result is -1 (not played yet), 0 (failed) or 1 (cleared).
struct SoccerGameSaveAPIRequest : RequestTo<"soccer_game/save", SoccerGameSaveAPIResponse> {
    // The preset of 0 means failed, so games still to come must be set to -1. After a cleared
    // dribble and nothing else, the four values are 1, -1, -1, -1.
    int dribbleResult{}, passResult{}, shootResult{}, defenceResult{};
    JSON_FIELDS(dribbleResult, passResult, shootResult, defenceResult)
};

// beforeUserData is "rank,exp"; beforeCharaData is "id,lv,exp,costume lv,costume exp,costume bond" per member and
// invokeSkillListString is "kind,member,skill" per skill (kind 0: a field skill), both joined by "|".
struct SoccerGameEndAPIResponse : JsonModel {
    int gameResult{}, dribbleResult{}, passResult{}, shootResult{}, defenseResult{}, formationId{};
    std::vector<int> invokeWazaIdList;
    // Split at the bars first and then at the commas: "0,5,31|0,8,12" is field skill 31 of member
    // 5 and field skill 12 of member 8.
    std::string invokeSkillListString;
    // Gains from this match, not totals; the totals are in the update records below.
    int addExp{}, addMp{}, addOrvane{}, addCharaOrvane{};
    std::string getReward;
    std::vector<int> releaseWazaCharaIdList;
    // State after the match. Compare it with beforeUserData to show the change, and test it for
    // null first.
    Nullable<UserResponse> updateUser;
    Nullable<StrategyResponse> updateStrategy;
    std::vector<CharaResponse> updateCharas;
    std::vector<CharaOrvaneResponse> updateCharaOrvanes;
    std::vector<int> playCharaIdList;
    std::vector<TeamResponse> updateTeams;
    std::vector<std::string> updateCostumes, updateSkills;
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    // While this is 0, sstarResponse is to be ignored even if it is filled.
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    std::vector<ItemResponse> itemResponses;
    // For example, "12,340" is a coach of rank 12 with 340 exp. In beforeCharaData each member
    // takes six numbers, so "5,20,100,3,40,7" is member 5 at level 20 with costume level 3 and
    // costume bond 7.
    std::string beforeUserData, beforeCharaData;
    Nullable<TeamResponse> beforeTeamData;
    // A list because each entry has its own eventId; look an event up by that id and not by
    // position.
    std::vector<EventMapPointResponse> addEventPoints;
    int soccerGameEventPoint{};
    Nullable<GameDefineResponse> gameDefine;
    std::vector<EmblemResponse> emblems;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<int> voiceIds;
    int addOffenseScore{}, addDefenseScore{};
    std::string getEventReward;
    JSON_FIELDS(gameResult, dribbleResult, passResult, shootResult, defenseResult, formationId, invokeWazaIdList,
                invokeSkillListString, addExp, addMp, addOrvane, addCharaOrvane, getReward, releaseWazaCharaIdList,
                updateUser, updateStrategy, updateCharas, updateCharaOrvanes, playCharaIdList, updateTeams,
                updateCostumes, updateSkills, recoveryItemResponses, updateSStar, sstarResponse, itemResponses,
                beforeUserData, beforeCharaData, beforeTeamData, addEventPoints, soccerGameEventPoint, gameDefine,
                emblems, orvaneMapCharas, orvaneMapCostumes, voiceIds, addOffenseScore, addDefenseScore, getEventReward)
};

// itemList has one "|type,id,amount|" for each item picked up.
struct SoccerGameEndAPIRequest : RequestTo<"soccer_game/end", SoccerGameEndAPIResponse> {
    // One text in the request, whereas the reply returns playCharaIdList as an array of numbers.
    std::string playCharaData;
    int scoreId{}, offenseScore{}, defenseScore{};
    // Each item brings both of its bars, so two items meet in a double one: "|1,10,2||1,11,1|".
    // Splitting at single bars therefore gives empty pieces, unlike the lists in the reply, which
    // are joined by one bar.
    std::string itemList;
    JSON_FIELDS(playCharaData, scoreId, offenseScore, defenseScore, itemList)
};

struct SoccerGameEncounterRejectAPIResponse : JsonModel {
    // The preset of -1 keeps an absent key apart from an encounter whose id is 0.
    int rejectManId = -1;
    JSON_FIELDS(rejectManId)
};

struct SoccerGameEncounterRejectAPIRequest
    : RequestTo<"soccer_game_encounter/reject", SoccerGameEncounterRejectAPIResponse> {
    // The manId of a pending SoccerGameEncounterResponse. It starts at 0 and has to be set.
    int manId{};
    JSON_FIELDS(manId)
};

// No reply carries this yet.
struct SoccerGameDefenseHelpResponse : JsonModel {
    int helpCharaId{}, helpDefenseStatus{}, helpWazaId{}, helpZoneScaleUpRate{};
    JSON_FIELDS(helpCharaId, helpDefenseStatus, helpWazaId, helpZoneScaleUpRate)
};

// No reply carries this yet.
struct SoccerGameEndResponse : JsonModel {
    // costCP differs in case from the costCp of the start request, so the two are separate keys.
    int teamId{}, enemyTeamId{}, costCP{}, gameResult{}, dribbleResult{}, passResult{}, shootResult{}, defenseResult{};
    std::string member;
    int formationId{};
    // Skills are plain id lists split by kind, with no member ids, whereas
    // SoccerGameEndAPIResponse packs kind, member and skill into one text.
    std::vector<int> invokeWazaList, invokeFieldSkillIdList, invokeBenchSkillIdList;
    int addExp{}, addMp{}, addOrvane{};
    std::string getReward;
    std::vector<int> releaseWazaCharaIdList;
    std::vector<EmblemResponse> emblems;
    int addCharaOrvane{};
    Nullable<UserResponse> updateUser;
    std::vector<CharaResponse> updateCharas;
    std::vector<TeamResponse> updateTeams;
    std::vector<CharaOrvaneResponse> updateCharaOrvanes;
    std::vector<std::string> updateCostumes, updateSkills;
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    // Works with sstarResponse as in SoccerGameEndAPIResponse: the balance counts when this is not
    // 0.
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    std::vector<ItemResponse> itemResponses;
    std::string beforeResultData, beforeUserData, beforeCharaData;
    Nullable<TeamResponse> beforeTeamData;
    std::vector<EventMapPointResponse> addEventPoints;
    Nullable<GameDefineResponse> gameDefine;
    JSON_FIELDS(teamId, enemyTeamId, costCP, gameResult, dribbleResult, passResult, shootResult, defenseResult, member,
                formationId, invokeWazaList, invokeFieldSkillIdList, invokeBenchSkillIdList, addExp, addMp, addOrvane,
                getReward, releaseWazaCharaIdList, emblems, addCharaOrvane, updateUser, updateCharas, updateTeams,
                updateCharaOrvanes, updateCostumes, updateSkills, recoveryItemResponses, updateSStar, sstarResponse,
                itemResponses, beforeResultData, beforeUserData, beforeCharaData, beforeTeamData, addEventPoints,
                gameDefine)
};

}  // namespace Orvane::WebAPI
