// The constructors of both kinds of tree, and of their placeholders.
#include "domain/story/story_data_factory.h"

namespace Orvane::Domain {
namespace {

// Marks the ids of placeholder nodes, which lookups return instead of null.
constexpr int NoId = -1;

// Callers name `Record` explicitly, because a braced list of fields gives the compiler nothing to
// deduce it from.
template <class Record>
Shared<const Record> Share(Record record) {
    return MakeShared<Record>(std::move(record));
}

// A story row with these ids and no match, manga or scenarios.
template <class Record>
Shared<const Record> PlaceholderStory(Record story) {
    story.ChapterId = story.EpisodeId = story.GetEXP = story.TargetTeamId = story.TargetTeamType = NoId;
    story.MangaFieldId = story.StartScenarioId = story.EndScenarioId = NoId;
    return Share(std::move(story));
}

// The base `StoryTree` needs its finished list at construction, so a temporary factory is set up
// and run here first.
SharedList<StoryPart> BuildMainParts(bool isRemoveStory) {
    StoryDataFactory factory;
    factory.InitStoryDataFactory(isRemoveStory);
    return factory.GenerateStoryDataList();
}

SharedList<EventStoryPart> BuildEventParts(EventStoryType storyType, int eventId, bool isRemoveStory) {
    StoryDataFactory factory;
    factory.InitEventStoryDataFactory(storyType, eventId, isRemoveStory);
    return factory.GenerateEventStoryDataList();
}

}  // namespace

Story::Story(bool isRemoveStory) : StoryTree(BuildMainParts(isRemoveStory)) {}

// The base starts a node as open, so each placeholder part or chapter closes itself in its body.
// Building a part also builds its placeholder chapter, which lets `NowPart()->NowChapter()` work
// before anything is selected.
StoryPart::StoryPart() : PartNode(Share<Master::MasterStoryPartRecord>({.PartId = NoId})) { _isNowOpen = false; }

StoryChapter::StoryChapter()
    : ChapterNode(Share<Master::MasterStoryChapterRecord>({.PartId = NoId, .ChapterId = NoId})) {
    _isNowOpen = false;
}

// The two flags are "open now" and "cleared", so a placeholder episode is neither.
StoryEpisode::StoryEpisode()
    : EpisodeNode(PlaceholderStory<Master::MasterStoryRecord>({.StoryId = NoId, .PartId = NoId}),
                  Share<Master::MasterStoryEpisodeRecord>({.PartId = NoId, .ChapterId = NoId, .EpisodeId = NoId}),
                  false, false) {}

EventStory::EventStory(EventStoryType storyType, int eventId, bool isRemoveStory)
    : StoryTree(BuildEventParts(storyType, eventId, isRemoveStory)) {}

EventStoryPart::EventStoryPart() : PartNode(Share<Master::MasterEventStoryPartRecord>({.EventId = NoId})) {
    _isNowOpen = false;
}

EventStoryChapter::EventStoryChapter()
    : ChapterNode(Share<Master::MasterEventStoryChapterRecord>({.EventId = NoId, .ChapterId = NoId})) {
    _isNowOpen = false;
}

EventStoryEpisode::EventStoryEpisode()
    : EpisodeNode(PlaceholderStory<Master::MasterEventStoryRecord>({.EventStoryId = NoId, .EventId = NoId}),
                  Share<Master::MasterEventStoryEpisodeRecord>({.EventId = NoId, .ChapterId = NoId, .EpisodeId = NoId}),
                  false, false) {}

}  // namespace Orvane::Domain
