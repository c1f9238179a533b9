// Saving the teams that the player has edited.
#include "api/records/match.h"
#include "api/records/serializer.h"
#include "config/define.h"
#include "master/tables/chara_tables.h"
#include "master/tables/team_tables.h"
#include "server/rule_book.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

// Mobs may fill the field, several of one kind too, and seats on the bench may stay empty.
void CheckTeam(const Context& context, const TeamResponse& team) {
    // The id has to be one the account already has, so a save can replace a team but cannot add
    // one under an id made up by the request.
    Require(context.account.teams.contains(team.teamId), "チームが見つかりません");
    Require(static_cast<bool>(context.tables.MasterFormation()->TryFind(team.formationId)),
            "フォーメーションが正しくありません");

    // One set serves both the field and the bench, so a member who stands in both is refused as a
    // duplicate.
    std::set<int> placed;
    const auto place = [&](int charaId) {
        Require(context.account.charas.contains(charaId), "所属していない部員が含まれています");
        Require(placed.insert(charaId).second, "同じ部員が重複しています");
    };
    // An id in the mob range that has no row in the table is not a mob. It goes on to place(),
    // where the account must own it.
    const auto isMob = [&](int charaId) {
        return charaId >= Define::MOB_CHARACTER_START_ID && context.tables.MasterChara()->TryFind(charaId);
    };
    for (const auto slot : MemberSlots)
        if (!isMob(team.*slot)) place(team.*slot);
    // This has to come before the bench is placed. At this point the set holds just the field's
    // own members, so a leader on the bench or a mob is refused.
    Require(placed.contains(team.leaderCharaId), "リーダーはフィールドの部員から選んでください");
    for (const auto seat : BenchSlots)
        if (team.*seat != 0) place(team.*seat);
}

TeamEditResponse SaveTeams(Context& context, const TeamEditAPIRequest& request) {
    for (const TeamResponse& team : FromJson<std::vector<TeamResponse>>(request.teams)) {
        CheckTeam(context, team);
        context.account.teams[team.teamId] = team;
    }
    TeamEditResponse reply;
    for (const auto& [teamId, team] : context.account.teams) reply.teamResponses.push_back(team);
    return reply;
}

}  // namespace

void AddTeamRules(RuleBook& rules) { rules.Add(SaveTeams); }

}  // namespace Orvane::Server
