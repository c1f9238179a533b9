// The client's copy of the signed-in user's state. This header only names the models: include those that you use.
#pragma once

#include <string>
#include <vector>

#include "domain/fwd.h"
#include "foundation/singleton.h"

namespace Orvane::Domain {

// A member is none until a reply has brought it. An update operation puts a new object in its place, and whoever holds
// the old one goes on seeing the old values; to change single entries, use the member's own merges. Main thread only.
class GlobalData : public Halvery::Singleton<GlobalData> {
public:
    // Also installs the services through which the tables and the API client reach the store.
    GlobalData();

    // Fills the store from the reply to a registration or a sign-in.
    void ApplyAccount(const WebAPI::UserRegisterAPIResponse& response);
    void ApplyAccount(const WebAPI::UserSigninAPIResponse& response);
    // Forgets the user, after a hand-over from another device.
    void Cleanup();

    // Whether this version of the game has the newer bond maps.
    static bool IsNewOrvaneMap();

    // What the story player is to play next.
    Shared<Domain::Adv> Adv() const { return _account.adv; }

    // The coach and the account.
    Shared<Domain::User> User() const { return _account.user; }
    void UpdateUser(const WebAPI::UserResponse& response);
    // The user before the last UpdateUser, which the rank-up texts compare with.
    Shared<Domain::User> PrevUser() const { return _account.prevUser; }
    Shared<Domain::UserConfig> UserConfig() const { return _account.userConfig; }
    void UpdateUserConfig(const WebAPI::UserConfigResponse& response);
    Shared<Domain::UserEmblem> UserEmblem() const { return _account.userEmblem; }
    void UpdateUserEmblem(const WebAPI::UserEmblemResponse& response);
    Shared<Domain::UserTutorial> UserTutorial() const { return _account.userTutorial; }
    // An absent record, or one with progress 0, keeps the old one.
    void UpdateUserTutorial(const WebAPI::Nullable<WebAPI::TutorialResponse>& response);
    Shared<Domain::UserSaveList> UserSaveList() const { return _userSaveList; }
    void UpdateUserSaveList(const std::vector<WebAPI::UserSaveResponse>& responses);
    Shared<Domain::UserMigration> UserMigration() const { return _account.userMigration; }
    void UpdateUserMigration(const WebAPI::Nullable<WebAPI::MigrationResponse>& response);
    void ClearUserMigration() { _account.userMigration = nullptr; }
    Shared<Domain::SStar> SStar() const { return _account.sstar; }
    void UpdateSStar(const WebAPI::SStarResponse& response);
    Shared<Domain::RecoveryCPDaily> RecoveryCPDaily() const { return _recoveryCPDaily; }
    void UpdateRecoveryCPDaily(const WebAPI::RecoveryCPDailyResponse& response);
    Shared<Domain::GameDefine> GameDefine() const { return _account.gameDefine; }
    void UpdateGameDefine(const WebAPI::GameDefineResponse& response);

    // Members and teams.
    Shared<Domain::CostumeList> CostumeList() const { return _account.costumeList; }
    void UpdateCostumeList(const std::vector<std::string>& responses);
    Shared<Domain::CharaOrvaneList> CharaOrvaneList() const { return _account.charaOrvaneList; }
    void UpdateCharaOrvanes(const std::vector<WebAPI::CharaOrvaneResponse>& responses);
    Shared<Domain::OrvaneMapCharaStatusList> OrvaneMapCharaStatusList() const {
        return _account.orvaneMapCharaStatusList;
    }
    void UpdateOrvaneMapCharaStatusList(const std::vector<WebAPI::OrvaneMapCharaStatusResponse>& responses);
    Shared<Domain::ItemCharaStatusList> ItemCharaStatusList() const { return _account.itemCharaStatusList; }
    void UpdateItemCharaStatusList(const std::vector<WebAPI::ItemCharaStatusResponse>& responses);
    Shared<Domain::CharaList> CharaList() const { return _account.charaList; }
    // A new member links itself to the four lists above, so replace those first.
    void UpdateCharas(const std::vector<WebAPI::CharaResponse>& responses);
    Shared<Domain::SkillList> SkillList() const { return _account.skillList; }
    void UpdateSkillList(const std::vector<std::string>& responses);
    Shared<Domain::VoiceList> VoiceList() const { return _account.voiceList; }
    void UpdateVoiceList(const std::vector<int>& ids);
    Shared<Domain::TeamList> TeamList() const { return _account.teamList; }
    void UpdateTeams(const std::vector<WebAPI::TeamResponse>& responses);
    Shared<Domain::Strategy> Strategy() const { return _account.strategy; }
    void UpdateStrategy(const WebAPI::StrategyResponse& response);
    Shared<Domain::EncounterList> EncounterList() const { return _account.encounterList; }
    void UpdateEncounterList(const std::vector<WebAPI::SoccerGameEncounterResponse>& responses);

