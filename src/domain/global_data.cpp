#include "domain/global_data.h"

#include "api/api_services.h"
#include "config/application/application_config.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/clubroom/banner.h"
#include "domain/clubroom/footer_bar_text.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/event/event_special.h"
#include "domain/event/master_event.h"
#include "domain/match/encounter.h"
#include "domain/match/strategy.h"
#include "domain/reward/challenge.h"
#include "domain/reward/item.h"
#include "domain/reward/post.h"
#include "domain/room/room_item.h"
#include "domain/shop/exchange.h"
#include "domain/shop/shop.h"
#include "domain/social/emblem.h"
#include "domain/social/friend.h"
#include "domain/story/adv.h"
#include "domain/story/cg.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "domain/user/account.h"
#include "domain/user/user.h"

namespace Orvane::Domain {
namespace {

template <class T, class... Args>
void Rebuild(Shared<T>& member, const Args&... args) {
    member = MakeShared<T>(args...);
}

// How the layers below reach the store.
class StoreAccess : public Master::MasterUserState, public WebAPI::CommonReceiver {
    bool IsNewOrvaneMap() const override { return GlobalData::IsNewOrvaneMap(); }
    std::optional<int> FindEventId(int eventType) const override {
        const auto event = Store().MasterEventList()->GetEventByEventType(EventType{eventType});
        return event ? std::optional(event->EventId()) : std::nullopt;
    }
    bool IsClearStory(int storyId) const override { return Store().StoryUser()->IsClearStory(storyId); }
    bool IsUnlockScenario(int scenarioId) const override {
        return Store().ScenarioList()->IsUnlockScenario(scenarioId);
    }

