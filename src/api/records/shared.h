// Records that the replies of many endpoints carry. Times are Unix seconds, and flags hold 0 or 1.
#pragma once

#include "api/records/compact.h"
#include "api/records/json_model.h"

namespace Orvane::WebAPI {

// The coach. Friends search by viewId; mp is spent on bond-map squares.
struct UserResponse : JsonModel {
    int userId{}, viewId{};
    std::string name;
    int rank{}, exp{}, cp{}, maxCP{}, mp{}, clubroomCharaId{}, partnerCharaId{};
    int64_t cpRecoveryTime{}, createdAt{};
    JSON_FIELDS(userId, viewId, name, rank, exp, cp, maxCP, mp, clubroomCharaId, partnerCharaId, cpRecoveryTime,
                createdAt)
};

// An owned member.
struct CharaResponse : JsonModel {
    int charaId{}, lv{}, maxLv{}, exp{}, shoot{}, dribble{}, pass{}, defense{}, costumeId{}, leaderSkillId{};
    int fieldSkillId1{}, fieldSkillId2{}, benchSkillId{};
    JSON_FIELDS(charaId, lv, maxLv, exp, shoot, dribble, pass, defense, costumeId, leaderSkillId, fieldSkillId1,
                fieldSkillId2, benchSkillId)
};

// The bond of a pair of members.
struct CharaOrvaneResponse : JsonModel {
    int charaId{}, targetCharaId{}, orvane{};
    JSON_FIELDS(charaId, targetCharaId, orvane)
};

// Points that a member has gained from gifts.
struct ItemCharaStatusResponse : JsonModel {
    int charaId{}, shoot{}, dribble{}, pass{}, defense{};
    JSON_FIELDS(charaId, shoot, dribble, pass, defense)
};

// Level cap and points that a member has gained from bond-map squares.
struct OrvaneMapCharaStatusResponse : JsonModel {
    int charaId{}, maxLv{}, shoot{}, dribble{}, pass{}, defense{};
    JSON_FIELDS(charaId, maxLv, shoot, dribble, pass, defense)
};

// Members by position number; 0 is an empty place.
struct TeamResponse : JsonModel {
    int teamId{}, formationId{}, leaderCharaId{}, memberCharaId1{}, memberCharaId2{}, memberCharaId3{};
    int memberCharaId4{}, memberCharaId5{}, memberCharaId6{}, memberCharaId7{}, memberCharaId8{}, memberCharaId9{};
    int memberCharaId10{}, memberCharaId11{}, benchCharaId1{}, benchCharaId2{}, benchCharaId3{};
    JSON_FIELDS(teamId, formationId, leaderCharaId, memberCharaId1, memberCharaId2, memberCharaId3, memberCharaId4,
                memberCharaId5, memberCharaId6, memberCharaId7, memberCharaId8, memberCharaId9, memberCharaId10,
                memberCharaId11, benchCharaId1, benchCharaId2, benchCharaId3)
};

// Points available, points put into each parameter, and the rates that result.
struct StrategyResponse : JsonModel {
    int strategyPoint{}, strategyShoot{}, strategyDribble{}, strategyPass{}, strategyDefense{};
    float strategyShootRate{}, strategyDribbleRate{}, strategyPassRate{}, strategyDefenseRate{};
    JSON_FIELDS(strategyPoint, strategyShoot, strategyDribble, strategyPass, strategyDefense, strategyShootRate,
                strategyDribbleRate, strategyPassRate, strategyDefenseRate)
};

// The S-star balance. Where a reply has a flag beside it, it counts only when that flag is not 0.
struct SStarResponse : JsonModel {
    int freeSStar{}, paySStar{};
    JSON_FIELDS(freeSStar, paySStar)
};

// In this and the other item records the number is the count now held, not a change.
struct ItemResponse : JsonModel {
    int userId{}, itemType{}, itemId{}, itemNum{};
    JSON_FIELDS(userId, itemType, itemId, itemNum)
};

struct RecoveryItemResponse : JsonModel {
    int itemId{}, itemNum{};
    JSON_FIELDS(itemId, itemNum)
};

struct KeyItemResponse : JsonModel {
    int itemId{}, itemNum{};
    JSON_FIELDS(itemId, itemNum)
};

struct RoomItemResponse : JsonModel {
    int roomItemId{}, roomItemNum{};
    JSON_FIELDS(roomItemId, roomItemNum)
};

// One granted object: its ObjectType, id and amount.
struct RewardObjectResponse {
    int objectType{}, objectId{}, objectNum{};
    JSON_FIELDS(objectType, objectId, objectNum)
};

// An owned title.
struct EmblemResponse : JsonModel {
    int emblemId{}, newFlag{};
    JSON_FIELDS(emblemId, newFlag)
};

// The title on the coach's profile.
struct UserEmblemResponse : JsonModel {
    int emblemId{};
    JSON_FIELDS(emblemId)
};

struct StoryResponse : JsonModel {
    int storyId{}, unlockFlag{}, clearFlag{};
    JSON_FIELDS(storyId, unlockFlag, clearFlag)
};

struct StoryChapterKeyResponse {
    int userId{}, partId{}, chapterId{}, unlockFlag{};
    JSON_FIELDS(userId, partId, chapterId, unlockFlag)
};

// The tutorial step; 99 is finished.
struct TutorialResponse : JsonModel {
    int progress{};
    JSON_FIELDS(progress)
};

// A one-time flag: a guide or tip that was seen.
struct UserSaveResponse : JsonModel {
    int saveId{};
    JSON_FIELDS(saveId)
};

// Progress in one challenge; nextTime is its next reset.
struct ChallengeResponse : JsonModel {
    int challengeId{}, value{}, receiveFlg{};
    int64_t nextTime{};
    JSON_FIELDS(challengeId, value, receiveFlg, nextTime)
};

// An opened square of a pair's bond map.
struct OrvaneMapCharaResponse : JsonModel {
    int charaId{}, targetCharaId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, targetCharaId, depthIndex, heightIndex)
};

