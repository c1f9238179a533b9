// Registration, sign-in, settings, CP recovery, the hand-over to another device, and the tutorial.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct MigrationExecuteAPIResponse : JsonModel {
    int userId{}, viewId{};
    std::string key, iv;
    JSON_FIELDS(userId, viewId, key, iv)
};

// Takes over the account that created the code.
struct MigrationExecuteAPIRequest : RequestTo<"migration/execute", MigrationExecuteAPIResponse> {
    std::string code, pass;
    JSON_FIELDS(code, pass)
};

// The account's cipher key pair, 32 characters each.
struct UserAuthResponse : JsonModel {
    std::string key, iv;
    JSON_FIELDS(key, iv)
};

struct UserConfigResponse : JsonModel {
    float bgmVolume{}, seVolume{}, voiceVolume{};
    int isNotification{}, textSpeed{}, isAdvSkip{}, isAdvAuto{};
    JSON_FIELDS(bgmVolume, seVolume, voiceVolume, isNotification, textSpeed, isAdvSkip, isAdvAuto)
};

// A skill's event bonus.
struct MasterSkillSpecialResponse : JsonModel {
    int eventId{}, skillId{}, status{}, value{}, maxValue{};
    int64_t maxDuplicate{}, calcType{};
    JSON_FIELDS(eventId, skillId, status, value, maxValue, maxDuplicate, calcType)
};

// The date of the last free daily CP recovery.
struct RecoveryCPDailyResponse : JsonModel {
    std::string daily;
    JSON_FIELDS(daily)
};

// A costume's event bonus.
struct MasterCostumeSpecialResponse : JsonModel {
    int eventId{}, costumeId{}, status{}, value{}, maxValue{};
    int64_t maxDuplicate{}, calcType{};
    JSON_FIELDS(eventId, costumeId, status, value, maxValue, maxDuplicate, calcType)
};

// The whole account, as registration and sign-in both send it. posts, costumes, scenarios, skills and
// globalMenuResponse are compact strings.
struct AccountResponse : JsonModel {
    Nullable<UserResponse> user;
    Nullable<UserAuthResponse> userAuth;
    Nullable<UserConfigResponse> userConfig;
    Nullable<UserEmblemResponse> userEmblem;
    Nullable<SStarResponse> sstar;
    std::vector<CharaResponse> charas;
    std::vector<TeamResponse> teams;
    std::vector<StoryResponse> storys;
    std::vector<StoryChapterKeyResponse> storyChapterKeys;
    std::vector<ItemResponse> items;
    std::vector<ItemCharaStatusResponse> itemCharaStatuses;
    std::vector<EmblemResponse> emblems;
    std::vector<std::string> posts;
    std::vector<ChallengeResponse> challenges;
    std::vector<std::string> costumes;
    std::vector<CharaOrvaneResponse> charaOrvanes;
    std::vector<OrvaneMapCharaResponse> orvaneMapCharas;
    std::vector<OrvaneMapCostumeResponse> orvaneMapCostumes;
    std::vector<OrvaneMapCharaStatusResponse> orvaneMapCharaStatuses;
    std::vector<std::string> scenarios;
    std::vector<int> cgs;
    std::vector<MasterBannerResponse> masterBanners;
    std::vector<MasterEventResponse> masterEvents;
    std::vector<MasterSkillSpecialResponse> masterSkillSpecials;
    Nullable<TutorialResponse> tutorial;
    Nullable<PurchaseLimitResponse> purchaseLimit;
    std::vector<PurchaseCountResponse> purchaseCounts;
    std::vector<int> voiceIds;
    int64_t loginBonusNextTime{};
    int settingMenuToSerial{};
    std::vector<std::string> skills;
    Nullable<StrategyResponse> strategy;
    std::vector<RecoveryItemResponse> recoveryItems;
    std::vector<KeyItemResponse> keyItems;
    std::vector<RoomItemResponse> roomItems;
    std::vector<SoccerGameEncounterResponse> encounters;
    Nullable<GameDefineResponse> gameDefine;
    std::string globalMenuResponse;
    Nullable<RecoveryCPDailyResponse> recoveryCPDailyResponse;
    std::vector<UserSaveResponse> userSaveResponses;
    int exchangePoint{};
    std::vector<MasterCostumeSpecialResponse> masterCostumeSpecials;
};

struct UserRegisterAPIResponse : AccountResponse {
    std::vector<std::string> clubroomFooterBarText;
    JSON_FIELDS(user, userAuth, userConfig, userEmblem, sstar, charas, teams, storys, storyChapterKeys, items,
                itemCharaStatuses, emblems, posts, challenges, costumes, charaOrvanes, orvaneMapCharas,
                orvaneMapCostumes, orvaneMapCharaStatuses, scenarios, cgs, masterBanners, masterEvents,
                masterSkillSpecials, tutorial, purchaseLimit, purchaseCounts, voiceIds, loginBonusNextTime,
                settingMenuToSerial, clubroomFooterBarText, skills, strategy, recoveryItems, keyItems, roomItems,
                encounters, gameDefine, globalMenuResponse, recoveryCPDailyResponse, userSaveResponses, exchangePoint,
                masterCostumeSpecials)
};

