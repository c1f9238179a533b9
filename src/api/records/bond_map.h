// The bond maps, the event maps and the event ranking.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// scenarios holds compact strings, one record to a text, as in the account data, while the other
// lists hold plain ids or nested records. The statuses come as a list here; opening a costume's
// square brings back one at most.
struct OrvaneMapOpenCharaAPIResponse : JsonModel {
    int mp{};
    Nullable<OrvaneMapCharaResponse> orvaneMapChara;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    std::vector<OrvaneMapCharaStatusResponse> orvaneMapCharaStatuses;
    JSON_FIELDS(mp, orvaneMapChara, scenarios, voiceIds, orvaneMapCharaStatuses)
};

// The two indexes pick the square, and the pair of charaId and targetCharaId picks the map.
// Endpoint posts these fields to the path given to RequestTo and reads the answer as the reply
// type beside it.
struct OrvaneMapOpenCharaAPIRequest : RequestTo<"orvane_map/open_chara", OrvaneMapOpenCharaAPIResponse> {
    int charaId{}, targetCharaId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, targetCharaId, depthIndex, heightIndex)
};

// The square, the status, tutorial and keyItem can each be absent, so test them before use:
// dereferencing an empty Nullable throws.
struct OrvaneMapOpenCostumeAPIResponse : JsonModel {
    int mp{};
    Nullable<OrvaneMapCostumeResponse> orvaneMapCostume;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    Nullable<OrvaneMapCharaStatusResponse> orvaneMapCharaStatus;
    Nullable<TutorialResponse> tutorial;
    Nullable<KeyItemResponse> keyItem;
    JSON_FIELDS(mp, orvaneMapCostume, scenarios, voiceIds, orvaneMapCharaStatus, tutorial, keyItem)
};

// Uses the same two indexes as OrvaneMapOpenCharaAPIRequest, with costumeId in place of
// targetCharaId.
struct OrvaneMapOpenCostumeAPIRequest : RequestTo<"orvane_map/open_costume", OrvaneMapOpenCostumeAPIResponse> {
    int charaId{}, costumeId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, costumeId, depthIndex, heightIndex)
};

// An opened square of an event map.
struct EventMapResponse : JsonModel {
    int userId{}, charaId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(userId, charaId, depthIndex, heightIndex)
};

// What the load of an event's screen brings besides its own: the join bonus given now and the next one, and the
// holdings that the bonus changed. A userMP of -1 means unchanged.
struct EventLoadBonusResponse : JsonModel {
    Nullable<RewardObjectResponse> nowRewardObject, nextRewardObject;
    std::vector<ItemResponse> itemResponses;
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    std::vector<KeyItemResponse> keyItemResponses;
    // Compact strings, to be read with ReadCompactList, unlike the nested records of the item
    // lists above.
    std::vector<std::string> costumeResponses, skillResponses;
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    // A fresh record holds 0, which is not the mark for unchanged, so compare with -1 before
    // taking the value over.
    int userMP{};
};

// The bonus base has no JSON_FIELDS, so its fields are listed here and again in
// EventRankingLoadAPIResponse. A field added to the base must go into both lists, or it is not
// read.
struct EventMapLoadAPIResponse : EventLoadBonusResponse {
    int eventId{};
    Nullable<EventMapInfoResponse> eventMapInfo;
    int emp{};
    std::vector<EventMapResponse> eventMaps;
    JSON_FIELDS(eventId, eventMapInfo, emp, eventMaps, nowRewardObject, nextRewardObject, itemResponses,
                recoveryItemResponses, keyItemResponses, costumeResponses, skillResponses, updateSStar, sstarResponse,
                userMP)
};

// Sends no fields; the reply's eventId tells which event was loaded.
struct EventMapLoadAPIRequest : RequestTo<"event_map/load", EventMapLoadAPIResponse> {};

// eventMap has the same form as the entries of eventMaps in the load's reply, but is a single
// square and may be absent.
struct EventMapOpenAPIResponse : JsonModel {
    int eventId{}, emp{};
    Nullable<EventMapResponse> eventMap;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    Nullable<OrvaneMapCharaStatusResponse> orvaneMapCharaStatus;
    std::vector<EmblemResponse> emblems;
    JSON_FIELDS(eventId, emp, eventMap, scenarios, voiceIds, orvaneMapCharaStatus, emblems)
};

// Unlike the load, this names its event. The other three values are those that identify the square
// in EventMapResponse.
struct EventMapOpenAPIRequest : RequestTo<"event_map/open", EventMapOpenAPIResponse> {
    int eventId{}, charaId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(eventId, charaId, depthIndex, heightIndex)
};

struct EventRankingScoreResponse : JsonModel {
    int totalScore{}, nowRank{}, nextRank{}, nextRankNeedScore{};
    JSON_FIELDS(totalScore, nowRank, nextRank, nextRankNeedScore)
};

// The two scores are separate Nullables of one type, so either can be absent without the other.
struct EventRankingLoadAPIResponse : EventLoadBonusResponse {
    int eventId{};
    Nullable<EventRankingScoreResponse> offenseScoreResponse, defenseScoreResponse;
    JSON_FIELDS(eventId, offenseScoreResponse, defenseScoreResponse, nowRewardObject, nextRewardObject, itemResponses,
                recoveryItemResponses, keyItemResponses, costumeResponses, skillResponses, updateSStar, sstarResponse,
                userMP)
};

struct EventRankingLoadAPIRequest : RequestTo<"event_ranking/load", EventRankingLoadAPIResponse> {
    int isUpdate{};
    JSON_FIELDS(isUpdate)
};

}  // namespace Orvane::WebAPI
