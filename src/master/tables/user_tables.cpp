/*
 * Adds to the plain tables a rank gauge, tutorial texts and a random tip. These lookups give
 * zeros, null or an empty text where data is absent, so a gap in the tables doesn't stop the
 * caller.
 */
#include "master/tables/user_tables.h"

#include "base/log.h"

namespace Orvane::Master {

std::pair<int, int> MasterUserRank::GetLevelExpMinAndMax(int rank) const {
    const int highest = GetCountRecords();
    // Must come before the clamp, whose bounds would be 1 and 0 without rows.
    if (highest == 0) return {0, 0};
    const int clamped = std::clamp(rank, 1, highest);
    const auto expOf = [&](int row) {
        const auto record = TryFind(row);
        return record ? record->exp : 0;
    };
    // With totals 0, 100 and 250, rank 2 gives 100 and 250, while ranks 3 and 9 both give 250 and
    // 250.
    return {expOf(clamped), expOf(std::min(clamped + 1, highest))};
}

// Defined here because GetKey belongs to a class declared after the record. Sharing it keeps
// stored and searched keys alike.
TableKey MasterTutorialMessageRecord::Key() const {
    return MasterTutorialMessage::GetKey(tutorial_progress, message_index);
}

Shared<const MasterTutorialMessageRecord> MasterTutorialMessage::Find(int tutorialProgress, int messageIndex) const {
    const TableKey key = GetKey(tutorialProgress, messageIndex);
    auto record = TryFind(key);
    if (!record) Log::Error("MasterTutorialMessageRecord error: key={}", key);
    return record;
}

// Goes through Find, so a missing text is logged there before it turns into an empty one.
std::string MasterTutorialMessage::FindMessage(int tutorialProgress, int messageIndex) const {
    const auto record = Find(tutorialProgress, messageIndex);
    return record ? record->message : "";
}

std::string MasterTips::GetMessageRandom(RandomSource& random) const {
    return _records.empty() ? "" : _records.at(random.Range(0, GetCountRecords()))->Message;
}

}  // namespace Orvane::Master
