// Practice matches against a rival met in practice. The start takes the CP and the encounter and lays out the
// mini-games; the client plays them, reports each result, and at the end its scores and the items it picked up, from
// which the outcome follows. The match is kept, so that a client cut off can resume it and read its end again.
#include "api/records/serializer.h"
#include "config/tutorial_progress.h"
#include "master/tables/costume_tables.h"
#include "master/tables/practice_tables.h"
#include "master/tables/skill_tables.h"
#include "master/tables/user_tables.h"
#include "server/match/side.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/challenges.h"
#include "server/shared/changes.h"
#include "server/shared/coach.h"
#include "server/shared/events.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

// Sent as startGame in place of a mini-game when the mini-games are skipped, or when the match
// being resumed has already ended.
constexpr int ResultGame = 99;
// The cost is also a factor of the gains at the end, so a won match at 5 CP yields five times what
// it does at 1 CP.
constexpr std::array Costs{1, 3, 5};
// A start whose limit passed while the coach chose the cost is still taken.
constexpr int64_t LimitGrace = 5 * 60;
constexpr int DefendersPerStretch = 2, PassDefenders = 2, Receivers = 2, ItemsAtMost = 4;
constexpr int CourseHalfWidth = 380, CourseHalfHeight = 160;
// An item's picture is 56 across; its middle keeps this far inside the course, so that it is seen whole between the
// course's lines and clear of the dribbler's panel at the lower left.
constexpr int ItemHalfSize = 28;
// Of a defender's defense, what stands against the dribble: a new club's dribbler survives a contact or two.
constexpr int DefenderSharePercent = 35;
// The first limits the skill cards dealt at the start, the second the field skills named in the
// end's reply.
constexpr int SkillCardSlots = 6, FieldSkillsAtMost = 6;
constexpr int PenetrateRate = 100;

using Position = Master::PositionType;

// The rival team as the mini-games need it: its master record, and those of its players whose rows
// were found, in the order of their slots.
struct Opponent {
    struct Player {
        int charaId = 0;
        Position position{};
        Statuses statuses;
    };
    // A reference, not a copy, so an Opponent can be used only as long as the record it was made
    // from.
    const Master::MasterSoccerGameEnemyTeamRecord& team;
    std::vector<Player> players;

    // The first of that position, or any other when it has none.
    const Player& Of(Position position, size_t skip = 0) const {
        // Players of the wanted position are listed first and the others after them, both in slot
        // order, and skip wraps around the whole list. With two MF among eleven players, skips 0
        // and 1 give those two, 2 gives the first of the others, and 11 gives the first MF again.
        // The list must not be empty, as the remainder divides by its size; ReadOpponent sees to
        // that.
        std::vector<const Player*> found;
        for (const Player& player : players)
            if (player.position == position) found.push_back(&player);
        for (const Player& player : players)
            if (player.position != position) found.push_back(&player);
        return *found.at(skip % found.size());
    }
};

Opponent ReadOpponent(const Context& context, int enemyTeamId) {
    const auto& tables = context.tables;
    const auto team = tables.MasterSoccerGameEnemyTeam()->Find(enemyTeamId);
    const auto formation = tables.MasterFormation()->Find(team->EnemyFormationId);
    Opponent opponent{*team, {}};
    for (size_t slot = 0; slot < team->MemberEnemyCharaIds.size(); ++slot) {
        const auto row = tables.MasterSoccerGameEnemyChara()->TryFind(team->MemberEnemyCharaIds.at(slot));
        // A slot without a row is left out, but the slot number still moves on, so the players
        // after it keep their own positions in the formation.
        if (!row) continue;
        Statuses statuses;
        // These are read back through Status, so their order here has to agree with the order in
        // which Statuses is indexed.
        statuses.values = {row->Shoot, row->Dribble, row->Pass, row->Defense};
        opponent.players.push_back({row->CharaId, formation->PositionTypes.at(slot), statuses});
    }
    // Opponent::Of needs at least one player to fall back on.
    Require(!opponent.players.empty(), "練習試合の相手が見つかりません");
    return opponent;
}

