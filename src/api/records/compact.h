// Records that travel as one comma-separated text each. SetFromStrResponse throws on an unreadable text and then leaves
// the record as it was; parts after the last known one are ignored.
#pragma once

#include "api/records/json_model.h"

namespace Orvane::WebAPI {

// In a number that replaces one the client holds: keep the old value.
constexpr int Unchanged = -1;

// The badge counts of the global menu.
struct GlobalMenuResponse {
    int postNum = Unchanged;
    // A change in the common block, the total at sign-in.
    int challengeNum = 0;
    int64_t dailyGachaTime = Unchanged;
    int friendNewNum = Unchanged;

    void SetFromStrResponse(std::string_view text);
    std::string ToStrResponse() const;
};

struct CostumeResponse : JsonModel {
    int costumeId{}, lv{}, exp{}, orvane{}, shoot{}, dribble{}, pass{}, defense{}, percent{}, duplicateCount{};
    JSON_FIELDS(costumeId, lv, exp, orvane, shoot, dribble, pass, defense, percent, duplicateCount)

    void SetFromStrResponse(std::string_view text);
    std::string ToStrResponse() const;
};

struct SkillResponse : JsonModel {
    int skillId{}, duplicateCount{};
    JSON_FIELDS(skillId, duplicateCount)

    void SetFromStrResponse(std::string_view text);
    std::string ToStrResponse() const;
};

struct ScenarioResponse : JsonModel {
    int scenarioId{}, readFlag{}, selectFlag{};
    JSON_FIELDS(scenarioId, readFlag, selectFlag)

    void SetFromStrResponse(std::string_view text);
    std::string ToStrResponse() const;
};

// An entry of the present box. In the short form, which has no isRetentionLimit, an entry with a limit time expires.
struct PostResponse : JsonModel {
    int no{}, objectType{}, objectId{}, objectNum{};
    std::string message;
    int isPaySStarBuy{}, isRetentionLimit{};
    int64_t createdAt{}, limitTime{};
    JSON_FIELDS(no, objectType, objectId, objectNum, message, isPaySStarBuy, isRetentionLimit, createdAt, limitTime)

    void SetFromStrResponse(std::string_view text);
    // The format has no escaping, so commas in the message become full-width ones.
    std::string ToStrResponse() const;
};

// The record of a text; absent when the text is empty or unreadable. An unreadable one is logged.
template <class Record>
Nullable<Record> ReadCompact(std::string_view text);
// The records of all readable texts, in order.
template <class Record>
std::vector<Record> ReadCompactList(const std::vector<std::string>& texts);

}  // namespace Orvane::WebAPI
