// The names under which scenes are loaded.
#pragma once

namespace Orvane::SceneName {

// The constants are pointers to characters, so == between two of them, or with a literal, compares
// addresses and not letters. Compare through std::string or std::string_view when a name comes
// from elsewhere.
inline constexpr const char* Adv = "Adv";
inline constexpr const char* Album = "Album";
inline constexpr const char* Book = "Book";
inline constexpr const char* Challenge = "Challenge";
// Written with a small m, unlike ClubMemberList below and the ClubMember_CharaId key in SceneArg.
// In a case-sensitive comparison "ClubMember" does not match it.
inline constexpr const char* Clubmember = "Clubmember";
inline constexpr const char* ClubMemberList = "ClubMemberList";
inline constexpr const char* Clubroom = "Clubroom";
inline constexpr const char* Costume = "Costume";
inline constexpr const char* Emblem = "Emblem";
inline constexpr const char* EventMap = "EventMap";
inline constexpr const char* EventRanking = "EventRanking";
inline constexpr const char* Exchange = "Exchange";
inline constexpr const char* Friend = "Friend";
inline constexpr const char* Gacha = "Gacha";
inline constexpr const char* Item = "Item";
inline constexpr const char* OrvaneMap = "OrvaneMap";
inline constexpr const char* LoginBonus = "LoginBonus";
inline constexpr const char* Post = "Post";
inline constexpr const char* Practice = "Practice";
inline constexpr const char* Room = "Room";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* Skill = "Skill";
inline constexpr const char* SoccerConfirm = "SoccerConfirm";
// SoccerConfirm and SoccerGameConfirm are different scenes, as are SoccerResult and
// SoccerGameResult.
inline constexpr const char* SoccerGameConfirm = "SoccerGameConfirm";
inline constexpr const char* SoccerGame = "SoccerGame";
inline constexpr const char* SoccerGameResult = "SoccerGameResult";
inline constexpr const char* SoccerLoad = "SoccerLoad";
// "SoccerLoad" is also the beginning of this name, so scenes have to be told apart by the whole
// name and not by a prefix.
inline constexpr const char* SoccerLoad2 = "SoccerLoad2";
inline constexpr const char* SoccerResult = "SoccerResult";
inline constexpr const char* TeamEdit = "TeamEdit";
inline constexpr const char* Title = "Title";
inline constexpr const char* DebugMenu = "DebugMenu";
inline constexpr const char* DebugChara = "DebugChara";

// A new scene must be entered here as well as above, as nothing ties the two together. The debug
// scenes are included, so code that walks the list meets them too. The order is not alphabetical,
// OrvaneMap standing before LoginBonus, so search it from end to end and not by halving.
inline constexpr const char* All[] = {Adv,           Album,
                                      Book,          Challenge,
                                      Clubmember,    ClubMemberList,
                                      Clubroom,      Costume,
                                      Emblem,        EventMap,
                                      EventRanking,  Exchange,
                                      Friend,        Gacha,
                                      Item,          OrvaneMap,
                                      LoginBonus,    Post,
                                      Practice,      Room,
                                      Shop,          Skill,
                                      SoccerConfirm, SoccerGameConfirm,
                                      SoccerGame,    SoccerGameResult,
                                      SoccerLoad,    SoccerLoad2,
                                      SoccerResult,  TeamEdit,
                                      Title,         DebugMenu,
                                      DebugChara};

}  // namespace Orvane::SceneName
