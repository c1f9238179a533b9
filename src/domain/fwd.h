// The names of GlobalData's models and of the records they are made from, for headers that need no more.
#pragma once

namespace Orvane::WebAPI {

// Lets headers name these types in pointers, references and function declarations without
// including their definitions, which keeps includes light and allows headers to refer to each
// other. The types stay incomplete until a source file includes the defining header, and creating
// an object, reading a member or taking a size needs that definition. The same holds for a
// Nullable of any record.
template <class T>
class Nullable;

// Keep the keyword the same as in the definition: the language accepts a mix of struct and class,
// but some compilers encode the keyword in linker names.
struct AccountResponse;
struct ChallengeResponse;
struct CharaOrvaneResponse;
struct CharaResponse;
struct EmblemResponse;
struct EventMapResponse;
struct ExchangeNumResponse;
struct FriendResponse;
struct FriendUserResponse;
struct GameDefineResponse;
struct GreetResponse;
struct ItemCharaStatusResponse;
struct ItemResponse;
struct KeyItemResponse;
struct MasterBannerResponse;
struct MasterCostumeSpecialResponse;
struct MasterEventResponse;
struct MasterExchangeResponse;
struct MasterExchangeTabResponse;
struct MasterSkillSpecialResponse;
struct MigrationResponse;
struct OrvaneMapCharaResponse;
struct OrvaneMapCharaStatusResponse;
struct OrvaneMapCostumeResponse;
struct PostHistoryResponse;
struct ProductLoginBonusResponse;
struct ProductResponse;
struct PurchaseCountResponse;
struct PurchaseLimitResponse;
struct RecoveryCPDailyResponse;
struct RecoveryItemResponse;
struct RoomItemResponse;
struct SStarResponse;
struct ShopTabResponse;
struct SoccerGameEncounterResponse;
struct StoryChapterKeyResponse;
struct StoryResponse;
struct StrategyResponse;
struct TeamResponse;
struct TutorialResponse;
struct UserConfigResponse;
struct UserEmblemResponse;
struct UserRegisterAPIResponse;
struct UserResponse;
struct UserSaveResponse;
struct UserSigninAPIResponse;

}  // namespace Orvane::WebAPI

namespace Orvane::Domain {

// Each name must stay a real class in this namespace, since an alias of the same name would
// conflict with its declaration here. Base classes are unknown at this point too, so a pointer
// converts to a base only after the definition is included.
class Adv;
class CGList;
class ChallengeList;
class CharaList;
class CharaOrvaneList;
class CostumeList;
class EmblemList;
class EncounterList;
class EventMapList;
class EventMapPoint;
class ExchangeNumList;
class ExchangePoint;
class FooterBarTextList;
class FriendList;
class FriendUserList;
class GameDefine;
class GlobalMenu;
class GreetList;
class ItemCharaStatusList;
class ItemList;
class KeyItemList;
class MasterBannerList;
class MasterCostumeSpecialList;
class MasterEventList;
class MasterExchangeList;
class MasterExchangeTabList;
class MasterSkillSpecialList;
class OrvaneMapCharaList;
class OrvaneMapCharaStatusList;
class OrvaneMapCostumeList;
class PostHistoryList;
class PostList;
class ProductList;
class ProductLoginBonusList;
class PurchaseCountList;
class PurchaseLimit;
class RecoveryCPDaily;
class RecoveryItemList;
class RoomItemList;
class SStar;
class ScenarioList;
class ShopTabList;
class SkillList;
class StoryChapterKey;
class StoryUser;
class Strategy;
class TeamList;
class User;
class UserConfig;
class UserEmblem;
class UserMigration;
class UserSaveList;
class UserTutorial;
class VoiceList;

}  // namespace Orvane::Domain
