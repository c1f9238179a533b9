/*
 * Passes purchases between the store service and the callbacks set by the owner. InitializeIAP
 * hands over the registered products, and OnInitialized brings the controller that buying,
 * confirming and looking up a product need. BuyProduct lets one purchase run at a time, until
 * ProcessPurchase or OnPurchaseFailed clears _purchaseInProgress.
 */
#include "core/purchase/iap_store_listener.h"

#include "base/log.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery {

using namespace Platform;

void IAPStoreListener::InitializeIAP() {
    StoreConfiguration configuration{.publicKey = _googlePublicKey};
    for (const IAPProduct& product : _products)
        configuration.products.push_back({product.ProductId(), product.ProductType(), product.StoreProductIds()});
    // The store gets only a weak reference, so a shared pointer must own this object.
    Runtime::Service<StoreService>().Initialize(std::move(configuration), weak_from_this());
}

void IAPStoreListener::BuyProduct(const std::string& productId) {
    if (_purchaseInProgress) return;
    const auto product = GetProduct(productId);
    if (!product) return OnPurchaseFailed({.id = productId}, PurchaseFailureReason::ProductUnavailable);

    // The flag is set before the call, since an answer from within it clears the flag; set
    // afterwards, it would block later purchases.
    _purchaseInProgress = true;
    try {
        _controller->InitiatePurchase(*product, _payload);
    } catch (const std::exception& error) {
        Log::Warning("The purchase of {} could not start: {}", productId, error.what());
        OnPurchaseFailed(*product, PurchaseFailureReason::Unknown);
    }
}

void IAPStoreListener::ConfirmPendingPurchase(const StoreProduct& product) {
    if (_controller) _controller->ConfirmPendingPurchase(product);
}

std::optional<StoreProduct> IAPStoreListener::GetProduct(const std::string& productId) const {
    auto product = _controller ? _controller->FindProduct(productId) : std::nullopt;
    return product && product->isAvailable ? product : std::nullopt;
}

void IAPStoreListener::OnInitialized(StoreController& controller) {
    _controller = &controller;
    _callbackOnInitialized(controller);
}

void IAPStoreListener::OnInitializeFailed(InitializationFailureReason) { _callbackOnInitializeFailed(); }

PurchaseProcessingResult IAPStoreListener::ProcessPurchase(const PurchaseEvent& purchase) {
    _purchaseInProgress = false;
    // A product that was not registered reaches neither callback, yet stays pending too.
    if (std::ranges::find(_products, purchase.product.id, &IAPProduct::ProductId) != _products.end()) {
        _callbackPreferenceSave(purchase);
        _callbackProcessPurchase(purchase);
    }
    // The store must keep it until the game server has credited it.
    return PurchaseProcessingResult::Pending;
}

void IAPStoreListener::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    // The guard lets the flag be cleared even if the handler throws. Until then a BuyProduct from
    // inside the handler is ignored.
    Faults::Guard("a purchase's failure handler", [&] { _callbackProcessFailed(product, reason); });
    _purchaseInProgress = false;
}

}  // namespace Orvane::Halvery
