/*
 * Turns a banner's type and its text parameter into a callback for the tap. Parameters are parsed
 * when the callback is made, so a malformed one yields an empty callback instead of a failing tap.
 * Scenes, addresses and web pages go through Sounding, which plays the confirm sound first. Event
 * banners also check whether the event can be joined, and if not, a server request leads to the
 * dialog with the unlock condition.
 */
#include "ui/frame/banner_actions.h"

#include "base/strings.h"
#include "config/application/application_config.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/banner.h"
#include "domain/clubroom/event_banner_tap.h"
#include "domain/event/master_event.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "engine/runtime/runtime.h"
#include "platform/opener/address_opener.h"
#include "ui/dialogs/event_unlock_condition_pop_up_window_view.h"
#include "ui/web/web_view.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;

Shared<Domain::MasterEvent> FindEvent(int eventId) {
    const auto events = GlobalData::Instance()->MasterEventList();
    // None both for an unknown id and while there is no event list.
    return events ? events->GetEvent(eventId) : nullptr;
}

void LoadSceneWith(const std::string& scene, const char* key, int value) {
    OrvaneSceneManager::Instance()->AddSceneArg(key, value);
    OrvaneSceneManager::Instance()->LoadScene(scene);
}

}  // namespace

Callback<> BannerActions::GetBannerAction(const Domain::MasterBanner& banner, const EventStoryOpener& openEventStory) {
    // A copy, so that the callbacks can hold it without depending on the banner.
    const std::string param = banner.Param();
    switch (banner.BannerType()) {
        case Domain::MasterBanner::OpenScene: return SceneAction(param);
        case Domain::MasterBanner::OpenAddress: return AddressAction(param);
        case Domain::MasterBanner::OpenEventStory: return EventStoryAction(param, openEventStory);
        case Domain::MasterBanner::OpenWebView: return Sounding([this, param] { OpenPage(param); });
        case Domain::MasterBanner::OpenHtmlPage:
            // Goes the same way as an outside address, and so also gets the user's id in its
            // query.
            return AddressAction(ApplicationConfig::GetApplicationServerHtmlURL() + param);
        default: return {};
    }
}

Callback<> BannerActions::Sounding(std::function<void()> action) {
    return {this, [action = std::move(action)] {
                PlaySE(DefineSE::CONFIRM);
                action();
            }};
}

Callback<> BannerActions::SceneAction(const std::string& param) {
    const auto parts = Split(param, ',');
    if (parts.empty() || parts.front().empty()) return {};
    const std::string scene(parts.front());
    const bool hasId = parts.size() > 1;
    // A missing id counts as 0, but an unreadable one is none: "Shop" gives 0, "Shop,3" gives 3,
    // and "Shop,x" gives no action.
    const std::optional<int> id = hasId ? TryParseInt(parts.at(1)) : 0;

    // These scenes need an event, so the 0 of a missing id is not accepted here.
    if (scene == SceneName::EventMap || scene == SceneName::EventRanking)
        return hasId && id ? Sounding([=, this] { OpenEventScene(scene, *id); }) : nullptr;
    // The shop opens with id 0 when none is given, whereas the gacha without an id falls through
    // to the plain load below.
    if (scene == SceneName::Shop || (scene == SceneName::Gacha && hasId)) {
        const char* key = scene == SceneName::Shop ? SceneArg::Shop_ShopTabId : SceneArg::Gacha_InitGhacaId;
        return id ? Sounding([=] { LoadSceneWith(scene, key, *id); }) : nullptr;
    }
    return Sounding([scene] { OrvaneSceneManager::Instance()->LoadScene(scene); });
}

void BannerActions::OpenEventScene(const std::string& scene, int eventId) {
    // Looked up at the tap, not when the banner is built, so the event's state is current. An
    // event that is not found leaves the tap without effect beyond its sound.
    const auto event = FindEvent(eventId);
    if (!event) return;
    if (!event->canJoinEvent()) return OnEventBannerNotJoin(*event);
    const bool isRanking = scene == SceneName::EventRanking;
    LoadSceneWith(scene, isRanking ? SceneArg::EventRanking_EventId : SceneArg::EventMap_EventId, eventId);
}

Callback<> BannerActions::AddressAction(std::string address) {
    // The id is added when the action is made; without a user the address stays as it is.
    if (const auto user = GlobalData::Instance()->User())
        address = Halvery::StringUtility::AddQuery(address, "vid", std::to_string(user->ViewId()));
    return Sounding([address] { Runtime::Service<Platform::AddressOpener>().Open(address); });
}

Callback<> BannerActions::EventStoryAction(const std::string& param, const EventStoryOpener& openEventStory) {
    const auto parts = Split(param, ',');
    // The parts are type, event and chapter: "1,20,3" means story type 1, event 20, chapter 3.
    if (parts.size() < 3) return {};
    const auto eventId = TryParseInt(parts.at(1)), chapterId = TryParseInt(parts.at(2));
    // Unlike for the event scenes, the event is checked when the action is made, so a later change
    // needs a new action.
    const auto event = eventId && chapterId ? FindEvent(*eventId) : nullptr;
    if (!event) return {};
    if (!event->canJoinEvent()) return Sounding([this, event] { OnEventBannerNotJoin(*event); });
    // An unreadable type falls back to 0, while the two ids must have been read to get here.
    return openEventStory({TryParseInt(parts.front()).value_or(0), *eventId, *chapterId});
}

void BannerActions::OnEventBannerNotJoin(const Domain::MasterEvent& event) {
    Domain::EventBannerTap tap;
    // Captures only the story id, since the event is a reference that may not last until the
    // callback runs.
    tap.SetCallback({this, [this, storyId = event.UnlockConditionStoryId()] { ShowUnlockCondition(storyId); }});
    tap.RequestStoryScenarioAPI();
}

void BannerActions::ShowUnlockCondition(int storyId) {
    if (!_eventUnlockConditionPopUpWindowView)
        _eventUnlockConditionPopUpWindowView = GetNode().Create<EventUnlockConditionPopUpWindowView>("EventUnlock");
    _eventUnlockConditionPopUpWindowView->Show(storyId);
}

View::WebView& BannerActions::WebView() {
    if (!_webView) _webView = View::WebView::Create(GetNode());
    return *_webView;
}

void BannerActions::OpenPage(const std::string& path) {
    // The page has to be set before the view is opened.
    WebView().SetJumpUrl(path);
    WebView().OpenWebView();
}

}  // namespace Orvane::View
