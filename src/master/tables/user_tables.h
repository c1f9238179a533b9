// What guides the coach along: ranks, the tutorial's steps and texts, and the loading tips.
#pragma once

#include "base/random.h"
#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterUserRankRecord {
    int user_rank = 0;
    int exp = 0;  // the total at which the rank is reached
    int max_cp = 0, max_friend = 0;

    void Read(Row& row) { row.Read(user_rank, exp, max_cp, max_friend); }
    TableKey Key() const { return user_rank; }
};

// Ranks have no gaps, so `GetCountRecords()` is the highest.
class MasterUserRank : public TolerantTable<MasterUserRankRecord, RowRule::SkipBlankRows> {
public:
    using TolerantTable::TolerantTable;

    // The totals at which the rank and the next one are reached, for a rank gauge. A rank beyond either end of the
    // table reads as the row at that end; the highest rank's gauge spans nothing. Both are 0 without rows.
    std::pair<int, int> GetLevelExpMinAndMax(int rank) const;
};

struct MasterTutorialProgressRecord {
    int tutorial_progress = 0, next_tutorial_progress = 0;
    std::string scene_name;
    std::string param;  // for "Adv", the scenario to play

    void Read(Row& row) { row.Read(tutorial_progress, next_tutorial_progress, scene_name, param); }
    TableKey Key() const { return tutorial_progress; }
};

class MasterTutorialProgress : public Table<MasterTutorialProgressRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
};

struct MasterTutorialMessageRecord {
    int tutorial_progress = 0;
    int message_index = 0;  // from 1
    std::string message;

    void Read(Row& row) { row.Read(tutorial_progress, message_index, Lines{message}); }
    TableKey Key() const;
};

// A missing text is logged, and the tutorial goes on without it.
class MasterTutorialMessage : public Table<MasterTutorialMessageRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    static TableKey GetKey(int tutorialProgress, int messageIndex) {
        return PaddedKey({{tutorialProgress, 2}, {messageIndex, 2}});
    }
    Shared<const MasterTutorialMessageRecord> Find(int tutorialProgress, int messageIndex) const;
    std::string FindMessage(int tutorialProgress, int messageIndex) const;
};

struct MasterTipsRecord {
    int TipsId = 0;
    std::string Message;

    void Read(Row& row) { row.Read(TipsId, Lines{Message}); }
    TableKey Key() const { return TipsId; }
};

class MasterTips : public Table<MasterTipsRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    // The empty text when there are no tips.
    std::string GetMessageRandom(RandomSource& random) const;
};

}  // namespace Orvane::Master
