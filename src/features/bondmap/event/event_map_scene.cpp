/*
 * Runs the event map screen, from its loading to its three states: the top page, one chara's map,
 * and the list of matches. Start takes the event from the scene arguments, loads pictures and
 * server data, and then picks the first state. Replies are written to the store, from which the
 * views and squares read. Leaving for a story, a match or the exchange stores scene arguments
 * first, and Start reads them on the way back to return to the same place.
 */
#include "features/bondmap/event/event_map_scene.h"

#include "api/bond_map.h"
#include "assets/loaders/game_asset_manager.h"
#include "config/scene_arg.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/costume_id.h"
#include "domain/chara/voice.h"
#include "domain/event/event_map.h"
#include "domain/event/master_event.h"
#include "domain/shop/exchange.h"
#include "domain/social/emblem.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input.h"
#include "features/bondmap/event/event_art.h"
#include "features/bondmap/event/event_bonus.h"
#include "features/bondmap/event/event_map_soccer_view.h"
#include "features/bondmap/event/event_map_top_view.h"
#include "features/bondmap/event/event_map_view.h"
#include "features/bondmap/event/event_scenario.h"
#include "features/bondmap/map/map_music.h"
#include "features/bondmap/map/orvane_map_bg_chara_view.h"
#include "master/tables/chara_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/web/web_view.h"

namespace Orvane::Scene {
namespace {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;
using View::PopUpWindow;
using View::ResultGetObjectPopUpWindowView;
using namespace WebAPI;

constexpr float RevealTime = 0.5f;
constexpr const char* BonusTitle = "イベント参加ボーナスで獲得";
constexpr const char* ShortOfEMP = "<color=#FF7559FF>EMPが不足しています。</color>";
constexpr const char* MapFooter =
    "開放するマスを選択してください。条件を満たした状態でEMPを消費するとマスを開放できます。";

std::string CharaName(int charaId) {
    // An unknown id gives an empty name, which leaves the captions built from it with their fixed
    // part alone.
    const auto chara = Domain::Tables().MasterChara()->Find(charaId);
    return chara ? chara->Name : "";
}

// The pop-up notes what the user held before, so it hears of the bonus first. The EMP balance in the reply already
// includes a bonus of EMP, so the balance is first set to what it was before the bonus.
void ApplyEventMapLoad(const EventMapLoadAPIResponse& reply, Ref<ResultGetObjectPopUpWindowView> bonusPopUp) {
    Domain::GlobalData& store = Store();
    const auto& bonus = reply.nowRewardObject;
    // An object type of 0 counts as no bonus, just like a missing record.
    if (bonus && bonus->objectType != 0 && bonusPopUp) {
        const ObjectType type{bonus->objectType};
        // With a bonus of 50 and a reply of 150 EMP, the store holds 100 while the pop-up takes
        // its note, and the line after this block sets it to 150.
        if (type == ObjectType::EMP) store.UpdateEventMapPoint(reply.eventId, reply.emp - bonus->objectNum);
        bonusPopUp->Add(type, bonus->objectId, bonus->objectNum);
    }
    store.UpdateEventMapPoint(reply.eventId, reply.emp);
    store.UpdateEventMapList(reply.eventMaps);
    View::BondMap::ApplyEventBonusHoldings(reply);
}

void ApplyEventMapOpenToStore(const EventMapOpenAPIResponse& reply) {
    Domain::GlobalData& store = Store();
    store.UpdateEventMapPoint(reply.eventId, reply.emp);
    // Squares judge from this list whether they are open, so it has to be up to date before
    // ApplyEventMapOpen refreshes them.
    store.EventMapList()->Apply(*reply.eventMap);
    store.ScenarioList()->UpdateScenarios(reply.scenarios);
    store.VoiceList()->UpdateVoiceIds(reply.voiceIds);
    store.OrvaneMapCharaStatusList()->UpdateOrvaneMapCharaStatus(reply.orvaneMapCharaStatus);
    store.EmblemList()->UpdateEmblems(reply.emblems);
    store.EmblemList()->UpdateNoticeEmblem(reply.emblems);
}

// Month and number of an outfit.
std::pair<int, int> OutfitOf(int costumeId) {
    // An id of 0 or less means no outfit and is answered with zeros, without making a CostumeId
    // from it.
    if (costumeId <= 0) return {0, 0};
    const Domain::CostumeId id(costumeId);
    return {id.Month(), id.No()};
}

}  // namespace

Shared<Domain::MasterEvent> EventMapScene::Event() const {
    // An id of -1 stands for no event and gives null, without a search of the list.
    return _eventId == -1 ? nullptr : Store().MasterEventList()->GetEvent(_eventId);
}

Routine EventMapScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    const auto scenes = OrvaneSceneManager::Instance();
    // The argument is removed as it is read, so a later visit does not pick up an old event.
    if (scenes->IsSceneArg(SceneArg::EventMap_EventId))
        _eventId = scenes->GetSceneArgAndDelete(SceneArg::EventMap_EventId, -1);
    const auto event = Event();
    // Without a known event nothing here can be shown, so the screen gives way to the title.
    if (!event) {
        scenes->LoadScene(SceneName::Title);
        co_return;
    }
    // Also notes whether results are being announced. InitializeEventSoccer and the map's footer
    // text read that, so it has to come before them.
    SetSoccerButtonActive(*event);
    // True means that the opening story is about to play, so the rest of the setup is left undone.
    // The scene starts afresh afterwards.
    if (CheckEventOpeningScenario(_eventId)) co_return;

