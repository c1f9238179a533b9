// The S-star shop and the exchange.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// An S-star pack.
struct ProductResponse : JsonModel {
    // Purchase counts refer to a pack by this number, but the check and purchase requests name it
    // by the text productId below.
    int productManId{};
    std::string productId, storeProductId, name, description;
    // loginBonusId links a pack to the login-bonus lists of the same reply. An absent key reads as
    // 0.
    int price{}, sstar{}, freeSStar{}, limitCount{}, loginBonusId{}, sort{};
    // startTime and endTime are texts here, unlike the 64-bit Unix seconds of
    // MasterExchangeResponse; a JSON number in their place would throw.
    std::string imagePath, startTime, endTime, detailImagePath, detailText, omake;
    int shopTabId{};
    std::string sstarImagePath, blisterImagePath;
    JSON_FIELDS(productManId, productId, storeProductId, name, description, price, sstar, freeSStar, limitCount,
                loginBonusId, sort, imagePath, startTime, endTime, detailImagePath, detailText, omake, shopTabId,
                sstarImagePath, blisterImagePath)
};

// Packs refer to a tab by shopTabId, so the two lists of the shop reply are joined on it.
struct ShopTabResponse : JsonModel {
    int shopTabId{};
    std::string tabName;
    int sort{};
    JSON_FIELDS(shopTabId, tabName, sort)
};

// Sent with the shop list and again after a purchase, so both replies can feed the same handling.
struct ProductLoginBonusResponse : JsonModel {
    int loginBonusId{}, maxDayNum{};
    int64_t createdAt{};
    JSON_FIELDS(loginBonusId, maxDayNum, createdAt)
};

struct ShopListAPIResponse : JsonModel {
    std::vector<ProductResponse> products;
    std::vector<ShopTabResponse> shopTabs;
    int isDisplayOfferWall{};
    // The coach's state. The names, days and rewards are in the master lists that follow and are
    // found by loginBonusId.
    std::vector<LoginBonusResponse> loginBonusResponses;
    std::vector<MasterLoginBonusResponse> masterLoginBonusResponses;
    std::vector<MasterLoginBonusContentResponse> masterLoginBonusContentResponses;
    std::vector<ProductLoginBonusResponse> productLoginBonusResponses;
    JSON_FIELDS(products, shopTabs, isDisplayOfferWall, loginBonusResponses, masterLoginBonusResponses,
                masterLoginBonusContentResponses, productLoginBonusResponses)
};

struct ShopListAPIRequest : RequestTo<"shop/list", ShopListAPIResponse> {};

// Carries no balance and no counts; those come with the reply to shop/purchase.
struct ShopCheckPurchaseAPIResponse : JsonModel {
    int ret{};
    JSON_FIELDS(ret)
};

struct ShopCheckPurchaseAPIRequest : RequestTo<"shop/check_purchase", ShopCheckPurchaseAPIResponse> {
    // Sent again with shop/purchase, so both requests for one pack need the same value.
    int ageType{};
    std::string productId;
    JSON_FIELDS(ageType, productId)
};

struct ShopPurchaseAPIResponse : JsonModel {
    // There is no updateSStar flag in this reply, so whether the record is null is the sole sign
    // of a new balance. The two records below are tested in the same way.
    Nullable<SStarResponse> sstar;
    Nullable<PurchaseLimitResponse> purchaseLimit;
    Nullable<PurchaseCountResponse> purchaseCount;
    int64_t updateLoginBonusTime{};
    Nullable<MasterLoginBonusResponse> masterLoginBonusResponse;
    std::vector<ProductLoginBonusResponse> productLoginBonusResponses;
    JSON_FIELDS(sstar, purchaseLimit, purchaseCount, updateLoginBonusTime, masterLoginBonusResponse,
                productLoginBonusResponses)
};

struct ShopPurchaseAPIRequest : RequestTo<"shop/purchase", ShopPurchaseAPIResponse> {
    int ageType{};
    // The serializer treats the receipt as one text: a receipt that is itself JSON ends up quoted
    // inside the body, not nested as an object.
    std::string receipt, productId;
    JSON_FIELDS(ageType, receipt, productId)
};

struct ShopRegisterBirthdayAPIResponse : JsonModel {
    int ageType{};
    JSON_FIELDS(ageType)
};