    // Stories, maps and events.
    Shared<Domain::StoryUser> StoryUser() const { return _account.storyUser; }
    void UpdateStoryUser(const std::vector<WebAPI::StoryResponse>& responses);
    Shared<Domain::StoryChapterKey> StoryChapterKey() const { return _account.storyChapterKey; }
    void UpdateStoryChapterKey(const std::vector<WebAPI::StoryChapterKeyResponse>& responses);
    Shared<Domain::ScenarioList> ScenarioList() const { return _account.scenarioList; }
    void UpdateScenarioList(const std::vector<std::string>& responses);
    Shared<Domain::CGList> CGList() const { return _account.cgList; }
    void UpdateCGList(const std::vector<int>& ids);
    Shared<Domain::OrvaneMapCharaList> OrvaneMapCharaList() const { return _account.orvaneMapCharaList; }
    void UpdateOrvaneMapCharaList(const std::vector<WebAPI::OrvaneMapCharaResponse>& responses);
    Shared<Domain::OrvaneMapCostumeList> OrvaneMapCostumeList() const { return _account.orvaneMapCostumeList; }
    void UpdateOrvaneMapCostumeList(const std::vector<WebAPI::OrvaneMapCostumeResponse>& responses);
    Shared<Domain::MasterEventList> MasterEventList() const { return _account.masterEventList; }
    void UpdateMasterEventList(const std::vector<WebAPI::MasterEventResponse>& responses);
    Shared<Domain::MasterSkillSpecialList> MasterSkillSpecialList() const { return _account.masterSkillSpecialList; }
    void UpdateMasterSkillSpecialList(const std::vector<WebAPI::MasterSkillSpecialResponse>& responses);
    Shared<Domain::MasterCostumeSpecialList> MasterCostumeSpecialList() const {
        return _account.masterCostumeSpecialList;
    }
    void UpdateMasterCostumeSpecialList(const std::vector<WebAPI::MasterCostumeSpecialResponse>& responses);
    Shared<Domain::EventMapList> EventMapList() const { return _account.eventMapList; }
    void UpdateEventMapList(const std::vector<WebAPI::EventMapResponse>& responses);
    Shared<Domain::EventMapPoint> EventMapPoint() const { return _account.eventMapPoint; }
    void UpdateEventMapPoint(int eventId, int emp);

    // Possessions and rewards.
    Shared<Domain::ItemList> ItemList() const { return _account.itemList; }
    void UpdateItemList(const std::vector<WebAPI::ItemResponse>& responses);
    Shared<Domain::RecoveryItemList> RecoveryItemList() const { return _account.recoveryItemList; }
    void UpdateRecoveryItemList(const std::vector<WebAPI::RecoveryItemResponse>& responses);
    Shared<Domain::KeyItemList> KeyItemList() const { return _account.keyItemList; }
    void UpdateKeyItemList(const std::vector<WebAPI::KeyItemResponse>& responses);
    Shared<Domain::RoomItemList> RoomItemList() const { return _account.roomItemList; }
    void UpdateRoomItemList(const std::vector<WebAPI::RoomItemResponse>& responses);
    Shared<Domain::EmblemList> EmblemList() const { return _account.emblemList; }
    void UpdateEmblemList(const std::vector<WebAPI::EmblemResponse>& responses);
    Shared<Domain::PostList> PostList() const { return _account.postList; }
    void UpdatePosts(const std::vector<std::string>& responses);
    Shared<Domain::PostHistoryList> PostHistoryList() const { return _account.postHistoryList; }
    void UpdatePostHistories(const std::vector<WebAPI::PostHistoryResponse>& responses);
    Shared<Domain::ChallengeList> ChallengeList() const { return _account.challengeList; }
    void UpdateChallenges(const std::vector<WebAPI::ChallengeResponse>& responses);

