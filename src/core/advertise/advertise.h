// The game's doors to the tracking service and to the offer wall. A screen reports its progress with
//
//     AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_end", 1);
//
// Where no service is installed, the local stand-ins serve.
#pragma once

#include "engine/core/ref.h"
#include "platform/advertising/advertising_services.h"

namespace Orvane {

class Node;

namespace Advertise {

enum class TrackingEventType { TUTORIAL };

void TrackingInit();
void TrackingSetConfigure(const std::string& userId);
void TrackingEventObserve(int eventId);
void TrackingSendEvent(TrackingEventType type);
void TrackingPaymentObserve(const std::string& itemName, int itemCount, double price, int currencyType);
std::string SetPriceCurrency(int currencyType);

}  // namespace Advertise

class AdvertiseOfferWall {
public:
    static constexpr const char* CATEGORY_ORVANE = "orvane";
    enum class PLACEMENT_TYPE { Shop };

    // The base of a screen's receiver of the service's events. One that is set outlives its screen.
    class AdvertiseOfferWallSceneDelegate : public Platform::OfferWallListener {
    public:
        virtual void HandleShowOffers() {}
        virtual void HandleShowOffersFailure(const std::string& /*error*/) {}
        void HandleEarnedCurrency(const std::string& currencyName, int amount) override;
    };

    static AdvertiseOfferWall* GetInstance();

    // From here on the service's events reach the receiver.
    void Initialize();
    void RemoveHandlers();
    void ClearDelegate() { _sceneDelegate = _defaultDelegate; }
    void SetSceneDelegate(Shared<AdvertiseOfferWallSceneDelegate> delegateObj);

    void SetAPPDataVersion();
    void SetUserID(const std::string& userId);
    void SetUserDataLv(int lv);
    void SetUserFriendCount(int cnt);
    void SetPushNotificationEnable(bool isEnable);

    // Also requests its content; the answer comes in a later frame.
    void CreatePlacement(PLACEMENT_TYPE placementType);
    // Whether the last placement had something ready to show.
    bool ShowContents();

    void TrackPurchase(const std::string& productId, int price);
    void TrackEvent(const std::string& category, const std::string& name, int value);

private:
    class Relay;

    Shared<AdvertiseOfferWallSceneDelegate> _defaultDelegate = MakeShared<AdvertiseOfferWallSceneDelegate>();
    Shared<AdvertiseOfferWallSceneDelegate> _sceneDelegate = _defaultDelegate;
    Shared<Platform::OfferPlacement> _lastPlacement;
    std::shared_ptr<Platform::OfferWallListener> _relay;
    Ref<Node> _poller;
};

}  // namespace Orvane
