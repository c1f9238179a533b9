/*
 * Start prepares purchases, background and views behind the loading screen, then opens the first
 * page. After that, the pages and windows call back into this scene, and ChangeShopState either
 * swaps the visible page or starts a dialog over it. A purchase runs from OnClickBuyButton through
 * the detail window and BuyProductCoroutine to the purchase manager, and ends in
 * BuyProdudctCallback or CallbackProcessFailed. Balances live in GlobalData, so RefreshHeaders has
 * to follow a change to them.
 */
#include "features/shop/shop_scene.h"

#include "api/account.h"
#include "api/shop.h"
#include "assets/pictures.h"
#include "config/define.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/loading/wait_overlays.h"
#include "core/purchase/iap_manager.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/shop/shop.h"
#include "domain/user/user.h"
#include "features/shop/buy_sstar_view.h"
#include "features/shop/shop_buy_detail_window.h"
#include "features/shop/shop_offer_wall_delegate.h"
#include "features/shop/shop_pages.h"
#include "foundation/preference_store.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/web/web_view.h"

namespace Orvane::Scene {
namespace {

using Core::IAPManager;
using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::GlobalData;

// Taken from the CP dialog, whose checks the shop's recovery shares.
constexpr const char* FullNotice = "CPが上限に達しているため\n回復できません";
constexpr const char* ShortNotice = "Sスターが足りません";

void ApplyRecovery(const WebAPI::UserRecoveryCpAPIResponse& response) {
    const auto data = GlobalData::Instance();
    data->UpdateUser(*response.user);
    data->UpdateSStar(*response.sstar);
}

}  // namespace

Routine ShopScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();

    const auto purchases = IAPManager::Instance();
    // Purchases are set up and awaited before the views are initialised, so the packs page is not
    // shown ahead of the purchase manager.
    purchases->ReInitialize();
    co_await purchases->Initialize();
    co_await LoadAsset();

    // The argument is deleted as it is read, so a tab asked for by one caller does not carry over
    // to the next visit, which falls back to the default tab.
    const int tabId = OrvaneSceneManager::Instance()->GetSceneArgAndDelete(SceneArg::Shop_ShopTabId,
                                                                           Domain::ShopTab::ShopTabId_Default);
    _popUpWindow->Initialize();
    _frame->Initialize();
    _shopTopView->Initialize(this);
    _registerBirthdayView->Initialize(this);
    _buySStarView->Initialize(this, tabId, _frame->Footer());
    _shopBuyDetailWindow->Initialize(this);
    // The views must be initialised by now: this call switches the pages on and off and may at
    // once ask the packs view to show itself.
    ChangeShopState(PreferenceStore::HasKey(PreferenceKey::AgeType) ? ShopState::BuySStar
                                                                    : ShopState::RegisterBirthday);

    _webView = View::WebView::Create(*_parentObject);
    purchases->SetCallbackProcessFailed({this, &ShopScene::CallbackProcessFailed});
    Loading::Instance()->Hide(0.5f);
}

Routine ShopScene::LoadAsset() {
    co_await Core::Pictures::ShowBackground(
        _bgImage, Core::BgAssetManager::GetBgId(Core::BgBaseId::Shop, Core::BgTimeZoneId::Noon));
}

// The first three states are pages, and exactly one of them is active afterwards. RecoveryCP and
// UpdateDisplay are not pages: they leave the current page where it is and put a dialog over it.
void ShopScene::ChangeShopState(ShopState state) {
    switch (state) {
        case ShopState::ShopTop:
        case ShopState::RegisterBirthday:
        case ShopState::BuySStar:
            _shopTopView->SetActive(state == ShopState::ShopTop);
            _registerBirthdayView->SetActive(state == ShopState::RegisterBirthday);
            _buySStarView->SetActive(state == ShopState::BuySStar);
            if (state == ShopState::BuySStar) _buySStarView->Show(false);
            break;
        case ShopState::RecoveryCP:
            // A run still waiting from an earlier tap is stopped first, so that two recovery flows
            // do not share the one pop-up window.
            _recovery.Stop();
            _recovery = StartRoutine(RecoveryCP());
            break;
        case ShopState::UpdateDisplay:
            _popUpWindow->SetButtonOne(true);
            _popUpWindow->SetWindowText("商品の更新がありました\n再読込します");
            _popUpWindow->SetCloseButtonText("OK");
            _popUpWindow->SetCloseOnClickCallback({this, [this] {
                                                       _popUpWindow->UpdatePopUp(false);
                                                       OrvaneSceneManager::Instance()->LoadScene(SceneName::Shop,
                                                                                                 false);
                                                   }});
            // Text, button and callback are set before the window opens. Its only way on is to
            // reload the shop, which builds the product list view afresh.
            _popUpWindow->UpdatePopUp(true);
            break;
    }
}

