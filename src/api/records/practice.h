// Practice, gifts, and a member's costume and skills.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// Both practice/execute and practice/execute2 answer with this record, so a change here reaches
// both. A member that the reply leaves out keeps its preset, so an absent addExp can't be told
// from one of 0.
struct PracticeExecuteResponse : JsonModel {
    int cp{};
    // Unix seconds, hence 64 bits: the reader picks AsLong by this type, and an int would run out
    // at 2147483647, in January 2038.
    int64_t cpRecoveryTime{};
    int isSuccess{}, practiceType{}, variation{}, addExp{}, addOrvane{}, addCostumeExp{}, costumeLvUpArrival{};
    int costumeLvMax{};
    std::vector<CharaResponse> updateCharas;
    std::vector<CharaOrvaneResponse> updateCharaOrvanes;
    // These arrive as texts, not as nested records. The JSON reader stores them as they are, so
    // whoever uses an entry has to take it apart.
    std::vector<std::string> updateCostumes, scenarios;
    std::vector<int> wazaOpenCharaIds;
    std::vector<EmblemResponse> emblems;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<int> voiceIds;
    std::vector<SoccerGameEncounterResponse> encounters;
    int isEncountMax{};
    // Stays null when the reply has no user, so test it before reading through it.
    Nullable<UserResponse> updateUser;
    // The names in this list are the JSON keys and are paired with the members by position. A
    // member that is declared but not listed is neither read nor written, and the compiler does
    // not complain.
    JSON_FIELDS(cp, cpRecoveryTime, isSuccess, practiceType, variation, addExp, addOrvane, addCostumeExp,
                costumeLvUpArrival, costumeLvMax, updateCharas, updateCharaOrvanes, updateCostumes, scenarios,
                wazaOpenCharaIds, emblems, orvaneMapCharas, orvaneMapCostumes, voiceIds, encounters, isEncountMax,
                updateUser)
};

// The members in the three places (0: empty) and the kind of practice: 1 shoot, 2 dribble, 3 pass, 4 defense.
struct PracticeExecute2APIRequest : RequestTo<"practice/execute2", PracticeExecuteResponse> {
    // The presets name members 1, 2 and 3, so a place meant to be empty needs an explicit 0.
    // status starts at 0, which is none of the four kinds, so it has to be set as well.
    int charaId0 = 1, charaId1 = 2, charaId2 = 3, status{};
    JSON_FIELDS(charaId0, charaId1, charaId2, status)
};

// Has two places and no status, so unlike practice/execute2 it can't name the kind of practice.
struct PracticeExecuteAPIRequest : RequestTo<"practice/execute", PracticeExecuteResponse> {
    int charaId0 = 1, charaId1 = 2;
    JSON_FIELDS(charaId0, charaId1)
};

struct PracticeLittlePresentResponse : JsonModel {
    int charaId{}, isFavoriteFood{}, addShoot{}, addDribble{}, addPass{}, addDefense{}, addOrvane{};
    // Holds the count after the gift, while the add members above are gains: giving 2 of 5 pieces
    // leaves an itemNum of 3.
    Nullable<ItemResponse> updateItem;
    Nullable<ItemCharaStatusResponse> updateItemCharaStatus;
    std::string updateCostume;
    JSON_FIELDS(charaId, isFavoriteFood, addShoot, addDribble, addPass, addDefense, addOrvane, updateItem,
                updateItemCharaStatus, updateCostume)
};

struct PracticeLittlePresentAPIRequest : RequestTo<"practice/little_present", PracticeLittlePresentResponse> {
    int charaId = 1, itemId = 1, itemUseNum = 1;
    JSON_FIELDS(charaId, itemId, itemUseNum)
};

// What one member gained from a gift. The gift request for two members gets a list of these.
struct LittlePresentAddStatusResponse : JsonModel {
    int charaId{}, addOrvane{}, addShoot{}, addDribble{}, addPass{}, addDefense{}, isFavoriteFood{};
    Nullable<ItemCharaStatusResponse> itemCharaStatus;
    JSON_FIELDS(charaId, addOrvane, addShoot, addDribble, addPass, addDefense, isFavoriteFood, itemCharaStatus)
};

struct PracticeLittlePresent2Response : JsonModel {
    // Match each element by its charaId rather than by its index; nothing here ties the order to
    // charaId0 and charaId1.
    std::vector<LittlePresentAddStatusResponse> littlePresentAddStatuses;
    Nullable<ItemResponse> updateItem;
    std::string updateCostume;
    // The request names one pair, so a single bond record is enough here, where a practice reply
    // needs a list.
    Nullable<CharaOrvaneResponse> updateCharaOrvane;
    std::vector<EmblemResponse> emblems;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    JSON_FIELDS(littlePresentAddStatuses, updateItem, updateCostume, updateCharaOrvane, emblems, orvaneMapCharas,
                orvaneMapCostumes, scenarios, voiceIds)
};

struct PracticeLittlePresent2APIRequest : RequestTo<"practice/little_present2", PracticeLittlePresent2Response> {
    // The amount is itemNum here but itemUseNum in practice/little_present. Member names are the
    // JSON keys, so giving both the same name would change what is sent.
    int charaId0 = 1, charaId1 = 2, itemId = 1, itemNum = 1;
    JSON_FIELDS(charaId0, charaId1, itemId, itemNum)
};

struct CharaChangeCostumeAPIResponse : JsonModel {
    int charaId{}, costumeId{};
    JSON_FIELDS(charaId, costumeId)
};

struct CharaChangeCostumeAPIRequest : RequestTo<"chara/change_costume", CharaChangeCostumeAPIResponse> {
    int charaId{}, costumeId{};
    JSON_FIELDS(charaId, costumeId)
};

struct CharaChangeLeaderSkillAPIResponse : JsonModel {
    int charaId{}, leaderSkillId{}, costumeId{};
    // A JSON array such as [5,7] in the reply, while the request sends the text "5,7" under the
    // same key. The reader throws if one form comes in place of the other.
    std::vector<int> skillIds;
    JSON_FIELDS(charaId, leaderSkillId, costumeId, skillIds)
};

// skillIds: every skill set, in the order of the screen, joined by ",".
struct CharaChangeLeaderSkillAPIRequest : RequestTo<"chara/change_leader_skill", CharaChangeLeaderSkillAPIResponse> {
    // Numbers are written even when they are 0; just null members are left out of the body.
    int charaId{}, fieldSkillId{}, fieldSkillNum{};
    std::string skillIds;
    JSON_FIELDS(charaId, fieldSkillId, fieldSkillNum, skillIds)
};

}  // namespace Orvane::WebAPI
