// A store's in-app purchase service. A purchase stays pending, and is delivered again at every start of the service,
// until the game confirms it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason { ProductUnavailable, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown };
enum class PurchaseProcessingResult { Complete, Pending };

// A product's id in each store, by the store's name.
using StoreSpecificIds = std::map<std::string, std::string>;

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    StoreSpecificIds storeIds;
};

struct StoreConfiguration {
    // With which the store checks its receipts, as Base64.
    std::string publicKey;
    std::vector<ProductDefinition> products;
};

struct StoreProduct {
    std::string id, storeSpecificId;
    double localizedPrice = 0;
    bool isAvailable = false;
};

struct PurchaseEvent {
    StoreProduct product;
    std::string receipt;
};

// What a started service can do. It lives as long as the service.
class StoreController {
public:
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    // Throws when the purchase cannot even be started. The payload comes back within the receipt.
    virtual void InitiatePurchase(const StoreProduct& product, const std::string& payload) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

protected:
    ~StoreController() = default;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController& controller) = 0;
    // The purchase awaits somebody else's approval.
    virtual void OnDeferred(const StoreProduct& product) = 0;
};

class StoreService {
public:
    static constexpr const char* StoreName = "GooglePlay";

    virtual ~StoreService() = default;

    // May be called again. The pending purchases follow OnInitialized within the same Poll.
    virtual void Initialize(StoreConfiguration configuration, std::weak_ptr<StoreListener> listener) = 0;
    // The listener hears of everything here, and nowhere else. Call it once per frame.
    virtual void Poll() = 0;
};

}  // namespace Orvane::Platform
