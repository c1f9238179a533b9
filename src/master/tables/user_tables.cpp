#include "master/tables/user_tables.h"

#include "base/log.h"

namespace Orvane::Master {

TableKey MasterTutorialMessageRecord::Key() const {
    return MasterTutorialMessage::GetKey(tutorial_progress, message_index);
}

Shared<const MasterTutorialMessageRecord> MasterTutorialMessage::Find(int tutorialProgress, int messageIndex) const {
    const TableKey key = GetKey(tutorialProgress, messageIndex);
    auto record = TryFind(key);
    if (!record) Log::Error("MasterTutorialMessageRecord error: key={}", key);
    return record;
}

std::string MasterTutorialMessage::FindMessage(int tutorialProgress, int messageIndex) const {
    const auto record = Find(tutorialProgress, messageIndex);
    return record ? record->message : "";
}

std::string MasterTips::GetMessageRandom(RandomSource& random) const {
    return _records.empty() ? "" : _records.at(random.Range(0, GetCountRecords()))->Message;
}

}  // namespace Orvane::Master
