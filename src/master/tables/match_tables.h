// What a match shows: the leader's cut-in lines, the result comments and the manga scenes.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterSoccerCutInTextRecord {
    int CostumeId = 0;
    int MessageIndex = 0;  // from 1, without gaps
    std::string Message;
    int Face = 0, Rate = 0;

    void Read(Row& row) { row.Read(CostumeId, MessageIndex, Lines{Message}, Face, Rate); }
    TableKey Key() const;
};

class MasterSoccerCutInText : public Table<MasterSoccerCutInTextRecord> {
public:
    using Table::Table;
    static TableKey GenerateKey(int costumeId, int index) { return TableKey{costumeId} * 100 + index; }
    Shared<const MasterSoccerCutInTextRecord> Find(int costumeId, int index) const {
        return Table::Find(GenerateKey(costumeId, index));
    }
    int CountIndex(int costumeId) const;
};

struct MasterSoccerResultCommentRecord {
    int StatusType = 0;  // 1 shoot, 2 dribble, 3 pass, 4 defense
    int Kind = 0;        // 1 after a win; 2, 3 or 4 after a loss by a growing gap
    int Index = 0;       // from 0, without gaps
    int Face = 0;
    std::string Message;

    void Read(Row& row) { row.Read(StatusType, Kind, Index, Face, Lines{Message}); }
    TableKey Key() const;
};

class MasterSoccerResultComment : public Table<MasterSoccerResultCommentRecord> {
public:
    using Table::Table;
    static TableKey GenerateRecordCounterKey(int statusType, int kind) { return TableKey{statusType} * 100 + kind; }
    static TableKey GenerateKey(int statusType, int kind, int index) {
        return GenerateRecordCounterKey(statusType, kind) * 100 + index;
    }
    Shared<const MasterSoccerResultCommentRecord> Find(int statusType, int kind, int index) const {
        return Table::Find(GenerateKey(statusType, kind, index));
    }
    // How many comments the group has; throws when it has none.
    int GetRecordCounter(int statusType, int kind) const;
};

struct MasterSoccerResultCommentStatusRecord {
    int StatusType = 0, IsWin = 0, Index = 0;
    std::string Message;

    void Read(Row& row) { row.Read(StatusType, IsWin, Index, Lines{Message}); }
    TableKey Key() const;
};

class MasterSoccerResultCommentStatus : public Table<MasterSoccerResultCommentStatusRecord> {
public:
    using Table::Table;
    static TableKey GenerateKey(int statusType, int isWin, int index) {
        return MasterSoccerResultComment::GenerateKey(statusType, isWin, index);
    }
    Shared<const MasterSoccerResultCommentStatusRecord> Find(int statusType, int isWin, int index) const {
        return Table::Find(GenerateKey(statusType, isWin, index));
    }
};

struct MasterMangaPerformanceRecord {
    int MangaType = 0, IsFailed = 0, Kind = 0, Variation = 0;
    std::string CharaData;  // "affiliation,relation,count" entries joined by "|"

    void Read(Row& row) { row.Read(MangaType, IsFailed, Kind, Variation, CharaData); }
    TableKey Key() const;
};

class MasterMangaPerformance : public Table<MasterMangaPerformanceRecord> {
public:
    using Table::Table;
    static TableKey GenerateKey(int mangaType, int isFailed, int kind, int variation) {
        return PaddedKey({{mangaType, 1}, {isFailed, 1}, {kind, 2}, {variation, 2}});
    }
    Shared<const MasterMangaPerformanceRecord> Find(int mangaType, int isFailed, int kind, int variation) const {
        return Table::Find(GenerateKey(mangaType, isFailed, kind, variation));
    }
};

// A manga scene that the story plays in place of a scenario.
struct MasterSoccerMangaDataRecord {
    int ScenarioId = 0;
    int MangaType = 0, IsFailed = 0, Kind = 0, Variation = 0;
    int GroundType = 0, PlaceType = 0;
    int WazaId = 0;            // 0 or less: no cut-in
    std::string PlayerData;    // "affiliation,relation,member id" entries joined by "|"
    int TextTargetCommon = 0;  // 0: no preset lines; 1: those addressed to the partner; above: the common ones
    int TextVariationMain = 0, TextVariationOther = 0;
    int EndStoryScenarioId = 0;

    void Read(Row& row) {
        row.Read(ScenarioId, MangaType, IsFailed, Kind, Variation, GroundType, PlaceType, WazaId, PlayerData,
                 TextTargetCommon, TextVariationMain, TextVariationOther, EndStoryScenarioId);
    }
    TableKey Key() const { return ScenarioId; }
};

class MasterSoccerMangaData : public TolerantTable<MasterSoccerMangaDataRecord, RowRule::StopAtBlankRow> {
public:
    using TolerantTable::TolerantTable;
};

}  // namespace Orvane::Master
