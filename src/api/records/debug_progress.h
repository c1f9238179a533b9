// The debug commands for the story, the album, the bond maps, events, the login bonus, rooms, skills, the coach's rank
// and all data at once.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct DebugAddAllDataAPIResponse : JsonModel {
    int ret{};
    JSON_FIELDS(ret)
};

struct DebugAddAllDataAPIRequest : RequestTo<"debug/add_all_data", DebugAddAllDataAPIResponse> {};

// Every story record of the user, in place of the list held.
struct DebugClearStoryApiResponse : JsonModel {
    std::vector<StoryResponse> stories;
    JSON_FIELDS(stories)
};

struct DebugClearStoryApiRequest : RequestTo<"debug/clear_story", DebugClearStoryApiResponse> {
    int partId{}, chapterId{}, episodeId{};
    JSON_FIELDS(partId, chapterId, episodeId)
};

// 0 made unreleased, 1 no such still, 2 it was not released.
struct DebugDeleteCGAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugDeleteCGAPIRequest : RequestTo<"debug/delete_cg", DebugDeleteCGAPIResponse> {
    int cgId{};
    JSON_FIELDS(cgId)
};

// 0 released, 1 no such still, 2 released already.
struct DebugReleaseCGAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugReleaseCGAPIRequest : RequestTo<"debug/release_cg", DebugReleaseCGAPIResponse> {
    int cgId{};
    JSON_FIELDS(cgId)
};

// Compact scenario records.
struct DebugOpenScenarioAPIResponse : JsonModel {
    std::vector<std::string> scenarios;
    JSON_FIELDS(scenarios)
};

struct DebugOpenScenarioAPIRequest : RequestTo<"debug/open_scenario", DebugOpenScenarioAPIResponse> {
    int scenarioId{};
    JSON_FIELDS(scenarioId)
};

// The opened square reaches the client with its next sign-in.
struct DebugOrvaneMapCharaOpenAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugOrvaneMapCharaOpenAPIRequest
    : RequestTo<"debug/orvane_map_chara_open", DebugOrvaneMapCharaOpenAPIResponse> {
    int charaId{}, targetCharaId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, targetCharaId, depthIndex, heightIndex)
};

struct DebugOrvaneMapCostumeOpenAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugOrvaneMapCostumeOpenAPIRequest
    : RequestTo<"debug/orvane_map_costume_open", DebugOrvaneMapCostumeOpenAPIResponse> {
    int charaId{}, costumeId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, costumeId, depthIndex, heightIndex)
};

struct DebugAddEMPAPIResponse : JsonModel {
    int emp{};
    JSON_FIELDS(emp)
};

struct DebugAddEMPAPIRequest : RequestTo<"debug/add_emp", DebugAddEMPAPIResponse> {
    int eventId{}, addNum{};
    JSON_FIELDS(eventId, addNum)
};

struct DebugLoadLoginBonusAPIResponse : JsonModel {
    std::vector<MasterLoginBonusResponse> masterLoginBonusResponses;
    JSON_FIELDS(masterLoginBonusResponses)
};

struct DebugLoadLoginBonusAPIRequest : RequestTo<"debug/load_loginbonus", DebugLoadLoginBonusAPIResponse> {};

// 0 and 1 are both done; 2 names no login bonus.
struct DebugDeleteLoginBonusAPIResponse : JsonModel {
    int status{};
    int64_t loginBonusNextTime{};
    JSON_FIELDS(status, loginBonusNextTime)
};

struct DebugDeleteLoginBonusAPIRequest : RequestTo<"debug/delete_loginbonus", DebugDeleteLoginBonusAPIResponse> {
    int loginBonusId{};
    JSON_FIELDS(loginBonusId)
};

struct DebugReceiveAgainLoginBonusAPIResponse : JsonModel {
    int status{};
    int64_t loginBonusNextTime{};
    JSON_FIELDS(status, loginBonusNextTime)
};

struct DebugReceiveAgainLoginBonusAPIRequest
    : RequestTo<"debug/receive_again_loginbonus", DebugReceiveAgainLoginBonusAPIResponse> {
    int loginBonusId{};
    JSON_FIELDS(loginBonusId)
};

struct DebugRoomItemAddAPIResponse : JsonModel {
    Nullable<RoomItemResponse> roomItem;
    JSON_FIELDS(roomItem)
};

struct DebugRoomItemAddAPIRequest : RequestTo<"debug/room_item_add", DebugRoomItemAddAPIResponse> {
    int roomItemId{}, addNum{};
    JSON_FIELDS(roomItemId, addNum)
};

struct DebugRoomItemAddFullAPIResponse : JsonModel {
    std::vector<RoomItemResponse> roomItems;
    JSON_FIELDS(roomItems)
};

struct DebugRoomItemAddFullAPIRequest : RequestTo<"debug/room_item_add_full", DebugRoomItemAddFullAPIResponse> {};

// The skill as a compact record.
struct DebugAddSkillAPIResponse : JsonModel {
    std::string skill;
    int charaId{}, skillId{}, duplicateCount{};
    JSON_FIELDS(skill, charaId, skillId, duplicateCount)
};

struct DebugAddSkillAPIRequest : RequestTo<"debug/add_skill", DebugAddSkillAPIResponse> {
    int charaId{}, skillId{}, addNum{};
    JSON_FIELDS(charaId, skillId, addNum)
};

// The whole user record, in place of the one held.
struct DebugSetUserRankAPIResponse : JsonModel {
    Nullable<UserResponse> user;
    JSON_FIELDS(user)
};

struct DebugSetUserRankAPIRequest : RequestTo<"debug/set_user_rank", DebugSetUserRankAPIResponse> {
    int userRank{};
    JSON_FIELDS(userRank)
};

}  // namespace Orvane::WebAPI