    // Started without waiting, so the music can load alongside the pictures and the server's
    // reply. PlayMapMusic is awaited near the end.
    StartRoutine(View::BondMap::LoadMapMusic());
    _frame->Initialize();
    _eventMapView->SetActive(false);
    _popUpWindow->Initialize();
    _resultGetObjectPopUpWindowView->Init();
    _eventMapTopView->Initialize(this);
    _eventMapView->Initialize(this);
    _emblemNotice.CreatePopUpBase(*_canvas);
    co_await LoadAssetOrvaneMapTop();
    // Squares fetch their pictures from this instance, so it is made before InitializeEventMap can
    // create a map.
    View::BondMap::OrvaneMapSpriteManager::CreateInstance();
    // The charas, titles and EMP shown below come from this reply, so it has to be complete first.
    co_await RequestEventMapLoadAPI();

    _eventMapPointView->UpdateEMP(Store().EventMapPoint()->EMP());
    const auto exchangePoint = Store().ExchangePoint();
    // A user without an exchange point record is shown 0.
    _exchangePointView->UpdateExchangePoint(exchangePoint ? exchangePoint->Point() : 0);
    _eventMapTopView->SetChara1ButtonText(fmt::format("{0}のイベントマップ", CharaName(_charaId1)));
    _eventMapTopView->SetChara2ButtonText(fmt::format("{0}のイベントマップ", CharaName(_charaId2)));
    _eventMapTopView->SetChara1Title(_buttonTitle1);
    _eventMapTopView->SetChara2Title(_buttonTitle2);
    InitializeEventMap(scenes->GetSceneArgAndDelete(SceneArg::EventMap_CharaId, 0));
    // Comes after the map, because a chapter has the last word: with no chara and chapter 2, the
    // top page is set first and the match list then replaces it.
    InitializeEventSoccer(scenes->GetSceneArgAndDelete(SceneArg::EventMap_ChapterId, 0));

    co_await View::BondMap::PlayMapMusic();
    Loading::Instance()->Hide(RevealTime);
    // The map is zoomed with two fingers. OnSceneEnd switches this off again.
    Input::SetMultiTouchEnabled(true);
    // From here on OnUpdate may use the views.
    _initialized = true;
}

Routine EventMapScene::LoadAssetOrvaneMapTop() {
    co_await View::BondMap::LoadEventAssetAsync(_bgImage, _eventId, View::BondMap::EventArt::Background);
    co_await _eventMapTopView->LoadAsset(_eventId);
}

