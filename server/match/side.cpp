/*
 * Builds the two teams of a match and works out the status figures that it starts from. UserSide
 * makes its players from the account and OpponentSide from the enemy tables; both pass them
 * through LineUp, which gives out the positions and fills in the fielded figures that Side::Totals
 * sums. A member's own figures come from MemberStatuses. The bench joins after LineUp, so it has
 * no position and no part in the totals.
 */
#include "server/match/side.h"

#include "config/define.h"
#include "config/object_type.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "server/shared/members.h"

namespace Orvane::Server {
namespace {

template <class Record>
Statuses OfRecord(const Record& record) {
    return {{record.shoot, record.dribble, record.pass, record.defense}};
}

template <class Row>
Statuses OfRow(const Row& row) {
    return {{row.Shoot, row.Dribble, row.Pass, row.Defense}};
}

template <class Record>
Statuses OfEntry(const ById<Record>& records, int charaId) {
    // A member without an entry counts as having zeros, so the caller can add the result without a
    // check.
    const auto found = records.find(charaId);
    return found == records.end() ? Statuses{} : OfRecord(found->second);
}

// Leaves the fraction to the callers, which differ: LineUp rounds up, and MemberStatuses cuts off.
float Share(int value, int percent) { return static_cast<float>(value) * (static_cast<float>(percent) / 100); }

int BondBonus(const Context& context, int charaId) {
    int total = 0, bonus = 0;
    // A bond counts for both of its ends, whichever of the two it is filed under.
    for (const CharaOrvaneResponse& bond : context.account.bonds)
        if (bond.charaId == charaId || bond.targetCharaId == charaId) total += bond.orvane;
    // A later row replaces an earlier one, so the rows must come in rising order. With rows at 0,
    // 100 and 300 that give 0, 5 and 12, a total of 150 gives 5.
    for (const auto& step : context.tables.MasterCharaOrvaneParameter()->FindAll())
        if (step->TotalOrvanePoint <= total) bonus = step->AppendParameter;
    return bonus;
}

EquippedSkill Equipped(const Context& context, int skillId) {
    const auto owned = context.account.skills.find(skillId);
    // A skill that is not owned gives the null record with a value of 0, so that Referee can read
    // the row without a null check.
    if (owned == context.account.skills.end()) return {};
    const auto row = context.tables.MasterSkill()->Find(skillId);
    return {row, GrownValue(row->Value, row->MaxValue, owned->second.duplicateCount, row->MaxDuplicate)};
}

Player UserPlayer(const Context& context, const TeamResponse& team, int charaId) {
    Player player{.charaId = charaId, .isLeader = charaId == team.leaderCharaId};
    if (charaId >= Define::MOB_CHARACTER_START_ID) player.own.values.fill(Define::MOB_CHARACTER_DEFAULT_STATUS);
    // Mobs leave with their default statuses and empty slots with zeros; the account is read for
    // members alone.
    if (!player.IsMember()) return player;

    const CharaResponse& chara = OwnedChara(context.account, charaId);
    player.own = MemberStatuses(context, charaId);
    player.fieldSkills = {Equipped(context, chara.fieldSkillId1), Equipped(context, chara.fieldSkillId2)};
    player.benchSkill = Equipped(context, chara.benchSkillId);

    const CostumeResponse& costume = WornCostume(context.account, charaId);
    const int wazaId = context.tables.MasterCostume()->Find(costume.costumeId)->wazaId;
    // Below the level waza stays null, which SpecialMoves takes as having no move.
    if (wazaId > 0 && costume.lv >= Limits::CostumeLevel) {
        player.waza = context.tables.MasterWaza()->Find(wazaId);
        player.wazaPercent = player.waza->Rate + costume.percent;
    }
    return player;
}

Side LineUp(const Context& context, int formationId, std::vector<Player> players) {
    const auto formation = context.tables.MasterFormation()->Find(formationId);
    const Statuses bonus = OfRow(*context.tables.MasterFormationParam()->Find(formationId));
    // Players must come in the order of the formation's slots, and at() throws if there are more
    // of them than positions. The bonus is rounded up per player and status, before any sum: 5
    // percent of 1010 is 50.5, so 51 is added and 1061 takes the field.
    for (size_t slot = 0; Player & player : players) {
        player.position = formation->PositionTypes.at(slot++);
        for (const Status status : AllStatuses)
            player.fielded[status] =
                player.own[status] + static_cast<int>(std::ceil(Share(player.own[status], bonus[status])));
    }
    return {.players = std::move(players), .skillSlots = formation->SkillPositions};
}

}  // namespace

std::optional<Status> StatusOf(int number) {
    // The cast itself accepts any int, so membership in the list is what tells a real status.
    if (std::ranges::count(AllStatuses, Status{number}) == 0) return std::nullopt;
    return Status{number};
}

// Counting from the end mirrors the order: Shoot is 1 and reads index 3, Defense; Pass is 3 and
// reads index 1, Dribble. Applied twice it gives the first status back, and Referee relies on that
// to switch between the sides.
Status Opposing(Status status) { return AllStatuses.at(AllStatuses.size() - static_cast<size_t>(status)); }

bool Player::IsMember() const { return 0 < charaId && charaId < Define::MOB_CHARACTER_START_ID; }

Statuses Side::Totals() const {
    Statuses totals;
    for (const Player& player : players)
        for (const Status status : AllStatuses) totals[status] += player.fielded[status];
    return totals;
}

std::vector<int> Side::MemberIds() const {
    std::vector<int> ids;
    for (const auto* group : {&players, &bench})
        for (const Player& player : *group)
            if (player.IsMember()) ids.push_back(player.charaId);
    return ids;
}

Statuses MemberStatuses(const Context& context, int charaId) {
    Account& account = context.account;
    const auto row = context.tables.MasterCharaParameter()->Find(charaId);
    const Statuses caps{{row->ShootMax, row->DribbleMax, row->PassMax, row->DefenseMax}};
    const Statuses gifts = OfEntry(account.itemCharaStatuses, charaId);
    const Statuses squares = OfEntry(account.orvaneMapCharaStatuses, charaId);
    const CostumeResponse& costume = WornCostume(account, charaId);
    const auto band = context.tables.MasterCostumeOrvaneRate()->Find(costume.orvane);
    const int bondBonus = BondBonus(context, charaId);

    Statuses statuses = OfRecord(OwnedChara(account, charaId));
    for (const Status status : AllStatuses) {
        const int worn = static_cast<int>(Share(OfRecord(costume)[status], band ? band->rate : 100));
        // The cap holds for the trained status, the gifts and the squares together, while the
        // costume and the bonds go on top. With 480 + 30 + 10 against a cap of 500, a costume of
        // 31 at 50 percent and a bond bonus of 5, the result is 500 + 15 + 5 = 520. A costume
        // without a band counts in full.
        statuses[status] =
            std::min(statuses[status] + gifts[status] + squares[status], caps[status]) + worn + bondBonus;
    }
    return statuses;
}

float GrownValue(int value, int maxValue, int duplicates, int64_t maxDuplicates) {
    const auto from = static_cast<float>(value);
    // Also keeps a maximum of 0 from becoming the divisor below.
    if (duplicates <= 0 || maxDuplicates <= 0) return from;
    // From 10 towards 20 with 2 of 5 duplicates gives 14. Duplicates beyond the maximum add
    // nothing more.
    const float grown = std::min(static_cast<float>(duplicates) / static_cast<float>(maxDuplicates), 1.0f);
    return from + (static_cast<float>(maxValue) - from) * grown;
}

Side UserSide(const Context& context, const TeamResponse& team) {
    std::vector<Player> players;
    // The slots are pointers to members of the team record, and their order has to match the
    // formation's positions.
    for (const auto slot : MemberSlots) players.push_back(UserPlayer(context, team, team.*slot));
    Side side = LineUp(context, team.formationId, std::move(players));
    for (const auto slot : BenchSlots) side.bench.push_back(UserPlayer(context, team, team.*slot));
    return side;
}

Side OpponentSide(const Context& context, int enemyTeamId) {
    const auto team = context.tables.MasterEnemyTeam()->Find(enemyTeamId);
    std::vector<Player> players;
    for (const int id : team->MemberEnemyCharaIds) {
        const auto row = context.tables.MasterEnemyChara()->Find(id);
        // The leader is told by the id of the enemy row, not by the CharaId in it. Skills and
        // special move keep their empty defaults, as Referee reads those of the user's side alone.
        players.push_back({.charaId = row->CharaId, .isLeader = id == team->EnemyLeaderCharaId, .own = OfRow(*row)});
    }
    return LineUp(context, team->EnemyFormationId, std::move(players));
}

}  // namespace Orvane::Server
