// The screen of a ranking event: the user's place in its offense and defense rankings, the join bonus that the first
// load of a game day brings, and the event's rule and reward pages.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
class MasterEvent;
}

namespace Orvane::WebAPI {
struct EventRankingLoadAPIResponse;
}

namespace Orvane::View {
class PopUpWindow;
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class WebView;
}  // namespace Orvane::View

namespace Orvane::View::BondMap {
class EventRankingTopView;
}

namespace Orvane::Scene {

class EventRankingScene : public Core::SceneBase {
public:
    void Build(Node& root);
    void OnSceneEnd() override;

    void OnClickEventRuleButton();
    void OnClickEventRewardButton();
    void OnClickBackButton();
    void OnClickPracticeButton();
    void OnClickUpdateInfoButton();

private:
    Routine Start() override;
    // 0 as the screen starts, 1 from the update button, which refreshes the scores alone.
    Routine RequestEventRankingLoadAPI(int isUpdate);
    bool CheckEventOpeningScenario(int eventId);
    void SetSoccerButtonActive(const Domain::MasterEvent& masterEvent);
    void OpenPage(Ref<View::WebView>& webView, const char* page, std::string title);

    Ref<Node> _canvas;
    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    Ref<View::BondMap::EventRankingTopView> _eventRankingTopView;
    Ref<View::PopUpWindow> _popUpWindow;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindowView;
    Ref<View::WebView> _ruleWebView, _rewardWebView;
    Ref<Button> _practiceButton, _updateButton;
    Ref<Node> _rankingEndImage;
    int _eventId = -1;
    RoutineHandle _update;
};

}  // namespace Orvane::Scene
