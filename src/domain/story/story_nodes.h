// The tree of parts, chapters and episodes that the main story and the event stories share. A tree is a snapshot of the
// clock and the user's progress when it was built. A lookup that finds nothing gives a closed placeholder whose ids are
// -1, which is what each node's default constructor makes.
#pragma once

#include "domain/common/model.h"

namespace Orvane::Domain {

template <class StoryRecord, class EpisodeRecord>
class EpisodeNode {
public:
    EpisodeNode(Shared<const StoryRecord> story, Shared<const EpisodeRecord> episode, bool isNowOpen, bool isClear)
        : _story(std::move(story)), _episode(std::move(episode)), _isNowOpen(isNowOpen), _isClear(isClear) {}

    int ChapterId() const { return _episode->ChapterId; }
    int EpisodeId() const { return _episode->EpisodeId; }
    std::string Title() const { return _episode->Title; }
    int SymbolCharacterId() const { return _episode->SymbolCharacterId; }

    // Changes once the episode is cleared.
    int ConsumeCp() const { return _isClear ? _story->AfterConsumeCp : _story->ConsumeCp; }
    int GetMP() const { return _story->GetMP; }
    int TargetTeamId() const { return _story->TargetTeamId; }
    int StartScenarioId() const { return _story->StartScenarioId; }
    int EndScenarioId() const { return _story->EndScenarioId; }
    std::string StartTime() const { return _story->StartTime; }
    std::string EndTime() const { return _story->EndTime; }
    bool IsNowOpen() const { return _isNowOpen; }

protected:
    Shared<const StoryRecord> _story;
    Shared<const EpisodeRecord> _episode;

private:
    bool _isNowOpen, _isClear;
};

// The nodes beneath one node, in the order of the table. `IdOf` is the member function that identifies one.
template <class Child, auto IdOf>
struct ChildNodes {
    SharedList<Child> list;

    // -1 for none.
    int IndexOf(int id) const {
        for (size_t i = 0; i < list.size(); ++i)
            if ((*list[i].*IdOf)() == id) return static_cast<int>(i);
        return -1;
    }
    Shared<Child> Get(int id) const {
        const int index = IndexOf(id);
        return index < 0 ? MakeShared<Child>() : list.at(index);
    }
    // Leaves the selection alone when no node has the id.
    void Select(int id, Shared<Child>& selection) const {
        for (const auto& child : list)
            if ((*child.*IdOf)() == id) selection = child;
    }
    bool IsFirstOpen() const { return !list.empty() && list.front()->IsNowOpen(); }
};

template <class Record, class EpisodeType>
class ChapterNode {
public:
    using Episode = EpisodeType;

    explicit ChapterNode(Shared<const Record> record) : _record(std::move(record)) {}

    int ChapterId() const { return _record->ChapterId; }
    std::string Title() const { return _record->Title; }
    int SymbolCharacterId() const { return _record->SymbolCharacterId; }

    const SharedList<Episode>& GetEpisodeList() const { return _episodes.list; }
    Shared<Episode> GetEpisode(int episodeId) const { return _episodes.Get(episodeId); }
    void AddEpisode(Shared<Episode> episode) { _episodes.list.push_back(std::move(episode)); }

    bool IsNowOpen() const { return _isNowOpen; }
    // Closes the chapter unless its first episode is open.
    void SetIsNowOpen() { _isNowOpen = _isNowOpen && _episodes.IsFirstOpen(); }

protected:
    Shared<const Record> _record;
    bool _isNowOpen = true;

private:
    ChildNodes<Episode, &Episode::EpisodeId> _episodes;
};

template <class Record, class ChapterType>
class PartNode {
public:
    using Chapter = ChapterType;

    explicit PartNode(Shared<const Record> record) : _record(std::move(record)) {}

    std::string Title() const { return _record->Title; }

    const SharedList<Chapter>& GetChapterList() const { return _chapters.list; }
    Shared<Chapter> GetChapter(int chapterId) const { return _chapters.Get(chapterId); }
    int GetIndexChapter(int chapterId) const { return _chapters.IndexOf(chapterId); }
    void AddChapter(Shared<Chapter> chapter) { _chapters.list.push_back(std::move(chapter)); }
    // The placeholder until one is selected.
    Shared<Chapter> NowChapter() const { return _nowChapter; }
    void SetNowChapter(int chapterId) { _chapters.Select(chapterId, _nowChapter); }

    bool IsNowOpen() const { return _isNowOpen; }
    // Settles the chapters, then closes the part unless its first chapter is open.
    void SetIsNowOpen() {
        for (const auto& chapter : _chapters.list) chapter->SetIsNowOpen();
        _isNowOpen = _isNowOpen && _chapters.IsFirstOpen();
    }

protected:
    Shared<const Record> _record;
    bool _isNowOpen = true;

private:
    ChildNodes<Chapter, &Chapter::ChapterId> _chapters;
    Shared<Chapter> _nowChapter = MakeShared<Chapter>();
};

template <class Part, auto IdOf>
class StoryTree {
public:
    const SharedList<Part>& GetPartList() const { return _parts.list; }
    Shared<Part> GetPart(int partId) const { return _parts.Get(partId); }
    // The placeholder until one is selected.
    Shared<Part> NowPart() const { return _nowPart; }
    void SetNowPart(int partId) { _parts.Select(partId, _nowPart); }

    // Within the selected part, and within its selected chapter.
    auto GetChapter(int chapterId) const { return _nowPart->GetChapter(chapterId); }
    auto GetEpisode(int episodeId) const { return _nowPart->NowChapter()->GetEpisode(episodeId); }

protected:
    explicit StoryTree(SharedList<Part> parts) : _parts{std::move(parts)} {}

private:
    ChildNodes<Part, IdOf> _parts;
    Shared<Part> _nowPart = MakeShared<Part>();
};

}  // namespace Orvane::Domain