// The special move of a player whose costume has reached its level.
int WazaOf(const Side& side, int charaId) {
    // Gives 0 both for a player who is not in the side and for one without a special move.
    for (const Player& player : side.players)
        if (player.charaId == charaId && player.waza) return player.waza->WazaId;
    return 0;
}

// The club's three who carry the ball: the best dribbler first, then the two best passers of the others.
std::vector<int> Carriers(const Context& context, const Side& side) {
    std::vector<int> members = side.MemberIds();
    // MemberIds includes the bench, whose players cannot carry the ball.
    std::erase_if(members, [&](int id) {
        return std::ranges::any_of(side.bench, [id](const auto& player) { return player.charaId == id; });
    });
    // With fewer than three, the resize below would fill the list up with the id 0, and an empty
    // list would have no second place to sort from.
    Require(members.size() >= 1 + Receivers, "練習試合には部員が3人必要です");
    const auto by = [&](Status status) {
        // The status is captured by value, because the comparison outlives the call of by that
        // made it.
        return [&context, status](int a, int b) {
            return MemberStatuses(context, a)[status] > MemberStatuses(context, b)[status];
        };
    };
    std::ranges::stable_sort(members, by(Status::Dribble));
    // The best dribbler stays in front while the rest are sorted again. If A, B, C and D dribble
    // 90, 80, 70 and 60 and B, C and D pass 40, 50 and 70, the first sort gives A, B, C, D and
    // this one A, D, C, B, of which A, D and C remain. Equal passers keep their order by dribble.
    std::stable_sort(members.begin() + 1, members.end(), by(Status::Pass));
    members.resize(1 + Receivers);
    return members;
}

// Builds the dribble mini-game: the carriers, two defenders in each of three stretches, and up to
// four items strewn over them. The items also go into placed, which the match keeps, so that the
// end can compare what the client says it picked up with what was laid out.
SoccerGameDribbleResponse LayCourse(Context& context, const Side& side, const std::vector<int>& carriers,
                                    const Opponent& opponent, std::vector<SoccerGameDribbleItemResponse>& placed) {
    SoccerGameDribbleResponse dribble{.dribbleFirstCharaId = carriers.front()};
    for (const int id : carriers) {
        const int status = MemberStatuses(context, id)[Status::Dribble];
        dribble.dribbleCharaList.push_back({.dribbleCharaId = id,
                                            .dribbleStatusAfter = status,
                                            .dribbleStatusBefore = status,
                                            .wazaId = WazaOf(side, id)});
    }
    const std::array defenders{&dribble.defenseEnemyDataList1, &dribble.defenseEnemyDataList2,
                               &dribble.defenseEnemyDataList3};
    for (size_t stretch = 0; stretch < defenders.size(); ++stretch)
        for (int index = 0; index < DefendersPerStretch; ++index) {
            // The skip is 0 and 1 in the first stretch, 2 and 3 in the second, 4 and 5 in the
            // third. Of wraps it, so a small team repeats players instead of failing.
            const auto& player = opponent.Of(stretch == 0 ? Position::MF : Position::DF, stretch * 2 + index);
            // A defense of 250 counts here as 250 * 35 / 100 = 87, rounded down. The pass and the
            // shot use the full value.
            defenders.at(stretch)->push_back(
                {.enemyCharaId = player.charaId,
                 .dribbleStatus = player.statuses[Status::Defense] * DefenderSharePercent / 100});
        }

    const auto rewards = ParseRewards(opponent.team.AddReward);
    const std::array items{&dribble.itemDataList1, &dribble.itemDataList2, &dribble.itemDataList3};
    // Range leaves out its upper bound, hence the + 1 for one to four items. A team without
    // rewards lays out none, and the draw from the empty list below is not reached.
    const int count = rewards.empty() ? 0 : context.random.Range(1, ItemsAtMost + 1);
    for (int index = 0; index < count; ++index) {
        const Reward& reward = rewards.at(context.random.Range(0, static_cast<int>(rewards.size())));
        // One piece is laid out whatever number the reward names, and the client has to report it
        // with that same 1. The middle falls within 380 to either side and 160 - 28 = 132 up or
        // down.
        const SoccerGameDribbleItemResponse item{
            .objectType = static_cast<int>(reward.type),
            .itemId = reward.id,
            .itemNum = 1,
            .positionX = context.random.Range(-CourseHalfWidth, CourseHalfWidth + 1),
            .positionY = context.random.Range(-(CourseHalfHeight - ItemHalfSize), CourseHalfHeight - ItemHalfSize + 1)};
        // The stretch is drawn anew for each item, so one stretch may hold them all and another
        // none.
        items.at(context.random.Range(0, static_cast<int>(items.size())))->push_back(item);
        placed.push_back(item);
    }
    return dribble;
}

