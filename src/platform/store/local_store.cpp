/*
 * Plays the part of a store with a JSON ledger on disk as its only record of purchases: each
 * operation loads it afresh and saves it when it changed something. Nothing reaches the listener
 * directly. Starting, delivering and failing are queued in _due as functions, and Poll runs them.
 * A purchase goes from InitiatePurchase, perhaps through a confirmation, to Take, which saves it
 * and queues its delivery; it leaves the ledger once it is confirmed.
 */
#include "platform/store/local_store.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"

namespace Orvane::Platform {
namespace {

// The price is the run of digits that ends the store id: in "orvane.sstar.480" the last other
// character is the second dot, so "480" gives 480. A tail that does not parse gives 0.
StoreProduct Offer(std::string id, std::string storeId) {
    const int price = TryParseInt(storeId.substr(storeId.find_last_not_of("0123456789") + 1)).value_or(0);
    return {std::move(id), std::move(storeId), static_cast<double>(price), true};
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& dataFolder, uint64_t seed)
    : _file(dataFolder / "store.json"), _random(seed) {}

void LocalStore::Initialize(StoreConfiguration configuration, std::weak_ptr<StoreListener> listener) {
    _products = std::move(configuration.products);
    _listener = std::move(listener);
    _due.emplace_back(std::bind_front(&LocalStore::Start, this));
}

void LocalStore::Poll() {
    const auto listener = _listener.lock();
    // The queue is emptied before it is run, so whatever a listener sets off during a callback
    // waits for the next Poll and does not disturb this loop. If the listener has gone, the queued
    // events are dropped.
    for (const auto& tell : std::exchange(_due, {}))
        if (listener) tell(*listener);
}

void LocalStore::Start(StoreListener& listener) {
    Ledger ledger;
    try {
        if (_troubles.failsToStart) Throw("it is closed");
        // Loading inside the try turns an unreadable ledger into a failed start that the listener
        // hears of.
        ledger = Load();
    } catch (const std::exception& error) {
        Log::Warning("The store cannot start: {}", error.what());
        return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    }
    listener.OnInitialized(*this);
    // The loop walks its own copy of the ledger, because Deliver may confirm a purchase and
    // rewrite the file meanwhile.
    for (const PurchaseEvent& purchase : ledger.pending) Deliver(listener, purchase);
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    for (const ProductDefinition& product : _products) {
        if (product.id != id) continue;
        const auto storeId = product.storeIds.find(StoreName);
        // A product without an id for this store is offered under its own id.
        return Offer(id, storeId == product.storeIds.end() ? id : storeId->second);
    }
    return std::nullopt;
}

void LocalStore::InitiatePurchase(const StoreProduct& product, const std::string& payload) {
    if (_troubles.throwsOnPurchase) Throw("the store does not answer");
    if (_troubles.purchaseFailure) return FailLater(product, *_troubles.purchaseFailure);

    // A product with a purchase still pending cannot be bought again until that one is confirmed.
    if (std::ranges::any_of(Load().pending, [&](const auto& open) { return open.product.id == product.id; }))
        return FailLater(product, PurchaseFailureReason::DuplicateTransaction);
    if (!_confirmation) return Take(product, payload);
    // The answer may come frames later, so product and payload are captured by value, and `alive`
    // is checked before `this` is touched.
    _confirmation(product, [this, alive = std::weak_ptr(_alive), product, payload](bool isPaid) {
        if (alive.expired()) return;
        isPaid ? Take(product, payload) : FailLater(product, PurchaseFailureReason::UserCancelled);
    });
}

void LocalStore::Take(const StoreProduct& product, const std::string& payload) {
    Ledger ledger = Load();
    const Json receipt = Json::Object{
        {"transactionId", fmt::format("{:016x}-{}", _random.Next(), ++ledger.purchasesMade)},
        {"storeProductId", product.storeSpecificId},
        {"payload", payload},
    };
    const PurchaseEvent purchase{product, receipt.Dump()};
    ledger.pending.push_back(purchase);
    // Saved before it is queued: if the process ends before the next Poll, the next Start still
    // finds the purchase and delivers it.
    Save(ledger);
    _due.emplace_back([this, purchase](StoreListener& listener) { Deliver(listener, purchase); });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    Ledger ledger = Load();
    // Confirming a product with nothing pending leaves the file unwritten.
    if (std::erase_if(ledger.pending, [&](const auto& open) { return open.product.id == product.id; })) Save(ledger);
}

void LocalStore::Deliver(StoreListener& listener, const PurchaseEvent& purchase) {
    if (listener.ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.product);
}

void LocalStore::FailLater(const StoreProduct& product, PurchaseFailureReason reason) {
    _due.emplace_back([product, reason](StoreListener& listener) { listener.OnPurchaseFailed(product, reason); });
}

LocalStore::Ledger LocalStore::Load() const {
    if (!std::filesystem::exists(_file)) return {};
    const Json stored = Json::Parse(ReadFile(_file));
    Ledger ledger{.purchasesMade = stored.At("purchasesMade").AsLong()};
    for (const Json& open : stored["pending"].AsArray()) {
        // The price is not stored; Offer works it out again from the store id.
        ledger.pending.push_back(
            {Offer(open.At("id").AsString(), open.At("storeId").AsString()), open.At("receipt").AsString()});
    }
    return ledger;
}

void LocalStore::Save(const Ledger& ledger) const {
    Json::Array pending;
    for (const auto& [product, receipt] : ledger.pending)
        pending.emplace_back(
            Json::Object{{"id", product.id}, {"storeId", product.storeSpecificId}, {"receipt", receipt}});
    WriteFile(_file, Json(Json::Object{{"purchasesMade", ledger.purchasesMade}, {"pending", pending}}).Dump(true));
}

}  // namespace Orvane::Platform
