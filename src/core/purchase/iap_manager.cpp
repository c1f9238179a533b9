/*
 * Settles store purchases with the game server and keeps track of them across a kill.
 * TryInitialize loads the catalogue, has StartStore register it, and then waits on _storeState,
 * which the listener's callbacks and ExecProcessPurchase move on. A delivery goes first to
 * CallbackPreferenceSave, which writes the receipt markers, and then to ExecProcessPurchase, which
 * sends the receipt, confirms the purchase and clears them. Purchases begun by BuyProduct and
 * those the store still held take this same path.
 */
#include "core/purchase/iap_manager.h"

#include "api/shop.h"
#include "config/application/application_config.h"
#include "core/advertise/advertise.h"
#include "domain/global_data.h"
#include "domain/shop/shop.h"
#include "foundation/preference_store.h"

namespace Orvane::Core {
namespace {

using namespace WebAPI;
using namespace PreferenceKey;
using Domain::GlobalData;

void DeleteMarkers(std::initializer_list<const char*> keys) {
    for (const char* key : keys) PreferenceStore::DeleteKey(key);
    PreferenceStore::Save();
}

void DeleteReceiptMarkers() { DeleteMarkers({PURCHASE_RECEIPT, PURCHASE_PRODUCT_ID, PURCHASE_STORE_PRODUCT_ID}); }

void ApplyCatalogue(const ShopListAPIResponse& reply) {
    const auto data = GlobalData::Instance();
    data->UpdateProductList(reply.products);
    data->UpdateShopTabList(reply.shopTabs);
    data->SetIsDisplayOfferWall(reply.isDisplayOfferWall);
    data->UpdateProductLoginBonusList(reply.productLoginBonusResponses);
}

void ApplyPurchase(const ShopPurchaseAPIResponse& reply) {
    const auto data = GlobalData::Instance();
    if (reply.sstar) data->UpdateSStar(*reply.sstar);
    data->UpdatePurchaseLimit(reply.purchaseLimit);
    // There are no counts before the run's first sign-in.
    if (reply.purchaseCount && data->PurchaseCountList()) data->PurchaseCountList()->Update(*reply.purchaseCount);
    if (reply.updateLoginBonusTime != 0) data->UpdateLoginBonusNextTime(reply.updateLoginBonusTime);
    data->UpdateProductLoginBonusList(reply.productLoginBonusResponses);
}

void ReportPayment(const Platform::StoreProduct& product) {
    // The cast cuts any fraction, so a price of 4.99 is reported to both trackers as 4.
    const int price = static_cast<int>(product.localizedPrice);
    AdvertiseOfferWall::GetInstance()->TrackPurchase(product.id, price);
    Advertise::TrackingPaymentObserve(product.id, 1, price, 0);
}

}  // namespace

// The two markers cover a purchase without a gap: the start marker from BuyProduct to delivery or
// failure, the receipt marker from delivery until it is credited.
bool IAPManager::HasOpenPurchase() {
    return PreferenceStore::HasKey(PURCHASE_START) || PreferenceStore::HasKey(PURCHASE_RECEIPT);
}

Routine IAPManager::Initialize() {
    if (!co_await TryInitialize()) co_await Forever();
}

RoutineOf<bool> IAPManager::TryInitialize() {
    if (_isInitialized) co_return true;
    if (co_await Send<ShopListAPI>({}, ApplyCatalogue).Outcome() != RequestState::Completed) co_return false;

    StartStore();
    // A store that has started once starts again in the background, unless a marker depends on its answer.
    if (!_isStoreListenerInitialized || HasOpenPurchase())
        co_await While([this] { return _storeState == StoreState::Starting; });

    if (_storeState != StoreState::Failed) {
        // A receipt without a delivery is that of a purchase confirmed just before a kill.
        if (_storeState == StoreState::Started) DeleteReceiptMarkers();
        // ExecProcessPurchase ends this wait in one of two ways: it deletes the receipt marker
        // after crediting, or it sets NotCredited. In the second case the marker is still there
        // and _isInitialized stays false, so the next call goes through the whole start again.
        co_await While(
            [this] { return PreferenceStore::HasKey(PURCHASE_RECEIPT) && _storeState != StoreState::NotCredited; });
        if (PreferenceStore::HasKey(PURCHASE_RECEIPT)) co_return false;
        DeleteMarkers({PURCHASE_START});
    }
    _isInitialized = true;
    co_return true;
}

void IAPManager::StartStore() {
    for (const auto& product : GlobalData::Instance()->ProductList()->GetProducts())
        AddProduct(
            {product->ProductId(), Platform::ProductType::Consumable, {{GetStoreName(), product->StoreProductId()}}});
    SetGooglePublicKey(ApplicationConfig::GOOGLE_PUBLIC_KEY());
    _storeListener->SetPayload(std::to_string(PreferenceStore::GetInt(PreferenceKey::UserId)));

    SetCallbackOnInitialized({this, &IAPManager::CallbackOnInitialized});
    _storeListener->SetCallbackOnInitializeFailed({this, [this] { _storeState = StoreState::Failed; }});
    SetCallbackProcessPurchase({this, &IAPManager::CallbackProcessPurchase});
    SetCallbackPreferenceSave({this, &IAPManager::CallbackPreferenceSave});
    SetCallbackProcessFailed({});

    _storeListener->InitializeIAP();
    // An answer given within InitializeIAP would be overwritten here, so it has to come after that
    // call returns.
    _storeState = StoreState::Starting;
}

void IAPManager::OnUpdate() {
    if (_storeState != StoreState::NotStarted) Runtime::Service<Platform::StoreService>().Poll();
}

void IAPManager::BuyProduct(const std::string& productId, Callback<> callback) {
    _buyProductCallback = std::move(callback);
    // The marker is saved before the store is asked, since a kill may come during the payment, and
    // a failure reported within the call below must find it to delete.
    PreferenceStore::SetInt(PURCHASE_START, 1);
    PreferenceStore::Save();
    _storeListener->BuyProduct(productId);
}

void IAPManager::ConfirmPendingPurchase(const std::string& productId) {
    if (const auto product = GetProduct(productId)) _storeListener->ConfirmPendingPurchase(*product);
}

std::optional<Platform::StoreProduct> IAPManager::GetProduct(const std::string& productId) const {
    return _storeListener->GetProduct(productId);
}

void IAPManager::SetCallbackOnInitialized(Halvery::StoreStartedCallback callback) {
    _storeListener->SetCallbackOnInitialized(std::move(callback));
}

void IAPManager::SetCallbackProcessPurchase(Halvery::PurchaseCallback callback) {
    _storeListener->SetCallbackProcessPurchase(std::move(callback));
}

void IAPManager::SetCallbackPreferenceSave(Halvery::PurchaseCallback callback) {
    _storeListener->SetCallbackPreferenceSave(std::move(callback));
}

void IAPManager::SetCallbackProcessFailed(Halvery::PurchaseFailedCallback callback) {
    // The outer callback is bound to the manager and calls the given one from inside, so the
    // marker is deleted whatever has become of the caller.
    _storeListener->SetCallbackProcessFailed(
        {this, [this, callback](const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) {
             CallbackProcessFailed();
             callback(product, reason);
         }});
}

void IAPManager::CallbackOnInitialized() {
    _isStoreListenerInitialized = true;
    _storeState = StoreState::Started;
}

void IAPManager::CallbackPreferenceSave(const Platform::PurchaseEvent& purchase) {
    // This state tells TryInitialize that the receipt marker belongs to a live delivery; at
    // Started it would delete the marker as stale.
    _storeState = StoreState::Delivered;
    // Each change is stored as it is made, so the old marker goes last: a kill must always find one.
    PreferenceStore::SetString(PURCHASE_RECEIPT, purchase.receipt);
    PreferenceStore::SetString(PURCHASE_PRODUCT_ID, purchase.product.id);
    PreferenceStore::SetString(PURCHASE_STORE_PRODUCT_ID, purchase.product.storeSpecificId);
    DeleteMarkers({PURCHASE_START});
}

void IAPManager::CallbackProcessPurchase(const Platform::PurchaseEvent& purchase) {
    StartRoutine(ExecProcessPurchase(purchase));
}

void IAPManager::CallbackProcessFailed() { DeleteMarkers({PURCHASE_START}); }

// The purchase is taken by value because the routine outlives the store's call, whose reference
// may be gone when the reply arrives.
Routine IAPManager::ExecProcessPurchase(Platform::PurchaseEvent purchase) {
    const auto request = Send<ShopPurchaseAPI>(
        {.ageType = PreferenceStore::GetInt(AgeType), .receipt = purchase.receipt, .productId = purchase.product.id},
        ApplyPurchase);
    // After an error it stays pending with the store, for the next Initialize.
    if (co_await request.Outcome() != RequestState::Completed) {
        // Only a state still at Delivered changes: if StartStore has run again meanwhile, a late
        // error must not overwrite Starting or Started.
        if (_storeState == StoreState::Delivered) _storeState = StoreState::NotCredited;
        co_return;
    }

    // Confirming comes before the markers go: a kill in between leaves a receipt marker without a
    // delivery, which the next TryInitialize clears. The other way round, a purchase could stay
    // pending with no marker to make that run wait for it.
    _storeListener->ConfirmPendingPurchase(purchase.product);
    DeleteReceiptMarkers();
    ReportPayment(purchase.product);
    _buyProductCallback();
}

}  // namespace Orvane::Core