// Lays out all four mini-games from the user's side and the rival, even when they are skipped,
// since the end reads the carriers back from this reply. It takes no CP and keeps no match itself;
// its callers do so once it has succeeded.
SoccerGameStartAPIResponse LayOut(Context& context, const TeamResponse& team, int enemyTeamId,
                                  std::vector<SoccerGameDribbleItemResponse>& placed) {
    const Side side = UserSide(context, team);
    const Opponent opponent = ReadOpponent(context, enemyTeamId);
    const std::vector<int> carriers = Carriers(context, side);
    const auto status = [&](int id, Status which) { return MemberStatuses(context, id)[which]; };

    SoccerGameStartAPIResponse reply{.startGame = context.isMiniGameSkipped ? ResultGame : context.firstMiniGame,
                                     .enemyTeamId = enemyTeamId};
    reply.dribbleData = LayCourse(context, side, carriers, opponent, placed);

    SoccerGamePassResponse pass;
    // The same three who dribble also pass and shoot, in the same order.
    for (const int id : carriers)
        pass.passCharacterList.push_back({.charaId = id,
                                          .passStatusAfter = status(id, Status::Pass),
                                          .passStatusBefore = status(id, Status::Pass),
                                          .wazaId = WazaOf(side, id)});
    for (int index = 0; index < PassDefenders; ++index) {
        const auto& player = opponent.Of(Position::MF, index);
        pass.defenseEnemyDataList.push_back(
            {.enemyCharaId = player.charaId, .passStatus = player.statuses[Status::Defense]});
    }
    reply.passData = pass;

    SoccerGameShootResponse shoot;
    for (const int id : carriers)
        shoot.shootCharaList.push_back({.shootCharaId = id,
                                        .shootStatusBefore = status(id, Status::Shoot),
                                        .shootStatusAfter = status(id, Status::Shoot),
                                        .wazaId = WazaOf(side, id),
                                        .penetrateRate = PenetrateRate});
    // A team without a goalkeeper puts another of its players in the goal, so there is someone to
    // take the id and defense from.
    const auto& keeper = opponent.Of(Position::GK);
    shoot.enemyGoalKeeperId = keeper.charaId;
    shoot.enemyDefenseStatus = keeper.statuses[Status::Defense];
    reply.shootData = shoot;

    std::vector<int> members = side.MemberIds();
    // The bench is not left out here as it is in Carriers. The first of equals is taken, and the
    // list cannot be empty, because Carriers has already required three members.
    const int defender = *std::ranges::max_element(members, {}, [&](int id) { return status(id, Status::Defense); });
    const auto& forward = opponent.Of(Position::FW);
    reply.defenseData = SoccerGameDefenseResponse{.defenseCharaId = defender,
                                                  .defenseStatusAfter = status(defender, Status::Defense),
                                                  .defenseStatusBefore = status(defender, Status::Defense),
                                                  .wazaId = WazaOf(side, defender),
                                                  .enemyForwardCharaID = forward.charaId,
                                                  .enemyShootStatus = forward.statuses[Status::Shoot]};

    // The field skills of the players, as many as there are cards.
    for (const Player& player : side.players)
        for (const EquippedSkill& skill : player.fieldSkills)
            if (player.IsMember() && skill.row->SkillId > 0 && reply.skillDataList.size() < SkillCardSlots &&
                context.account.skills.contains(skill.row->SkillId))
                reply.skillDataList.push_back({.charaId = player.charaId, .skillId = skill.row->SkillId});
    return reply;
}

