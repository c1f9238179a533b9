// Challenges, and the titles (emblems) that a user can earn.
#pragma once

#include "master/tables/table.h"

namespace Orvane::Master {

enum class ChallengeType { DAILY = 1, WEEKLY, SPECIAL };

enum class ChallengeConditionId {
    SOCCER = 1,
    PRACTICE,
    PRESENT,
    SOCCER_WEEKLY = 101,
    PRACTICE_WEEKLY,
    PRESENT_WEEKLY,
    LOGIN = 201,
    PRACTICE_EVENT = 1001,
};

struct MasterChallengeRecord {
    // The `eventId` of a special challenge that is bound to its own dates.
    static constexpr int NoEvent = -1;

    int challengeId = 0;
    ChallengeType challengeType{};
    int eventId = 0;
    std::string challengeTypeText;  // the heading it is listed under
    ChallengeConditionId challengeConditionId{};
    int challengeConditionValue = 0;
    int objectType = 0, objectId = 0, objectNum = 0;  // the reward
    std::string startDate, endDate;

    void Read(Row& row) {
        row.Read(challengeId, challengeType, eventId, challengeTypeText, challengeConditionId, challengeConditionValue,
                 objectType, objectId, objectNum, startDate, endDate);
    }
    TableKey Key() const { return challengeId; }
};

class MasterChallenge : public Table<MasterChallengeRecord> {
public:
    using Table::Table;
    static constexpr int GenerateKey(int id, int type) { return type + id * 1000; }

    RecordList<MasterChallengeRecord> FindByConditionId(ChallengeConditionId condition) const {
        return Where(
            [=](const MasterChallengeRecord& challenge) { return challenge.challengeConditionId == condition; });
    }
    RecordList<MasterChallengeRecord> FindByChallengeType(ChallengeType type) const {
        return Where([=](const MasterChallengeRecord& challenge) { return challenge.challengeType == type; });
    }
};

struct MasterChallengeTextRecord {
    ChallengeConditionId challengeConditionId{};
    std::string title, description;  // a run of "○" stands for the count needed
    std::string unit;

    void Read(Row& row) { row.Read(challengeConditionId, title, Lines{description}, unit); }
    TableKey Key() const { return static_cast<int>(challengeConditionId); }

    // The text with each run of "○" replaced by the count.
    static std::string WithValue(std::string_view text, int value);
};

class MasterChallengeText : public Table<MasterChallengeTextRecord> {
public:
    using Table::Table;
    Shared<const MasterChallengeTextRecord> Find(ChallengeConditionId condition) const {
        return Table::Find(static_cast<int>(condition));
    }
};

enum class EmblemConditionId {
    NONE,
    LOGIN_NUM,
    SOCCER_WIN_NUM,
    LITTLE_PRESENT_FAVORITE_NUM,
    LEADER_SOCCER_WIN_NUM,
    COSTUME_ORVANE_NUM,
    CHARA_ORVANE_NUM,
    SCENARIO_OPEN,
    EVENT_MAP_ALL_OPEN,
    STORY_CLEAR,
};

struct MasterEmblemRecord {
    int emblem_id = 0;
    std::string name, description;
    int rarity = 0;
    EmblemConditionId emblem_condition_id{};
    std::string emblem_condition_value;  // numbers joined by commas
    std::string start_time, end_time;    // an empty one sets no bound

    void Read(Row& row) {
        row.Read(emblem_id, name, Lines{description}, rarity, emblem_condition_id, emblem_condition_value, start_time,
                 end_time);
    }
    TableKey Key() const { return emblem_id; }
};

class MasterEmblem : public Table<MasterEmblemRecord> {
public:
    using Table::Table;
};

}  // namespace Orvane::Master