// Spending S-stars on CP that is full, or without the S-stars, would only be refused by the server.
Routine ShopScene::RecoveryCP() {
    if (GlobalData::Instance()->User()->IsCPFull()) co_return co_await _popUpWindow->Tell(FullNotice);
    // A balance equal to the cost is enough; one S-star less ends here.
    if (GlobalData::Instance()->SStar()->GetBalance() < Define::SSTAR_RECOVERY_CP)
        co_return co_await _popUpWindow->Tell(ShortNotice);
    if (!co_await _popUpWindow->Ask("Sスター10個でCPを全回復します", "回復する", "やめる")) co_return;
    // CP is checked again because it may have become full while the question was open, and the
    // S-stars would then buy nothing.
    if (GlobalData::Instance()->User()->IsCPFull()) co_return co_await _popUpWindow->Tell(FullNotice);
    co_await RequestUserRecoveryCpAPI();
}

Routine ShopScene::RequestUserRecoveryCpAPI() {
    co_await WebAPI::Send<WebAPI::UserRecoveryCpAPI>({.device_name = "", .id = 0, .num = 0, .isFree = 0},
                                                     ApplyRecovery);
    // ApplyRecovery puts the new user and balance into GlobalData; the gauges are redrawn only
    // after the reply, so that they show those values.
    RefreshHeaders();
}

void ShopScene::RefreshHeaders() { _frame->RefreshGauges(); }

void ShopScene::OnClickBuyButton(const std::string& productId) { _shopBuyDetailWindow->Show(productId); }

// The id is taken by value because the coroutine outlives the call that starts it, and a reference
// could dangle after the first await. The product is looked up anew, since it may have left the
// list or gone off sale after the player chose it; either case leads to the reload notice and not
// to a purchase.
Routine ShopScene::BuyProductCoroutine(std::string productId, int ageType) {
    const auto product = GlobalData::Instance()->ProductList()->GetProduct(productId);
    if (!product || !product->IsOnSale()) {
        ChangeShopState(ShopState::UpdateDisplay);
        co_return;
    }
    // The server's check comes before the store is involved, and the buttons are locked only once
    // it has been answered, just before the purchase begins.
    co_await WebAPI::Send<WebAPI::ShopCheckPurchaseAPI>({.ageType = ageType, .productId = productId});
    SetAllBuyButtonInteractable(false);
    IAPManager::Instance()->BuyProduct(productId, {this, &ShopScene::BuyProdudctCallback});
}

void ShopScene::BuyProdudctCallback() {
    RefreshHeaders();
    _buySStarView->Show(false);
    _shopBuyDetailWindow->Hide();
}

void ShopScene::CallbackProcessFailed(const Platform::StoreProduct&, Platform::PurchaseFailureReason) {
    // The mark is removed and saved at once, without waiting for a later save, so that it does not
    // come back if the app ends here.
    PreferenceStore::DeleteKey(PreferenceKey::PURCHASE_START);
    PreferenceStore::Save();
    // Buttons locked for the purchase are released so that the player can try again. The packs
    // view is touched only while its node is active.
    if (_buySStarView->GetNode().IsActiveSelf()) _buySStarView->SetAllBuyButtonInteractable(true);
    _shopBuyDetailWindow->SetBuyButtonInteractable(true);
}

void ShopScene::SetAllBuyButtonInteractable(bool interactable) {
    if (_buySStarView->GetNode().IsActiveSelf()) _buySStarView->SetAllBuyButtonInteractable(interactable);
}

void ShopScene::ShowOfferWallLoading() {
    // An overlay that is still up is hidden first; replacing the reference alone would leave it on
    // screen with nothing here able to hide it.
    HideOfferWallLoading();
    _offerWallLoadingViewController = Core::OfferWallLoadingViewController::Show();
}

void ShopScene::HideOfferWallLoading() {
    if (_offerWallLoadingViewController) _offerWallLoadingViewController->Hide();
    // Clearing the reference makes a second call harmless, which matters because several offer
    // wall events may each ask for the overlay to go.
    _offerWallLoadingViewController = nullptr;
}

void ShopScene::OpenOfferWall() {
    const auto offerWall = AdvertiseOfferWall::GetInstance();
    offerWall->CreatePlacement(AdvertiseOfferWall::PLACEMENT_TYPE::Shop);
    const auto receiver = MakeShared<Domain::ShopOfferWallDelegate>();
    ShowOfferWallLoading();
    // The receiver gets its scene, and the overlay is already up, before it is registered: an
    // event delivered straight away then finds both a scene to call and an overlay to take down.
    receiver->Init(this);
    offerWall->SetSceneDelegate(receiver);
}

void ShopScene::OnClickLawButton(const std::string& url) {
    PlaySE(DefineSE::CONFIRM);
    _webView->SetJumpUrl(url);
    _webView->OpenWebView();
}

void ShopScene::OnClickButtonBack() { OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); }

}  // namespace Orvane::Scene
