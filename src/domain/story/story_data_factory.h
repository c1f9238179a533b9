// Builds the parts of the main-story tree and of an event-story tree from the tables and the user's records.
#pragma once

#include "domain/story/event_story.h"
#include "domain/story/story.h"

namespace Orvane::Domain {

class StoryDataFactory {
public:
    void InitStoryDataFactory(bool isRemoveStory) { _isRemoveStory = isRemoveStory; }
    void InitEventStoryDataFactory(EventStoryType evStoryType, int eventId, bool isRemoveStory);

    // Everything stands in the order of its first row in the table.
    SharedList<StoryPart> GenerateStoryDataList() const;
    SharedList<EventStoryPart> GenerateEventStoryDataList() const;

    static bool IsNowOpenDate(std::string_view startTime, std::string_view endTime);
    // -1 for none.
    static int GetIndexPart(const SharedList<StoryPart>& parts, int partId);
    static int GetIndexEventPart(const SharedList<EventStoryPart>& parts, int eventId);
    // Gives the user a local record of the story: new, and not cleared.
    static void CreateNewStory(int storyId);

private:
    bool CheckStoryData(const Master::MasterStoryRecord& story) const;
    bool CheckEventStoryData(const Master::MasterEventStoryRecord& story) const;
    bool CheckNonAppearEvent(const Master::MasterEventStoryRecord& story) const;

    bool _isRemoveStory = false;
    EventStoryType _evStoryType{};
    int _eventId = 0;
};

}  // namespace Orvane::Domain
