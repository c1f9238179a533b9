// The events' stories, and the bonuses that skills and costumes earn during an event.
#pragma once

#include "master/tables/story_tables.h"

namespace Orvane::Master {

struct MasterEventStoryRecord {
    int EventStoryId = 0, EventId = 0, ChapterId = 0, EpisodeId = 0;
    int ConsumeCp = 0, AfterConsumeCp = 0;  // before and after the first clear
    int GetMP = 0, GetEMP = 0, GetEXP = 0;
    int TargetTeamId = 0;    // above 0 when the episode has a match
    int TargetTeamType = 0;  // 2 plays the special match music
    int MangaFieldId = 0, StartScenarioId = 0, EndScenarioId = 0;
    std::string FirstReward, AfterReward, AfterRewardRate;
    std::string StartTime, EndTime;  // an empty one sets no bound
    int UserRankLimit = 0;

    void Read(Row& row) {
        row.Read(EventStoryId, EventId, ChapterId, EpisodeId, ConsumeCp, AfterConsumeCp, GetMP, GetEMP, GetEXP,
                 TargetTeamId, TargetTeamType, MangaFieldId, StartScenarioId, EndScenarioId, FirstReward, AfterReward,
                 AfterRewardRate, StartTime, EndTime);
        row.ReadOptional(UserRankLimit);
    }
    TableKey Key() const { return EventStoryId; }
};

class MasterEventStory : public Table<MasterEventStoryRecord> {
public:
    using Table::Find;
    using Table::Table;
    // Gives no record when absent.
    Shared<const MasterEventStoryRecord> Find(int eventId, int chapterId, int episodeId) const {
        return FirstWhere([=](const MasterEventStoryRecord& story) {
            return story.EventId == eventId && story.ChapterId == chapterId && story.EpisodeId == episodeId;
        });
    }
    RecordList<MasterEventStoryRecord> GetRecordList() const { return _records; }
};

struct MasterEventStoryPartRecord {
    int EventId = 0;
    std::string Title;

    void Read(Row& row) { row.Read(EventId, Title); }
    TableKey Key() const { return EventId; }
};

class MasterEventStoryPart : public Table<MasterEventStoryPartRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    bool IsExist(int eventId) const { return Contains(eventId); }
};

struct MasterEventStoryChapterRecord {
    int EventId = 0, ChapterId = 0;
    std::string Title;
    int SymbolCharacterId = 0;

    void Read(Row& row) { row.Read(EventId, ChapterId, Title, SymbolCharacterId); }
    TableKey Key() const { return ChapterTable<MasterEventStoryChapterRecord>::GetIndex(EventId, ChapterId); }
};

class MasterEventStoryChapter : public ChapterTable<MasterEventStoryChapterRecord> {
public:
    using ChapterTable::ChapterTable;
};

struct MasterEventStoryEpisodeRecord {
    int EventId = 0, ChapterId = 0, EpisodeId = 0;
    std::string Title;
    int SymbolCharacterId = 0;

    void Read(Row& row) { row.Read(EventId, ChapterId, EpisodeId, Lines{Title}, SymbolCharacterId); }
    TableKey Key() const {
        return EpisodeTable<MasterEventStoryEpisodeRecord>::GetIndex(EventId, ChapterId, EpisodeId);
    }
};

class MasterEventStoryEpisode : public EpisodeTable<MasterEventStoryEpisodeRecord> {
public:
    using EpisodeTable::EpisodeTable;
};

// The columns that the two kinds of event bonus share.
struct EventSpecialRecord {
    static constexpr int STATUS_EMP = 1;
    static constexpr int CALC_TYPE_ADD = 1, CALC_TYPE_MULTIPLY = 2;

    int event_id = 0, status = 0;
    int value = 0, max_value = 0, max_duplicate = 0;  // the bonus grows with the duplicates
    int calc_type = 0;

    bool IsCalcTypeAdd() const { return calc_type == CALC_TYPE_ADD; }
    bool IsCalcTypeMultiply() const { return calc_type == CALC_TYPE_MULTIPLY; }

protected:
    void ReadWith(Row& row, int& id) { row.Read(event_id, id, status, value, max_value, max_duplicate, calc_type); }
};

struct MasterSkillSpecialRecord : EventSpecialRecord {
    int skill_id = 0;

    void Read(Row& row) { ReadWith(row, skill_id); }
    TableKey Key() const { return PairKey(event_id, skill_id); }
};

struct MasterCostumeSpecialRecord : EventSpecialRecord {
    int costume_id = 0;

    void Read(Row& row) { ReadWith(row, costume_id); }
    TableKey Key() const { return PairKey(event_id, costume_id); }
};

// The game gets these bonuses in server replies; this is their form as a table.
template <class Record>
class EventSpecialTable : public Table<Record> {
public:
    using Table<Record>::Table;
    // Gives no record when absent.
    Shared<const Record> Find(int eventId, int id) const { return this->TryFind(PairKey(eventId, id)); }
    RecordList<Record> FindByEventId(int eventId) const {
        return this->Where([=](const Record& bonus) { return bonus.event_id == eventId; });
    }
};

using MasterSkillSpecial = EventSpecialTable<MasterSkillSpecialRecord>;
using MasterCsutumeSpecial = EventSpecialTable<MasterCostumeSpecialRecord>;

}  // namespace Orvane::Master
