/*
 * Looks up skill and costume bonuses and merges the server's records into their lists. The lookups
 * for current events first take the events outside their result period from the event list in
 * Store, then match bonuses by event id, so they find nothing while that list is empty.
 */
#include "domain/event/event_special.h"

#include "domain/common/sources.h"
#include "domain/event/master_event.h"

namespace Orvane::Domain {

// The order of the event list decides between two events with a bonus for the same skill: the
// first wins and the values are not summed.
Shared<MasterSkillSpecial> MasterSkillSpecialList::GetNowEventSkillSpecial(int skillId) const {
    for (const auto& event : Store().MasterEventList()->GetIgnoreResultAll())
        if (auto special = GetSkillSpecial(event->EventId(), skillId)) return special;
    return nullptr;
}

void MasterSkillSpecialList::UpdateSkillSpecial(const Record& response) { Merge(response); }

void MasterSkillSpecialList::UpdateSkillSpecials(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateSkillSpecial(response);
}

// Status is not part of the list's key, so this scans with a condition instead of using Find.
Shared<MasterCostumeSpecial> MasterCostumeSpecialList::GetCostumeSpecial(int eventId, int costumeId, int status) const {
    return FirstWhere([=](const MasterCostumeSpecial& special) {
        return special.EventId() == eventId && special.CostumeId() == costumeId && special.Status() == status;
    });
}

SharedList<MasterCostumeSpecial> MasterCostumeSpecialList::GetNowEventCostumeSpecialList(int costumeId) const {
    // Fetched once, before the scan, so the events are not filtered again for each bonus.
    const auto running = Store().MasterEventList()->GetIgnoreResultAll();
    return Where([&](const MasterCostumeSpecial& special) {
        return special.CostumeId() == costumeId &&
               std::ranges::count(running, special.EventId(), &MasterEvent::EventId) > 0;
    });
}

void MasterCostumeSpecialList::UpdateCosutumeSpecial(const Record& response) { Merge(response); }

void MasterCostumeSpecialList::UpdateCosutumeSpecials(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateCosutumeSpecial(response);
}

}  // namespace Orvane::Domain
