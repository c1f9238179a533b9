/*
 * Judges events against the clock and the user's cleared stories, and merges the server's records
 * into the list by event id.
 */
#include "domain/event/master_event.h"

#include "domain/common/sources.h"
#include "domain/story/story_user.h"

namespace Orvane::Domain {

bool MasterEvent::canJoinEvent() const {
    return UnlockConditionStoryId() == 0 || Store().StoryUser()->IsClearStory(UnlockConditionStoryId());
}

// Both ends count: with an end of 100 and a result end of 200, this holds at 100 and 200 but not
// at 99 or 201.
bool MasterEvent::isNowTimeResult() const {
    const int64_t now = TimeUtil::GetNowUnixTime();
    return EndTime() <= now && now <= _response.resultEndTime;
}

Shared<MasterEvent> MasterEventList::GetEventByEventType(EventType eventType) const {
    return FirstWhere([=](const MasterEvent& event) { return event.EventType() == eventType; });
}

// Drops the result period alone: an event that has not started, or whose result period is over,
// still passes if it is in the list.
SharedList<MasterEvent> MasterEventList::GetIgnoreResultAll() const {
    return Where(std::not_fn(&MasterEvent::isNowTimeResult));
}

void MasterEventList::UpdateEvent(const Record& response) { Merge(response); }

void MasterEventList::UpdateEvents(const std::vector<Record>& responses) {
    for (const Record& response : responses) UpdateEvent(response);
}

}  // namespace Orvane::Domain
