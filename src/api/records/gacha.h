// The gacha: definitions, state and draws.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// A slot of a box gacha; num is its stock.
struct MasterBoxGachaContentResponse : JsonModel {
    // objectNum is an amount of the object itself, not the stock. The coach's own count for a slot
    // is kept apart, in BoxGachaContentResponse under the same contentIndex.
    int contentIndex{}, objectType{}, objectId{}, objectNum{}, num{}, resetFlag{};
    JSON_FIELDS(contentIndex, objectType, objectId, objectNum, num, resetFlag)
};

// These choices have no num, as they carry neither a stock nor a weight.
struct MasterSelectGachaContentResponse : JsonModel {
    int contentIndex{}, objectType{}, objectId{}, objectNum{};
    JSON_FIELDS(contentIndex, objectType, objectId, objectNum)
};

// A candidate of a retry gacha; num is its weight.
struct MasterGachaContentResponse : JsonModel {
    // Weights count only in relation to each other: with two candidates of num 1 and 3, the first
    // has one chance in four. Do not read num as a stock here, as in the box record.
    int contentIndex{}, objectType{}, objectId{}, objectNum{}, num{};
    JSON_FIELDS(contentIndex, objectType, objectId, objectNum, num)
};

struct MasterGachaResponse : JsonModel {
    // What is defined here is the same for every coach; what one coach has done with the gacha is
    // in GachaResponse and GachaPayDailyResponse, matched by gachaId.
    int gachaId{}, gachaType{}, gachaTypeId{};
    std::string name, tabName, description;
    int consumeType{}, consumeNum{}, multiRollCount{}, dailyLimitCount{}, totalLimitCount{}, payGroupId{};
    // Paid draws have prices and daily limits of their own, separately for single and multiple
    // draws, which is why GachaPayDailyResponse keeps two counts.
    int paySingleConsumeNum{}, paySingleDailyLimit{}, payMultiConsumeNum{}, payMultiDailyLimit{};
    std::string omake, bannerPath, helpPath;
    int64_t startTime{}, endTime{};
    int sort{}, extraMultiConfirm{};
    std::string extraGachaAddText, extraAddButtonText, extraAddButtonPath;
    // The three kinds of contents need separate lists because their records differ: a stock, no
    // number, or a weight. The JSON key follows the field and not the type, so the last list
    // travels as masterRetryGachaContentResponses.
    std::vector<MasterBoxGachaContentResponse> masterBoxGachaContentResponses;
    std::vector<MasterSelectGachaContentResponse> masterSelectGachaContentResponses;
    std::vector<MasterGachaContentResponse> masterRetryGachaContentResponses;
    JSON_FIELDS(gachaId, gachaType, gachaTypeId, name, tabName, description, consumeType, consumeNum, multiRollCount,
                dailyLimitCount, totalLimitCount, payGroupId, paySingleConsumeNum, paySingleDailyLimit,
                payMultiConsumeNum, payMultiDailyLimit, omake, bannerPath, helpPath, startTime, endTime, sort,
                extraMultiConfirm, extraGachaAddText, extraAddButtonText, extraAddButtonPath,
                masterBoxGachaContentResponses, masterSelectGachaContentResponses, masterRetryGachaContentResponses)
};

struct BoxGachaContentResponse : JsonModel {
    int gachaId{}, contentIndex{}, hitCount{};
    // Keys are taken from the field names letter by letter, udpatedAt included, so renaming a
    // field changes the JSON on both sides.
    int64_t createdAt{}, udpatedAt{};
    JSON_FIELDS(gachaId, contentIndex, hitCount, createdAt, udpatedAt)
};

// The coach's state in one gacha.
struct GachaResponse : JsonModel {
    int userId{}, gachaId{};
    int64_t endTime{};
    int resetCount{}, rollCount{}, dailyRollCount{};
    int64_t dailyUpdatedAt{};
    // Nested records are held by value, so their types have to be declared above this one.
    std::vector<BoxGachaContentResponse> boxGachaContentResponses;
    JSON_FIELDS(userId, gachaId, endTime, resetCount, rollCount, dailyRollCount, dailyUpdatedAt,
                boxGachaContentResponses)
};

