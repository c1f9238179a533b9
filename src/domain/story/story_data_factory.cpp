/*
 * Filters the story tables down to the rows that the user may see and groups them into parts,
 * chapters and episodes. The `Init` values steer the filter, so they must be set before a
 * `Generate` call. Filtering for events also writes: a row of the chosen event may gain a user
 * record on the way. `BuildParts` then reads the clear state from the same user records, and
 * settles what is open once the tree is whole.
 */
#include "domain/story/story_data_factory.h"

#include "config/define.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"

namespace Orvane::Domain {
namespace {

// The three tables that give the nodes of one kind of tree their titles.
template <class Parts, class Chapters, class Episodes>
struct TitleTables {
    Shared<const Parts> parts;
    Shared<const Chapters> chapters;
    Shared<const Episodes> episodes;

    // `BuildParts` hands the title records straight to the nodes, which dereference them, so a row
    // may pass only if all three exist.
    bool Has(int partId, const auto& story) const {
        return parts->IsExist(partId) && chapters->IsExist(partId, story.ChapterId) &&
               episodes->IsExist(partId, story.ChapterId, story.EpisodeId);
    }
};

auto MainTitles() {
    return TitleTables<Master::MasterStoryPart, Master::MasterStoryChapter, Master::MasterStoryEpisode>{
        Tables().MasterStoryPart(), Tables().MasterStoryChapter(), Tables().MasterStoryEpisode()};
}

auto EventTitles() {
    return TitleTables<Master::MasterEventStoryPart, Master::MasterEventStoryChapter, Master::MasterEventStoryEpisode>{
        Tables().MasterEventStoryPart(), Tables().MasterEventStoryChapter(), Tables().MasterEventStoryEpisode()};
}

// Serves both trees: the member pointers name the columns that hold the story id and the part id,
// and for events the part id is the event id. Rows (1, 1, 1), (1, 1, 2) and (1, 2, 1) of part,
// chapter and episode give one part with two chapters, holding two episodes and one.
template <class Part, auto IdOf, class Row>
SharedList<Part> BuildParts(const Master::RecordList<Row>& stories, int Row::* storyIdOf, int Row::* partIdOf,
                            const auto& titles) {
    using Chapter = typename Part::Chapter;
    ChildNodes<Part, IdOf> parts;
    for (const auto& story : stories) {
        // Unary `*` binds tighter than `.*`, so this reads the column from the record that `story`
        // points to.
        const int partId = *story.*partIdOf, chapterId = story->ChapterId;
        // `Get` would return a detached placeholder for a part not yet listed, and whatever was
        // added to it would be lost. The chapter below is added before it is fetched for the same
        // reason.
        if (parts.IndexOf(partId) < 0) parts.list.push_back(MakeShared<Part>(titles.parts->Find(partId)));
        const auto part = parts.Get(partId);
        if (part->GetIndexChapter(chapterId) < 0)
            part->AddChapter(MakeShared<Chapter>(titles.chapters->Find(partId, chapterId)));
        part->GetChapter(chapterId)->AddEpisode(
            MakeShared<typename Chapter::Episode>(story, titles.episodes->Find(partId, chapterId, story->EpisodeId),
                                                  StoryDataFactory::IsNowOpenDate(story->StartTime, story->EndTime),
                                                  Store().StoryUser()->IsClearStory(*story.*storyIdOf)));
    }
    // Must follow the loop: a chapter without episodes counts as closed, and `SetIsNowOpen` can
    // close a node but never reopen it.
    for (const auto& part : parts.list) part->SetIsNowOpen();
    return parts.list;
}

}  // namespace

void StoryDataFactory::InitEventStoryDataFactory(EventStoryType evStoryType, int eventId, bool isRemoveStory) {
    _evStoryType = evStoryType;
    _eventId = eventId;
    _isRemoveStory = isRemoveStory;
}

SharedList<StoryPart> StoryDataFactory::GenerateStoryDataList() const {
    using Row = Master::MasterStoryRecord;
    const auto stories = Tables().MasterStory()->Where([this](const Row& story) { return CheckStoryData(story); });
    return BuildParts<StoryPart, &StoryPart::PartId>(stories, &Row::StoryId, &Row::PartId, MainTitles());
}

SharedList<EventStoryPart> StoryDataFactory::GenerateEventStoryDataList() const {
    using Row = Master::MasterEventStoryRecord;
    const auto stories =
        Tables().MasterEventStory()->Where([this](const Row& story) { return CheckEventStoryData(story); });
    return BuildParts<EventStoryPart, &EventStoryPart::EventId>(stories, &Row::EventStoryId, &Row::EventId,
                                                                EventTitles());
}

bool StoryDataFactory::CheckStoryData(const Master::MasterStoryRecord& story) const {
    const auto user = Store().StoryUser();
    // The opening story stays in the tree until it is cleared, even when removal is asked for.
    if (_isRemoveStory && story.StoryId == Define::OPENING_STORY_ID && user->IsClearStory(story.StoryId)) return false;
    return user->IsAppearStory(story.StoryId) && MainTitles().Has(story.PartId, story);
}

// Runs as the table filter but may change the user's records. The new record comes before the
// title test and makes the story count as not cleared when its episode is built.
bool StoryDataFactory::CheckEventStoryData(const Master::MasterEventStoryRecord& story) const {
    if (!Store().StoryUser()->IsAppearStory(story.EventStoryId)) {
        if (!CheckNonAppearEvent(story)) return false;
        CreateNewStory(story.EventStoryId);
    }
    return EventTitles().Has(story.EventId, story);
}

// A birthday tree offers just episode 1 of each chapter in its event. Other events never get
// records here.
bool StoryDataFactory::CheckNonAppearEvent(const Master::MasterEventStoryRecord& story) const {
    return story.EventId == _eventId && (_evStoryType == EventStoryType::EventMap ||
                                         (_evStoryType == EventStoryType::Birthday && story.EpisodeId == 1));
}

bool StoryDataFactory::IsNowOpenDate(std::string_view startTime, std::string_view endTime) {
    return TimeUtil::IsTimeOfBetween(startTime, endTime);
}

// Wraps the list in `ChildNodes` to share its search by id.
int StoryDataFactory::GetIndexPart(const SharedList<StoryPart>& parts, int partId) {
    return ChildNodes<StoryPart, &StoryPart::PartId>{parts}.IndexOf(partId);
}

int StoryDataFactory::GetIndexEventPart(const SharedList<EventStoryPart>& parts, int eventId) {
    return ChildNodes<EventStoryPart, &EventStoryPart::EventId>{parts}.IndexOf(eventId);
}

// `UpdateStoryUser` replaces a whole record, so calling this for a story the user already has
// would discard its progress.
void StoryDataFactory::CreateNewStory(int storyId) { Store().StoryUser()->UpdateStoryUser({.storyId = storyId}); }

}  // namespace Orvane::Domain