// Sends an ageType and no date. The reply has the same key, so take the value from there rather
// than assume that it equals the one sent.
struct ShopRegisterBirthdayAPIRequest : RequestTo<"shop/register_birthday", ShopRegisterBirthdayAPIResponse> {
    int ageType{};
    JSON_FIELDS(ageType)
};

// One line of the exchange.
struct MasterExchangeResponse : JsonModel {
    // tabId matches exchangeTabId of the tab record, under another name. exchangePoint belongs to
    // this line and is not the coach's balance, which has the same name in the load reply.
    int exchangeId{}, tabId{}, objectType{}, objectId{}, objectNum{}, exchangePoint{}, exchangeMaxNum{}, resetType{};
    int exchangeConditionType{};
    // Read together with exchangeConditionType. It is kept as text, so it is not checked when the
    // reply is read.
    std::string exchangeConditionArg;
    int64_t startTime{}, endTime{};
    JSON_FIELDS(exchangeId, tabId, objectType, objectId, objectNum, exchangePoint, exchangeMaxNum, resetType,
                exchangeConditionType, exchangeConditionArg, startTime, endTime)
};

struct MasterExchangeTabResponse : JsonModel {
    int exchangeTabId{};
    std::string tabName;
    JSON_FIELDS(exchangeTabId, tabName)
};

// Joined to a line of the exchange by exchangeId. Both loading and exchanging return these.
struct ExchangeNumResponse : JsonModel {
    int exchangeId{}, num{};
    JSON_FIELDS(exchangeId, num)
};

// Holds both ends of each change, so the difference needs no older state: beforeExchangePoint 100
// and afterExchangePoint 130 make a gain of 30. Check isConvert as well as the record being
// present.
struct ExchangeAutoConvertResultResponse : JsonModel {
    int isConvert{}, beforeEMP{}, afterEMP{}, beforeExchangePoint{}, afterExchangePoint{};
    JSON_FIELDS(isConvert, beforeEMP, afterEMP, beforeExchangePoint, afterExchangePoint)
};

struct ExchangeLoadAPIResponse : JsonModel {
    int exchangePoint{};
    std::vector<MasterExchangeResponse> masterExchanges;
    std::vector<MasterExchangeTabResponse> masterExchangeTabs;
    std::vector<ExchangeNumResponse> exchangeNums;
    // Null when the reply reports no conversion, so test it before reading isConvert.
    Nullable<ExchangeAutoConvertResultResponse> exchangeAutoConvertResult;
    int eventId{}, emp{};
    JSON_FIELDS(exchangePoint, masterExchanges, masterExchangeTabs, exchangeNums, exchangeAutoConvertResult, eventId,
                emp)
};

struct ExchangeLoadAPIRequest : RequestTo<"exchange/load", ExchangeLoadAPIResponse> {};

struct ExchangeConvertAPIResponse : JsonModel {
    // The event points are spelled out here but shortened to EMP in the automatic result. The keys
    // differ, so neither record can read the other's JSON.
    int beforeEventMapPoint{}, afterEventMapPoint{}, beforeExchangePoint{}, afterExchangePoint{};
    JSON_FIELDS(beforeEventMapPoint, afterEventMapPoint, beforeExchangePoint, afterExchangePoint)
};

struct ExchangeConvertAPIRequest : RequestTo<"exchange/convert", ExchangeConvertAPIResponse> {
    int eventId{}, eventMapPoint{};
    JSON_FIELDS(eventId, eventMapPoint)
};

// Brings the balance and the counts but no item or costume records, so the object obtained can't
// be read from this reply.
struct ExchangeExecuteAPIResponse : JsonModel {
    int exchangePoint{};
    std::vector<ExchangeNumResponse> exchangeNums;
    JSON_FIELDS(exchangePoint, exchangeNums)
};

struct ExchangeExecuteAPIRequest : RequestTo<"exchange/execute", ExchangeExecuteAPIResponse> {
    // exchangeNum starts at 0, so the amount has to be set even for a single exchange.
    int exchangeId{}, exchangeNum{};
    JSON_FIELDS(exchangeId, exchangeNum)
};

}  // namespace Orvane::WebAPI