// The paid-only draws made on the date "daily".
struct GachaPayDailyResponse : JsonModel {
    // One record stands for one gacha on one date, so gachaId alone does not identify it.
    int gachaId{};
    std::string daily;
    int singleRollCount{}, multiRollCount{};
    JSON_FIELDS(gachaId, daily, singleRollCount, multiRollCount)
};

struct GachaLoadAPIResponse : JsonModel {
    // The three lists are tied together by gachaId and not by position.
    std::vector<MasterGachaResponse> masterGachaResponses;
    std::vector<GachaResponse> gachaResponses;
    std::vector<GachaPayDailyResponse> gachaPayDailyResponses;
    JSON_FIELDS(masterGachaResponses, gachaResponses, gachaPayDailyResponses)
};

struct GachaLoadAPIRequest : RequestTo<"gacha/load", GachaLoadAPIResponse> {};

// A drawn object, and what was granted in its place if it was a duplicate.
struct GachaContentResponse : JsonModel {
    int objectType{}, objectId{}, objectNum{}, newFlag{};
    // A list, because a duplicate may be replaced by several objects; it is empty when nothing was
    // granted instead.
    std::vector<RewardObjectResponse> duplicateRewardObjectResponses;
    JSON_FIELDS(objectType, objectId, objectNum, newFlag, duplicateRewardObjectResponses)
};

// An mp of -1 means unchanged.
struct GachaExecuteAPIResponse : JsonModel {
    std::vector<GachaContentResponse> gachaContentResponses, omakeGachaContentResponses;
    // The general state and the paid daily count are separate and may each be absent, so test the
    // one you need before reading it.
    Nullable<GachaResponse> gachaResponse;
    Nullable<GachaPayDailyResponse> gachaPayDailyResponse;
    std::vector<ItemResponse> itemResponses;
    // Costumes and skills travel as compact texts, unlike the items beside them, and have to be
    // unpacked before use.
    std::vector<std::string> costumeResponses, skillResponses;
    int sstarResponseFlag{};
    Nullable<SStarResponse> sstarResponse;
    // It starts at 0, which would read as a balance of zero, so whoever fills in the reply must
    // write -1 when the balance did not change.
    int mp{};
    std::vector<RoomItemResponse> roomItemResponses;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<std::string> scenarios;
    std::vector<int> voiceIds;
    JSON_FIELDS(gachaContentResponses, omakeGachaContentResponses, gachaResponse, gachaPayDailyResponse, itemResponses,
                costumeResponses, skillResponses, sstarResponseFlag, sstarResponse, mp, roomItemResponses,
                orvaneMapCharas, orvaneMapCostumes, scenarios, voiceIds)
};

struct GachaExecuteAPIRequest : RequestTo<"gacha/execute", GachaExecuteAPIResponse> {
    int gachaId{}, rollCount{}, selectIndex{};
    JSON_FIELDS(gachaId, rollCount, selectIndex)
};

// The paid-only daily draws.
struct GachaExecutePayAPIRequest : RequestTo<"gacha/execute_pay", GachaExecuteAPIResponse> {
    // Same fields and same reply type as GachaExecuteAPIRequest, so one handler can take both
    // replies; the path alone marks the draw as paid.
    int gachaId{}, rollCount{}, selectIndex{};
    JSON_FIELDS(gachaId, rollCount, selectIndex)
};

struct GachaResetAPIResponse : JsonModel {
    // The state after the reset may be absent, so test it before replacing the one held.
    Nullable<GachaResponse> gachaResponse;
    JSON_FIELDS(gachaResponse)
};

struct GachaResetAPIRequest : RequestTo<"gacha/reset", GachaResetAPIResponse> {
    int gachaId{};
    JSON_FIELDS(gachaId)
};

}  // namespace Orvane::WebAPI
