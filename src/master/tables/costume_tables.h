// Costumes, the share of their statuses that a bond value frees, and where the face lies in their bust-ups.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterCostumeRecord {
    int costumeId = 0, rarity = 0, charaId = 0;
    int month = 0, no = 0;  // these two name the costume's pictures
    std::string name, description;
    int shoot = 0, dribble = 0, pass = 0, defense = 0;
    int leaderSkillId = 0, benchSkillId = 0, wazaId = 0;
    int duplicateType = 0, duplicateId = 0, duplicateNum = 0;  // the reward that a further copy turns into
    int bg = 0;                                                // not 0: shown on a background of its own
    int64_t bookOpenTime = 0;

    void Read(Row& row) {
        row.Read(costumeId, rarity, charaId, month, no, name, Lines{description}, shoot, dribble, pass, defense,
                 leaderSkillId, benchSkillId, wazaId, duplicateType, duplicateId, duplicateNum, bg);
        row.ReadOptional(Date{bookOpenTime});
    }
    TableKey Key() const { return costumeId; }
    bool IsCGRarity() const { return rarity > 4; }
};

class MasterCostume : public Table<MasterCostumeRecord> {
public:
    using Table::Table;
    static constexpr int GeneratKey(int charaId, int month, int no) { return charaId * 10000 + month * 100 + no; }
    static constexpr int ExtractCharaIdFromKey(int key) { return key / 10000; }

    RecordList<MasterCostumeRecord> FindByCharaId(int charaId) const;
    Shared<const MasterCostumeRecord> FindByBenchSkillId(int skillId) const;
    RecordList<MasterCostumeRecord> FindBook(bool isSort, int64_t now) const;
};

struct MasterCostumeOrvaneRateRecord {
    int start_orvane = 0, end_orvane = 0;  // both inclusive
    int rate = 0;                          // percent

    void Read(Row& row) { row.Read(start_orvane, end_orvane, rate); }
};

class MasterCostumeOrvaneRate : public ListTable<MasterCostumeOrvaneRateRecord> {
public:
    explicit MasterCostumeOrvaneRate(std::string_view text) : ListTable(text, RowRule::AllRows) {}
    // The first band that holds the value, if any.
    Shared<const MasterCostumeOrvaneRateRecord> Find(int value) const;
};

struct MasterAdvFacePosRecord {
    int Costume_id = 0, offsetX = 0, offsetY = 0;

    void Read(Row& row) { row.Read(Costume_id, offsetX, offsetY); }
    TableKey Key() const { return Costume_id; }
};

class MasterAdvFacePos : public Table<MasterAdvFacePosRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
};

}  // namespace Orvane::Master
