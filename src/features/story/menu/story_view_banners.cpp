/*
 * Builds the banner column, registers the event stories behind it, and shows the notices that a
 * story leaves. InitializeBanner creates the buttons and remembers each picture's name, and
 * LoadAsset later loads the pictures into them. StartNotices turns the user's flags into texts and
 * clears them, then a routine shows the texts one after another.
 */
#include "assets/pictures.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/banner.h"
#include "domain/common/sources.h"
#include "domain/story/event_story.h"
#include "domain/story/story_user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/story/menu/story_view.h"
#include "ui/frame/banner_actions.h"
#include "ui/frame/info_bands.h"
#include "ui/match/soccer_start.h"

namespace Orvane::View::Clubroom {

using Domain::Store;

constexpr int SceneBanner = 1;

void StoryView::InitializeBanner() {
    auto& actions = _clubroomScene->Canvas().Add<BannerActions>();
    // Registers the event's story as soon as the action is made, not on the tap, so that the story
    // exists both for the tap and for a story reopened during the set-up.
    const auto openEventStory = [this](const BannerActions::EventStoryLink& link) {
        InitializeEventStory(link.eventStoryType, link.eventId);
        return Callback<>(this, [this, link] { OnButtonEventStory(link.eventId, link.chapterId); });
    };
    for (const auto& banner : Store().MasterBannerList()->GetSortedMasterBanners(Domain::TimeUtil::GetNowUnixTime())) {
        const Ref<Image> image = CreateBannerButton(actions.GetBannerAction(*banner, openEventStory));
        // A lesson under way would turn a banner's screen back to the room: such a banner is shut meanwhile.
        if (banner->BannerType() == SceneBanner) {
            // The scene's name is the part before the first comma: "Room,3" gives "Room". Without
            // a comma, find gives npos and substr takes the whole text.
            const std::string param = banner->Param();
            image->GetNode().Get<Button>().SetInteractable(
                Core::OrvaneSceneManager::IsShownWhenAsked(param.substr(0, param.find(','))));
        }
        _banners.emplace_back(banner->ImagePath(), image);
    }
}

Routine StoryView::LoadAsset() {
    std::vector<RoutineHandle> loads;
    // Every load is started before the first is awaited, so they can overlap. The loop runs over a
    // copy, which stays valid if _banners changes meanwhile.
    for (const auto& [name, image] : std::vector(_banners)) loads.push_back(Core::Pictures::ShowBanner(image, name));
    // Resumed in the frame in which the last one ends.
    for (const RoutineHandle& load : loads) co_await load;
}

// A second banner for the same event replaces its story with a new one. The starter is a single
// one for all events, replaced with each call.
void StoryView::InitializeEventStory(int eventStoryType, int eventId) {
    _eventSoccerStart = MakeShared<EventSoccerStart>(false);
    _eventSoccerStart->SetCPRecoveryCallback({this, &StoryView::OpenRecoveryWindow});
    const Domain::EventStoryType type{eventStoryType};
    _eventStories[eventId] = MakeShared<Domain::EventStory>(type, eventId, type == Domain::EventStoryType::Birthday);
}

void StoryView::StartNotices() {
    const auto stories = Store().StoryUser();
    std::vector<std::string> texts;
    if (stories->GetRewardFlag()) {
        texts.push_back(stories->AddRewardItemName() + " を入手しました");
        stories->SetGetRewardFlag(false);
        stories->SetAddRewardItemName("");
    }
    if (stories->NewStoryFlag()) texts.emplace_back("新しいストーリーが開放されました");
    // Cleared even when it was not set; anything that depends on the flag must have read it by
    // now.
    stories->SetNewStoryFlag(false);
    if (!texts.empty()) StartRoutine(ShowWaiteBandInfoBar(std::move(texts)));
}

// Takes the texts by value, because the routine goes on after StartNotices and its local list have
// ended.
Routine StoryView::ShowWaiteBandInfoBar(std::vector<std::string> texts) {
    _isBandInfoBar = true;
    co_await Until([this] { return _clubroomScene->IsReady() && _clubroomScene->IsMemberJoin(); });
    for (const std::string& text : texts) {
        // Leaves a frame between two bands, but none before the first.
        if (&text != &texts.front()) co_await NextFrame();
        _bandInfoBar->SetInfoText(text);
        _bandInfoBar->ShowBandInfoBar();
        co_await While([this] { return _bandInfoBar->IsShowBand(); });
    }
    _isBandInfoBar = false;
}

}  // namespace Orvane::View::Clubroom
