// Formations, and the opponents of story and event matches. Slots count from 1; an array's element 0 is slot 1.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

// Also fixes how many cells the array columns below take up, so changing it changes the file
// format of those tables.
inline constexpr int TeamSlotCount = 11;

// Cells hold these numbers and are cast without a range check. Counting from 1 leaves 0, the
// arrays' initial value, without a name.
enum class PositionType { GK = 1, DF, MF, FW };

struct MasterFormationRecord {
    int FormationId = 0;
    std::string FormationName, Description;
    std::array<PositionType, TeamSlotCount> PositionTypes{};
    std::array<int, 3> SkillPositions{};  // the slots whose members' field skills count

    // An array takes one cell per element, so a row needs 3 + 11 + 3 = 17 cells; a shorter one
    // throws.
    void Read(Row& row) { row.Read(FormationId, FormationName, Description, PositionTypes, SkillPositions); }
    TableKey Key() const { return FormationId; }
    // Takes a slot number, not an array index: with positions 2, 5 and 9, slot 5 counts.
    bool IsSkillPosition(int position) const { return std::ranges::count(SkillPositions, position) > 0; }
};

class MasterFormation : public Table<MasterFormationRecord> {
public:
    using Table::Table;
    // The ids come in file order, not sorted.
    std::vector<int> GetFormationIdList() const {
        std::vector<int> ids;
        for (const auto& formation : _records) ids.push_back(formation->FormationId);
        return ids;
    }
};

// Filed under the same id as the formation but in a table of its own; loading doesn't check that
// the two agree.
struct MasterFormationParamRecord {
    int FormationId = 0;
    int Shoot = 0, Dribble = 0, Pass = 0, Defense = 0;  // bonuses in percent

    void Read(Row& row) { row.Read(FormationId, Shoot, Dribble, Pass, Defense); }
    TableKey Key() const { return FormationId; }
};

class MasterFormationParam : public Table<MasterFormationParamRecord> {
public:
    using Table::Table;
};

struct MasterFormationPositionRecord {
    int FormationId = 0;
    // Each point is a single "x,y" cell, so a row has 12 cells and not 23.
    std::array<Vec2, TeamSlotCount> TypePositions{};  // where the formation screen draws each slot

    void Read(Row& row) { row.Read(FormationId, TypePositions); }
    TableKey Key() const { return FormationId; }
};

class MasterFormationPosition : public Table<MasterFormationPositionRecord> {
public:
    using Table::Table;
};

struct MasterEnemyTeamRecord {
    int EnemyTeamId = 0;
    std::string EnemyTeamName;
    int EnemyLeaderCharaId = 0, EnemyFormationId = 0;
    // The ids are stored unchecked, so an unknown one shows up only when it is looked up.
    std::array<int, TeamSlotCount> MemberEnemyCharaIds{};

    void Read(Row& row) {
        row.Read(EnemyTeamId, EnemyTeamName, EnemyLeaderCharaId, EnemyFormationId, MemberEnemyCharaIds);
    }
    TableKey Key() const { return EnemyTeamId; }
};

class MasterEnemyTeam : public Table<MasterEnemyTeamRecord> {
public:
    using Table::Table;
};

// EnemyCharaId is the key, so one CharaId can appear in several rows with different levels and
// stats.
struct MasterEnemyCharaRecord {
    int EnemyCharaId = 0;
    int CharaId = 0;  // whose name and pictures the player uses
    int Lv = 0, Shoot = 0, Dribble = 0, Pass = 0, Defense = 0;

    void Read(Row& row) { row.Read(EnemyCharaId, CharaId, Lv, Shoot, Dribble, Pass, Defense); }
    TableKey Key() const { return EnemyCharaId; }
};

class MasterEnemyChara : public Table<MasterEnemyCharaRecord> {
public:
    using Table::Table;
};

}  // namespace Orvane::Master
