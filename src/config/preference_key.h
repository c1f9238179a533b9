// The fixed names in the preference store. Besides these, each downloaded file's path names its hash.
#pragma once

#include <algorithm>
#include <string_view>

namespace Orvane::PreferenceKey {

// The account. The cipher pair is kept in protected storage under these names, never among the preferences.
inline constexpr const char* UserId = "UserId";
inline constexpr const char* ViewId = "ViewId";
inline constexpr const char* CryptKey = "CryptKey";
inline constexpr const char* CryptIV = "CryptIV";

// The text choices of the current match's manga.
inline constexpr const char* SoccerMangaTextTargetCommon = "SoccerMangaTextTargetCommon";
inline constexpr const char* SoccerMangaTextVariationMain = "SoccerMangaTextVariationMain";
inline constexpr const char* SoccerMangaTextVariationOther = "SoccerMangaTextVariationOther";

// The shop: the player's age bracket, and a purchase that the server has not yet accepted.
inline constexpr const char* AgeType = "AgeType";
inline constexpr const char* PURCHASE_START = "PURCHASE_START";
inline constexpr const char* PURCHASE_RECEIPT = "PURCHASE_RECEIPT";
inline constexpr const char* PURCHASE_PRODUCT_ID = "PURCHASE_PRODUCT_ID";
inline constexpr const char* PURCHASE_STORE_PRODUCT_ID = "PURCHASE_STORE_PRODUCT_ID";

// A story or match under way, so that the title can offer to resume it.
inline constexpr const char* READING_SCENARIO_ID = "READING_SCENARIO_ID";
inline constexpr const char* GAME_SOCCER_RESULT_ID = "GAME_SOCCER_RESULT_ID";
inline constexpr const char* GAME_SOCCER_STRATEGY = "GAME_SOCCER_STRATEGY";
inline constexpr const char* MAIN_STORY_SCENARIO_READ = "MAIN_STORY_SCENARIO_READ";
inline constexpr const char* MINI_GAME_SOCCER_RESULT_ID = "MINI_GAME_SOCCER_RESULT_ID";

// One-time markers of earlier versions: no longer written, but reported at sign-in.
inline constexpr const char* ShowTutorialAfterUserName = "ShowTutorialAfterUserName";
inline constexpr const char* SHOW_TEAM_EDIT_TIPS = "SHOW_TEAM_EDIT_TIPS";
inline constexpr const char* ShowTutorialMainStoryInduction = "ShowTutorialMainStoryInduction";
inline constexpr const char* SHOW_LOSED_PRACTICE_GUID = "SHOW_LOSSED_PRACTICE_GUID";  // stored with a double S
inline constexpr const char* ShowStoreReview = "ShowStoreReview";

// The player's settings.
inline constexpr const char* BGM_VOLUME = "BGM_VOLUME";
inline constexpr const char* SE_VOLUME = "SE_VOLUME";
inline constexpr const char* VOICE_VOLUME = "VOICE_VOLUME";
inline constexpr const char* IS_NOTIFICATION = "IS_NOTIFICATION";

// What screens remember between visits.
inline constexpr const char* POSSESSION_CHARA_LIST = "POSSESSION_CHARA_LIST";
inline constexpr const char* PRACTICE_CHARA_LIST = "PRACTICE_CHARA_LIST";
inline constexpr const char* PRACTICE_CHARA_GROUND_MEMBER = "PRACTICE_CHARA_GROUND_MEMBER";
inline constexpr const char* PRACTICE_SOCCER_GAME = "PRACTICE_SOCCER_GAME";
inline constexpr const char* ChallengeCheckUnixTime = "ChallengeCheckUnixTime";
inline constexpr const char* FriendIconBadgeFriend = "FriendIconBadgeFriend";
inline constexpr const char* FriendIconBadgeRequestTo = "FriendIconBadgeRequestTo";
inline constexpr const char* FriendIconBadgeRequestFrom = "FriendIconBadgeRequestFrom";
inline constexpr const char* EmblemLoaded = "EmblemLoaded";

inline constexpr std::string_view All[] = {UserId,
                                           ViewId,
                                           CryptKey,
                                           CryptIV,
                                           SoccerMangaTextTargetCommon,
                                           SoccerMangaTextVariationMain,
                                           SoccerMangaTextVariationOther,
                                           AgeType,
                                           PURCHASE_START,
                                           PURCHASE_RECEIPT,
                                           PURCHASE_PRODUCT_ID,
                                           PURCHASE_STORE_PRODUCT_ID,
                                           READING_SCENARIO_ID,
                                           GAME_SOCCER_RESULT_ID,
                                           GAME_SOCCER_STRATEGY,
                                           MAIN_STORY_SCENARIO_READ,
                                           MINI_GAME_SOCCER_RESULT_ID,
                                           ShowTutorialAfterUserName,
                                           SHOW_TEAM_EDIT_TIPS,
                                           ShowTutorialMainStoryInduction,
                                           SHOW_LOSED_PRACTICE_GUID,
                                           ShowStoreReview,
                                           BGM_VOLUME,
                                           SE_VOLUME,
                                           VOICE_VOLUME,
                                           IS_NOTIFICATION,
                                           POSSESSION_CHARA_LIST,
                                           PRACTICE_CHARA_LIST,
                                           PRACTICE_CHARA_GROUND_MEMBER,
                                           PRACTICE_SOCCER_GAME,
                                           ChallengeCheckUnixTime,
                                           FriendIconBadgeFriend,
                                           FriendIconBadgeRequestTo,
                                           FriendIconBadgeRequestFrom,
                                           EmblemLoaded};

// A name from outside must not be one of these.
inline bool IsFixed(std::string_view key) { return std::ranges::find(All, key) != std::end(All); }

}  // namespace Orvane::PreferenceKey
