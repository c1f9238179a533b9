// Deciding a story or event match, and what it earns. The reply is kept, so that a client that was cut off during the
// show can ask for it again.
#include "api/records/serializer.h"
#include "master/tables/costume_tables.h"
#include "server/match/event_bonus.h"
#include "server/match/highlight.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/challenges.h"
#include "server/shared/coach.h"
#include "server/shared/episodes.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

// What each member of the squad takes from a match, and the share of the episode's experience that the coach gets.
struct Gains {
    int charaExp, costumeExp, coachBond, coachExpPercent;
};
constexpr Gains WinGains{.charaExp = 30, .costumeExp = 30, .coachBond = 10, .coachExpPercent = 100};
constexpr Gains LossGains{.charaExp = 10, .costumeExp = 10, .coachBond = 3, .coachExpPercent = 50};
// Between those who made the winning play.
constexpr int HighlightBond = 30;

std::string DescribeSquad(Account& account, const std::vector<int>& squad) {
    std::string text = fmt::format("|{},{}", account.user.rank, account.user.exp);
    for (const int charaId : squad) {
        const CharaResponse& chara = OwnedChara(account, charaId);
        const CostumeResponse& costume = WornCostume(account, charaId);
        text +=
            fmt::format("|{},{},{},{},{},{}", charaId, chara.lv, chara.exp, costume.lv, costume.exp, costume.orvane);
    }
    return text;
}

void Report(const Battle& battle, SoccerEndResponse& reply) {
    reply.userScore = battle.userScore;
    reply.targetScore = battle.targetScore;
    reply.shootDiff = battle.Lead(Status::Shoot);
    reply.dribbleDiff = battle.Lead(Status::Dribble);
    reply.passDiff = battle.Lead(Status::Pass);
    reply.defenseDiff = battle.Lead(Status::Defense);
    reply.allDiff = battle.TotalLead();
    std::tie(reply.userTotalShoot, reply.userTotalDribble, reply.userTotalPass, reply.userTotalDefense) =
        std::tuple_cat(battle.user.values);
    std::tie(reply.enemyTotalShoot, reply.enemyTotalDribble, reply.enemyTotalPass, reply.enemyTotalDefense) =
        std::tuple_cat(battle.opponent.values);
    reply.userAllTotalStatus = battle.user.Sum();
    reply.enemyAllTotalStatus = battle.opponent.Sum();
    reply.invokeWazaList = battle.wazaIds;
    reply.invokeFieldSkillIdList = battle.fieldSkillIds;
    reply.invokeBenchSkillIdList = battle.benchSkillIds;
    reply.soccerEndGameData = battle.show;
}

void GrowSquad(Context& context, const std::vector<int>& squad, const Gains& gains, SoccerEndResponse& reply) {
    reply.addOrvane = gains.coachBond;
    for (const int charaId : squad) {
        AddCharaExp(context.account, charaId, gains.charaExp);
        CostumeResponse& costume = WornCostume(context.account, charaId);
        AddCostumeBond(costume, gains.coachBond);
        const bool hasWaza = context.tables.MasterCostume()->Find(costume.costumeId)->wazaId > 0;
        if (hasWaza && AddCostumeExp(costume, gains.costumeExp)) reply.releaseWazaCharaIdList.push_back(charaId);
    }
}

// A member who made the play alone draws closer to the coach instead.
void DeepenBonds(Account& account, const std::vector<int>& stars) {
    if (stars.size() == 1) AddCostumeBond(WornCostume(account, stars[0]), HighlightBond);
    for (size_t first = 0; first < stars.size(); ++first)
        for (size_t second = first + 1; second < stars.size(); ++second)
            AddPairBond(account, stars[first], stars[second], HighlightBond);
}

void RewardWin(Context& context, const Episode& episode, const std::vector<int>& squad, SoccerEndResponse& reply) {
    reply.getReward = RewardString(ClearEpisode<SoccerEndResponse>(context, episode));
    ++context.account.winsByLeader[reply.beforeTeamData->leaderCharaId];
    reply.addMp = episode.mp;
    reply.isReadScenario = !episode.isCleared;
    reply.addCharaOrvane = HighlightBond;
    DeepenBonds(context.account, StarringMembers(*reply.soccerManga));

    if (episode.eventId == 0) return;
    const int bonus = SkillBonusEmp(context.account, SkillSpecials(context), episode.eventId, squad, episode.emp);
    Grant(context, {ObjectType::EMP, episode.eventId, episode.emp + bonus});
    reply.addEventPoints = {{.eventId = episode.eventId, .eventPoint = episode.emp + bonus, .skillEffectPoint = bonus}};
}

SoccerEndResponse PlayMatch(Context& context, const SoccerEndAPIRequest& request) {
    Account& account = context.account;
    const Episode episode = FindEpisode(context, request.story_id);
    RequirePlayable(context, episode);
    Require(episode.targetTeamId > 0, "このストーリーに試合はありません");
    const auto strategy = StatusOf(request.strategy);
    Require(strategy || request.strategy == 0, "作戦が正しくありません");
    const TeamResponse team = RequireOwned(account.teams, request.team_id, "チームが見つかりません");
    Require(TrySpendCp(context, episode.cp), "CPが足りません");

    // The opponent is the episode's, whichever the request names.
    const Side user = UserSide(context, team), opponent = OpponentSide(context, episode.targetTeamId);
    const Battle battle = PlayBattle(user, opponent, account.strategy, strategy, context.random);
    const std::vector<int> squad = user.MemberIds();
    SoccerEndResponse reply{.status = 1,
                            .soccerResultId = ++account.lastMatchId,
                            .teamId = team.teamId,
                            .targetTeamId = episode.targetTeamId,
                            .soccerManga = ChooseHighlight(context, battle, user, opponent, episode.mangaFieldId),
                            .beforeResultData = DescribeSquad(account, squad),
                            .beforeTeamData = team,
                            .strategy = request.strategy};
    Report(battle, reply);

    const Gains& gains = battle.IsWon() ? WinGains : LossGains;
    GrowSquad(context, squad, gains, reply);
    reply.addExp = episode.exp * gains.coachExpPercent / 100;
    AddUserExp(context, reply.addExp);
    if (battle.IsWon()) RewardWin(context, episode, squad, reply);
    const StoryResponse played = MarkStoryPlayed(account, episode.storyId);
    CountMatch(context);

    OpenFreeSquares<SoccerEndResponse>(context);
    // Whatever follows from the match's gains, such as bond-map squares and challenges, belongs before this line.
    FillChanges(context, reply);
    PutStoryFirst(reply.updateStories, played);
    // The client works out what a member's bonds add only when it gets his record, changed or not.
    reply.updateCharas = Values(account.charas);
    return reply;
}

// Only the last match is kept: the holdings in an older reply would set the client's back.
SoccerEndResponse EndMatch(Context& context, const SoccerEndAPIRequest& request) {
    Account& account = context.account;
    if (request.soccer_result_id > 0) {
        Require(request.soccer_result_id == account.lastMatchId, "試合の結果が見つかりません");
        return FromJson<SoccerEndResponse>(account.lastMatchReply);
    }
    SoccerEndResponse reply = PlayMatch(context, request);
    account.lastMatchReply = ToJson(reply);
    return reply;
}

}  // namespace

void AddMatchRules(RuleBook& rules) { rules.Add(EndMatch); }

}  // namespace Orvane::Server
