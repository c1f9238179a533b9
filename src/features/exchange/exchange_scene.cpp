/*
 * Runs the exchange screen: it loads the offers and balances, builds the tabs, and sends
 * conversions and exchanges to the server. Replies are first stored in GlobalData, and the labels,
 * tabs and list are then refreshed from there, so a request has to finish before anything is
 * redrawn. The chosen tab is kept in _selectExchangeTabId and shown through SetCategorySort. The
 * windows call back into the request routines here, and these close them and open the matching
 * result window.
 */
#include "features/exchange/exchange_scene.h"

#include "api/shop.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/event/event_map.h"
#include "domain/global_data.h"
#include "domain/shop/exchange.h"
#include "engine/widgets/button.h"
#include "features/exchange/exchange_item_detail_view.h"
#include "features/exchange/exchange_item_list_view.h"
#include "features/exchange/exchange_manual_convert_window.h"
#include "features/exchange/exchange_result_windows.h"
#include "ui/frame/screen_frame.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Core::OrvaneSceneManager;
using Domain::GlobalData;
using Halvery::AudioManager;

// No event runs whose points could be converted now.
constexpr int NoEvent = 0;

void ApplyLoad(const WebAPI::ExchangeLoadAPIResponse& reply) {
    const auto data = GlobalData::Instance();
    data->UpdateExchangePoint(reply.exchangePoint);
    data->UpdateMasterExchangeList(reply.masterExchanges);
    data->UpdateMasterExchangeTabList(reply.masterExchangeTabs);
    data->UpdateExchangeNumList(reply.exchangeNums);
    // Sign-in gives no event points, and the points of an event that has ended cannot be converted by hand.
    if (reply.eventId > 0) {
        data->UpdateEventMapPoint(reply.eventId, reply.emp);
    } else {
        // Overwrites whatever was stored before. With event 0 the manual window's convert button
        // sends nothing.
        data->UpdateEventMapPoint(NoEvent, 0);
    }
}

}  // namespace

Routine ExchangeScene::Start() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    // Asked once and remembered, because the loading here and the switch at the end have to go by
    // the same answer.
    const bool changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    // Started without waiting, so the music loads while the background and the offers are fetched.
    if (changesMusic) StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);

    // The labels, the tabs and the list below all read GlobalData, which this request fills.
    co_await RequestExchangeLoadAPI();
    UpdatePointLabels();
    CreateTab();
    const std::vector<int> tabs = GlobalData::Instance()->MasterExchangeList()->ExtractExchangeTabIdList();
    _itemListView->Initialize(tabs, _exchangeItemDetailView);
    _exchangeItemDetailView->Initialize(this);
    // The list was just initialised with the same tabs, so only the buttons and the footer need
    // setting. With no tabs, the selection stays 0.
    if (!tabs.empty()) SetCategorySort(tabs.front(), false);

    if (changesMusic) {
        // The old music plays on until the new one is loaded, which avoids a silence in between.
        co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    Core::Loading::Instance()->Hide(0.5f);
}

void ExchangeScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    // The object sprites are held in one shared instance, which is given up with the screen.
    Core::ObjectSprite::DestroyInstance();
}

Routine ExchangeScene::RequestExchangeLoadAPI() {
    const auto reply = co_await WebAPI::Send<WebAPI::ExchangeLoadAPI>({}, ApplyLoad);
    // The result may be absent, and when present it may still say that nothing was converted, so
    // both are tested before the window opens.
    if (reply.exchangeAutoConvertResult && reply.exchangeAutoConvertResult->isConvert == 1) {
        const auto& result = *reply.exchangeAutoConvertResult;
        _exchangeAutoConvertWindow->Show(result.beforeEMP, result.afterEMP, result.beforeExchangePoint,
                                         result.afterExchangePoint);
    }
}

Routine ExchangeScene::RequestExchangeConvertAPI(int eventId, int convertEMP) {
    co_await WebAPI::Send<WebAPI::ExchangeConvertAPI>(
        {.eventId = eventId, .eventMapPoint = convertEMP}, [eventId](const WebAPI::ExchangeConvertAPIResponse& reply) {
            GlobalData::Instance()->UpdateEventMapPoint(eventId, reply.afterEventMapPoint);
            GlobalData::Instance()->UpdateExchangePoint(reply.afterExchangePoint);
        });
    // From here on the stored balances are the server's. The amount is cleared explicitly, because
    // the manual window otherwise keeps it for its next opening.
    UpdatePointLabels();
    _exchangeManualConvertWindow->SetDefaultValue();
    _exchangeManualConvertWindow->Hide();
    _exchangeManualConvertResultWindow->Show(convertEMP);
    // The exchange point balance has changed, so the current tab's list is made anew and then
    // selected again.
    _itemListView->RecreateExchangeTabList(_selectExchangeTabId);
    _itemListView->SetExchangeTab(_selectExchangeTabId);
}