    // Shop and exchange.
    Shared<Domain::ProductList> ProductList() const { return _productList; }
    void UpdateProductList(const std::vector<WebAPI::ProductResponse>& responses);
    Shared<Domain::ShopTabList> ShopTabList() const { return _account.shopTabList; }
    void UpdateShopTabList(const std::vector<WebAPI::ShopTabResponse>& responses);
    Shared<Domain::ProductLoginBonusList> ProductLoginBonusList() const { return _productLoginBonusList; }
    void UpdateProductLoginBonusList(const std::vector<WebAPI::ProductLoginBonusResponse>& responses);
    Shared<Domain::PurchaseCountList> PurchaseCountList() const { return _purchaseCountList; }
    void UpdatePurchaseCountList(const std::vector<WebAPI::PurchaseCountResponse>& responses);
    Shared<Domain::PurchaseLimit> PurchaseLimit() const { return _account.purchaseLimit; }
    void UpdatePurchaseLimit(const WebAPI::Nullable<WebAPI::PurchaseLimitResponse>& response);
    Shared<Domain::MasterExchangeList> MasterExchangeList() const { return _account.masterExchangeList; }
    void UpdateMasterExchangeList(const std::vector<WebAPI::MasterExchangeResponse>& responses);
    Shared<Domain::MasterExchangeTabList> MasterExchangeTabList() const { return _account.masterExchangeTabList; }
    void UpdateMasterExchangeTabList(const std::vector<WebAPI::MasterExchangeTabResponse>& responses);
    Shared<Domain::ExchangeNumList> ExchangeNumList() const { return _account.exchangeNumList; }
    void UpdateExchangeNumList(const std::vector<WebAPI::ExchangeNumResponse>& responses);
    Shared<Domain::ExchangePoint> ExchangePoint() const { return _account.exchangePoint; }
    void UpdateExchangePoint(int point);

    // Friends.
    Shared<Domain::FriendList> FriendList() const { return _account.friendList; }
    void UpdateFriendList(const std::vector<WebAPI::FriendResponse>& responses);
    Shared<Domain::FriendUserList> FriendUserList() const { return _account.friendUserList; }
    void UpdateFriendUserList(const std::vector<WebAPI::FriendUserResponse>& responses);
    Shared<Domain::GreetList> GreetList() const { return _account.greetList; }
    void UpdateGreetList(const std::vector<WebAPI::GreetResponse>& responses);

    // The club room.
    Shared<Domain::MasterBannerList> MasterBannerList() const { return _account.masterBannerList; }
    void UpdateMasterBannerList(const std::vector<WebAPI::MasterBannerResponse>& responses);
    Shared<Domain::FooterBarTextList> ClubroomFooterBarTextList() const { return _account.clubroomFooterBarTextList; }
    void UpdateClubroomFooterBarText(const std::vector<std::string>& responses);
    Shared<Domain::GlobalMenu> GlobalMenu() const { return _account.globalMenu; }
    // Merges, and makes the menu if need be. With `update` the challenge count is the total, else a change.
    void UpdateGlobalMenu(std::string_view text, bool update);
    // From this Unix time on, the next login bonus is due.
    int64_t LoginBonusNextTime() const { return _account.loginBonusNextTime; }
    void UpdateLoginBonusNextTime(int64_t time) { _account.loginBonusNextTime = time; }
    // The newest news item already shown; -1 for none.
    int LastNewsId() const { return _account.lastNewsId; }
    void UpdateLastNewsID(int newsId) { _account.lastNewsId = newsId; }
    // 1 when the club room must load again. A 1 stays until it is overwritten with `forceUpdate`.
    int ClubroomUpdateFlag() const { return _account.clubroomUpdateFlag; }
    void UpdateClubroomUpdateFlag(int flag, bool forceUpdate);
    // 0 hides the menu's serial-code entry.
    int SettingMenuToSerial() const { return _account.settingMenuToSerial; }
    void UpdateSettingMenuToSerial(int setting) { _account.settingMenuToSerial = setting; }
    bool IsDisplayOfferWall() const { return _account.isDisplayOfferWall; }
    void SetIsDisplayOfferWall(int isDisplayed) { _account.isDisplayOfferWall = isDisplayed != 0; }

