/*
 * Converts records to and from comma-separated texts. Each SetFromStrResponse splits its text with
 * Parts and builds a whole new record before assigning it, so a part that is missing or unreadable
 * throws while the old values still stand. Braced initialisers run from left to right, which makes
 * the order of the fields the order of the parts; ToStrResponse must write that same order.
 * ReadCompact turns a throw into a log entry and an absent record, and ReadCompactList builds on
 * it to keep the readable ones.
 */
#include "api/records/compact.h"

#include "base/errors.h"
#include "base/log.h"
#include "base/strings.h"

namespace Orvane::WebAPI {
namespace {

// Hands out the parts of a text from left to right.
class Parts {
public:
    explicit Parts(std::string_view text) : _parts(Split(text, ',')) {}

    size_t Count() const { return _parts.size(); }
    bool HasMore() const { return _next < _parts.size(); }
    // Each call uses up one part, also through Int and Long. The reference points into _parts and
    // lasts as long as this object.
    const std::string& Text() {
        if (!HasMore()) Throw("too few parts");
        return _parts[_next++];
    }
    int Int() { return ParseInt(Text()); }
    int64_t Long() { return ParseLong(Text()); }

private:
    std::vector<std::string> _parts;
    size_t _next = 0;
};

// The short form has eight parts, since it lacks isRetentionLimit.
constexpr size_t LongPostParts = 9;

}  // namespace

// The last two parts are optional, and a missing one keeps the value held before the assignment.
// On a fresh record "3,1" gives postNum 3 and challengeNum 1 and leaves the others Unchanged.
void GlobalMenuResponse::SetFromStrResponse(std::string_view text) {
    Parts parts(text);
    *this = {.postNum = parts.Int(),
             .challengeNum = parts.Int(),
             .dailyGachaTime = parts.HasMore() ? parts.Long() : dailyGachaTime,
             .friendNewNum = parts.HasMore() ? parts.Int() : friendNewNum};
}

std::string GlobalMenuResponse::ToStrResponse() const {
    return fmt::format("{},{},{},{}", postNum, challengeNum, dailyGachaTime, friendNewNum);
}

// All ten parts are required; nine throw.
void CostumeResponse::SetFromStrResponse(std::string_view text) {
    Parts parts(text);
    *this = {.costumeId = parts.Int(),
             .lv = parts.Int(),
             .exp = parts.Int(),
             .orvane = parts.Int(),
             .shoot = parts.Int(),
             .dribble = parts.Int(),
             .pass = parts.Int(),
             .defense = parts.Int(),
             .percent = parts.Int(),
             .duplicateCount = parts.Int()};
}

std::string CostumeResponse::ToStrResponse() const {
    return fmt::format("{},{},{},{},{},{},{},{},{},{}", costumeId, lv, exp, orvane, shoot, dribble, pass, defense,
                       percent, duplicateCount);
}

void SkillResponse::SetFromStrResponse(std::string_view text) {
    Parts parts(text);
    *this = {.skillId = parts.Int(), .duplicateCount = parts.Int()};
}

std::string SkillResponse::ToStrResponse() const { return fmt::format("{},{}", skillId, duplicateCount); }

// selectFlag is optional: "5,1" keeps the one held, which is 0 in a fresh record.
void ScenarioResponse::SetFromStrResponse(std::string_view text) {
    Parts parts(text);
    *this = {
        .scenarioId = parts.Int(), .readFlag = parts.Int(), .selectFlag = parts.HasMore() ? parts.Int() : selectFlag};
}

std::string ScenarioResponse::ToStrResponse() const {
    return fmt::format("{},{},{}", scenarioId, readFlag, selectFlag);
}

void PostResponse::SetFromStrResponse(std::string_view text) {
    Parts parts(text);
    // Counts the parts of the whole text, so it does not depend on how many were taken. At least
    // nine, not exactly nine, lets a long text carry extra parts at its end.
    const bool isLongForm = parts.Count() >= LongPostParts;
    *this = {.no = parts.Int(),
             .objectType = parts.Int(),
             .objectId = parts.Int(),
             .objectNum = parts.Int(),
             .message = parts.Text(),
             .isPaySStarBuy = parts.Int(),
             .isRetentionLimit = isLongForm ? parts.Int() : 0,
             .createdAt = parts.Long(),
             .limitTime = parts.Long()};
    // Must follow the assignment, as it reads the new limitTime. "7,1,20,3,Hi,0,100,200" has eight
    // parts, so createdAt is 100, limitTime 200 and the flag 1; with a last part of 0 the flag is
    // 0.
    if (!isLongForm) isRetentionLimit = limitTime > 0;
}

// Writes the long form, so the flag is read back as it was and not derived again. A comma left in
// the message would shift each later part by one.
std::string PostResponse::ToStrResponse() const {
    return fmt::format("{},{},{},{},{},{},{},{},{}", no, objectType, objectId, objectNum,
                       ReplaceAll(message, ",", "，"), isPaySStarBuy, isRetentionLimit, createdAt, limitTime);
}

template <class Record>
Nullable<Record> ReadCompact(std::string_view text) {
    // An empty text counts as no record, so it is not logged.
    if (text.empty()) return {};
    try {
        Record record;
        record.SetFromStrResponse(text);
        return record;
    } catch (const std::exception& error) {
        Log::Warning("Skipped the {} \"{}\": {}", SimpleTypeName(typeid(Record)), text, error.what());
        return {};
    }
}

template <class Record>
std::vector<Record> ReadCompactList(const std::vector<std::string>& texts) {
    std::vector<Record> records;
    for (const std::string& text : texts)
        if (auto record = ReadCompact<Record>(text)) records.push_back(std::move(*record));
    return records;
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here. A new record type needs its own line, and a second one below if it
// is read as a list; GlobalMenuResponse has just the single form.
template Nullable<GlobalMenuResponse> ReadCompact(std::string_view);
template Nullable<CostumeResponse> ReadCompact(std::string_view);
template Nullable<SkillResponse> ReadCompact(std::string_view);
template Nullable<ScenarioResponse> ReadCompact(std::string_view);
template Nullable<PostResponse> ReadCompact(std::string_view);
template std::vector<CostumeResponse> ReadCompactList(const std::vector<std::string>&);
template std::vector<SkillResponse> ReadCompactList(const std::vector<std::string>&);
template std::vector<ScenarioResponse> ReadCompactList(const std::vector<std::string>&);
template std::vector<PostResponse> ReadCompactList(const std::vector<std::string>&);

}  // namespace Orvane::WebAPI
