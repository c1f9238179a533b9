/*
 * Fills the match buttons from one chapter of the event's story tree and starts the match that is
 * tapped. Initialize has to come first, as it makes the tree and the starter that OnEventButton
 * uses. A tap goes on to the start request if the user's CP covers the cost, and otherwise to the
 * recovery window, which the starter can open too. The reward band and the emblem notice run as
 * routines of their own, which wait for the screen and then follow one another.
 */
#include "features/bondmap/event/event_map_soccer_view.h"

#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "domain/common/sources.h"
#include "domain/story/event_story.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/bondmap/event/event_map_scene.h"
#include "foundation/time_util.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/frame/info_bands.h"
#include "ui/match/soccer_start.h"

namespace Orvane::View::BondMap {

using Domain::Store;

void EventMapSoccerButtonView::SetEventTitle(std::string chapterTitle) {
    _eventTitleText->SetText(std::move(chapterTitle));
}

void EventMapSoccerButtonView::SetEventClassName(std::string episodeTitle) {
    _eventClassNameText->SetText(std::move(episodeTitle));
}

void EventMapSoccerButtonView::SetConsumeCP(int consumeCP) {
    _consumeCPText->SetText(fmt::format("消費CP {0}", consumeCP));
}

// The balloon is switched only when its state has to change: 0 hides it, 1 or more shows it.
void EventMapSoccerButtonView::SetMP(int mp) {
    if (_mpBalloon->IsActiveSelf() != (mp >= 1)) _mpBalloon->SetActive(mp >= 1);
}

void EventMapSoccerButtonView::SetButtonCallback(Callback<> callback) { _button->OnClick().Set(std::move(callback)); }

// The limit itself is enough: with a limit of 10, rank 10 opens the button, while rank 9 leaves it
// masked and disabled, with the needed rank in the mask's text.
void EventMapSoccerButtonView::SetLmitUserRank(int limitRank, int userRank) {
    const bool isReached = userRank >= limitRank;
    _mask->SetActive(!isReached);
    _button->SetInteractable(isReached);
    if (!isReached) _maskText->SetText(fmt::format("監督ランク{0}以上で\n参加可能", limitRank));
}

void EventMapSoccerView::Initialize(Ref<Scene::EventMapScene> eventMapScene, int eventId, int chapterId,
                                    Callback<> callback) {
    _eventMapScene = std::move(eventMapScene);
    _eventSoccerStart = MakeShared<EventSoccerStart>(false);
    _eventSoccerStart->SetCPRecoveryCallback({this, &EventMapSoccerView::OpenRecoveryWindow});
    _eventSoccerStart->SetCallback(std::move(callback));

    _eventStory = MakeShared<Domain::EventStory>(Domain::EventStoryType::EventMap, eventId, false);
    _eventStory->SetNowPart(eventId);
    const auto part = _eventStory->NowPart();
    part->SetNowChapter(chapterId);
    const auto chapter = part->NowChapter();
    // An event id of -1 on the part or the chapter means that there is nothing to list. The early
    // return also skips the notices below, so a pending reward flag stays set for a later call.
    if (part->EventId() == -1 || chapter->EventId() == -1) {
        for (const auto& button : _eventButton) button->SetActive(false);
        return;
    }

    const int userRank = Store().User()->Rank();
    size_t index = 0;
    for (const auto& episode : chapter->GetEpisodeList()) {
        // Keeps the index within the ButtonCount slots of the array.
        if (index >= _eventButton.size()) break;
        EventMapSoccerButtonView& button = *_eventButton[index++];
        // The hour decides, not the flags that the tree was built with.
        if (!Halvery::TimeUtil::IsTimeOfBetween(episode->StartTime(), episode->EndTime())) {
            button.SetActive(false);
            continue;
        }
        button.SetActive(true);
        button.SetEventTitle(chapter->Title());
        button.SetEventClassName(episode->Title());
        // The id is copied into the callback, because the loop's episode is no longer in reach
        // when the tap comes.
        button.SetButtonCallback({this, [this, id = episode->EpisodeId()] { OnEventButton(id); }});
        button.SetMP(episode->GetMP());
        button.SetConsumeCP(episode->ConsumeCp());
        button.SetLmitUserRank(episode->LimitUserRank(), userRank);
    }

    const auto stories = Store().StoryUser();
    // The band's text is put together before the stored name is emptied, and the flag is cleared
    // at once, so the next Initialize doesn't announce the same reward again.
    if (stories->GetRewardFlag()) {
        StartRoutine(ShowWaiteBandInfoBar(stories->AddRewardItemName() + " を入手しました"));
        stories->SetGetRewardFlag(false);
        stories->SetAddRewardItemName("");
    }
    if (stories->NewStoryFlag()) stories->SetNewStoryFlag(false);
    StartRoutine(ShowEmblmeNotice());
    RefreshHeaderGauges();
}

void EventMapSoccerView::OnEventButton(int id) {
    PlaySE(DefineSE::CONFIRM);
    const auto episode = _eventStory->NowPart()->NowChapter()->GetEpisode(id);
    // An id below 0 marks an episode that can't be played, so the tap ends here with only its
    // sound.
    if (episode->EpisodeId() < 0) return;
    // Exactly enough will do.
    if (Store().User()->GetCP() - episode->ConsumeCp() < 0) return OpenRecoveryWindow();
    Core::Loading::Instance()->Show(0);
    // The start request isn't handed the episode, so the story id has to be in the store before it
    // goes out.
    Store().StoryUser()->UpdateNowStoryId(episode->EventStoryId());
    _eventSoccerStart->RequestSoccerStartAPI(true);
}

// The window is built on first need and kept, so later calls only show it. It goes under this
// view's parent, beside the view and not inside it.
void EventMapSoccerView::OpenRecoveryWindow() {
    if (!_cpRecoveryPopupWindowView) {
        _cpRecoveryPopupWindowView = MakeShared<CPRecoveryPopupWindowView>(*this);
        _cpRecoveryPopupWindowView->SetParent(GetNode().Parent());
        _cpRecoveryPopupWindowView->SetCallbackUserRecoveryCpAPI(
            {this, &EventMapSoccerView::CallbackUserRecoveryCpAPI});
    }
    _cpRecoveryPopupWindowView->Show(true);
}

// Recovery only redraws the gauges; the match isn't started, so the user has to tap its button
// again.
void EventMapSoccerView::CallbackUserRecoveryCpAPI() { RefreshHeaderGauges(); }

// The order matters: checked first, the loading wait could pass before the overlay had even come
// up.
Routine EventMapSoccerView::WaitForScreen() {
    co_await Until([this] { return _eventMapScene->IsInitialized(); });
    co_await While([] { return Core::Loading::Instance()->IsLoading(); });
}

Routine EventMapSoccerView::ShowWaiteBandInfoBar(std::string text) {
    co_await WaitForScreen();
    _bandInfoBar->SetInfoText(std::move(text));
    _bandInfoBar->ShowBandInfoBar();
}

Routine EventMapSoccerView::ShowEmblmeNotice() {
    co_await WaitForScreen();
    // A band that is showing by now finishes before the emblem notice begins.
    co_await While([this] { return _bandInfoBar->IsShowBand(); });
    co_await _eventMapScene->ShowEmblemNotice();
}

}  // namespace Orvane::View::BondMap
