// The event's matches: one button for each episode of a chapter that is open at this hour. A tap starts the match,
// which the match screens play and then hand back to the event screen.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class EventStory;
}

namespace Orvane::Scene {
class EventMapScene;
}

namespace Orvane::View {
class BandInfoBar;
class CPRecoveryPopupWindowView;
class EventSoccerStart;
}  // namespace Orvane::View

namespace Orvane::View::BondMap {

class EventMapSoccerButtonView : public ViewComponent {
public:
    void Build(Node& root);
    void SetEventTitle(std::string chapterTitle);
    void SetEventClassName(std::string episodeTitle);
    void SetConsumeCP(int consumeCP);
    // Only a match that gives MP says so.
    void SetMP(int mp);
    void SetButtonCallback(Callback<> callback);
    void SetLmitUserRank(int limitRank, int userRank);

private:
    Ref<Text> _eventTitleText, _eventClassNameText, _consumeCPText, _maskText;
    Ref<Node> _mask, _mpBalloon;
    Ref<Button> _button;
};

class EventMapSoccerView : public ViewComponent {
public:
    static constexpr int ButtonCount = 3;

    void Build(Node& root);
    // `callback` runs after a good start, before the scene changes.
    void Initialize(Ref<Scene::EventMapScene> eventMapScene, int eventId, int chapterId, Callback<> callback);
    void OnEventButton(int id);
    void OpenRecoveryWindow();
    void CallbackUserRecoveryCpAPI();

private:
    Routine ShowWaiteBandInfoBar(std::string text);
    Routine ShowEmblmeNotice();
    // Until the screen has started and its overlay has gone.
    Routine WaitForScreen();

    std::array<Ref<EventMapSoccerButtonView>, ButtonCount> _eventButton;
    Ref<BandInfoBar> _bandInfoBar;
    Shared<CPRecoveryPopupWindowView> _cpRecoveryPopupWindowView;
    Ref<Scene::EventMapScene> _eventMapScene;
    Shared<Domain::EventStory> _eventStory;
    Shared<EventSoccerStart> _eventSoccerStart;
};

}  // namespace Orvane::View::BondMap
