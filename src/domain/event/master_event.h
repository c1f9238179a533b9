// The time-limited events. Despite the name, they come from the server.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

enum class EventType {
    EventMap = 1,  // a map whose points are won in event matches
    EventStory,
    EventMapPractice,  // a map whose points are won in practice
    EventRanking,
};

class MasterEvent : public Model<WebAPI::MasterEventResponse> {
public:
    using Model::Model;

    int EventId() const { return _response.eventId; }
    Domain::EventType EventType() const { return Domain::EventType{_response.eventType}; }
    std::string EventName() const { return _response.eventName; }
    // The opening scenario, and the story to clear before joining; 0 for none.
    int ScenarioId() const { return _response.scenarioId; }
    int UnlockConditionStoryId() const { return _response.unlockConditionStoryId; }
    int EncounterRate() const { return _response.encounterRate; }
    int64_t StartTime() const { return _response.startTime; }
    int64_t EndTime() const { return _response.endTime; }

    bool canJoinEvent() const;
    // Whether the event has ended and its results are still shown.
    bool isNowTimeResult() const;
};

class MasterEventList : public ModelList<MasterEvent, &MasterEvent::Record::eventId> {
public:
    using ModelList::ModelList;

    Shared<MasterEvent> GetEvent(int eventId) const { return Find(eventId); }
    Shared<MasterEvent> GetEventByEventType(EventType eventType) const;
    const SharedList<MasterEvent>& GetAll() const { return _models; }
    // Those that are not in their result period.
    SharedList<MasterEvent> GetIgnoreResultAll() const;

    void UpdateEvent(const Record& response);
    void UpdateEvents(const std::vector<Record>& responses);
};

}  // namespace Orvane::Domain
