// The main story as a tree of the episodes that the user has a record of.
#pragma once

#include "domain/story/story_nodes.h"
#include "master/tables/story_tables.h"

namespace Orvane::Domain {

class StoryEpisode : public EpisodeNode<Master::MasterStoryRecord, Master::MasterStoryEpisodeRecord> {
public:
    StoryEpisode();
    using EpisodeNode::EpisodeNode;

    int StoryId() const { return _story->StoryId; }
    int PartId() const { return _episode->PartId; }
    int NeedUserRank() const { return _episode->NeedUserRank; }
};

class StoryChapter : public ChapterNode<Master::MasterStoryChapterRecord, StoryEpisode> {
public:
    StoryChapter();
    using ChapterNode::ChapterNode;

    int PartId() const { return _record->PartId; }
    int NeedUserRank() const { return _record->NeedUserRank; }
};

class StoryPart : public PartNode<Master::MasterStoryPartRecord, StoryChapter> {
public:
    StoryPart();
    using PartNode::PartNode;

    int PartId() const { return _record->PartId; }
    int NeedUserRank() const { return _record->NeedUserRank; }
};

class Story : public StoryTree<StoryPart, &StoryPart::PartId> {
public:
    // With `isRemoveStory`, the opening story is left out once it is cleared.
    explicit Story(bool isRemoveStory);
};

}  // namespace Orvane::Domain
