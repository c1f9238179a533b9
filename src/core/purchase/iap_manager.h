// Buys S-star packs from the store and has the game server credit them. A purchase is confirmed to the store only once
// it is credited, and markers among the preferences tell the next run when one was left open.
#pragma once

#include "core/purchase/iap_store_listener.h"
#include "foundation/singleton.h"

namespace Orvane::Core {

class IAPManager : public Halvery::SingletonComponent<IAPManager> {
public:
    static std::string GetStoreName() { return Platform::StoreService::StoreName; }
    // Whether a marker says that Initialize has a purchase to settle.
    static bool HasOpenPurchase();

    bool IsInitialized() const { return _isInitialized; }
    // Makes the next Initialize run again.
    void ReInitialize() { _isInitialized = false; }
    // The caller runs it. It loads the catalogue, starts the store and settles what the store still holds. If the store
    // does not start, it ends all the same and the markers stay; after a server error it does not end.
    Routine Initialize();
    // The same for a caller that must outlast an error dialog which only closes: after a server error it gives false.
    RoutineOf<bool> TryInitialize();

    // The callback runs once the purchase is credited; else the failure handler does, perhaps within this call.
    void BuyProduct(const std::string& productId, Callback<> callback);
    void ConfirmPendingPurchase(const std::string& productId);
    std::optional<Platform::StoreProduct> GetProduct(const std::string& productId) const;

    void AddProduct(Halvery::IAPProduct product) { _storeListener->AddProduct(std::move(product)); }
    void SetGooglePublicKey(std::string key) { _storeListener->SetGooglePublicKey(std::move(key)); }
    // Initialize puts the manager's own handlers back.
    void SetCallbackOnInitialized(Halvery::StoreStartedCallback callback);
    void SetCallbackProcessPurchase(Halvery::PurchaseCallback callback);
    void SetCallbackPreferenceSave(Halvery::PurchaseCallback callback);
    // The start marker is deleted before it runs, also when its screen is gone.
    void SetCallbackProcessFailed(Halvery::PurchaseFailedCallback callback);

private:
    // What has come of the store's latest start.
    enum class StoreState { NotStarted, Starting, Failed, Started, Delivered, NotCredited };

    void OnUpdate() override;
    void StartStore();
    void CallbackOnInitialized();
    void CallbackPreferenceSave(const Platform::PurchaseEvent& purchase);
    void CallbackProcessPurchase(const Platform::PurchaseEvent& purchase);
    void CallbackProcessFailed();
    Routine ExecProcessPurchase(Platform::PurchaseEvent purchase);

    Shared<Halvery::IAPStoreListener> _storeListener = MakeShared<Halvery::IAPStoreListener>();
    StoreState _storeState = StoreState::NotStarted;
    bool _isStoreListenerInitialized = false;
    bool _isInitialized = false;
    Callback<> _buyProductCallback;
};

}  // namespace Orvane::Core