Routine EventMapScene::RequestEventMapLoadAPI() {
    const Ref<ResultGetObjectPopUpWindowView> bonusPopUp = _resultGetObjectPopUpWindowView;
    // Done before the request, because the reply's handler adds the bonus to this pop-up while
    // Send is being awaited. IsAddedObject then tells whether there is anything to show.
    bonusPopUp->ClearnUp();
    const auto reply = co_await Send<EventMapLoadAPI>(
        {}, [bonusPopUp](const EventMapLoadAPIResponse& reply) { ApplyEventMapLoad(reply, bonusPopUp); });
    const EventMapInfoResponse& info = *reply.eventMapInfo;
    std::tie(_charaId1, _costumeId1, _buttonTitle1) = std::tie(info.charaId1, info.costumeId1, info.buttonTitle1);
    std::tie(_charaId2, _costumeId2, _buttonTitle2) = std::tie(info.charaId2, info.costumeId2, info.buttonTitle2);
    if (!bonusPopUp->IsAddedObject()) co_return;
    bonusPopUp->SetData(*this, BonusTitle);
    bonusPopUp->UpdatePopUp(true);
}

void EventMapScene::RequestEventMapOpenAPI(int charaId, int depthIndex, int heightIndex) {
    // The event id comes from the point record that the load reply filled, so the request names
    // the event that the server last reported.
    Send<EventMapOpenAPI>({.eventId = Store().EventMapPoint()->EventId(),
                           .charaId = charaId,
                           .depthIndex = depthIndex,
                           .heightIndex = heightIndex},
                          ApplyEventMapOpenToStore, {this, &EventMapScene::ApplyEventMapOpen});
}

void EventMapScene::ApplyEventMapOpen(const EventMapOpenAPIResponse& reply) {
    // The store has its own handler for this reply; here the views catch up, and then a pop-up
    // tells of the opening. Squares without a story get one button, the others a choice to play
    // it.
    _eventMapPointView->UpdateEMP(reply.emp);
    _eventMapView->RefreshNode();
    _eventMapView->CloseDetailView();

    const auto close = Callback<>{this, [this] { _popUpWindow->UpdatePopUp(false); }};
    if (reply.scenarios.empty()) {
        _popUpWindow->SetButtonOne(true);
        _popUpWindow->SetWindowText("イベントを開放しました");
        _popUpWindow->SetCloseButtonText("OK");
        _popUpWindow->SetCloseOnClickCallback(close);
    } else {
        _popUpWindow->SetButtonOne(false);
        _popUpWindow->SetWindowText("イベントマップを開放しました\n\nシナリオを再生しますか？");
        _popUpWindow->SetTrueButtonText("はい");
        _popUpWindow->SetFalseButtonText("いいえ");
        // The first story is copied into the lambda, since the tap comes long after this call and
        // the reply is just a reference here. Further stories in the reply are not offered.
        _popUpWindow->SetTrueOnClickCallback({this, [this, first = reply.scenarios.front()] {
                                                  ScenarioResponse scenario;
                                                  scenario.SetFromStrResponse(first);
                                                  // A scenario id of 0 plays nothing, but the pop-up
                                                  // still closes.
                                                  if (scenario.scenarioId != 0) PlayScenario(scenario.scenarioId);
                                                  _popUpWindow->UpdatePopUp(false);
                                              }});
        _popUpWindow->SetFalseOnClickCallback(close);
    }
    _popUpWindow->UpdatePopUp(true);
    PlaySE(DefineSE::MAP_RELEASE);
    // Started after the pop-up is up: the routine waits as long as that is shown, and would run
    // straight through if it were not shown yet.
    StartRoutine(ShowEmblemNotice());
}

// Offers a way to earn more EMP, by the kind of event. While results are announced there is just a
// close button; otherwise a match event leads to the match list in this scene, and other events
// lead to the practice scene.
void EventMapScene::ShowNotEnoughEMPPopUp() {
    const auto close = Callback<>{this, [this] { _popUpWindow->UpdatePopUp(false); }};
    const auto event = Event();
    if (event->isNowTimeResult()) {
        _popUpWindow->SetButtonOne(true);
        _popUpWindow->SetWindowText(ShortOfEMP);
        _popUpWindow->SetCloseButtonText("閉じる");
        _popUpWindow->SetCloseOnClickCallback(close);
    } else {
        const bool isMatchEvent = event->EventType() == Domain::EventType::EventMap;
        _popUpWindow->SetButtonOne(false);
        _popUpWindow->SetWindowText(std::string(ShortOfEMP) +
                                    (isMatchEvent ? "\n\nイベント試合へ移動しますか？" : "\n\n練習へ移動しますか？"));
        _popUpWindow->SetTrueButtonText("移動する");
        _popUpWindow->SetFalseButtonText("閉じる");
        _popUpWindow->SetTrueOnClickCallback({this, [this, isMatchEvent] {
                                                  if (isMatchEvent) {
                                                      ChangeEventMapState(EventMapState::EventSoccer);
                                                  } else {
                                                      OrvaneSceneManager::Instance()->LoadScene(SceneName::Practice);
                                                  }
                                                  _popUpWindow->UpdatePopUp(false);
                                              }});
        _popUpWindow->SetFalseOnClickCallback(close);
    }
    _popUpWindow->UpdatePopUp(true);
}