// signupKey is the device's own secret, made and kept before it first asks: a sign-up sent again with it, as a re-send
// or after the game was killed before it kept the reply, gets the account that the first one made.
struct UserRegisterAPIRequest : RequestTo<"user/register", UserRegisterAPIResponse> {
    std::string device_name, device, osVer, adId, signupKey;
    JSON_FIELDS(device_name, device, osVer, adId, signupKey)
};

// A hand-over code, its password and its expiry.
struct MigrationResponse : JsonModel {
    std::string code, pass;
    int64_t validTime{};
    JSON_FIELDS(code, pass, validTime)
};

// The web view passes su_key on in its page addresses.
struct UserSigninAPIResponse : AccountResponse {
    Nullable<MigrationResponse> migration;
    std::vector<std::string> clubroomFooterBarTexts;
    std::string su_key;
    JSON_FIELDS(user, userAuth, userConfig, userEmblem, sstar, charas, teams, storys, storyChapterKeys, items,
                itemCharaStatuses, emblems, posts, challenges, costumes, charaOrvanes, orvaneMapCharas,
                orvaneMapCostumes, orvaneMapCharaStatuses, scenarios, cgs, masterBanners, masterEvents,
                masterSkillSpecials, tutorial, purchaseLimit, purchaseCounts, migration, voiceIds, loginBonusNextTime,
                settingMenuToSerial, clubroomFooterBarTexts, skills, strategy, recoveryItems, keyItems, roomItems,
                encounters, gameDefine, globalMenuResponse, recoveryCPDailyResponse, exchangePoint, userSaveResponses,
                su_key, masterCostumeSpecials)
};

// user_save_ids: the one-time flags that the device holds, joined by ",".
struct UserSigninAPIRequest : RequestTo<"user/signin", UserSigninAPIResponse> {
    std::string device_name, user_save_ids, device, osVer, adId;
    JSON_FIELDS(device_name, user_save_ids, device, osVer, adId)
};

struct UserConfigAPIRequest : RequestTo<"user/config", UserConfigResponse> {
    float bgmVolume{}, seVolume{}, voiceVolume{};
    int isNotification{}, textSpeed{}, isAdvSkip{}, isAdvAuto{};
    JSON_FIELDS(bgmVolume, seVolume, voiceVolume, isNotification, textSpeed, isAdvSkip, isAdvAuto)
};

struct UserChangeNameAPIResponse : JsonModel {
    int ret{};
    Nullable<UserSaveResponse> userSaveResponse;
    JSON_FIELDS(ret, userSaveResponse)
};

struct UserChangeNameAPIRequest : RequestTo<"user/change_name", UserChangeNameAPIResponse> {
    std::string name;
    JSON_FIELDS(name)
};

struct UserSaveIdAPIResponse : JsonModel {
    Nullable<UserSaveResponse> userSaveIdResponse;
    JSON_FIELDS(userSaveIdResponse)
};

struct UserSaveIdAPIRequest : RequestTo<"user/save", UserSaveIdAPIResponse> {
    int saveId{};
    JSON_FIELDS(saveId)
};

struct UserSetClubroomCharaIdAPIResponse : JsonModel {
    int charaId{}, partnerCharaId{};
    JSON_FIELDS(charaId, partnerCharaId)
};

struct UserSetClubroomCharaIdAPIRequest : RequestTo<"user/set_clubroom_chara_id", UserSetClubroomCharaIdAPIResponse> {
    int charaId{}, partnerCharaId{};
    JSON_FIELDS(charaId, partnerCharaId)
};

struct UserRecoveryCpAPIResponse : JsonModel {
    Nullable<UserResponse> user;
    int updateSStar{};
    Nullable<SStarResponse> sstar;
    std::vector<RecoveryItemResponse> recoveryItems;
    int updateRecoveryCPDaily{};
    Nullable<RecoveryCPDailyResponse> recoveryCPDaily;
    JSON_FIELDS(user, updateSStar, sstar, recoveryItems, updateRecoveryCPDaily, recoveryCPDaily)
};

// Uses num of the recovery item id; with id -1, the free daily recovery (isFree 1) or S-stars.
struct UserRecoveryCpAPIRequest : RequestTo<"user/recovery_cp", UserRecoveryCpAPIResponse> {
    std::string device_name;
    int id{}, num{}, isFree{};
    JSON_FIELDS(device_name, id, num, isFree)
};

struct MigrationCreateAPIResponse : JsonModel {
    Nullable<MigrationResponse> migration;
    JSON_FIELDS(migration)
};

struct MigrationCreateAPIRequest : RequestTo<"migration/create", MigrationCreateAPIResponse> {
    std::string pass;
    JSON_FIELDS(pass)
};

struct TutorialUpdateAPIResponse : JsonModel {
    Nullable<TutorialResponse> tutorial;
    JSON_FIELDS(tutorial)
};

// Reports the step just finished.
struct TutorialUpdateAPIRequest : RequestTo<"tutorial/update", TutorialUpdateAPIResponse> {
    int progress{};
    JSON_FIELDS(progress)
};

}  // namespace Orvane::WebAPI
