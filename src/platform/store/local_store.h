// A store that takes no money and asks no questions. It offers every registered product, at the price in yen that the
// product's store id ends with ("orvane.sstar.480"), and keeps its pending purchases in the data folder.
#pragma once

#include <filesystem>
#include <functional>

#include "base/random.h"
#include "platform/store/store_service.h"

namespace Orvane::Platform {

class LocalStore final : public StoreService, private StoreController {
public:
    // How tests make it misbehave.
    struct Troubles {
        bool failsToStart = false;
        bool throwsOnPurchase = false;
        std::optional<PurchaseFailureReason> purchaseFailure;
    };

    // Asks the player to pay, as a store's own dialog does; the answer may come in a later frame. Without one, every
    // purchase is paid at once.
    using Confirmation = std::function<void(const StoreProduct& product, std::function<void(bool isPaid)> answer)>;

    // The seed keeps this installation's transaction ids apart from those of others.
    LocalStore(const std::filesystem::path& dataFolder, uint64_t seed);

    void Initialize(StoreConfiguration configuration, std::weak_ptr<StoreListener> listener) override;
    void Poll() override;

    void SetTroubles(const Troubles& troubles) { _troubles = troubles; }
    void SetConfirmation(Confirmation confirmation) { _confirmation = std::move(confirmation); }
    std::vector<PurchaseEvent> PendingPurchases() const { return Load().pending; }

private:
    struct Ledger {
        int64_t purchasesMade = 0;
        std::vector<PurchaseEvent> pending;
    };

    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product, const std::string& payload) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    void Start(StoreListener& listener);
    void Deliver(StoreListener& listener, const PurchaseEvent& purchase);
    void FailLater(const StoreProduct& product, PurchaseFailureReason reason);
    void Take(const StoreProduct& product, const std::string& payload);
    Ledger Load() const;
    void Save(const Ledger& ledger) const;

    std::filesystem::path _file;
    RandomSource _random;
    std::vector<ProductDefinition> _products;
    std::weak_ptr<StoreListener> _listener;
    std::vector<std::function<void(StoreListener&)>> _due;
    Troubles _troubles;
    Confirmation _confirmation;
    // An answer that comes after the store has gone is dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace Orvane::Platform