bool EventMapScene::CheckEventOpeningScenario(int eventId) {
    return View::BondMap::PlayUnreadOpening(eventId, SceneName::EventMap, SceneArg::EventMap_EventId);
}

// Stores what the return needs. A chara id makes InitializeEventMap open that chara's map at once
// instead of the top page, and the stored position scrolls it back to where the user was.
void EventMapScene::PlayScenario(int scenarioId) {
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::EventMap_CharaId, _selectCharaId);
    _eventMapView->StoreContentPosition(SceneArg::EventMap_PrevContentLocalPosition);
    View::BondMap::PlayEventScenario(scenarioId, SceneName::EventMap, SceneArg::EventMap_EventId, _eventId);
}

Routine EventMapScene::ShowEmblemNotice() {
    // The notice waits for the pop-up about the opened square, so the two are not shown at once.
    co_await While([this] { return _popUpWindow->IsShown(); });
    _emblemNotice.SetNoticeEmblem(Master::EmblemConditionId::EVENT_MAP_ALL_OPEN);
    _emblemNotice.SetNoticeEmblemClubroom();
    _emblemNotice.Prep();
    co_await NextFrame();
    _emblemNotice.Show();
    co_await While([this] { return _emblemNotice.IsNotice(); });
}

void EventMapScene::SetSoccerButtonActive(const Domain::MasterEvent& masterEvent) {
    // One of the three is left active: the end label during results, else the match button for an
    // event of type EventMap, else the practice button.
    const bool isResult = masterEvent.isNowTimeResult();
    const bool isMatchEvent = masterEvent.EventType() == Domain::EventType::EventMap;
    _eventSoccerButton->SetActive(!isResult && isMatchEvent);
    _practiceButton->SetActive(!isResult && !isMatchEvent);
    _soccerEndButton->SetActive(isResult);
    if (isResult) _isResult = true;
}

void EventMapScene::InitializeEventMap(int charaId) {
    // A chara id of 0 means that no map was asked for. The first chara is then preselected and the
    // top page is shown.
    _selectCharaId = charaId != 0 ? charaId : _charaId1;
    ChangeEventMapState(charaId != 0 ? EventMapState::SelectEventMap : EventMapState::Top);
}

void EventMapScene::InitializeEventSoccer(int chapterId) {
    // Chapters count from 1, so the default of 0 leaves the state that InitializeEventMap chose.
    if (chapterId < 1) return;
    _selectChapterId = chapterId;
    Store().StoryUser()->SetDisplayStoryId(-1);
    // While results are announced the match list is not opened, even on the way back from a match.
    if (!_isResult) ChangeEventMapState(EventMapState::EventSoccer);
}

void EventMapScene::ChangeEventMapState(EventMapState state) {
    // Kept for the back button, which goes by the current state.
    _eventMapState = state;
    switch (state) {
        case EventMapState::Top: return EventMapState_Top();
        case EventMapState::SelectEventMap: return EventMapState_SelectEventMap();
        case EventMapState::EventSoccer: return EventMapState_SelectSoccer();
    }
}

void EventMapScene::EventMapState_Top() {
    // Each of the three state methods sets the visibility of every view it shares with the others,
    // so a state can be entered from any other.
    _OrvaneMapBgCharaLeft->SetActive(false);
    _eventMapView->SetActive(false);
    _eventMapSoccerView->SetActive(false);
    _eventMapTopView->SetEventName(Event()->EventName());
    _eventMapTopView->SetActive(true);
    _frame->Footer()->SetInfoText("イベントマップを選択してください。");
}