// A kept match is resumed by a blank request or by one that repeats its team, encounter and cost.
// With team 2, encounter 7 and 3 CP kept, both 0, 0, 0 and 2, 7, 3 resume it, but 2, 7, 5 does
// not. A manId of 0 means that no match is kept.
bool IsResume(const PracticeMatch& open, const SoccerGameStartAPIRequest& request) {
    if (open.manId == 0) return false;
    const bool isBlank = request.teamId == 0 && request.encounterManId == 0 && request.costCp == 0;
    const bool isSame =
        request.teamId == open.teamId && request.encounterManId == open.manId && request.costCp == open.costCp;
    return isBlank || isSame;
}

// The lesson's match: against the first rival, for the 1 CP that its one cost button shows, with or without an
// encounter waiting, and with member 1 in every list, since the lesson hands the ball to him.
constexpr int LessonMatch = -1, LessonTeam = 1, LessonRival = 1, LessonMember = 1;

// Makes sure that the lesson's member is in a list, whichever field holds the id there. If he is
// missing he takes the last place, which leaves the first carrier, named separately in the dribble
// data, where he was. Only the id changes; the other values of that entry stay.
template <class Entry, class Id>
void PutMemberIn(std::vector<Entry>& list, Id Entry::* id) {
    if (list.empty() || std::ranges::find(list, LessonMember, id) != list.end()) return;
    list.back().*id = LessonMember;
}

SoccerGameStartAPIResponse StartLesson(Context& context, const SoccerGameStartAPIRequest& request) {
    Account& account = context.account;
    Require(request.teamId == LessonTeam && request.costCp == 1, "練習試合が見つかりません");
    PracticeMatch& open = account.practiceMatch;
    // A coach sent back to the lesson's match plays it again as it was laid out; once it has ended, its end is the
    // one kept, so that its rank-up and square come once.
    if (open.manId == LessonMatch) return FromJson<SoccerGameStartAPIResponse>(open.startReply);
    const TeamResponse team = RequireOwned(account.teams, LessonTeam, "チームが見つかりません");
    PracticeMatch match{
        .manId = LessonMatch, .teamId = team.teamId, .enemyTeamId = LessonRival, .costCp = request.costCp};
    SoccerGameStartAPIResponse reply = LayOut(context, team, LessonRival, match.placedItems);
    // Spent after the layout, so that a team which cannot play is refused before it costs CP.
    Require(TrySpendCp(context, match.costCp), "CPが足りません");
    PutMemberIn(reply.dribbleData->dribbleCharaList, &SoccerGameDribbleCharaResponse::dribbleCharaId);
    PutMemberIn(reply.passData->passCharacterList, &SoccerGamePassCharaResponse::charaId);
    PutMemberIn(reply.shootData->shootCharaList, &SoccerGameShootCharaResponse::shootCharaId);
    // Written after the lesson's member was put in, as both a resumed start and the end read the
    // lists from this text.
    match.startReply = ToJson(reply);
    // Takes the place of whatever other match was kept, ended or not.
    open = std::move(match);
    return reply;
}

