// The present box, the login bonus and the challenges.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct PostLoadAPIResponse : JsonModel {
    std::vector<int> deletedPostNos;
    // Each entry is a text that the JSON reader keeps as it is, unlike the PostHistoryResponse
    // records of the history.
    std::vector<std::string> postResponses;
    JSON_FIELDS(deletedPostNos, postResponses)
};

// Names the entries that the client already holds, joined by ",".
struct PostLoadAPIRequest : RequestTo<"post/load", PostLoadAPIResponse> {
    // Holding entries 4 and 9 gives "4,9". With none held the text is empty but the key is still
    // sent, since just null members are left out.
    std::string exclusionPostNos;
    JSON_FIELDS(exclusionPostNos)
};

// Used both by the history list and by the reply to receiving, so a new member shows up in both.
struct PostHistoryResponse : JsonModel {
    int userId{}, historyId{}, objectType{}, objectId{}, objectNum{};
    std::string message;
    int isPaySStarBuy{};
    int64_t postTime{}, receiveTime{};
    JSON_FIELDS(userId, historyId, objectType, objectId, objectNum, message, isPaySStarBuy, postTime, receiveTime)
};

// A userMP or updateExchangePoint of -1 means unchanged.
struct PostReceiveAPIResponse : JsonModel {
    // One reply can name entries in both lists, so a receive may succeed in part. Look at
    // notReceivedNos before treating a batch as done.
    std::vector<int> receivedNos, notReceivedNos;
    std::vector<ItemResponse> itemResponses;
    std::vector<std::string> costumeResponses, skillResponses;
    // The flag for sstarResponse: while it is 0, the balance is to be ignored even if the record
    // is present.
    int updateSStar{};
    Nullable<SStarResponse> sstarResponse;
    // Unchanged has to arrive as an explicit -1. An absent key leaves the preset of 0, which reads
    // as a new balance of 0; the same holds for updateExchangePoint.
    int userMP{};
    std::vector<RecoveryItemResponse> recoveryItemResponses;
    std::vector<KeyItemResponse> keyItemResponses;
    int updateExchangePoint{};
    std::vector<RoomItemResponse> roomItemResponses;
    std::vector<std::string> addPostResponses;
    std::vector<PostHistoryResponse> addPostHistoryResponses;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    JSON_FIELDS(receivedNos, notReceivedNos, itemResponses, costumeResponses, skillResponses, updateSStar,
                sstarResponse, userMP, recoveryItemResponses, keyItemResponses, updateExchangePoint, roomItemResponses,
                addPostResponses, addPostHistoryResponses, orvaneMapCharas, orvaneMapCostumes, scenarios, voiceIds)
};

struct PostReceiveAPIRequest : RequestTo<"post/receive", PostReceiveAPIResponse> {
    int no{};
    JSON_FIELDS(no)
};

using PostReceiveAllAPIResponse = PostReceiveAPIResponse;

// Needs no argument. The alias above is the same type as the reply to post/receive, not a new one,
// so one handler serves both and no overload can tell them apart.
struct PostReceiveAllAPIRequest : RequestTo<"post/receive_all", PostReceiveAllAPIResponse> {};

struct PostHistoryAPIResponse : JsonModel {
    std::vector<PostHistoryResponse> postHistoryResponses;
    JSON_FIELDS(postHistoryResponses)
};

struct PostHistoryAPIRequest : RequestTo<"post/history", PostHistoryAPIResponse> {};

struct LoginBonusExecuteAPIResponse : JsonModel {
    int status{};
    // Holds the coach's state, while the two master lists hold the definitions. They join on
    // loginBonusId, and the content of a given day is found by loginDay as well.
    std::vector<LoginBonusResponse> updateLoginBonusResponses;
    std::vector<MasterLoginBonusResponse> masterLoginBonusResponses;
    std::vector<MasterLoginBonusContentResponse> masterLoginBonusContentResponses;
    int64_t loginBonusNextTime{};
    // Null when the reply brings no tutorial step, which differs from a record with progress 0.
    Nullable<TutorialResponse> tutorial;
    JSON_FIELDS(status, updateLoginBonusResponses, masterLoginBonusResponses, masterLoginBonusContentResponses,
                loginBonusNextTime, tutorial)
};

struct LoginBonusExecuteAPIRequest : RequestTo<"loginbonus/execute", LoginBonusExecuteAPIResponse> {};

struct ChallengeListAPIResponse : JsonModel {
    std::vector<ChallengeResponse> challenges;
    JSON_FIELDS(challenges)
};

struct ChallengeListAPIRequest : RequestTo<"challenge/list", ChallengeListAPIResponse> {};

struct ChallengeReceiveAPIResponse : JsonModel {
    // Either record may be missing from the reply and is then null, so each needs its own test.
    Nullable<RewardObjectResponse> rewardObject;
    Nullable<ChallengeResponse> challenge;
    JSON_FIELDS(rewardObject, challenge)
};

struct ChallengeReceiveAPIRequest : RequestTo<"challenge/receive", ChallengeReceiveAPIResponse> {
    int challengeId{};
    JSON_FIELDS(challengeId)
};

// A reward record has a type, an id and an amount but no challenge id, so a reward can't be traced
// back to its challenge from this reply.
struct ChallengeReceiveAllAPIResponse : JsonModel {
    std::vector<RewardObjectResponse> rewardObjects;
    std::vector<ChallengeResponse> challenges;
    JSON_FIELDS(rewardObjects, challenges)
};

// The ids are joined by ",".
struct ChallengeReceiveAllAPIRequest : RequestTo<"challenge/receive_all", ChallengeReceiveAllAPIResponse> {
    // A text because a vector of int would be written as a JSON array: challenges 3 and 8 go out
    // as "3,8", not as [3,8].
    std::string challengeIds;
    JSON_FIELDS(challengeIds)
};

}  // namespace Orvane::WebAPI
