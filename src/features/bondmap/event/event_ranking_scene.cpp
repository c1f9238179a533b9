/*
 * Runs the ranking screen from its start to its scores and buttons. Start finds the event from the
 * scene argument, gives way to an unread opening scenario, and otherwise loads pictures, scores
 * and music behind the loading overlay. The first load and the update button share one request,
 * whose flag decides whether a join bonus may be taken in. The event id that Start settles is also
 * what the rule and reward pages build their addresses from.
 */
#include "features/bondmap/event/event_ranking_scene.h"

#include "api/bond_map.h"
#include "assets/loaders/game_asset_manager.h"
#include "config/define_audio.h"
#include "config/scene_arg.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/event/master_event.h"
#include "engine/widgets/button.h"
#include "features/bondmap/event/event_art.h"
#include "features/bondmap/event/event_bonus.h"
#include "features/bondmap/event/event_ranking_top_view.h"
#include "features/bondmap/event/event_scenario.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/web/web_view.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;
using Halvery::AudioManager;
using View::ResultGetObjectPopUpWindowView;
using namespace WebAPI;

constexpr float RevealTime = 0.5f;

// The pop-up notes the holdings before the reply changes them.
void ApplyEventRankingLoad(const EventRankingLoadAPIResponse& reply, Ref<ResultGetObjectPopUpWindowView> bonusPopUp) {
    const auto& bonus = reply.nowRewardObject;
    // An object type of 0 means that no bonus came. The holdings below are applied in either case.
    if (bonus && bonus->objectType != 0 && bonusPopUp)
        bonusPopUp->Add(ObjectType{bonus->objectType}, bonus->objectId, bonus->objectNum);
    View::BondMap::ApplyEventBonusHoldings(reply);
}

}  // namespace

Routine EventRankingScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    const auto scenes = OrvaneSceneManager::Instance();
    // The argument is removed as it is read. Without one the id stays at -1, the lookup is
    // skipped, and the screen goes to the title, as it does for an event that isn't in the list.
    if (scenes->IsSceneArg(SceneArg::EventRanking_EventId))
        _eventId = scenes->GetSceneArgAndDelete(SceneArg::EventRanking_EventId, -1);
    const auto event = _eventId == -1 ? nullptr : Store().MasterEventList()->GetEvent(_eventId);
    if (!event) {
        scenes->LoadScene(SceneName::Title);
        co_return;
    }
    SetSoccerButtonActive(*event);
    // An unread opening takes over here, before any music, picture or score is loaded for this
    // screen.
    if (CheckEventOpeningScenario(_eventId)) co_return;

    // Decided once, so that the load here and the switch below agree. If the main music is already
    // playing, it runs on without a break.
    const bool changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    if (changesMusic) StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    _frame->Initialize();
    _popUpWindow->Initialize();
    _resultGetObjectPopUpWindowView->Init();
    _eventRankingTopView->SetEventName(event->EventName());
    _frame->Footer()->SetInfoText("イベントのランキング情報です。");

    co_await View::BondMap::LoadEventAssetAsync(_bgImage, _eventId, View::BondMap::EventArt::Background);
    co_await _eventRankingTopView->LoadAsset(_eventId);
    co_await RequestEventRankingLoadAPI(0);

    if (changesMusic) {
        // The music loads alongside the pictures and the request, so it may not be ready yet; the
        // old music plays on until it is.
        co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    // Reached only when everything is in place. The two early exits above leave the overlay up.
    Loading::Instance()->Hide(RevealTime);
}

Routine EventRankingScene::RequestEventRankingLoadAPI(int isUpdate) {
    // Only the first load of the screen may bring the bonus; an update changes the scores alone.
    const Ref<ResultGetObjectPopUpWindowView> bonusPopUp = isUpdate == 0 ? _resultGetObjectPopUpWindowView : nullptr;
    // Emptied before the request, so that IsAddedObject below speaks for this reply alone.
    if (bonusPopUp) bonusPopUp->ClearnUp();
    const auto apply = [bonusPopUp](const EventRankingLoadAPIResponse& reply) {
        if (bonusPopUp) ApplyEventRankingLoad(reply, bonusPopUp);
    };
    const auto reply = co_await Send<EventRankingLoadAPI>({.isUpdate = isUpdate}, apply);
    _eventRankingTopView->UpdateShow(*reply.offenseScoreResponse, *reply.defenseScoreResponse);
    // An update has no pop-up to show, and a first load without a bonus has added nothing to it.
    if (!bonusPopUp || !bonusPopUp->IsAddedObject()) co_return;
    bonusPopUp->SetData(*this, "イベント参加ボーナスで獲得");
    bonusPopUp->UpdatePopUp(true);
}

bool EventRankingScene::CheckEventOpeningScenario(int eventId) {
    return View::BondMap::PlayUnreadOpening(eventId, SceneName::EventRanking, SceneArg::EventRanking_EventId);
}

// The result period swaps the update and practice buttons for the notice that the ranking has
// ended, so the two are never shown together with it.
void EventRankingScene::SetSoccerButtonActive(const Domain::MasterEvent& masterEvent) {
    const bool isResult = masterEvent.isNowTimeResult();
    _updateButton->SetActive(!isResult);
    _practiceButton->SetActive(!isResult);
    _rankingEndImage->SetActive(isResult);
}

// The page is made on the first call and kept in the caller's member, so the path and title count
// only then, and each page needs a member of its own. For event 7 the rule page's path is
// event/ev007/rule_top.
void EventRankingScene::OpenPage(Ref<View::WebView>& webView, const char* page, std::string title) {
    PlaySE(DefineSE::CONFIRM);
    if (!webView) {
        webView = View::WebView::Create(*_canvas, std::move(title));
        webView->SetJumpUrl(fmt::format("event/ev{:03}/{}", _eventId, page));
    }
    webView->OpenWebView();
}

void EventRankingScene::OnClickEventRuleButton() { OpenPage(_ruleWebView, "rule_top", "イベントルール"); }

void EventRankingScene::OnClickEventRewardButton() { OpenPage(_rewardWebView, "reward_top", "イベント報酬"); }

// Leads to the clubroom, whichever screen the user came from.
void EventRankingScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void EventRankingScene::OnClickPracticeButton() {
    PlaySE(DefineSE::CONFIRM);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Practice);
}

void EventRankingScene::OnClickUpdateInfoButton() {
    PlaySE(DefineSE::CONFIRM);
    // While the handle of an earlier update still tests true, a tap plays its sound but sends no
    // second request.
    if (!_update) _update = StartRoutine(RequestEventRankingLoadAPI(1));
}

void EventRankingScene::OnSceneEnd() { Core::GameAssetManager::Instance()->ClearLoadedAsset(); }

}  // namespace Orvane::Scene