SoccerGameStartAPIResponse Start(Context& context, const SoccerGameStartAPIRequest& request) {
    Account& account = context.account;
    PracticeMatch& open = account.practiceMatch;
    // Looked at before the resume, since a request without an encounter could otherwise bring back
    // an earlier match in place of the lesson.
    if (request.encounterManId == 0 && account.tutorialProgress == TutorialProgress::SoccerGame)
        return StartLesson(context, request);
    if (IsResume(open, request)) {
        // No mini-game is left to play, so the client is sent on to the result, and End then
        // answers with the kept reply.
        if (open.isEnded) return {.startGame = ResultGame, .enemyTeamId = open.enemyTeamId};
        return FromJson<SoccerGameStartAPIResponse>(open.startReply);
    }
    Require(request.encounterManId > 0, "練習試合が見つかりません");
    const auto encounter =
        std::ranges::find(account.encounters, request.encounterManId, &SoccerGameEncounterResponse::manId);
    Require(encounter != account.encounters.end(), "練習試合の相手はもういません");
    const int64_t limit = encounter->soccerGameLimitTime;
    // A limit of -1 means none. Otherwise a limit of 1000 is still met at 1300, and missed at
    // 1301.
    Require(limit == -1 || context.now <= limit + LimitGrace, "練習試合の期限が過ぎています");
    Require(std::ranges::find(Costs, request.costCp) != Costs.end(), "消費CPが正しくありません");
    const TeamResponse team = RequireOwned(account.teams, request.teamId, "チームが見つかりません");
    // Copied now, because erasing the encounter further down makes its iterator unusable.
    const int enemyTeamId = encounter->encounterEnemyId;

    PracticeMatch match{
        .manId = request.encounterManId, .teamId = team.teamId, .enemyTeamId = enemyTeamId, .costCp = request.costCp};
    const SoccerGameStartAPIResponse reply = LayOut(context, team, enemyTeamId, match.placedItems);
    Require(TrySpendCp(context, request.costCp), "CPが足りません");
    // The encounter is used up by the start. The same request sent again no longer needs it, as
    // IsResume recognises the match first.
    account.encounters.erase(encounter);
    match.startReply = ToJson(reply);
    open = std::move(match);
    return reply;
}

// Kept for the end; the outcome never rests on these alone, since one may come late or never.
SoccerGameSaveAPIResponse Save(Context& context, const SoccerGameSaveAPIRequest& request) {
    PracticeMatch& open = context.account.practiceMatch;
    // Once ended, a match takes no more results, with the lesson as the exception: it can be
    // played again, so its reports are accepted but not stored, and the results behind its kept
    // end stay as they were.
    const bool isLessonPlayedAgain = open.manId == LessonMatch && open.isEnded;
    Require(open.manId != 0 && (!open.isEnded || isLessonPlayedAgain), "練習試合が見つかりません");
    if (isLessonPlayedAgain) return {};
    open.dribbleResult = request.dribbleResult;
    open.passResult = request.passResult;
    open.shootResult = request.shootResult;
    open.defenceResult = request.defenceResult;
    return {.dribbleResult = request.dribbleResult,
            .passResult = request.passResult,
            .shootResult = request.shootResult,
            .defenceResult = request.defenceResult};
}

// Writes id, level and exp, then the worn costume's level, exp and orvane, as in
// "1,20,350,3,40,120|". The eleven come first and the bench after them. A slot whose id is not an
// owned member is left out, so an entry's place does not tell its slot.
std::string DescribeMembers(Account& account, const TeamResponse& team) {
    std::string text;
    for (const int id :
         {team.memberCharaId1, team.memberCharaId2, team.memberCharaId3, team.memberCharaId4, team.memberCharaId5,
          team.memberCharaId6, team.memberCharaId7, team.memberCharaId8, team.memberCharaId9, team.memberCharaId10,
          team.memberCharaId11, team.benchCharaId1, team.benchCharaId2, team.benchCharaId3}) {
        if (!account.charas.contains(id)) continue;
        const CharaResponse& chara = OwnedChara(account, id);
        const CostumeResponse& costume = WornCostume(account, id);
        text += fmt::format("{},{},{},{},{},{}|", id, chara.lv, chara.exp, costume.lv, costume.exp, costume.orvane);
    }
    return text;
}

