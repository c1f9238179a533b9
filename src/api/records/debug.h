// The debug commands, which a server started in debug mode answers for its testers.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct DebugAddMpApiResponse : JsonModel {
    int mp{};
    JSON_FIELDS(mp)
};

struct DebugAddMpApiRequest : RequestTo<"debug/add_mp", DebugAddMpApiResponse> {
    int addNum{};
    JSON_FIELDS(addNum)
};

struct DebugAddItemApiResponse : JsonModel {
    Nullable<ItemResponse> itemResponse;
    JSON_FIELDS(itemResponse)
};

struct DebugAddItemApiRequest : RequestTo<"debug/add_item", DebugAddItemApiResponse> {
    int itemId{}, addNum{};
    JSON_FIELDS(itemId, addNum)
};

// The offset comes back as a fraction, though it is sent whole.
struct DebugSetTimeOffsetApiResponse : JsonModel {
    float setOffset{};
    JSON_FIELDS(setOffset)
};

struct DebugSetTimeOffsetApiRequest : RequestTo<"debug/set_timeoffset", DebugSetTimeOffsetApiResponse> {
    int setOffset{};
    JSON_FIELDS(setOffset)
};

// Unix seconds; 0 lets the clock run again.
struct DebugSetTimeFreezeApiResponse : JsonModel {
    int64_t setTimeFreeze{};
    JSON_FIELDS(setTimeFreeze)
};

struct DebugSetTimeFreezeApiRequest : RequestTo<"debug/set_timefreeze", DebugSetTimeFreezeApiResponse> {
    int64_t setTimeFreeze{};
    JSON_FIELDS(setTimeFreeze)
};

struct DebugSkipTutorialAPIResponse : JsonModel {
    Nullable<TutorialResponse> tutorial;
    JSON_FIELDS(tutorial)
};

struct DebugSkipTutorialAPIRequest : RequestTo<"debug/skip_tutorial", DebugSkipTutorialAPIResponse> {};

struct DebugAddCPAPIResponse : JsonModel {
    int cp{};
    int64_t cpRecoveryTime{};
    JSON_FIELDS(cp, cpRecoveryTime)
};

struct DebugAddCPAPIRequest : RequestTo<"debug/add_cp", DebugAddCPAPIResponse> {
    int addCP{};
    JSON_FIELDS(addCP)
};

struct DebugExchangeAddExchangePointAPIResponse : JsonModel {
    int exchangePoint{};
    JSON_FIELDS(exchangePoint)
};

struct DebugExchangeAddExchangePointAPIRequest
    : RequestTo<"debug/exchange_add_exchange_point", DebugExchangeAddExchangePointAPIResponse> {
    int exchangePoint{};
    JSON_FIELDS(exchangePoint)
};

// Every title the user owns afterwards, in place of the list held.
struct DebugOpenEmblemAPIResponse : JsonModel {
    std::vector<EmblemResponse> emblems;
    JSON_FIELDS(emblems)
};

struct DebugOpenEmblemAPIRequest : RequestTo<"debug/open_emblem", DebugOpenEmblemAPIResponse> {};

}  // namespace Orvane::WebAPI