// The goods go to the present box; the reply tells only the balance and the counts.
Routine ExchangeScene::RequestExchangeExecuteAPI(Shared<Domain::MasterExchange> masterExchange, int exchangeNum) {
    // The record is held by a shared pointer passed by value, so it stays alive through the wait
    // and can still be named in the result.
    co_await WebAPI::Send<WebAPI::ExchangeExecuteAPI>(
        {.exchangeId = masterExchange->ExchangeId(), .exchangeNum = exchangeNum},
        [](const WebAPI::ExchangeExecuteAPIResponse& reply) {
            GlobalData::Instance()->UpdateExchangePoint(reply.exchangePoint);
            GlobalData::Instance()->UpdateExchangeNumList(reply.exchangeNums);
        });
    UpdatePointLabels();
    _exchangeItemDetailView->Hide();
    _exchangeExecuteResultWindow->Show(*masterExchange, exchangeNum);
    // The tab is taken from the record itself, so the list returns to where the exchanged offer
    // belongs.
    _itemListView->RecreateExchangeTabList(masterExchange->TabId());
    _itemListView->SetExchangeTab(masterExchange->TabId());
}

void ExchangeScene::UpdatePointLabels() {
    _eventMapPointView->UpdateEMP(GlobalData::Instance()->EventMapPoint()->EMP());
    _exchangePointView->UpdateExchangePoint(GlobalData::Instance()->ExchangePoint()->Point());
}

void ExchangeScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    // Reading the argument also deletes it, so it cannot decide the way back of a later visit. The
    // clubroom is the default.
    const std::string back =
        OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::Exchange_BackScene, SceneName::Clubroom);
    OrvaneSceneManager::Instance()->LoadScene(back, false);
}

void ExchangeScene::OnClickManualConvertButton() {
    PlaySE(DefineSE::CONFIRM);
    const auto data = GlobalData::Instance();
    // The balances are read at each click, so a second conversion starts from what the first one
    // left.
    _exchangeManualConvertWindow->Show(this, data->EventMapPoint()->EventId(), data->EventMapPoint()->EMP(),
                                       data->ExchangePoint()->Point());
}

// Adds to the tabs already there without clearing them, so it is to be called once per screen.
void ExchangeScene::CreateTab() {
    _exchangeTabButtonTemplate->SetActive(false);
    for (const int id : GlobalData::Instance()->MasterExchangeList()->ExtractExchangeTabIdList()) CreateTabOne(id);
}

void ExchangeScene::CreateTabOne(int exchangeTabId) {
    Node& clone = Clone(*_exchangeTabButtonTemplate, *_tabGroup);
    // A clone of the hidden template starts hidden as well.
    clone.SetActive(true);
    clone.SetName(fmt::format("Tab{}", exchangeTabId));
    const Ref<View::Exchange::ExchangeTabButton> button = clone.Find<View::Exchange::ExchangeTabButton>();
    // A tab without a record of its own still shows its offers, under an empty name.
    const auto tab = GlobalData::Instance()->MasterExchangeTabList()->GetMasterExchangeTab(exchangeTabId);
    button->Initialize(exchangeTabId, tab ? tab->TabName() : "");
    button->SetButtonAction({this, [this, exchangeTabId] {
                                 PlaySE(DefineSE::CONFIRM);
                                 SetCategorySort(exchangeTabId, true);
                             }});
    // SetCategorySort needs the whole set, to switch off the tabs that were not chosen.
    _exchangeTabButtons.push_back(button);
}

void ExchangeScene::SetCategorySort(int exchangeTabId, bool updateList) {
    _selectExchangeTabId = exchangeTabId;
    // Goes through all buttons instead of remembering the last one, so the earlier tab goes off by
    // itself.
    for (const auto& button : _exchangeTabButtons)
        button->ExchangeTabId() == exchangeTabId ? button->SetOn() : button->SetOff();
    const auto tab = GlobalData::Instance()->MasterExchangeTabList()->GetMasterExchangeTab(exchangeTabId);
    SetFooterText(fmt::format("{0}の一覧です。", tab ? tab->TabName() : ""));
    // Start passes false; a click on a tab passes true, so that the list follows.
    if (updateList) _itemListView->SetExchangeTab(exchangeTabId);
}

void ExchangeScene::SetFooterText(std::string text) { _frame->Footer()->SetInfoText(std::move(text)); }

}  // namespace Orvane::Scene