// An opened square of a costume's bond map.
struct OrvaneMapCostumeResponse : JsonModel {
    int charaId{}, costumeId{}, depthIndex{}, heightIndex{};
    JSON_FIELDS(charaId, costumeId, depthIndex, heightIndex)
};

// A pending rival encounter. A limit time of -1 never expires.
struct SoccerGameEncounterResponse : JsonModel {
    int manId{}, encounterEnemyId{}, encounterTime{}, soccerGameLimitTime{};
    JSON_FIELDS(manId, encounterEnemyId, encounterTime, soccerGameLimitTime)
};

// Event points after a match, and those added by skills.
struct EventMapPointResponse : JsonModel {
    int eventId{}, eventPoint{}, skillEffectPoint{};
    JSON_FIELDS(eventId, eventPoint, skillEffectPoint)
};

// Game parameters that the server sets.
struct GameDefineResponse : JsonModel {
    int practiceCharaStatusOne{}, practiceCharaStatusTwo{}, practiceCharaStatusThree{};
    int practiceCharaStatusUserRankBonus{};
    float littlePresentFavoriteRate{};
    int partnerCharaOrvane{};
    JSON_FIELDS(practiceCharaStatusOne, practiceCharaStatusTwo, practiceCharaStatusThree,
                practiceCharaStatusUserRankBonus, littlePresentFavoriteRate, partnerCharaOrvane)
};

struct MasterEventResponse : JsonModel {
    int eventId{}, eventType{};
    std::string eventName;
    int scenarioId{}, unlockConditionStoryId{}, encounterRate{};
    int64_t startTime{}, endTime{}, resultEndTime{};
    JSON_FIELDS(eventId, eventType, eventName, scenarioId, unlockConditionStoryId, encounterRate, startTime, endTime,
                resultEndTime)
};

struct MasterLoginBonusResponse : JsonModel {
    int loginBonusId{}, GroupId{}, priority{};
    std::string name;
    int loopNum{}, maxDayNum{}, displayWindow{};
    int64_t startTime{}, endTime{};
    JSON_FIELDS(loginBonusId, GroupId, priority, name, loopNum, maxDayNum, displayWindow, startTime, endTime)
};

// One day's reward; addObject holds further ones as a reward string.
struct MasterLoginBonusContentResponse : JsonModel {
    int loginBonusId{}, loginDay{}, objectType{}, objectId{}, objectNum{};
    std::string addObject;
    int isPaySStarBuy{};
    JSON_FIELDS(loginBonusId, loginDay, objectType, objectId, objectNum, addObject, isPaySStarBuy)
};

// The coach's state in one login bonus.
struct LoginBonusResponse : JsonModel {
    int userId{}, loginBonusId{}, loginDay{};
    int64_t nextTime{}, createdAt{}, updatedAt{};
    int charaId{}, isMember{};
    JSON_FIELDS(userId, loginBonusId, loginDay, nextTime, createdAt, updatedAt, charaId, isMember)
};

// The state of the monthly, age-based purchase limit.
struct PurchaseLimitResponse : JsonModel {
    int limitDate{}, price{};
    JSON_FIELDS(limitDate, price)
};

struct PurchaseCountResponse : JsonModel {
    int productManId{}, purchaseCount{};
    JSON_FIELDS(productManId, purchaseCount)
};

struct MasterBannerResponse : JsonModel {
    int bannerId{};
    std::string imagePath;
    int bannerType{};
    std::string param;
    int sort{};
    int64_t startTime{}, endTime{};
    JSON_FIELDS(bannerId, imagePath, bannerType, param, sort, startTime, endTime)
};

// The two members whose maps an event offers.
struct EventMapInfoResponse : JsonModel {
    int eventId{}, charaId1{}, costumeId1{};
    std::string buttonTitle1;
    int charaId2{}, costumeId2{};
    std::string buttonTitle2;
    JSON_FIELDS(eventId, charaId1, costumeId1, buttonTitle1, charaId2, costumeId2, buttonTitle2)
};

}  // namespace Orvane::WebAPI
