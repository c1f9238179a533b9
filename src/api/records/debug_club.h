// The debug commands that set up the club: members and their costumes, presents, practice-match rivals, full stocks of
// gifts, the exchange's counts and the state of the gachas.
#pragma once

#include "api/records/gacha.h"
#include "api/records/shared.h"
#include "api/records/shop.h"

namespace Orvane::WebAPI {

// Empty lists when the member was in the club already.
struct DebugAddCharaAPIResponse : JsonModel {
    std::vector<CharaResponse> charaResponses;
    std::vector<std::string> costumeResponses, skillResponses;
    std::vector<CharaOrvaneResponse> charaOrvaneResponses;
    JSON_FIELDS(charaResponses, costumeResponses, skillResponses, charaOrvaneResponses)
};

struct DebugAddCharaAPIRequest : RequestTo<"debug/add_chara", DebugAddCharaAPIResponse> {
    int charaId{};
    JSON_FIELDS(charaId)
};

struct DebugAddCharaExpAPIResponse : JsonModel {
    Nullable<CharaResponse> chara;
    JSON_FIELDS(chara)
};

struct DebugAddCharaExpAPIRequest : RequestTo<"debug/add_chara_exp", DebugAddCharaExpAPIResponse> {
    int charaId{}, addExp{};
    JSON_FIELDS(charaId, addExp)
};

struct DebugAddOrvaneApiResponse : JsonModel {
    Nullable<CharaOrvaneResponse> charaOrvane;
    JSON_FIELDS(charaOrvane)
};

struct DebugAddOrvaneApiRequest : RequestTo<"debug/add_orvane", DebugAddOrvaneApiResponse> {
    int charaId{}, targetCharaId{}, addOrvane{};
    JSON_FIELDS(charaId, targetCharaId, addOrvane)
};

// The costume as a compact text.
struct DebugAddCostumeApiResponse : JsonModel {
    std::string costume;
    int charaId{}, costumeId{}, duplicateCount{};
    JSON_FIELDS(costume, charaId, costumeId, duplicateCount)
};

struct DebugAddCostumeApiRequest : RequestTo<"debug/add_costume", DebugAddCostumeApiResponse> {
    int charaId{}, costumeId{}, addNum{};
    JSON_FIELDS(charaId, costumeId, addNum)
};

struct DebugAddCostumeExpAPIResponse : JsonModel {
    std::string costume;
    int charaId{};
    JSON_FIELDS(costume, charaId)
};

struct DebugAddCostumeExpAPIRequest : RequestTo<"debug/add_costume_exp", DebugAddCostumeExpAPIResponse> {
    int charaId{}, costumeId{}, addExp{};
    JSON_FIELDS(charaId, costumeId, addExp)
};

struct DebugAddCostumeOrvaneAPIResponse : JsonModel {
    std::string costume;
    int charaId{};
    JSON_FIELDS(costume, charaId)
};

struct DebugAddCostumeOrvaneAPIRequest : RequestTo<"debug/add_costume_orvane", DebugAddCostumeOrvaneAPIResponse> {
    int charaId{}, costumeId{}, addOrvane{};
    JSON_FIELDS(charaId, costumeId, addOrvane)
};

struct DebugAddPostAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

// postNum presents of objectNum each; S-stars sent with isPaySStarBuy 1 count as bought.
struct DebugAddPostAPIRequest : RequestTo<"debug/add_post", DebugAddPostAPIResponse> {
    int objectType{}, objectId{}, objectNum{}, isPaySStarBuy{}, postNum{};
    JSON_FIELDS(objectType, objectId, objectNum, isPaySStarBuy, postNum)
};

// No encounter when there is no such team or the rivals' stock is full.
struct DebugSoccerGameStartAPIResponse : JsonModel {
    Nullable<SoccerGameEncounterResponse> encounter;
    JSON_FIELDS(encounter)
};

struct DebugSoccerGameStartAPIRequest : RequestTo<"debug/soccer_game_start", DebugSoccerGameStartAPIResponse> {
    int enemyTeamId{};
    JSON_FIELDS(enemyTeamId)
};

// Every gift at its cap.
struct DebugAddItemFullAPIResponse : JsonModel {
    std::vector<ItemResponse> itemResponses;
    JSON_FIELDS(itemResponses)
};

struct DebugAddItemFullAPIRequest : RequestTo<"debug/add_item_full", DebugAddItemFullAPIResponse> {};

// The use counts of every offer afterwards, in place of those held.
struct DebugExchangeResetExchangeNumAPIResponse : JsonModel {
    std::vector<ExchangeNumResponse> exchangeNums;
    JSON_FIELDS(exchangeNums)
};

struct DebugExchangeResetExchangeNumAPIRequest
    : RequestTo<"debug/exchange_reset_exchange_num", DebugExchangeResetExchangeNumAPIResponse> {
    int exchangeId{};
    JSON_FIELDS(exchangeId)
};

// Every gacha there is, offered now or not.
struct DebugLoadGachaAPIResponse : JsonModel {
    std::vector<MasterGachaResponse> masterGachaResponses;
    JSON_FIELDS(masterGachaResponses)
};

struct DebugLoadGachaAPIRequest : RequestTo<"debug/load_gacha", DebugLoadGachaAPIResponse> {};

// 0 done, 1 no such gacha, and for the box commands 2: not a box gacha, or a box without contents.
struct DebugResetGachaDailyAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugResetBoxGachaAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugToResetBoxGachaAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct DebugResetGachaDailyAPIRequest : RequestTo<"debug/reset_gacha_daily", DebugResetGachaDailyAPIResponse> {
    int gachaId{};
    JSON_FIELDS(gachaId)
};

struct DebugResetBoxGachaAPIRequest : RequestTo<"debug/reset_boxgacha", DebugResetBoxGachaAPIResponse> {
    int gachaId{};
    JSON_FIELDS(gachaId)
};

struct DebugToResetBoxGachaAPIRequest : RequestTo<"debug/to_reset_boxgacha", DebugToResetBoxGachaAPIResponse> {
    int gachaId{};
    JSON_FIELDS(gachaId)
};

}  // namespace Orvane::WebAPI
