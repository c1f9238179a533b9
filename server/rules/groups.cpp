// Each file of this folder holds the rules of one group of endpoints, and ends with the function that is named here.
#include "server/rule_book.h"

namespace Orvane::Server {

// Gathers the rules of the groups into one RuleBook. The functions are declared here and not in a
// header, so name, parameter and namespace must agree with the definition in the group's own file,
// or the program does not link. A new group needs a declaration and also a call in AllRules; with
// the declaration alone it builds, but its rules are missing from the book.
void AddAccountRules(RuleBook& rules);
void AddBondMapRules(RuleBook& rules);
void AddChallengeRules(RuleBook& rules);
void AddClubroomRules(RuleBook& rules);
void AddCollectionRules(RuleBook& rules);
void AddCoachRules(RuleBook& rules);
void AddEncounterRules(RuleBook& rules);
void AddEpisodeRules(RuleBook& rules);
void AddEventRules(RuleBook& rules);
void AddFriendRules(RuleBook& rules);
void AddLoginBonusRules(RuleBook& rules);
void AddMemberRules(RuleBook& rules);
void AddPostRules(RuleBook& rules);
void AddScenarioRules(RuleBook& rules);
void AddShopRules(RuleBook& rules);
void AddMatchRules(RuleBook& rules);
void AddSystemRules(RuleBook& rules);
void AddSoccerGameRules(RuleBook& rules);
void AddTeamRules(RuleBook& rules);
void AddRoomRules(RuleBook& rules);
void AddPracticeRules(RuleBook& rules);
void AddGachaRules(RuleBook& rules);
void AddLittlePresentRules(RuleBook& rules);
void AddExchangeRules(RuleBook& rules);
void AddDebugRules(RuleBook& rules);
void AddDebugProgressRules(RuleBook& rules);
void AddDebugClubRules(RuleBook& rules);

// One book goes by reference through all the calls, each adding to what is there, and is then
// returned by value. A caller gets a new book each time, as nothing is kept between calls.
RuleBook AllRules() {
    RuleBook rules;
    AddAccountRules(rules);
    AddBondMapRules(rules);
    AddChallengeRules(rules);
    AddClubroomRules(rules);
    AddCollectionRules(rules);
    AddCoachRules(rules);
    AddEncounterRules(rules);
    AddEpisodeRules(rules);
    AddEventRules(rules);
    AddFriendRules(rules);
    AddLoginBonusRules(rules);
    AddMemberRules(rules);
    AddPostRules(rules);
    AddScenarioRules(rules);
    AddShopRules(rules);
    AddMatchRules(rules);
    AddSystemRules(rules);
    AddSoccerGameRules(rules);
    AddTeamRules(rules);
    AddRoomRules(rules);
    AddPracticeRules(rules);
    AddGachaRules(rules);
    AddLittlePresentRules(rules);
    AddExchangeRules(rules);
    AddDebugRules(rules);
    AddDebugProgressRules(rules);
    AddDebugClubRules(rules);
    return rules;
}

}  // namespace Orvane::Server
