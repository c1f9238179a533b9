/*
 * Sets the story menu up and moves it between its levels. Each Transfer method fills the level
 * below, then flips that level's animator switch; the Return handlers only flip it back, since the
 * level above is still filled. The OnButton handlers add a sound to a Transfer, while the set-up
 * calls the Transfers directly and so reopens a story silently. The part, chapter and event chosen
 * last are kept in _story and _eventStory, from which the lists and titles are read.
 */
#include "features/story/menu/story_view.h"

#include "config/define.h"
#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/story/event_story.h"
#include "domain/story/story.h"
#include "domain/story/story_user.h"
#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/story/menu/story_requests.h"
#include "foundation/preference_store.h"
#include "ui/match/soccer_start.h"

namespace Orvane::View::Clubroom {

using Domain::Store;
using Domain::Tables;

// The order matters. The main story and the banners must be set up before a story is displayed,
// because DisplayEventStoryFirst looks in the map that the banners fill. StartNotices comes last,
// because it clears the new-story flag that both Display methods read.
void StoryView::Initialize(Ref<StoryMenuHost> clubroomScene) {
    _clubroomScene = std::move(clubroomScene);
    _storyScenario = MakeShared<StoryScenario>();
    _storyScenario->SetCPRecoveryCallback({this, &StoryView::OpenRecoveryWindow});
    InitializeDialogs();
    InitializeMainStory();
    InitializeBanner();

    const auto stories = Store().StoryUser();
    stories->ResetReturnSceneName();
    // A negative id means that no story is to be reopened. Ids from EVENT_STORY_ID upwards belong
    // to event stories, lower ones to the main story.
    if (const int storyId = stories->DisplayStoryId(); storyId >= 0) {
        // Taken once, so the next set-up stays at the top level unless an id is set again.
        stories->SetDisplayStoryId(Domain::StoryUser::None);
        storyId < Define::EVENT_STORY_ID ? DisplayMainStoryFirst(storyId) : DisplayEventStoryFirst(storyId);
    }
    StartNotices();
}

void StoryView::InitializeMainStory() {
    PreferenceStore::DeleteKey(PreferenceKey::MAIN_STORY_SCENARIO_READ);
    _soccerStart = MakeShared<SoccerStart>(false);
    _soccerStart->SetCPRecoveryCallback({this, &StoryView::OpenRecoveryWindow});
    _storyChapterKeyOpen = MakeShared<StoryChapterKeyOpen>();
    _story = MakeShared<Domain::Story>(true);

    const auto stories = Store().StoryUser();
    for (const auto& part : _story->GetPartList())
        for (const auto& chapter : part->GetChapterList())
            for (const auto& episode : chapter->GetEpisodeList()) {
                // Only an episode that is open now and unlocked for this user marks its chapter
                // and its part as new.
                if (!episode->IsNowOpen() || !stories->IsUnLockStory(episode->StoryId())) continue;
                _newPartIds.insert(part->PartId());
                _newChapterIds.emplace(part->PartId(), chapter->ChapterId());
            }
}

// Goes down one level at a time, as taps would, so that every return button finds its level
// filled. It stops at the parts if the part is not open. With the new-story flag set, episode 1
// stops at the chapters, while episode 2 goes on to the episodes.
void StoryView::DisplayMainStoryFirst(int storyId) {
    const auto row = Tables().MasterStory()->Find(storyId);
    TransferMainStoryToPart();
    if (!_story->GetPart(row->PartId)->IsNowOpen()) return;
    TransferPartToChapter(row->PartId);
    // A chapter that has just opened is shown among the others.
    if (!Store().StoryUser()->NewStoryFlag() || row->EpisodeId != 1) TransferChapterToEpisode(row->ChapterId);
}

void StoryView::DisplayEventStoryFirst(int storyId) {
    const auto row = Tables().MasterEventStory()->Find(storyId);
    // An event is in the map only if a banner registered it; otherwise the menu stays at its top
    // level.
    if (!_eventStories.contains(row->EventId)) return;
    if (Store().StoryUser()->NewStoryFlag() && row->EpisodeId == 1) return;
    if (_eventStories.at(row->EventId)->GetPart(row->EventId)->GetChapter(row->ChapterId)->IsNowOpen())
        TransferEventStoryToEpisode(row->EventId, row->ChapterId);
}

void StoryView::OnButtonMainStory() {
    TransferMainStoryToPart();
    PlaySE(DefineSE::CONFIRM);
}

void StoryView::OnButtonPart(int id) {
    TransferPartToChapter(id);
    PlaySE(DefineSE::CONFIRM);
}

void StoryView::OnButtonChapter(int id) {
    TransferChapterToEpisode(id);
    PlaySE(DefineSE::CONFIRM);
}

void StoryView::OnButtonEventStory(int eventId, int chapterId) {
    TransferEventStoryToEpisode(eventId, chapterId);
    PlaySE(DefineSE::CONFIRM);
}

void StoryView::Return(const char* levelSwitch) {
    SetAnimatorBool(levelSwitch);
    PlaySE(DefineSE::CANCEL);
}

void StoryView::TransferMainStoryToPart() {
    FillParts();
    SetAnimatorBool(TopToPart);
    // Both kinds of story share the episode level and its return button. The way through the main
    // story starts here, so the button is pointed at the chapters now.
    _episodeReturnButton->OnClick().Set({this, &StoryView::OnButtonReturnChapter});
}

void StoryView::TransferPartToChapter(int id) {
    _story->SetNowPart(id);
    FillChapters();
    _partTitle->SetText(_story->NowPart()->Title());
    SetAnimatorBool(PartToChapter);
}

void StoryView::TransferChapterToEpisode(int id) {
    _story->NowPart()->SetNowChapter(id);
    FillEpisodes();
    _chapterTitle->SetText(_story->NowPart()->NowChapter()->Title());
    SetAnimatorBool(ChapterToEpisode);
}

void StoryView::TransferEventStoryToEpisode(int eventId, int chapterId) {
    // An event's story has its part under the event's own id, hence the same number for both.
    _eventStory = _eventStories.at(eventId);
    _eventStory->SetNowPart(eventId);
    _eventStory->NowPart()->SetNowChapter(chapterId);
    FillEventEpisodes();
    _eventTitle->SetText(_eventStory->NowPart()->NowChapter()->Title());
    SetAnimatorBool(TopToEventEpisode);
    _episodeReturnButton->OnClick().Set({this, &StoryView::OnButtonReturnBannerFromEpisode});
}

// Flips the switch instead of setting it: the way down turns it true and the return turns it
// false. Two Transfers to the same level without a return between them would cancel each other.
void StoryView::SetAnimatorBool(const char* name) { _animator->SetBool(name, !_animator->GetBool(name)); }

}  // namespace Orvane::View::Clubroom
