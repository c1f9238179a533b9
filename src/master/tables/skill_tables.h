// Match abilities: the skills that members equip, the costumes' special moves, and the names of strategy levels.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterSkillRecord {
    static constexpr int TYPE_FIELD = 1, TYPE_BENCH = 2;
    static constexpr int TARGET_MYSELF = 1, TARGET_MY_TEAM_FW = 2, TARGET_MY_TEAM_MF = 3, TARGET_MY_TEAM_DF = 4,
                         TARGET_MY_TEAM_GK = 5, TARGET_MY_TEAM_ALL = 6;
    static constexpr int TARGET_ENEMY_TEAM_FW = 7, TARGET_ENEMY_TEAM_MF = 8, TARGET_ENEMY_TEAM_DF = 9,
                         TARGET_ENEMY_TEAM_GK = 10, TARGET_ENEMY_TEAM_ALL = 11;
    static constexpr int STATUS_SHOOT = 1, STATUS_DRIBBLE = 2, STATUS_PASS = 3, STATUS_DEFENSE = 4, STATUS_EXP = 5,
                         STATUS_STYLE_EXP = 6, STATUS_ORVANE_USER = 7, STATUS_ORVANE_CHARA = 8;
    static constexpr int CALC_TYPE_ADD = 1, CALC_TYPE_MULTIPLY = 2;
    static constexpr const char* TYPE_NAME_FIELD = "フィールドスキル";
    static constexpr const char* TYPE_NAME_BENCH = "ベンチスキル";

    // The all-zero record of an empty skill slot.
    static Shared<const MasterSkillRecord> NullMasterSkillRecord();

    int SkillId = 0, Rarity = 0, Type = 0, CharaId = 0;
    std::string Name;
    std::string Description;  // "#VALUE#" stands for the current value
    int Target = 0, Status = 0;
    int Value = 0, MaxValue = 0, MaxDuplicate = 0;  // the value grows with the duplicates
    int CalcType = 0;
    int DuplicateType = 0, DuplicateId = 0, DuplicateNum = 0;  // the reward that a further copy turns into
    int64_t BookOpenTime = 0;

    void Read(Row& row) {
        row.Read(SkillId, Rarity, Type, CharaId, Name, Lines{Description}, Target, Status, Value, MaxValue,
                 MaxDuplicate, CalcType, DuplicateType, DuplicateId, DuplicateNum);
        row.ReadOptional(Date{BookOpenTime});
    }
    TableKey Key() const { return SkillId; }

    bool IsValueUp() const { return TARGET_MYSELF <= Target && Target <= TARGET_MY_TEAM_ALL; }
    bool IsValueDown() const { return TARGET_ENEMY_TEAM_FW <= Target && Target <= TARGET_ENEMY_TEAM_ALL; }
    bool IsCalcTypeAdd() const { return CalcType == CALC_TYPE_ADD; }
    bool IsCalcTypeMultiply() const { return CalcType == CALC_TYPE_MULTIPLY; }
    bool IsFieldSkill() const { return Type == TYPE_FIELD; }
    bool IsBenchSkill() const { return Type == TYPE_BENCH; }
    std::string SkillTypeName() const { return IsFieldSkill() ? TYPE_NAME_FIELD : TYPE_NAME_BENCH; }
};

class MasterSkill : public Table<MasterSkillRecord> {
public:
    using Table::Table;
    // Gives the null record when absent.
    Shared<const MasterSkillRecord> Find(int skillId) const;
    RecordList<MasterSkillRecord> FindBook(bool isSort, int64_t now) const;
};

struct MasterWazaRecord {
    static Shared<const MasterWazaRecord> NullMasterWazaRecord();

    int WazaId = 0;
    std::string Name;
    std::string Description;  // "#PERCENT#" stands for the activation percent
    int TargetStatus = 0;
    float Value = 0;
    int Rate = 0;  // the base activation percent
    int Position = 0;

    void Read(Row& row) { row.Read(WazaId, Name, Lines{Description}, TargetStatus, Value, Rate, Position); }
    TableKey Key() const { return WazaId; }
};

class MasterWaza : public Table<MasterWazaRecord> {
public:
    using Table::Table;
    // Gives the null record when absent.
    Shared<const MasterWazaRecord> Find(int wazaId) const;
};

struct MasterStrategyRecord {
    int strategy = 0;                    // 1 shoot, 2 dribble, 3 pass, 4 defense
    int start_value = 0, end_value = 0;  // both inclusive
    std::string name;

    void Read(Row& row) { row.Read(strategy, start_value, end_value, name); }
};

class MasterStrategy : public ListTable<MasterStrategyRecord> {
public:
    explicit MasterStrategy(std::string_view text) : ListTable(text, RowRule::AllRows) {}
    // The strategy's first band that holds the value, if any.
    Shared<const MasterStrategyRecord> Find(int strategy, int value) const;
};

}  // namespace Orvane::Master
