// The opponents of story and practice matches: a team of eleven for each school of cast/rivals.tsv.
#include "content/builder/plan.h"
#include "content/steps/table_text.h"

namespace Orvane::Content {
namespace {

constexpr int SlotCount = 11;

// The values are the column numbers of cast/rivals.tsv, so the order matters. The four statuses
// fill columns 4 to 7, which puts EncounterRate at 8, Reward at 9 and RewardRate at 10.
enum RivalColumn {
    TeamId,
    Name,
    FormationId,
    CaptainSlot,
    FirstStatus,
    EncounterRate = FirstStatus + 4,
    Reward,
    RewardRate
};

// Shoot, dribble, pass and defense in percent of the school's own, for GK, DF, MF and FW.
constexpr std::array<std::array<int, 4>, 4> PositionShares{
    {{50, 50, 80, 150}, {75, 80, 90, 130}, {100, 110, 125, 85}, {150, 125, 85, 60}}};
constexpr int CaptainShare = 120;

// Slot 5 of school 3 is player 305. Slots stay below 100, so the players of two schools never
// share an id.
int PlayerId(const SourceRow& rival, int slot) { return rival.Int(TeamId) * 100 + slot; }

// A school has eleven mobs in m_chara.tsv. The first is its captain and the fourth its keeper; the others take the
// remaining slots in order.
int MobId(const SourceRow& rival, int slot) {
    constexpr int Captain = 1, Keeper = 4, KeeperSlot = 1;
    const int school = 10000 + rival.Int(TeamId) * 100, captainSlot = rival.Int(CaptainSlot);
    // Example for school 3 with its captain in slot 6: slot 6 gives 10301 and slot 1 gives 10304.
    // Slots 2 and 3 give 10302 and 10303, slots 4 and 5 give 10305 and 10306, and slots 7 to 11
    // give 10307 to 10311.
    if (slot == captainSlot) return school + Captain;
    if (slot == KeeperSlot) return school + Keeper;
    // Closes the gap that the captain leaves in the count of slots; the next line then steps over
    // the keeper's number, 4.
    const int place = slot < captainSlot ? slot : slot - 1;
    return school + (place < Keeper ? place : place + 1);
}

// Returns a reference into `formations`, so that vector must outlive its use. An unknown id ends
// in Fail, after which there is nothing to return.
const SourceRow& FormationOf(const SourceRow& rival, const std::vector<SourceRow>& formations) {
    for (const SourceRow& formation : formations)
        if (formation.Int(0) == rival.Int(FormationId)) return formation;
    rival.Fail("no such formation");
}

void AddPlayers(const SourceRow& rival, const SourceRow& formation, TableText& players) {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // Slots count from 1 and their positions start at column 3, so slot 11 is read from column
        // 13.
        const int position = formation.Int(2 + slot);
        if (position < 1 || position > std::ssize(PositionShares)) formation.Fail("a position is 1 to 4");
        const int share = slot == rival.Int(CaptainSlot) ? CaptainShare : 100;
        // A copy, because the loop below turns the shares into the player's own values in place.
        std::array<int, 4> statuses = PositionShares.at(position - 1);
        // Multiplies first and divides once, so that whole numbers lose little. A school's shoot
        // of 200 gives a captain who plays forward 200 * 150 * 120 / 10000 = 360. `column`
        // advances together with the four statuses.
        for (int column = FirstStatus; int& status : statuses)
            status = rival.Int(column++) * status * share / (100 * 100);
        players.Add(PlayerId(rival, slot), MobId(rival, slot), 5 * rival.Int(TeamId), Cells(statuses));
    }
}

}  // namespace

void OpponentTablesStep(const Sources& sources, Plan& plan) {
    const std::string teamColumns = "EnemyTeamId EnemyTeamName EnemyLeaderCharaId EnemyFormationId";
    std::string memberColumns;
    for (int slot = 1; slot <= SlotCount; ++slot) memberColumns += fmt::format(" MemberEnemyCharaId{}", slot);

    TableText players("EnemyCharaId CharaId Lv Shoot Dribble Pass Defense");
    TableText storyTeams(teamColumns + memberColumns);
    TableText practiceTeams(teamColumns +
                            " EncounterRank EncounterRate ConditionMainStoryId ConditionEventId AddExp AddMp AddEmp "
                            "AddOrvane AddReward AddRewardRate" +
                            memberColumns);

    // Read once before the loop, since FormationOf hands out references into it.
    const auto formations = sources.Rows("tables/m_formation.tsv");
    for (const SourceRow& rival : sources.Rows("cast/rivals.tsv")) {
        AddPlayers(rival, FormationOf(rival, formations), players);

        // The school's id is also its rank, and the rewards grow with it: school 3 gives 60 Exp,
        // 60 Mp and 30 Orvane.
        const int rank = rival.Int(TeamId);
        const std::string team = Cells(std::tuple(rival.Int(TeamId), rival.Text(Name),
                                                  PlayerId(rival, rival.Int(CaptainSlot)), rival.Int(FormationId)));
        std::array<int, SlotCount> members{};
        // Fills in the ids in slot order, 301 to 311 for school 3. They must match those that
        // AddPlayers wrote for the same school.
        std::iota(members.begin(), members.end(), PlayerId(rival, 1));
        storyTeams.Add(team, Cells(members));
        practiceTeams.Add(team, rank, rival.Int(EncounterRate), 0, 0, 20 * rank, 20 * rank, 0, 10 * rank,
                          rival.Text(Reward), rival.Text(RewardRate), Cells(members));
    }

    // An event's own opponent: a school's squad under the event's banner, met only while the event runs.
    constexpr int EventTeamId = 7, EventId = 1, EventSchool = 3;
    for (const SourceRow& rival : sources.Rows("cast/rivals.tsv")) {
        if (rival.Int(TeamId) != EventSchool) continue;
        std::array<int, SlotCount> members{};
        std::iota(members.begin(), members.end(), PlayerId(rival, 1));
        // The event's team reuses the school's players, so no rows are added to `players`. Its own
        // team id must not be that of any school. Unlike the practice teams above, it names an
        // event as its condition and gives Emp.
        practiceTeams.Add(Cells(std::tuple(EventTeamId, rival.Text(Name) + " 夏の陣",
                                           PlayerId(rival, rival.Int(CaptainSlot)), rival.Int(FormationId))),
                          EventSchool, rival.Int(EncounterRate), 0, EventId, 20 * EventSchool, 20 * EventSchool,
                          10 * EventSchool, 10 * EventSchool, rival.Text(Reward), rival.Text(RewardRate),
                          Cells(members));
    }

    // Both pairs of tables get the same players, so the member ids of story and practice teams are
    // each found in the player table beside them.
    plan.AddTable("m_enemy_chara.tsv", players.Text());
    plan.AddTable("m_enemy_team.tsv", storyTeams.Text());
    plan.AddTable("m_soccer_game_enemy_chara.tsv", players.Text());
    plan.AddTable("m_soccer_game_enemy_team.tsv", practiceTeams.Text());
}

}  // namespace Orvane::Content
