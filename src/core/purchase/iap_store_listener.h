// The game's end of the store's purchase service: it registers the products, and forwards what the store reports.
#pragma once

#include "engine/core/callback.h"
#include "platform/store/store_service.h"

namespace Orvane::Halvery {

// One product's registration with the store.
class IAPProduct {
public:
    IAPProduct(std::string productId, Platform::ProductType productType, Platform::StoreSpecificIds storeProductIds)
        : _definition{std::move(productId), productType, std::move(storeProductIds)} {}

    const std::string& ProductId() const { return _definition.id; }
    Platform::ProductType ProductType() const { return _definition.type; }
    const Platform::StoreSpecificIds& StoreProductIds() const { return _definition.storeIds; }

private:
    Platform::ProductDefinition _definition;
};

using StoreStartedCallback = Callback<Platform::StoreController&>;
using PurchaseCallback = Callback<const Platform::PurchaseEvent&>;
using PurchaseFailedCallback = Callback<const Platform::StoreProduct&, Platform::PurchaseFailureReason>;

// Needs a Platform::StoreService installed from InitializeIAP on.
class IAPStoreListener final : public Platform::StoreListener, public std::enable_shared_from_this<IAPStoreListener> {
public:
    void InitializeIAP();
    // Does nothing while another purchase awaits the store's answer. One that cannot start is reported as failed.
    void BuyProduct(const std::string& productId);
    void ConfirmPendingPurchase(const Platform::StoreProduct& product);
    // None unless the store has started and offers it.
    std::optional<Platform::StoreProduct> GetProduct(const std::string& productId) const;

    void SetGooglePublicKey(std::string key) { _googlePublicKey = std::move(key); }
    void SetPayload(std::string payload) { _payload = std::move(payload); }
    void AddProduct(IAPProduct product) { _products.push_back(std::move(product)); }

    void SetCallbackOnInitialized(StoreStartedCallback callback) { _callbackOnInitialized = std::move(callback); }
    void SetCallbackOnInitializeFailed(Callback<> callback) { _callbackOnInitializeFailed = std::move(callback); }
    // A delivery calls the first of these two, and then the second.
    void SetCallbackPreferenceSave(PurchaseCallback callback) { _callbackPreferenceSave = std::move(callback); }
    void SetCallbackProcessPurchase(PurchaseCallback callback) { _callbackProcessPurchase = std::move(callback); }
    void SetCallbackProcessFailed(PurchaseFailedCallback callback) { _callbackProcessFailed = std::move(callback); }

private:
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    Platform::PurchaseProcessingResult ProcessPurchase(const Platform::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) override;
    void OnInitialized(Platform::StoreController& controller) override;
    // It is delivered like any other once it has been approved.
    void OnDeferred(const Platform::StoreProduct&) override {}

    Platform::StoreController* _controller = nullptr;
    bool _purchaseInProgress = false;
    std::string _googlePublicKey, _payload;
    std::vector<IAPProduct> _products;
    StoreStartedCallback _callbackOnInitialized;
    Callback<> _callbackOnInitializeFailed;
    PurchaseCallback _callbackPreferenceSave, _callbackProcessPurchase;
    PurchaseFailedCallback _callbackProcessFailed;
};

}  // namespace Orvane::Halvery