// A score in offense wins, however high the defense score is; without one, a defense score above 0
// makes a draw. Offense 3 with dribble, pass and shoot results of 1 gives 2, a big victory, but if
// the pass result stayed 0 it gives 1. Scores of 0 and 5 give 4, and 0 and 0 give 0.
int Outcome(const PracticeMatch& open, const SoccerGameEndAPIRequest& request) {
    constexpr int Lose = 0, Win = 1, BigVictory = 2, Draw = 4;
    if (request.offenseScore > 0) {
        const bool isClean = open.dribbleResult != 0 && open.passResult != 0 && open.shootResult == 1;
        return isClean ? BigVictory : Win;
    }
    return request.defenseScore > 0 ? Draw : Lose;
}

// Each entry that matches an item laid out and not granted yet; anything else is passed over.
std::vector<Reward> PickedItems(const PracticeMatch& open, std::string_view itemList) {
    // A copy to strike items from, so the match's own list stays whole.
    std::vector<SoccerGameDribbleItemResponse> left = open.placedItems;
    std::vector<Reward> picked;
    for (const std::string& entry : Split(itemList, '|')) {
        const auto parts = Split(entry, ',');
        if (parts.size() != 3) continue;
        const auto type = TryParseInt(parts[0]), id = TryParseInt(parts[1]), num = TryParseInt(parts[2]);
        if (!type || !id || !num) continue;
        const auto found = std::ranges::find_if(left, [&](const auto& item) {
            return item.objectType == *type && item.itemId == *id && item.itemNum == *num;
        });
        if (found == left.end()) continue;
        picked.push_back(Reward::Of(*type, *id, *num));
        // Struck off once matched, so an item laid out once but reported twice is granted once,
        // while two equal items laid out can both be claimed.
        left.erase(found);
    }
    return picked;
}

// Draws one reward by weight. A reward with a missing or unreadable rate counts as 0 and cannot
// come up.
std::optional<Reward> DrawReward(Context& context, const Master::MasterSoccerGameEnemyTeamRecord& team) {
    const auto rewards = ParseRewards(team.AddReward);
    const auto rates = Split(team.AddRewardRate, '|');
    int total = 0;
    for (size_t index = 0; index < rewards.size(); ++index)
        total += index < rates.size() ? TryParseInt(rates[index]).value_or(0) : 0;
    // Without weights there is nothing to draw from, and the range for the roll would be empty.
    if (total <= 0) return std::nullopt;
    int roll = context.random.Range(0, total);
    // Each weight is taken off the roll until it falls below 0. With rates 50|30|20, a roll of 60
    // becomes 10 and then -20, which gives the second reward; 0 to 49 give the first, and 80 to 99
    // the third.
    for (size_t index = 0; index < rewards.size() && index < rates.size(); ++index)
        if ((roll -= TryParseInt(rates[index]).value_or(0)) < 0) return rewards[index];
    return std::nullopt;
}

// The lesson's reward: the coach reaches the next rank, with its strategy point, and the first square within reach
// on the map of a costume that the lesson's member, or else the first owned member, wears opens. Gives the exp added.
int RewardLesson(Context& context) {
    Account& account = context.account;
    int exp = 0;
    // The exp missing to the next rank: at 120 with the next at 200, it is 80. At the last rank
    // there is no next row, and nothing is added.
    if (const auto next = context.tables.MasterUserRank()->Find(account.user.rank + 1))
        exp = std::max(next->exp - account.user.exp, 0);
    AddUserExp(context, exp);

    // The lesson's member goes to the front so that his map is tried first; the others serve when
    // it has no square to open.
    std::vector<int> members;
    if (account.charas.contains(LessonMember)) members.push_back(LessonMember);
    for (const auto& [id, chara] : account.charas)
        if (id != LessonMember) members.push_back(id);
    for (const int id : members) {
        const int costumeId = WornCostume(account, id).costumeId;
        for (const auto& square : context.tables.MasterOrvaneMapCostume()->FindAll()) {
            if (square->chara_id != id || square->target_costume_id != costumeId) continue;
            // A square already open is passed over, as is one that cannot be reached yet.
            if (IsOpened(account, *square) || !IsReachable(account, *square)) continue;
            if (const auto reward = OpenSquare(account, *square))
                Deliver<SoccerGameEndAPIResponse>(context, *reward, BondMapMessage);
            // One square is enough, even if it held no reward, so both loops end here.
            return exp;
        }
    }
    return exp;
}

