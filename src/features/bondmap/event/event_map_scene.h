// The screen of an event whose squares open with EMP: its first page with the two members, either member's event map,
// and the list of the event's matches, which earn the EMP. It plays the event's opening scenario until that is read.
#pragma once

#include "core/scene/scene_base.h"
#include "ui/emblems/emblem_notice.h"

namespace Orvane::Domain {
class MasterEvent;
}

namespace Orvane::WebAPI {
struct EventMapLoadAPIResponse;
struct EventMapOpenAPIResponse;
}  // namespace Orvane::WebAPI

namespace Orvane::View {
class EventMapPointView;
class ExchangePointView;
class PopUpWindow;
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class WebView;
}  // namespace Orvane::View

namespace Orvane::View::BondMap {
class EventMapSoccerView;
class EventMapTopView;
class EventMapView;
class OrvaneMapBgCharaView;
}  // namespace Orvane::View::BondMap

namespace Orvane::Scene {

// The views hold a Ref to this class and call back into it: the first page reports the chosen card
// through OnSelectChara1 or OnSelectChara2, and the match list polls IsInitialized before it
// awaits ShowEmblemNotice. Check those callers before changing any of these four.
class EventMapScene : public Core::SceneBase {
public:
    enum class EventMapState { Top, SelectEventMap, EventSoccer };

    void Build(Node& root);
    void OnSceneEnd() override;

    void RequestEventMapOpenAPI(int charaId, int depthIndex, int heightIndex);
    void ShowNotEnoughEMPPopUp();
    // Comes back to this member's map, where it was.
    void PlayScenario(int scenarioId);
    // The match list awaits this once its reward band has gone, so that the two notices don't
    // overlap.
    Routine ShowEmblemNotice();
    // Polled by the match list, which holds back its reward band and emblem notice for as long as
    // this is false.
    bool IsInitialized() const { return _initialized; }
    // True for a member's map alone; the first page and the match list both give false.
    bool IsEventMapDisp() const { return _eventMapState == EventMapState::SelectEventMap; }

    void ChangeEventMapState(EventMapState state);
    // The card on the first page has already played the confirming sound when this is called.
    void OnSelectChara1();
    void OnSelectChara2();
    void OnClickBackButton();
    void OnClickEventSoccerButton();
    void OnClickPracticeButton();
    void OnClickExchangeSceneButton();
    void OnClickEventRuleButton();

private:
    Routine Start() override;
    void OnUpdate() override;
    Routine LoadAssetOrvaneMapTop();
    Routine RequestEventMapLoadAPI();
    void ApplyEventMapOpen(const WebAPI::EventMapOpenAPIResponse& reply);
    bool CheckEventOpeningScenario(int eventId);
    void SetSoccerButtonActive(const Domain::MasterEvent& masterEvent);
    void InitializeEventMap(int charaId);
    void InitializeEventSoccer(int chapterId);
    void EventMapState_Top();
    void EventMapState_SelectEventMap();
    void EventMapState_SelectSoccer();
    void StoreMatchReturn();
    Shared<Domain::MasterEvent> Event() const;

    Ref<Node> _canvas;
    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    Ref<View::BondMap::OrvaneMapBgCharaView> _OrvaneMapBgCharaLeft;
    Ref<View::BondMap::EventMapTopView> _eventMapTopView;
    Ref<View::BondMap::EventMapView> _eventMapView;
    Ref<View::BondMap::EventMapSoccerView> _eventMapSoccerView;
    Ref<View::EventMapPointView> _eventMapPointView;
    Ref<View::ExchangePointView> _exchangePointView;
    Ref<View::PopUpWindow> _popUpWindow;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindowView;
    Ref<View::WebView> _webView;
    Ref<Button> _eventSoccerButton, _practiceButton;
    Ref<Node> _soccerEndButton;

    // The ids start at -1, so that one not yet filled in can't pass for 0 or a positive id.
    int _charaId1 = -1, _costumeId1 = -1, _charaId2 = -1, _costumeId2 = -1;
    std::string _buttonTitle1, _buttonTitle2;
    // The event and the member start at -1 as unset, but the chapter starts at 1 and so holds a
    // positive number before anything sets it.
    int _eventId = -1, _selectCharaId = -1, _selectChapterId = 1;
    // While this keeps its starting value, IsEventMapDisp gives false.
    EventMapState _eventMapState = EventMapState::Top;
    bool _initialized = false, _isResult = false;
    View::EmblemNotice _emblemNotice;
};

}  // namespace Orvane::Scene
