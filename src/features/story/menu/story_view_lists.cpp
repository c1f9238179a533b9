/*
 * Fills the story menu's lists: the parts, chapters and episodes of the main story, and the
 * episodes of an event story. Each filling method takes its entries from _story or _eventStory and
 * passes them to FillRows, which goes over a fixed set of row widgets and calls back for each row
 * that has an entry. Rows are reused, so what one entry switched on has to be switched off for the
 * next. The chapter and episode lists read the current part and chapter, which must therefore be
 * chosen before they are filled.
 */
#include "assets/pictures.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/event_story.h"
#include "domain/story/story.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "features/story/menu/story_select_view.h"
#include "features/story/menu/story_view.h"

namespace Orvane::View::Clubroom {
namespace {

using Core::BgAssetManager;
using Core::BgBaseId;
using Core::BgTimeZoneId;
using Domain::Store;
namespace Pictures = Core::Pictures;

// The tables name no pictures, so the places go round by number.
int SceneryOf(int partId, int chapterId) {
    constexpr std::pair<BgBaseId, BgTimeZoneId> Sceneries[] = {
        {BgBaseId::SchoolGate, BgTimeZoneId::Noon},    {BgBaseId::Ground, BgTimeZoneId::Noon},
        {BgBaseId::Sea, BgTimeZoneId::Evening},        {BgBaseId::Park, BgTimeZoneId::Evening},
        {BgBaseId::Stadium, BgTimeZoneId::Noon},       {BgBaseId::Rooftop, BgTimeZoneId::Night},
        {BgBaseId::RiverBeach, BgTimeZoneId::Evening},
    };
    // Part 2, chapter 3 gives 1 * 2 + 3 = 5, the rooftop at night; a sum of 7 starts again at the
    // school gate. The cast makes the remainder unsigned, so even a negative sum stays inside the
    // table.
    const auto [place, light] = Sceneries[static_cast<size_t>((partId - 1) * 2 + chapterId) % std::size(Sceneries)];
    return BgAssetManager::GetBgId(place, light);
}

// These stand without a number.
bool IsNonFrontal(const std::string& title) { return title == "オープニング" || title == "プロローグ"; }

// A title that stands without a number moves into the first text slot, where the number would have
// been.
void SetHeading(StorySelectView& row, std::string number, const std::string& title) {
    IsNonFrontal(title) ? row.SetText(title, "", "") : row.SetText(std::move(number), title, "");
}

// The rank needed is itself enough: with needRank 10, a user of rank 9 sees the gate and one of
// rank 10 does not.
void SetRankGate(StorySelectView& row, bool isGated, int needRank) {
    row.SetNeedUserRankActive(isGated && Store().User()->Rank() < needRank, needRank);
}

// Entries beyond the last row are not shown.
template <class List, class Entry, class Fill>
void FillRows(const List& list, const Domain::SharedList<Entry>& entries, Fill fill) {
    // Goes over the rows and not the entries, so that rows left over from a longer list are
    // hidden.
    for (size_t i = 0; i < list.rows.size(); ++i) {
        list.rows[i]->SetActive(i < entries.size());
        if (i < entries.size()) fill(*list.rows[i], *entries[i]);
    }
    // Movement is stopped first, so that a scroll still under way does not carry the new list from
    // its top.
    list.scroll->StopMovement();
    list.scroll->Content().SetAnchoredPosition({0, 0});
}

// Serves main and event episodes alike, since both offer the accessors used here. The story id
// comes from the caller because the two kinds name it differently, and the rank gate is left to
// the caller because the two kinds treat it differently.
template <class Episode>
void SetEpisodeData(StorySelectView& row, const Episode& episode, int storyId, int bgId, Callback<> action) {
    row.SetButtonCallBack(std::move(action));
    row.SetInteractable(Core::OrvaneSceneManager::IsShownWhenAsked(SceneName::Adv));
    row.SetActiveNew(Store().StoryUser()->IsUnLockStory(storyId));
    // Unlike in SetHeading, the title keeps its own slot here and an unnumbered episode only
    // leaves the number blank.
    row.SetText(IsNonFrontal(episode.Title()) ? "" : fmt::format("第{}話", episode.EpisodeId()), episode.Title(),
                fmt::format("CP {}", episode.ConsumeCp()));
    row.SetScenery(bgId);
    row.SetSymbolChara(episode.SymbolCharacterId());
    row.SetSoccerIconActive(episode.TargetTeamId() > 0);
    row.SetComingSoonActive(!episode.IsNowOpen());
}

}  // namespace

void StoryView::FillParts() {
    Pictures::ShowBackground(_backdrop, BgBaseId::Clubroom);
    FillRows(_parts, _story->GetPartList(), std::bind_front(&StoryView::SetPartData, this));
}

void StoryView::SetPartData(StorySelectView& row, const Domain::StoryPart& part) {
    // The id is copied into the callback, so a later tap does not depend on the part that was
    // passed in.
    row.SetButtonCallBack({this, [this, id = part.PartId()] { OnButtonPart(id); }});
    row.SetActiveNew(_newPartIds.contains(part.PartId()));
    SetHeading(row, fmt::format("ストーリー第{}部", part.PartId()), part.Title());
    row.SetScenery(SceneryOf(part.PartId(), 0));
    row.SetComingSoonActive(!part.IsNowOpen());
    const auto& chapters = part.GetChapterList();
    // The gate shows here only if the part leads to a single chapter with at most one episode;
    // otherwise it is left to the rows further down. The size is tested before front(), which an
    // empty list does not allow.
    SetRankGate(row, part.IsNowOpen() && chapters.size() == 1 && chapters.front()->GetEpisodeList().size() <= 1,
                part.NeedUserRank());
}

void StoryView::FillChapters() {
    FillRows(_chapters, _story->NowPart()->GetChapterList(), std::bind_front(&StoryView::SetChapterData, this));
}

void StoryView::SetChapterData(StorySelectView& row, const Domain::StoryChapter& chapter) {
    const int partId = chapter.PartId(), chapterId = chapter.ChapterId();
    row.SetButtonCallBack({this, [=, this] { OnButtonChapter(chapterId); }});
    row.SetActiveNew(_newChapterIds.contains({partId, chapterId}));
    SetHeading(row, fmt::format("第{}章", chapterId), chapter.Title());
    row.SetScenery(SceneryOf(partId, chapterId));
    row.SetSymbolChara(chapter.SymbolCharacterId());

    // Keys belong to the older bond maps.
    const auto key = Store().StoryChapterKey()->GetStoryChapterKey(partId, chapterId);
    // The chapter may have no key entry, so the pointer is tested before its flag is read. The key
    // shows while unlockFlag is still 0.
    row.SetKeyActive(!Domain::GlobalData::IsNewOrvaneMap() && key && key->unlockFlag == 0);
    // The callback gets the row as well as the ids, so that CallBackChapterKey can work on the
    // very row that was pressed.
    row.SetKeyButtonCallBack(
        {this, [=, this, row = Ref<StorySelectView>(row)] { CallBackChapterKey(partId, chapterId, row); }});

    row.SetComingSoonActive(!chapter.IsNowOpen());
    // As with a part, the gate shows on the chapter only when there are not several episodes to
    // carry it.
    SetRankGate(row, chapter.IsNowOpen() && chapter.GetEpisodeList().size() <= 1, chapter.NeedUserRank());
}

void StoryView::FillEpisodes() {
    const auto chapter = _story->NowPart()->NowChapter();
    // The same numbers as in SetChapterData, so the cover and its episodes show the picture of the
    // chapter's row.
    const int bgId = SceneryOf(chapter->PartId(), chapter->ChapterId());
    ShowCover(bgId, chapter->SymbolCharacterId(), false);
    // This lambda may capture by reference because FillRows is done with it before it returns; the
    // tap callback inside outlives the call and so copies its id.
    FillRows(_episodes, chapter->GetEpisodeList(), [&](StorySelectView& row, const Domain::StoryEpisode& episode) {
        SetEpisodeData(row, episode, episode.StoryId(), bgId,
                       {this, [this, id = episode.EpisodeId()] { OnButtonEpisode(id); }});
        // An episode already cleared stays ungated, whatever the user's rank.
        SetRankGate(row, episode.IsNowOpen() && !Store().StoryUser()->IsClearStory(episode.StoryId()),
                    episode.NeedUserRank());
    });
}

void StoryView::FillEventEpisodes() {
    const auto chapter = _eventStory->NowPart()->NowChapter();
    // The event id takes the place of the part: event 4, chapter 1 gives 3 * 2 + 1 = 7, which
    // wraps to the first place.
    const int bgId = SceneryOf(chapter->EventId(), chapter->ChapterId());
    Pictures::ShowBackground(_backdrop, BgBaseId::Clubroom);
    ShowCover(bgId, chapter->SymbolCharacterId(), true);
    FillRows(_episodes, chapter->GetEpisodeList(), [&](StorySelectView& row, const Domain::EventStoryEpisode& episode) {
        SetEpisodeData(row, episode, episode.EventStoryId(), bgId,
                       {this, [this, id = episode.EpisodeId()] { OnButtonEventEpisode(id); }});
        // Main and event episodes share the _episodes rows, so a gate left by a main episode has
        // to be taken down.
        row.SetNeedUserRankActive(false, 0);
    });
}

// Main and event stories share one cover, so exactly one of the two titles is active after each
// call.
void StoryView::ShowCover(int bgId, int charaId, bool isEvent) {
    _chapterTitle->SetActive(!isEvent);
    _eventTitle->SetActive(isEvent);
    Pictures::Clear(_coverScenery);
    Pictures::ShowBackground(_coverScenery, bgId);
    // Cleared even when no character follows, or a chapter with a charaId of 0 would keep the
    // symbol shown before.
    Pictures::Clear(_coverSymbol);
    if (charaId > 0) Pictures::ShowCharaCostume(_coverSymbol, charaId, 0, 0);
}

}  // namespace Orvane::View::Clubroom
