// Practice: the comments shown while it runs, and the opponents and layouts of the practice matches.
#pragma once

#include "base/random.h"
#include "master/tables/team_tables.h"

namespace Orvane::Master {

struct MasterPracticeMessageRecord {
    // `MessageType` is the plain number from the file. `Draw` compares it with the enum's values,
    // so a row with a number outside the enum is kept but not drawn.
    int MessageType = 0, MessageIndex = 0;
    std::string Message;  // "#NAME#" stands for a member's name

    void Read(Row& row) { row.Read(MessageType, MessageIndex, Lines{Message}); }
};

// The practice screen reads this table itself. A draw from an empty pool gives the empty text.
class MasterPracticeMessage : public ListTable<MasterPracticeMessageRecord> {
public:
    static constexpr const char* FileName = "m_practice_message.tsv";
    // The values are the numbers in the file: `Commmon` is 0, the next four are 1 to 4, and
    // `Success` is 999. A name inserted among the first five would shift those after it and match
    // the wrong rows.
    enum class MessageType { Commmon, Shoot, Dribble, Pass, Defense, Success = 999 };

    explicit MasterPracticeMessage(std::string_view text) : ListTable(text, RowRule::StopAtBlankRow) {}

    // One of the common messages or those of the type, each as likely as any other.
    std::string GetMessage(std::string_view charaName, MessageType type, RandomSource& random) const;
    // This and the three methods after it fix the type and leave the rest to `GetMessage`, so the
    // common messages take part in their draws as well.
    std::string GetShootMessage(std::string_view charaName, RandomSource& random) const {
        return GetMessage(charaName, MessageType::Shoot, random);
    }
    std::string GetDribbleMessage(std::string_view charaName, RandomSource& random) const {
        return GetMessage(charaName, MessageType::Dribble, random);
    }
    std::string GetPassMessage(std::string_view charaName, RandomSource& random) const {
        return GetMessage(charaName, MessageType::Pass, random);
    }
    std::string GetDefenseMessage(std::string_view charaName, RandomSource& random) const {
        return GetMessage(charaName, MessageType::Defense, random);
    }
    std::string GetSuccessMessage(std::string_view charaName, RandomSource& random) const;

private:
    std::string Draw(std::string_view charaName, std::initializer_list<MessageType> types, RandomSource& random) const;
};

struct MasterSoccerGameEnemyTeamRecord {
    int EnemyTeamId = 0;
    std::string EnemyTeamName;
    int EnemyLeaderCharaId = 0, EnemyFormationId = 0;
    int EncounterRank = 0, EncounterRate = 0, ConditionMainStoryId = 0;
    int ConditionEventId = 0;  // 0 for an ordinary opponent
    int AddExp = 0, AddMp = 0, AddEmp = 0, AddOrvane = 0;
    std::string AddReward, AddRewardRate;
    std::array<int, TeamSlotCount> MemberEnemyCharaIds{};  // element 0 is slot 1

    // The arguments follow the order of the file's columns, which differs from table to table. A
    // field moved here without its column would take another column's value.
    void Read(Row& row) {
        row.Read(EnemyTeamId, EnemyTeamName, EnemyLeaderCharaId, EnemyFormationId, EncounterRank, EncounterRate,
                 ConditionMainStoryId, ConditionEventId, AddExp, AddMp, AddEmp, AddOrvane, AddReward, AddRewardRate,
                 MemberEnemyCharaIds);
    }
    TableKey Key() const { return EnemyTeamId; }
};

class MasterSoccerGameEnemyTeam : public Table<MasterSoccerGameEnemyTeamRecord> {
public:
    using Table::Table;
};

using MasterSoccerGameEnemyCharaRecord = MasterEnemyCharaRecord;

// Its rows have the layout of `MasterEnemyCharaRecord`, but a class of its own gives the table its
// own type beside `MasterEnemyChara`, with a file and slot of its own.
class MasterSoccerGameEnemyChara : public Table<MasterSoccerGameEnemyCharaRecord> {
public:
    using Table::Table;
};

struct MasterSoccerGameDribblePositionRecord {
    // The points of one phase, in the order in which `Read` takes them.
    struct Phase {
        Vec2 Enemy1{}, Enemy2{}, Target1{}, Target2{};
    };

    int enemyTeamId = 0;
    std::array<Phase, 3> Phases;

    void Read(Row& row) {
        row.Read(enemyTeamId);
        // Goes on in the same row after the team id, phase by phase. Three phases of four points
        // make twelve, and the fifth is `Enemy1` of the second phase.
        for (Phase& phase : Phases) row.Read(phase.Enemy1, phase.Enemy2, phase.Target1, phase.Target2);
    }
    // The key is the team's id alone, as in the pass and defense tables below, so one id finds a
    // team's layout in each of them.
    TableKey Key() const { return enemyTeamId; }
};

class MasterSoccerGameDribblePosition : public Table<MasterSoccerGameDribblePositionRecord> {
public:
    using Table::Table;
};

struct MasterSoccerGamePassPositionRecord {
    int enemyTeamId = 0;
    Vec2 Enemy1{}, Enemy2{}, Enemy3{}, Target1{}, Target2{};

    void Read(Row& row) { row.Read(enemyTeamId, Enemy1, Enemy2, Enemy3, Target1, Target2); }
    TableKey Key() const { return enemyTeamId; }
};

// `MasterTables` gives this table under a shorter name, `MasterSoccerPassPosition()`.
class MasterSoccerGamePassPosition : public Table<MasterSoccerGamePassPositionRecord> {
public:
    using Table::Table;
};

struct MasterSoccerGameDefenseBallPositionRecord {
    int enemyTeamId = 0;
    // Kept as one text, as read; whoever uses it has to split it.
    std::string enemyBallPosition;  // position ids joined by commas

    void Read(Row& row) { row.Read(enemyTeamId, enemyBallPosition); }
    TableKey Key() const { return enemyTeamId; }
};

class MasterSoccerGameDefenseBallPosition : public Table<MasterSoccerGameDefenseBallPositionRecord> {
public:
    using Table::Table;
};

}  // namespace Orvane::Master
