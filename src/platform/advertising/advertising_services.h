// The two outside services that the game reports its use to: an offer wall, and an install and payment tracker.
#pragma once

#include <memory>
#include <string>

#include "base/shared.h"

namespace Orvane::Platform {

// A named spot of the game for which the service may have something to show.
class OfferPlacement {
public:
    virtual ~OfferPlacement() = default;

    virtual std::string Name() const = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentAvailable() const = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
};

// Something that shown content asks of the game.
class OfferActionRequest {
public:
    virtual ~OfferActionRequest() = default;

    virtual void Completed() = 0;
};

// What the offer wall reports. Override what is of interest.
class OfferWallListener {
public:
    virtual ~OfferWallListener() = default;

    virtual void HandlePlacementRequestSuccess(OfferPlacement&) {}
    virtual void HandlePlacementRequestFailure(OfferPlacement&, const std::string& /*error*/) {}
    virtual void HandlePlacementContentReady(OfferPlacement&) {}
    virtual void HandlePlacementContentShow(OfferPlacement&) {}
    virtual void HandlePlacementContentDismiss(OfferPlacement&) {}
    virtual void HandleOnPurchaseRequest(OfferPlacement&, OfferActionRequest&, const std::string& /*productId*/) {}
    virtual void HandleOnRewardRequest(OfferPlacement&, OfferActionRequest&, const std::string& /*itemId*/,
                                       int /*quantity*/) {}
    virtual void HandleAwardCurrencyResponse(const std::string& /*currencyName*/, int /*balance*/) {}
    virtual void HandleAwardCurrencyResponseFailure(const std::string& /*error*/) {}
    virtual void HandleGetCurrencyBalanceResponse(const std::string& /*currencyName*/, int /*balance*/) {}
    virtual void HandleGetCurrencyBalanceResponseFailure(const std::string& /*error*/) {}
    virtual void HandleSpendCurrencyResponse(const std::string& /*currencyName*/, int /*balance*/) {}
    virtual void HandleSpendCurrencyResponseFailure(const std::string& /*error*/) {}
    virtual void HandleEarnedCurrency(const std::string& /*currencyName*/, int /*amount*/) {}
    virtual void HandleVideoStart() {}
    virtual void HandleVideoError(const std::string& /*status*/) {}
    virtual void HandleVideoComplete() {}
};

class OfferWallService {
public:
    virtual ~OfferWallService() = default;

    // An empty one unsubscribes.
    virtual void SetListener(std::weak_ptr<OfferWallListener> listener) = 0;
    // The listener hears of everything here, and nowhere else. Call it once per frame.
    virtual void Poll() = 0;

    virtual void SetAppDataVersion(const std::string& version) = 0;
    virtual void SetUserID(const std::string& userId) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void SetUserFriendCount(int count) = 0;
    virtual void SetOfferWallNotificationEnable(bool isEnabled) = 0;

    // It must not outlive the service.
    virtual Shared<OfferPlacement> CreatePlacement(const std::string& name) = 0;
    virtual void ShowDefaultEarnedCurrencyAlert() = 0;
    virtual void TrackPurchase(const std::string& productId, const std::string& currency, double price) = 0;
    virtual void TrackEvent(const std::string& category, const std::string& name, int value) = 0;
};

class TrackingService {
public:
    virtual ~TrackingService() = default;

    virtual void Start(int appId, const std::string& appKey) = 0;
    virtual void SetClientId(const std::string& clientId) = 0;
    virtual void SendEvent(int eventId) = 0;
    virtual void SendPayment(const std::string& itemName, int itemCount, const std::string& currency, double price) = 0;
};

}  // namespace Orvane::Platform
