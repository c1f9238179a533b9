// The event stories as a tree, in which each event is a part.
#pragma once

#include "domain/story/story_nodes.h"
#include "master/tables/event_tables.h"

namespace Orvane::Domain {

// Which episodes of the tree's own event appear before the server has sent a record: all, or the first ones.
enum class EventStoryType { EventMap = 1, Birthday };

class EventStoryEpisode : public EpisodeNode<Master::MasterEventStoryRecord, Master::MasterEventStoryEpisodeRecord> {
public:
    EventStoryEpisode();
    using EpisodeNode::EpisodeNode;

    int EventStoryId() const { return _story->EventStoryId; }
    int EventId() const { return _episode->EventId; }
    int GetEMP() const { return _story->GetEMP; }
    int LimitUserRank() const { return _story->UserRankLimit; }
};

class EventStoryChapter : public ChapterNode<Master::MasterEventStoryChapterRecord, EventStoryEpisode> {
public:
    EventStoryChapter();
    using ChapterNode::ChapterNode;

    int EventId() const { return _record->EventId; }
};

class EventStoryPart : public PartNode<Master::MasterEventStoryPartRecord, EventStoryChapter> {
public:
    EventStoryPart();
    using PartNode::PartNode;

    int EventId() const { return _record->EventId; }
};

class EventStory : public StoryTree<EventStoryPart, &EventStoryPart::EventId> {
public:
    // Gives the user a local record of each episode that appears without one.
    EventStory(EventStoryType storyType, int eventId, bool isRemoveStory);
};

}  // namespace Orvane::Domain