    void UpdateClubroomUpdateFlag(int flag) override { Store().UpdateClubroomUpdateFlag(flag, false); }
    void UpdateGlobalMenu(const std::string& globalMenuData) override {
        Store().UpdateGlobalMenu(globalMenuData, false);
    }
};

}  // namespace

GlobalData::GlobalData() {
    ResetAccount();
    const auto access = std::make_shared<StoreAccess>();
    Runtime::Install<Master::MasterUserState>(access);
    Runtime::Install<WebAPI::CommonReceiver>(access);
}

void GlobalData::ResetAccount() {
    _account = {};
    Rebuild(_account.adv);
    Rebuild(_account.purchaseLimit);
}

void GlobalData::Cleanup() {
    ResetAccount();
    _account.loginBonusNextTime = -1;
}

bool GlobalData::IsNewOrvaneMap() {
    constexpr int FirstVersionWithNewMaps = 107;
    constexpr std::string_view DevelopmentVersion = "0.0.1";
    const std::string version = ApplicationConfig::GetApplicationVersion();
    return ParseInt(ReplaceAll(version, ".", "")) >= FirstVersionWithNewMaps || version == DevelopmentVersion;
}

void GlobalData::ApplyAccount(const WebAPI::UserRegisterAPIResponse& response) {
    ApplyAccount(response, response.clubroomFooterBarText);
}

void GlobalData::ApplyAccount(const WebAPI::UserSigninAPIResponse& response) {
    ApplyAccount(response, response.clubroomFooterBarTexts);
    SetSuperUserKey(response.su_key);
    UpdateUserMigration(response.migration);
}

void GlobalData::ApplyAccount(const WebAPI::AccountResponse& account, const std::vector<std::string>& footerTexts) {
    UpdateUser(*account.user);
    UpdateUserConfig(account.userConfig.OrEmpty());
    UpdateUserEmblem(account.userEmblem.OrEmpty());
    UpdateSStar(account.sstar.OrEmpty());
    UpdateChallenges(account.challenges);
    UpdateCostumeList(account.costumes);
    UpdateCharaOrvanes(account.charaOrvanes);
    UpdateOrvaneMapCharaStatusList(account.orvaneMapCharaStatuses);
    UpdateItemCharaStatusList(account.itemCharaStatuses);
    UpdateCharas(account.charas);
    UpdatePosts(account.posts);
    UpdatePostHistories({});
    UpdateTeams(account.teams);
    UpdateStoryUser(account.storys);
    UpdateStoryChapterKey(account.storyChapterKeys);
    UpdateOrvaneMapCharaList(account.orvaneMapCharas);
    UpdateOrvaneMapCostumeList(account.orvaneMapCostumes);
    UpdateScenarioList(account.scenarios);
    UpdateItemList(account.items);
    UpdateEmblemList(account.emblems);
    UpdateLoginBonusNextTime(account.loginBonusNextTime);
    UpdateSettingMenuToSerial(account.settingMenuToSerial);
    UpdateCGList(account.cgs);
    UpdateMasterBannerList(account.masterBanners);
    UpdateMasterEventList(account.masterEvents);
    UpdateMasterSkillSpecialList(account.masterSkillSpecials);
    UpdateUserTutorial(account.tutorial);
    UpdatePurchaseLimit(account.purchaseLimit);
    UpdatePurchaseCountList(account.purchaseCounts);
    UpdateVoiceList(account.voiceIds);
    UpdateClubroomFooterBarText(footerTexts);
    UpdateSkillList(account.skills);
    UpdateStrategy(account.strategy.OrEmpty());
    UpdateRecoveryItemList(account.recoveryItems);
    UpdateKeyItemList(account.keyItems);
    UpdateGameDefine(account.gameDefine.OrEmpty());
    UpdateGlobalMenu(account.globalMenuResponse, true);
    UpdateRecoveryCPDaily(account.recoveryCPDailyResponse.OrEmpty());
    UpdateExchangePoint(account.exchangePoint);
    UpdateUserSaveList(account.userSaveResponses);
    UpdateRoomItemList(account.roomItems);
    UpdateEncounterList(account.encounters);
    UpdateMasterCostumeSpecialList(account.masterCostumeSpecials);
}

void GlobalData::UpdateClubroomUpdateFlag(int flag, bool forceUpdate) {
    if (_account.clubroomUpdateFlag != 1 || forceUpdate) _account.clubroomUpdateFlag = flag;
}

void GlobalData::UpdateUser(const WebAPI::UserResponse& response) {
    _account.prevUser = _account.user;
    Rebuild(_account.user, response);
}

void GlobalData::UpdateUserConfig(const WebAPI::UserConfigResponse& response) {
    Rebuild(_account.userConfig, response);
}

void GlobalData::UpdateUserEmblem(const WebAPI::UserEmblemResponse& response) {
    Rebuild(_account.userEmblem, response);
}

void GlobalData::UpdateUserTutorial(const WebAPI::Nullable<WebAPI::TutorialResponse>& response) {
    if (response && response->progress != 0) Rebuild(_account.userTutorial, *response);
}

void GlobalData::UpdateUserSaveList(const std::vector<WebAPI::UserSaveResponse>& responses) {
    Rebuild(_userSaveList, responses);
}

void GlobalData::UpdateUserMigration(const WebAPI::Nullable<WebAPI::MigrationResponse>& response) {
    Rebuild(_account.userMigration, response.OrEmpty());
}

void GlobalData::UpdateSStar(const WebAPI::SStarResponse& response) { Rebuild(_account.sstar, response); }

void GlobalData::UpdateRecoveryCPDaily(const WebAPI::RecoveryCPDailyResponse& response) {
    Rebuild(_recoveryCPDaily, response);
}

void GlobalData::UpdateGameDefine(const WebAPI::GameDefineResponse& response) {
    Rebuild(_account.gameDefine, response);
}

void GlobalData::UpdateCostumeList(const std::vector<std::string>& responses) {
    Rebuild(_account.costumeList, responses);
}

void GlobalData::UpdateCharaOrvanes(const std::vector<WebAPI::CharaOrvaneResponse>& responses) {
    Rebuild(_account.charaOrvaneList, responses);
}

void GlobalData::UpdateOrvaneMapCharaStatusList(const std::vector<WebAPI::OrvaneMapCharaStatusResponse>& responses) {
    Rebuild(_account.orvaneMapCharaStatusList, responses);
}

void GlobalData::UpdateItemCharaStatusList(const std::vector<WebAPI::ItemCharaStatusResponse>& responses) {
    Rebuild(_account.itemCharaStatusList, responses);
}

void GlobalData::UpdateCharas(const std::vector<WebAPI::CharaResponse>& responses) {
    Rebuild(_account.charaList, responses);
}

void GlobalData::UpdateSkillList(const std::vector<std::string>& responses) { Rebuild(_account.skillList, responses); }

void GlobalData::UpdateVoiceList(const std::vector<int>& ids) { Rebuild(_account.voiceList, ids); }

void GlobalData::UpdateTeams(const std::vector<WebAPI::TeamResponse>& responses) {
    Rebuild(_account.teamList, responses);
}

void GlobalData::UpdateStrategy(const WebAPI::StrategyResponse& response) { Rebuild(_account.strategy, response); }

void GlobalData::UpdateEncounterList(const std::vector<WebAPI::SoccerGameEncounterResponse>& responses) {
    Rebuild(_account.encounterList, responses);
}

void GlobalData::UpdateStoryUser(const std::vector<WebAPI::StoryResponse>& responses) {
    Rebuild(_account.storyUser, responses);
}

void GlobalData::UpdateStoryChapterKey(const std::vector<WebAPI::StoryChapterKeyResponse>& responses) {
    Rebuild(_account.storyChapterKey, responses);
}

void GlobalData::UpdateScenarioList(const std::vector<std::string>& responses) {
    Rebuild(_account.scenarioList, responses);
}

void GlobalData::UpdateCGList(const std::vector<int>& ids) { Rebuild(_account.cgList, ids); }

void GlobalData::UpdateOrvaneMapCharaList(const std::vector<WebAPI::OrvaneMapCharaResponse>& responses) {
    Rebuild(_account.orvaneMapCharaList, responses);
}

void GlobalData::UpdateOrvaneMapCostumeList(const std::vector<WebAPI::OrvaneMapCostumeResponse>& responses) {
    Rebuild(_account.orvaneMapCostumeList, responses);
}

void GlobalData::UpdateMasterEventList(const std::vector<WebAPI::MasterEventResponse>& responses) {
    Rebuild(_account.masterEventList, responses);
}

void GlobalData::UpdateMasterSkillSpecialList(const std::vector<WebAPI::MasterSkillSpecialResponse>& responses) {
    Rebuild(_account.masterSkillSpecialList, responses);
}

void GlobalData::UpdateMasterCostumeSpecialList(const std::vector<WebAPI::MasterCostumeSpecialResponse>& responses) {
    Rebuild(_account.masterCostumeSpecialList, responses);
}

void GlobalData::UpdateEventMapList(const std::vector<WebAPI::EventMapResponse>& responses) {
    Rebuild(_account.eventMapList, responses);
}

void GlobalData::UpdateEventMapPoint(int eventId, int emp) { Rebuild(_account.eventMapPoint, eventId, emp); }

void GlobalData::UpdateItemList(const std::vector<WebAPI::ItemResponse>& responses) {
    Rebuild(_account.itemList, responses);
}

void GlobalData::UpdateRecoveryItemList(const std::vector<WebAPI::RecoveryItemResponse>& responses) {
    Rebuild(_account.recoveryItemList, responses);
}

void GlobalData::UpdateKeyItemList(const std::vector<WebAPI::KeyItemResponse>& responses) {
    Rebuild(_account.keyItemList, responses);
}

void GlobalData::UpdateRoomItemList(const std::vector<WebAPI::RoomItemResponse>& responses) {
    Rebuild(_account.roomItemList, responses);
}

void GlobalData::UpdateEmblemList(const std::vector<WebAPI::EmblemResponse>& responses) {
    Rebuild(_account.emblemList, responses);
}

void GlobalData::UpdatePosts(const std::vector<std::string>& responses) { Rebuild(_account.postList, responses); }

void GlobalData::UpdatePostHistories(const std::vector<WebAPI::PostHistoryResponse>& responses) {
    Rebuild(_account.postHistoryList, responses);
}

void GlobalData::UpdateChallenges(const std::vector<WebAPI::ChallengeResponse>& responses) {
    Rebuild(_account.challengeList, responses);
}

void GlobalData::UpdateProductList(const std::vector<WebAPI::ProductResponse>& responses) {
    Rebuild(_productList, responses);
}

void GlobalData::UpdateShopTabList(const std::vector<WebAPI::ShopTabResponse>& responses) {
    Rebuild(_account.shopTabList, responses);
}

void GlobalData::UpdateProductLoginBonusList(const std::vector<WebAPI::ProductLoginBonusResponse>& responses) {
    Rebuild(_productLoginBonusList, responses);
}

void GlobalData::UpdatePurchaseCountList(const std::vector<WebAPI::PurchaseCountResponse>& responses) {
    Rebuild(_purchaseCountList, responses);
}

void GlobalData::UpdatePurchaseLimit(const WebAPI::Nullable<WebAPI::PurchaseLimitResponse>& response) {
    Rebuild(_account.purchaseLimit, response.OrEmpty());
}

void GlobalData::UpdateMasterExchangeList(const std::vector<WebAPI::MasterExchangeResponse>& responses) {
    Rebuild(_account.masterExchangeList, responses);
}

void GlobalData::UpdateMasterExchangeTabList(const std::vector<WebAPI::MasterExchangeTabResponse>& responses) {
    Rebuild(_account.masterExchangeTabList, responses);
}

void GlobalData::UpdateExchangeNumList(const std::vector<WebAPI::ExchangeNumResponse>& responses) {
    Rebuild(_account.exchangeNumList, responses);
}

void GlobalData::UpdateExchangePoint(int point) { Rebuild(_account.exchangePoint, point); }

void GlobalData::UpdateFriendList(const std::vector<WebAPI::FriendResponse>& responses) {
    Rebuild(_account.friendList, responses);
}

void GlobalData::UpdateFriendUserList(const std::vector<WebAPI::FriendUserResponse>& responses) {
    Rebuild(_account.friendUserList, responses);
}

void GlobalData::UpdateGreetList(const std::vector<WebAPI::GreetResponse>& responses) {
    Rebuild(_account.greetList, responses);
}

void GlobalData::UpdateMasterBannerList(const std::vector<WebAPI::MasterBannerResponse>& responses) {
    Rebuild(_account.masterBannerList, responses);
}

void GlobalData::UpdateClubroomFooterBarText(const std::vector<std::string>& responses) {
    Rebuild(_account.clubroomFooterBarTextList, responses);
}

void GlobalData::UpdateGlobalMenu(std::string_view text, bool update) {
    if (!_account.globalMenu) Rebuild(_account.globalMenu);
    _account.globalMenu->UpdateResponse(text, update);
}

}  // namespace Orvane::Domain
