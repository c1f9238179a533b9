// The keys under which one scene leaves values for the next. A value is an int unless it says otherwise.
#pragma once

namespace Orvane::SceneArg {

// The constants carry no value type, so the compiler cannot check that the scene that writes a
// value and the scene that reads it agree; the type notes on these lines are the only record. The
// part before the underscore keeps like-named values apart: EventMap_CharaId, Skill_CharaId and
// Costume_CharaId are three keys, and setting one leaves the others as they were.
inline constexpr const char* EventMap_EventId = "EventMap_EventId";
inline constexpr const char* EventMap_CharaId = "EventMap_CharaId";
inline constexpr const char* EventMap_ChapterId = "EventMap_ChapterId";
inline constexpr const char* EventMap_PrevContentLocalPosition = "EventMap_PrevContentLocalPosition";  // Vec3
inline constexpr const char* EventRanking_EventId = "EventRanking_EventId";
inline constexpr const char* OrvaneMap_SceneState = "OrvaneMap_SceneState";
// Two characters take two int keys, told apart by the final digit.
inline constexpr const char* OrvaneMap_CharaCharaId1 = "OrvaneMap_CharaCharaId1";
inline constexpr const char* OrvaneMap_CharaCharaId2 = "OrvaneMap_CharaCharaId2";
inline constexpr const char* OrvaneMap_CostumeCharaId = "OrvaneMap_CostumeCharaId";
inline constexpr const char* OrvaneMap_CostumeCostumeId = "OrvaneMap_CostumeCostumeId";
inline constexpr const char* OrvaneMap_PrevContentLocalPosition = "OrvaneMap_PrevContentLocalPosition";  // Vec3
inline constexpr const char* Album_SelectCharaId = "Album_SelectCharaId";
inline constexpr const char* Album_SelectScenarioId = "Album_SelectScenarioId";
inline constexpr const char* Gacha_InitGhacaId = "Gacha_InitGhacaId";
inline constexpr const char* Item_InitCategory = "Item_InitCategory";
inline constexpr const char* Title_UpdateDomain = "Title_UpdateDomain";
// Holds text, not an int: one of the SceneName values. Each of the five BackScene keys belongs to
// its own scene, so a return target left for Practice is not seen under Skill_BackScene.
inline constexpr const char* Practice_BackScene = "Practice_BackScene";  // a scene name
inline constexpr const char* Practice_GeneralComentReward = "Practice_GeneralComentReward";
inline constexpr const char* ClubMemberList_CharaId = "ClubMemberList_CharaId";
inline constexpr const char* ClubMember_CharaId = "ClubMember_CharaId";
inline constexpr const char* Skill_CharaId = "Skill_CharaId";
inline constexpr const char* Skill_ChangeSkillType = "Skill_ChangeSkillType";
inline constexpr const char* Skill_FieldSkillNum = "Skill_FieldSkillNum";
inline constexpr const char* Skill_BackScene = "Skill_BackScene";  // a scene name
inline constexpr const char* Costume_CharaId = "Costume_CharaId";
inline constexpr const char* Costume_BackScene = "Costume_BackScene";    // a scene name
inline constexpr const char* TeamEdit_BackScene = "TeamEdit_BackScene";  // a scene name
inline constexpr const char* SoccerLoad_Strategy = "SoccerLoad_Strategy";
inline constexpr const char* Exchange_BackScene = "Exchange_BackScene";  // a scene name
inline constexpr const char* SoccerGameConfirm_EncounterManId = "SoccerGameConfirm_EncounterManId";
inline constexpr const char* SoccerGame_TeamId = "SoccerGame_TeamId";
// The one key here whose text differs from its constant's name. Code that spells out
// "SoccerGame_EncounterManId" would address another entry, so use the constant.
// SoccerGameConfirm_EncounterManId is a separate key too, and a value left there does not appear
// under this one.
inline constexpr const char* SoccerGame_EncounterManId = "SoccerGame_EnemyId";
inline constexpr const char* SoccerGame_Cost = "SoccerGame_Cost";
inline constexpr const char* Book_InitCategory = "Book_InitCategory";
inline constexpr const char* Shop_ShopTabId = "Shop_ShopTabId";
inline constexpr const char* Debug_IsCharaDebug = "Debug_IsCharaDebug";  // bool

}  // namespace Orvane::SceneArg