// Settles the match: outcome, growth, items and event points. The order matters, since the
// descriptions of the user and the members from before the match have to be taken ahead of the
// growth that follows. It does not mark the match as ended; End does that.
SoccerGameEndAPIResponse PlayEnd(Context& context, const SoccerGameEndAPIRequest& request) {
    constexpr int LossSharePercent = 30, DrawSharePercent = 60;
    Account& account = context.account;
    PracticeMatch& open = account.practiceMatch;
    Require(request.offenseScore >= 0 && request.defenseScore >= 0, "スコアが正しくありません");
    const TeamResponse team = RequireOwned(account.teams, open.teamId, "チームが見つかりません");
    const auto row = context.tables.MasterSoccerGameEnemyTeam()->Find(open.enemyTeamId);
    // The carriers are taken from the start as it was sent, not chosen again, as the members may
    // have grown or changed since.
    const auto start = FromJson<SoccerGameStartAPIResponse>(open.startReply);
    const Side side = UserSide(context, team);

    // The lesson is won whatever the score.
    SoccerGameEndAPIResponse reply{.gameResult = open.manId == LessonMatch ? 1 : Outcome(open, request),
                                   .dribbleResult = open.dribbleResult,
                                   .passResult = open.passResult,
                                   .shootResult = open.shootResult,
                                   .defenseResult = open.defenceResult,
                                   .formationId = team.formationId,
                                   .beforeUserData = fmt::format("{},{}", account.user.rank, account.user.exp),
                                   .beforeCharaData = DescribeMembers(account, team),
                                   .beforeTeamData = team,
                                   .addOffenseScore = request.offenseScore,
                                   .addDefenseScore = request.defenseScore};
    const bool isWon = reply.gameResult == 1 || reply.gameResult == 2;
    const int share = isWon ? 100 : reply.gameResult == 4 ? DrawSharePercent : LossSharePercent;
    // Multiplied out before the one division, so little is lost to rounding: a base of 50 at 3 CP
    // gives 50 * 3 * 60 / 100 = 90 for a draw, 150 for a win and 45 for a loss.
    const auto gain = [&](int base) { return base * open.costCp * share / 100; };

    // The two who carried the ball grow with the match.
    const auto& carriers = start.dribbleData.OrEmpty().dribbleCharaList;
    // The third carrier steps in if one of the first two is no longer owned.
    for (size_t index = 0; index < carriers.size() && reply.playCharaIdList.size() < 2; ++index)
        if (account.charas.contains(carriers[index].dribbleCharaId))
            reply.playCharaIdList.push_back(carriers[index].dribbleCharaId);
    // The two draw closer to each other, and each to the coach.
    constexpr int BondShare = 5;
    // Where a draw gains 90, this is 90 / 5 = 18, used for the pair and for each one's costume
    // alike.
    reply.addCharaOrvane = gain(row->AddOrvane) / BondShare;
    if (reply.playCharaIdList.size() == 2)
        AddPairBond(account, reply.playCharaIdList[0], reply.playCharaIdList[1], reply.addCharaOrvane);
    for (const int id : reply.playCharaIdList) {
        AddCharaExp(account, id, gain(row->AddExp));
        CostumeResponse& costume = WornCostume(account, id);
        AddCostumeBond(costume, reply.addCharaOrvane);
        const bool hasWaza = context.tables.MasterCostume()->Find(costume.costumeId)->wazaId > 0;
        // The order of the two conditions matters: AddCostumeExp changes the costume, and must not
        // run for one without a special move. Its result decides whether the member is listed as
        // having released the move.
        if (hasWaza && AddCostumeExp(costume, gain(row->AddExp))) reply.releaseWazaCharaIdList.push_back(id);
    }

    // Field skills are written with a leading 0 and the bench skill with a leading 1, as in
    // "0,12,345|". The field stops after six entries, and the bench gives the first skill it
    // finds.
    int fieldSkills = 0;
    for (const Player& player : side.players)
        for (const EquippedSkill& skill : player.fieldSkills)
            if (player.IsMember() && skill.row->SkillId > 0 && fieldSkills < FieldSkillsAtMost) {
                reply.invokeSkillListString += fmt::format("0,{},{}|", player.charaId, skill.row->SkillId);
                ++fieldSkills;
            }
    for (const Player& player : side.bench)
        if (player.IsMember() && player.benchSkill.row->SkillId > 0) {
            reply.invokeSkillListString += fmt::format("1,{},{}|", player.charaId, player.benchSkill.row->SkillId);
            break;
        }

    reply.addExp = open.manId == LessonMatch ? RewardLesson(context) : gain(row->AddExp);
    // RewardLesson has already added its exp to the user, so adding it here would count it twice.
    if (open.manId != LessonMatch) AddUserExp(context, reply.addExp);
    reply.addMp = gain(row->AddMp);
    Grant(context, {ObjectType::MP, 0, reply.addMp});
    // The items picked up are granted even after a loss; the drawn reward needs a win. Both go
    // into one list, so that the reply names them together.
    std::vector<Reward> granted = PickedItems(open, request.itemList);
    if (isWon)
        if (const auto drawn = DrawReward(context, *row)) granted.push_back(*drawn);
    for (const Reward& reward : granted) GrantOrSend(context, reward, "練習試合の報酬です");
    reply.getReward = RewardString(granted);

    if (const int eventId = row->ConditionEventId; eventId > 0) {
        const int points = gain(row->AddEmp);
        Grant(context, {ObjectType::EMP, eventId, points});
        reply.soccerGameEventPoint = points;
        reply.addEventPoints = {{.eventId = eventId, .eventPoint = account.eventPoints[eventId]}};
        // A win pays the event points a second time, as a present: with 90 points, 90 are granted
        // at once and another 90 are sent.
        if (isWon) {
            const Reward bonus{ObjectType::EMP, eventId, points};
            SendPresent(context, bonus, "イベント練習試合の勝利報酬です");
            reply.getEventReward = RewardString(std::span(&bonus, 1));
        }
    }
    CountMatch(context);
    AddRankingScores(context, reply.addOffenseScore, reply.addDefenseScore);
    FillChanges(context, reply);
    return reply;
}

// The same match ends once: a repeat gets the kept reply.
SoccerGameEndAPIResponse End(Context& context, const SoccerGameEndAPIRequest& request) {
    PracticeMatch& open = context.account.practiceMatch;
    Require(open.manId != 0, "練習試合が見つかりません");
    // Returns before PlayEnd, so that a repeat grants nothing again and its scores are not looked
    // at.
    if (open.isEnded) return FromJson<SoccerGameEndAPIResponse>(open.endReply);
    SoccerGameEndAPIResponse reply = PlayEnd(context, request);
    // Set after PlayEnd has returned: a refusal there, such as for a negative score, leaves the
    // match open to be ended by a later request.
    open.isEnded = true;
    open.endReply = ToJson(reply);
    return reply;
}

}  // namespace

void AddSoccerGameRules(RuleBook& rules) {
    rules.Add(Start);
    rules.Add(Save);
    rules.Add(End);
}

}  // namespace Orvane::Server
