// What the members say, the voices that the album replays, and the cue sheet in which each sound lives.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

// The columns that decide when a line is said.
struct SerifRecord {
    int CharaId = 0;
    int Time = 0;          // 0 any, 1 morning, 2 noon, 3 night
    int Month = 0;         // 0 any, 1 spring, 2 summer, 3 autumn, 4 winter
    std::string Birthday;  // "month/day": said only in the 14 days before it
    int Rate = 0;          // weight in the draw
    std::string Serif;
};

struct MasterClubroomCharaSerifRecord : SerifRecord {
    int SerifId = 0;  // also the voice's cue number
    int Face = 0;
    int CostumeId = 0;    // 0 any
    int IsVoiceOpen = 0;  // not 0: said only once the voice is released

    void Read(Row& row) {
        row.Read(SerifId, CharaId, Face, Time, Month, Birthday, Rate, CostumeId, IsVoiceOpen, Lines{Serif});
    }
    TableKey Key() const { return SerifId; }
};

class MasterClubroomCharaSerif : public Table<MasterClubroomCharaSerifRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    RecordList<MasterClubroomCharaSerifRecord> FindByCharaId(int charaId) const;
};

struct MasterRoomCharaSerifRecord : SerifRecord {
    int Index = 0;
    int UnlockConditionId = 0;  // 1 voice released, 2 story cleared, 3 scenario unlocked; else none
    int UnlockConditionValue = 0;

    void Read(Row& row) {
        row.Read(CharaId, Index, Time, Month, Birthday, Rate, UnlockConditionId, UnlockConditionValue, Lines{Serif});
    }
    TableKey Key() const { return PairKey(CharaId, Index); }
};

class MasterRoomCharaSerif : public Table<MasterRoomCharaSerifRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    // Throws for a member without lines.
    RecordList<MasterRoomCharaSerifRecord> FindByCharaId(int charaId) const;
    Shared<const MasterRoomCharaSerifRecord> Find(int charaId, int index) const {
        return Table::Find(PairKey(charaId, index));
    }
};

struct MasterVoiceRecord {
    int voice_id = 0;  // also the cue number
    int category = 0;  // the album's group: 1 to 3 club room (plain, special, costume), 4 pass, 5 special move
    int chara_id = 0, target_chara_id = 0;
    int unlock_condition = 0;        // 1 always, 2 released, 3 costume owned, 4 its special move usable too
    int unlock_condition_param = 0;  // that costume
    std::string description;
    int next_voice_id = 0;

    void Read(Row& row) {
        row.Read(voice_id, category, chara_id, target_chara_id, unlock_condition, unlock_condition_param, description,
                 next_voice_id);
    }
    TableKey Key() const { return voice_id; }
};

class MasterVoice : public TolerantTable<MasterVoiceRecord> {
public:
    using TolerantTable::TolerantTable;
    // The voices spoken by or to the member.
    RecordList<MasterVoiceRecord> Finds(int charaId) const;
};

struct MasterCueDataRecord {
    int Number = 0;
    std::string CueSheetName;
    std::string UpdateDate;  // the sheet's version, which the downloader takes as its hash

    void Read(Row& row) { row.Read(Number, CueSheetName, UpdateDate); }
    TableKey Key() const { return Number; }
};
using MasterCueDataBGMRecord = MasterCueDataRecord;
using MasterCueDataSERecord = MasterCueDataRecord;
using MasterCueDataVOICERecord = MasterCueDataRecord;

class MasterCueData : public Table<MasterCueDataRecord> {
public:
    using Table::Table;
    RecordList<MasterCueDataRecord> FindFromCueSheetName(std::string_view name) const;
    const RecordList<MasterCueDataRecord>& GetDictionary() const { return _records; }
};

class MasterCueDataBGM : public MasterCueData {
public:
    using MasterCueData::MasterCueData;
};

class MasterCueDataSE : public MasterCueData {
public:
    using MasterCueData::MasterCueData;
};

class MasterCueDataVOICE : public MasterCueData {
public:
    using MasterCueData::MasterCueData;
    // Not every line is voiced, so an absent number gives no record.
    Shared<const MasterCueDataRecord> Find(int number) const { return TryFind(number); }
};

}  // namespace Orvane::Master
