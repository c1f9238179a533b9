// The server's banners, as the global menu and the story menu both show them: their button, and what a tap on one does.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::Domain {
class MasterBanner;
class MasterEvent;
}  // namespace Orvane::Domain

namespace Orvane::View {

class EventUnlockConditionPopUpWindowView;
class WebView;

inline constexpr Vec2 BannerSize{296, 104};

// A blank banner. Its Image, on the same node, is for Pictures::ShowBanner.
Built<Button> BannerButton(Node& parent, std::string name);

// Add it to a node that covers the screen: its dialogs are made there on first use.
class BannerActions : public Component {
public:
    struct EventStoryLink {
        int eventStoryType = 0, eventId = 0, chapterId = 0;
    };
    // The menus differ only in how they open an event story. This is asked at once for the action of such a banner, if
    // its event can be joined; the action plays its own sound.
    using EventStoryOpener = std::function<Callback<>(const EventStoryLink&)>;

    // Empty for an unknown type or a malformed parameter.
    Callback<> GetBannerAction(const Domain::MasterBanner& banner, const EventStoryOpener& openEventStory);
    // Tells the server, and then the player which episode to clear first.
    void OnEventBannerNotJoin(const Domain::MasterEvent& event);

    View::WebView& WebView();
    void OpenPage(const std::string& path);

private:
    Callback<> Sounding(std::function<void()> action);
    Callback<> SceneAction(const std::string& param);
    Callback<> AddressAction(std::string address);
    Callback<> EventStoryAction(const std::string& param, const EventStoryOpener& openEventStory);
    void OpenEventScene(const std::string& scene, int eventId);
    void ShowUnlockCondition(int storyId);

    Ref<View::WebView> _webView;
    Ref<EventUnlockConditionPopUpWindowView> _eventUnlockConditionPopUpWindowView;
};

}  // namespace Orvane::View
