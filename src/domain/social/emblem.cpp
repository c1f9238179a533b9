/*
 * Keeps earned titles tied to their table entries and queues some of them for announcement.
 */
#include "domain/social/emblem.h"

#include "base/log.h"
#include "domain/common/sources.h"

namespace Orvane::Domain {

Emblem::Emblem(const Record& response)
    : Model(response), _masterEmblem(Tables().MasterEmblem()->Find(response.emblemId)) {}

void EmblemList::UpdateEmblem(const Record& response) {
    // Must come before the merge, because building an Emblem for an unknown id throws. One bad
    // entry is thus skipped and the rest of a batch still goes in.
    if (Tables().MasterEmblem()->Contains(response.emblemId))
        Merge(response);
    else
        Log::Warning("Skipping title {}, which the table lacks", response.emblemId);
}

void EmblemList::UpdateEmblems(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateEmblem(response);
}

void EmblemList::UpdateNoticeEmblem(int emblemId) {
    if (const auto emblem = GetEmblem(emblemId)) _noticeEmblemList.push_back(emblem);
}

void EmblemList::UpdateNoticeEmblem(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateNoticeEmblem(response.emblemId);
}

Shared<Emblem> EmblemList::GetNoticeEmblem(Master::EmblemConditionId conditionId) const {
    // Gives the first match in queue order and leaves it queued; only DeleteNoticeEmblemList
    // empties the queue.
    const auto found = std::ranges::find(_noticeEmblemList, conditionId, &Emblem::EmblemConditionId);
    return found == _noticeEmblemList.end() ? nullptr : *found;
}

}  // namespace Orvane::Domain
