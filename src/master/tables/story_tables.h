// The main story's tree of parts, chapters and episodes, and the scenarios with the stills they release.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterStoryRecord {
    int StoryId = 0, PartId = 0, ChapterId = 0, EpisodeId = 0;
    int ConsumeCp = 0, AfterConsumeCp = 0;  // before and after the first clear
    int GetMP = 0, GetEXP = 0;
    int TargetTeamId = 0;    // above 0 when the episode has a match
    int TargetTeamType = 0;  // 2 plays the special match music
    int MangaFieldId = 0, StartScenarioId = 0, EndScenarioId = 0;
    std::string FirstReward, AfterReward, AfterRewardRate;
    std::string StartTime, EndTime;  // an empty one sets no bound

    // The argument order is the file's column order. Moving a field here shifts what the later
    // ones read, while the order of the declarations above doesn't matter.
    void Read(Row& row) {
        row.Read(StoryId, PartId, ChapterId, EpisodeId, ConsumeCp, AfterConsumeCp, GetMP, GetEXP, TargetTeamId,
                 TargetTeamType, MangaFieldId, StartScenarioId, EndScenarioId, FirstReward, AfterReward,
                 AfterRewardRate, StartTime, EndTime);
    }
    // Uniqueness is checked on StoryId alone; two rows may name the same part, chapter and
    // episode.
    TableKey Key() const { return StoryId; }
};

class MasterStory : public Table<MasterStoryRecord> {
public:
    using Table::Table;
    // Returns a copy of the list, in file order. The records themselves are shared, so the copy
    // stays usable after the table is gone.
    RecordList<MasterStoryRecord> GetRecordList() const { return _records; }
};

// The lookups of the main story's chapters and the events', where the event takes the part's place.
template <class Record>
class ChapterTable : public Table<Record, RowRule::SkipBlankRows> {
public:
    using Table<Record, RowRule::SkipBlankRows>::Table;
    // Part 2, chapter 3 gives 203. Two digits are a minimum, so keys are sure to be distinct only
    // while chapters stay within 0 to 99.
    static TableKey GetIndex(int partId, int chapterId) { return PaddedKey({{partId, 2}, {chapterId, 2}}); }
    Shared<const Record> Find(int partId, int chapterId) const {
        // The base is named because this Find hides the one by key. An absent row throws; ask
        // IsExist first where that can happen.
        return KeyedTable<Record>::Find(GetIndex(partId, chapterId));
    }
    bool IsExist(int partId, int chapterId) const { return this->Contains(GetIndex(partId, chapterId)); }
};

// The same for episodes.
template <class Record>
class EpisodeTable : public Table<Record, RowRule::SkipBlankRows> {
public:
    using Table<Record, RowRule::SkipBlankRows>::Table;
    // Part 1, chapter 2, episode 3 gives 10203. Chapters and episodes must both stay within 0 to
    // 99 to keep keys distinct.
    static TableKey GetIndex(int partId, int chapterId, int episodeId) {
        return PaddedKey({{partId, 2}, {chapterId, 2}, {episodeId, 2}});
    }
    Shared<const Record> Find(int partId, int chapterId, int episodeId) const {
        return KeyedTable<Record>::Find(GetIndex(partId, chapterId, episodeId));
    }
    bool IsExist(int partId, int chapterId, int episodeId) const {
        return this->Contains(GetIndex(partId, chapterId, episodeId));
    }
};

struct MasterStoryPartRecord {
    int PartId = 0;
    std::string Title;
    int NeedUserRank = 0;

    void Read(Row& row) {
        row.Read(PartId, Title);
        // A row that ends after the title leaves the rank at 0. New optional columns have to go
        // behind this one.
        row.ReadOptional(NeedUserRank);
    }
    TableKey Key() const { return PartId; }
};

class MasterStoryPart : public Table<MasterStoryPartRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    // Works on the plain id, as a part's key needs no padding.
    bool IsExist(int partId) const { return Contains(partId); }
};

struct MasterStoryChapterRecord {
    int PartId = 0, ChapterId = 0;
    std::string Title;
    int SymbolCharacterId = 0, NeedUserRank = 0;

    void Read(Row& row) {
        row.Read(PartId, ChapterId, Title, SymbolCharacterId);
        row.ReadOptional(NeedUserRank);
    }
    // Uses the same GetIndex as the table's Find and IsExist. A key built any other way would load
    // without complaint and then not be found.
    TableKey Key() const { return ChapterTable<MasterStoryChapterRecord>::GetIndex(PartId, ChapterId); }
};

class MasterStoryChapter : public ChapterTable<MasterStoryChapterRecord> {
public:
    using ChapterTable::ChapterTable;
};

struct MasterStoryEpisodeRecord {
    int PartId = 0, ChapterId = 0, EpisodeId = 0;
    std::string Title;
    int SymbolCharacterId = 0, NeedUserRank = 0;

    void Read(Row& row) {
        // Title is read through Lines, so an episode's title can span several lines; the part and
        // chapter titles above are taken as they stand.
        row.Read(PartId, ChapterId, EpisodeId, Lines{Title}, SymbolCharacterId);
        row.ReadOptional(NeedUserRank);
    }
    // Must stay the same formula that the episode lookups use, with the numbers in the same order.
    TableKey Key() const { return EpisodeTable<MasterStoryEpisodeRecord>::GetIndex(PartId, ChapterId, EpisodeId); }
};

class MasterStoryEpisode : public EpisodeTable<MasterStoryEpisodeRecord> {
public:
    using EpisodeTable::EpisodeTable;
};

struct MasterScenarioRecord {
    int scenario_id = 0, chara_id = 0;
    // The date is kept as the cell's text. Unlike a column read through Date, it isn't parsed, so
    // a malformed one doesn't fail the load.
    std::string title, open_date;

    void Read(Row& row) { row.Read(scenario_id, chara_id, title, open_date); }
    TableKey Key() const { return scenario_id; }
};

// Find gives null for an unknown scenario, so callers must check before they read a field.
class MasterScenario : public TolerantTable<MasterScenarioRecord> {
public:
    using TolerantTable::TolerantTable;
};

struct MasterScenarioCGRecord {
    int scenario_id = 0;
    // Loaded as one string; splitting it and checking the ids is left to the reader of the record.
    std::string release_cg;  // ids joined by commas

    void Read(Row& row) { row.Read(scenario_id, release_cg); }
    TableKey Key() const { return scenario_id; }
};

// A scenario without a row here gives null, not an empty list of ids.
class MasterScenarioCG : public TolerantTable<MasterScenarioCGRecord> {
public:
    using TolerantTable::TolerantTable;
};

}  // namespace Orvane::Master