void EventMapScene::EventMapState_SelectEventMap() {
    _eventMapTopView->SetActive(false);
    _eventMapSoccerView->SetActive(false);
    _eventMapView->SetActive(true);
    _eventMapView->CreateOrvaneMapCharaNode(_selectCharaId);
    // The position is restored after the squares have been created, since it belongs to the
    // content that they make up.
    _eventMapView->RestoreContentPosition(SceneArg::EventMap_PrevContentLocalPosition);
    // A chara other than the first gets the second outfit.
    const auto [month, no] = OutfitOf(_selectCharaId == _charaId1 ? _costumeId1 : _costumeId2);
    _OrvaneMapBgCharaLeft->Show(_selectCharaId, month, no);
    // The sentence about earning EMP in matches is dropped during results, when matches are
    // closed.
    _frame->Footer()->SetInfoText(_isResult ? MapFooter : std::string(MapFooter) + "EMPは試合で獲得できます。");
}

void EventMapScene::EventMapState_SelectSoccer() {
    _OrvaneMapBgCharaLeft->SetActive(false);
    _eventMapTopView->SetActive(false);
    _eventMapView->SetActive(false);
    _eventMapSoccerView->SetActive(true);
    // The callback lets the match list store the way back before it leaves this scene.
    _eventMapSoccerView->Initialize(this, _eventId, _selectChapterId, {this, &EventMapScene::StoreMatchReturn});
    _frame->Footer()->SetInfoText("行う試合を選択してください。難易度が高いほどもらえるEMPが多くなります");
}

// The match screens come back to this chapter's list.
void EventMapScene::StoreMatchReturn() {
    // Start reads both arguments again: a chapter of 2 reopens the match list. No chara id is
    // stored, so the map is not opened on the way.
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::EventMap_EventId, _eventId);
    scenes->AddSceneArg(SceneArg::EventMap_ChapterId, _selectChapterId);
    Store().StoryUser()->SetReturnSceneName(SceneName::EventMap);
}

void EventMapScene::OnSelectChara1() {
    _selectCharaId = _charaId1;
    ChangeEventMapState(EventMapState::SelectEventMap);
}

void EventMapScene::OnSelectChara2() {
    _selectCharaId = _charaId2;
    ChangeEventMapState(EventMapState::SelectEventMap);
}

void EventMapScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    // From a map or the match list, back leads to the top page; from there it leaves for the
    // clubroom.
    if (_eventMapState == EventMapState::Top) return OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
    ChangeEventMapState(EventMapState::Top);
}

void EventMapScene::OnClickEventSoccerButton() {
    PlaySE(DefineSE::CONFIRM);
    ChangeEventMapState(EventMapState::EventSoccer);
}

void EventMapScene::OnClickPracticeButton() {
    PlaySE(DefineSE::CONFIRM);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Practice);
}

void EventMapScene::OnClickExchangeSceneButton() {
    PlaySE(DefineSE::CONFIRM);
    const auto scenes = OrvaneSceneManager::Instance();
    // Start needs the event id when the exchange comes back here, and would otherwise go to the
    // title.
    scenes->AddSceneArg(SceneArg::EventMap_EventId, _eventId);
    scenes->AddSceneArg(SceneArg::Exchange_BackScene, SceneName::EventMap);
    scenes->LoadScene(SceneName::Exchange);
}

void EventMapScene::OnClickEventRuleButton() {
    PlaySE(DefineSE::CONFIRM);
    // The page is made at the first tap and used again after that. Event 12 gets
    // event/ev012/rule_top.
    if (!_webView) {
        _webView = View::WebView::Create(*_canvas, "イベントルール");
        _webView->SetJumpUrl(fmt::format("event/ev{:03}/rule_top", _eventId));
    }
    _webView->OpenWebView();
}

void EventMapScene::OnUpdate() {
    // Updates can arrive while Start is still waiting, so _initialized is tested before any view
    // is touched. Pinching is also ignored while the frame covers the map.
    if (_initialized && IsEventMapDisp() && !_frame->IsCovering()) _eventMapView->UpdatePinch();
}

void EventMapScene::OnSceneEnd() {
    Core::GameAssetManager::Instance()->ClearLoadedAsset();
    // Undoes what Start switched on, so that the next scene does not inherit it.
    Input::SetMultiTouchEnabled(false);
}

}  // namespace Orvane::Scene