    // The web view adds it to the addresses of the HTML server.
    std::string SuperUserKey() const { return _superUserKey; }
    void SetSuperUserKey(std::string key) { _superUserKey = std::move(key); }
    // The last launch-link code that was sent to the server.
    std::string CheckedSchemeId() const { return _checkedSchemeId; }
    void SetCheckedSchemeId(std::string id) { _checkedSchemeId = std::move(id); }
    std::string AdId() const { return _adId; }
    void SetAdId(std::string adId) { _adId = std::move(adId); }

private:
    // What Cleanup forgets.
    struct Account {
        Shared<Domain::Adv> adv;
        Shared<Domain::User> user, prevUser;
        Shared<Domain::UserConfig> userConfig;
        Shared<Domain::UserEmblem> userEmblem;
        Shared<Domain::UserTutorial> userTutorial;
        Shared<Domain::UserMigration> userMigration;
        Shared<Domain::SStar> sstar;
        Shared<Domain::GameDefine> gameDefine;
        Shared<Domain::CostumeList> costumeList;
        Shared<Domain::CharaOrvaneList> charaOrvaneList;
        Shared<Domain::OrvaneMapCharaStatusList> orvaneMapCharaStatusList;
        Shared<Domain::ItemCharaStatusList> itemCharaStatusList;
        Shared<Domain::CharaList> charaList;
        Shared<Domain::SkillList> skillList;
        Shared<Domain::VoiceList> voiceList;
        Shared<Domain::TeamList> teamList;
        Shared<Domain::Strategy> strategy;
        Shared<Domain::EncounterList> encounterList;
        Shared<Domain::StoryUser> storyUser;
        Shared<Domain::StoryChapterKey> storyChapterKey;
        Shared<Domain::ScenarioList> scenarioList;
        Shared<Domain::CGList> cgList;
        Shared<Domain::OrvaneMapCharaList> orvaneMapCharaList;
        Shared<Domain::OrvaneMapCostumeList> orvaneMapCostumeList;
        Shared<Domain::MasterEventList> masterEventList;
        Shared<Domain::MasterSkillSpecialList> masterSkillSpecialList;
        Shared<Domain::MasterCostumeSpecialList> masterCostumeSpecialList;
        Shared<Domain::EventMapList> eventMapList;
        Shared<Domain::EventMapPoint> eventMapPoint;
        Shared<Domain::ItemList> itemList;
        Shared<Domain::RecoveryItemList> recoveryItemList;
        Shared<Domain::KeyItemList> keyItemList;
        Shared<Domain::RoomItemList> roomItemList;
        Shared<Domain::EmblemList> emblemList;
        Shared<Domain::PostList> postList;
        Shared<Domain::PostHistoryList> postHistoryList;
        Shared<Domain::ChallengeList> challengeList;
        Shared<Domain::ShopTabList> shopTabList;
        Shared<Domain::PurchaseLimit> purchaseLimit;
        Shared<Domain::MasterExchangeList> masterExchangeList;
        Shared<Domain::MasterExchangeTabList> masterExchangeTabList;
        Shared<Domain::ExchangeNumList> exchangeNumList;
        Shared<Domain::ExchangePoint> exchangePoint;
        Shared<Domain::FriendList> friendList;
        Shared<Domain::FriendUserList> friendUserList;
        Shared<Domain::GreetList> greetList;
        Shared<Domain::MasterBannerList> masterBannerList;
        Shared<Domain::FooterBarTextList> clubroomFooterBarTextList;
        Shared<Domain::GlobalMenu> globalMenu;
        int64_t loginBonusNextTime = 0;
        int lastNewsId = -1;
        int clubroomUpdateFlag = 0;
        int settingMenuToSerial = 0;
        bool isDisplayOfferWall = false;
    };

    void ResetAccount();
    void ApplyAccount(const WebAPI::AccountResponse& account, const std::vector<std::string>& footerTexts);

    Account _account;
    Shared<Domain::UserSaveList> _userSaveList;
    Shared<Domain::RecoveryCPDaily> _recoveryCPDaily;
    Shared<Domain::ProductList> _productList;
    Shared<Domain::ProductLoginBonusList> _productLoginBonusList;
    Shared<Domain::PurchaseCountList> _purchaseCountList;
    std::string _superUserKey, _checkedSchemeId, _adId;
};

}  // namespace Orvane::Domain
