/*
 * Sends usage events and payments to a tracking service, and connects the game with an offer wall
 * whose events go to whichever scene is listening. Both services are looked up at each call, and a
 * local one is installed if none is found. For the offer wall, Initialize must come first: it
 * registers the Relay and starts the polling. Events then pass from the service through the Relay
 * to the current scene delegate. A placement is created, loads its content, and can be shown once
 * that is ready.
 */
#include "core/advertise/advertise.h"

#include "base/strings.h"
#include "config/application/application_config.h"
#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "platform/advertising/local_advertising.h"
#include "platform/settings/settings.h"

namespace Orvane {
namespace {

using Platform::OfferActionRequest;
using Platform::OfferPlacement;

constexpr const char* Currency = "JPY";
constexpr int TutorialEventId = 63493, UnknownEventId = -1;
// Indexed by PLACEMENT_TYPE, so a new type needs its name at the matching position.
constexpr std::array PlacementNames{"Shop"};

// The local service is registered under the Service type and not its own, so the next lookup can
// find it. A platform that brings its own service should install it before the first call made
// here.
template <class Service, class StandIn>
Service& InstalledOr() {
    if (Service* installed = Runtime::FindService<Service>()) return *installed;
    return Runtime::Install<Service>(std::make_shared<StandIn>());
}

auto& Tracker() { return InstalledOr<Platform::TrackingService, Platform::LoggingTracker>(); }
auto& OfferWall() { return InstalledOr<Platform::OfferWallService, Platform::LocalOfferWall>(); }

// Gives the service its regular turn, once for each update of the component.
class OfferWallPoller : public Component {
    void OnUpdate() override { OfferWall().Poll(); }
};

}  // namespace

void Advertise::TrackingInit() {
    const auto& settings = Runtime::State<Platform::Settings>();
    Tracker().Start(ParseInt(settings.trackingAppId), settings.trackingAppKey);
}

void Advertise::TrackingSetConfigure(const std::string& userId) { Tracker().SetClientId(userId); }

void Advertise::TrackingEventObserve(int eventId) { Tracker().SendEvent(eventId); }

// Only TUTORIAL has an event number of its own; the other types are sent too, as -1.
void Advertise::TrackingSendEvent(TrackingEventType type) {
    TrackingEventObserve(type == TrackingEventType::TUTORIAL ? TutorialEventId : UnknownEventId);
}

void Advertise::TrackingPaymentObserve(const std::string& itemName, int itemCount, double price, int currencyType) {
    Tracker().SendPayment(itemName, itemCount, SetPriceCurrency(currencyType), price);
}

// Amounts are reported in yen whatever the type, and nothing is converted: a price of 480 goes out
// as 480 JPY.
std::string Advertise::SetPriceCurrency(int /*currencyType*/) { return Currency; }

// Passes each event to the receiver of the moment, and does what the service expects whatever that receiver did.
class AdvertiseOfferWall::Relay final : public Platform::OfferWallListener {
    using Text = const std::string&;

    // A copy, since a receiver may replace itself.
    static Shared<AdvertiseOfferWallSceneDelegate> To() { return GetInstance()->_sceneDelegate; }

    void HandlePlacementRequestSuccess(OfferPlacement& at) override { To()->HandlePlacementRequestSuccess(at); }
    void HandlePlacementRequestFailure(OfferPlacement& at, Text error) override {
        To()->HandlePlacementRequestFailure(at, error);
    }
    void HandlePlacementContentReady(OfferPlacement& at) override { To()->HandlePlacementContentReady(at); }
    void HandlePlacementContentShow(OfferPlacement& at) override { To()->HandlePlacementContentShow(at); }
    void HandlePlacementContentDismiss(OfferPlacement& at) override { To()->HandlePlacementContentDismiss(at); }
    // The request is completed as soon as the receiver returns. A receiver therefore need not
    // complete it, and cannot keep it open while a longer purchase runs.
    void HandleOnPurchaseRequest(OfferPlacement& at, OfferActionRequest& request, Text productId) override {
        To()->HandleOnPurchaseRequest(at, request, productId);
        request.Completed();
    }
    void HandleOnRewardRequest(OfferPlacement& at, OfferActionRequest& request, Text itemId, int quantity) override {
        To()->HandleOnRewardRequest(at, request, itemId, quantity);
        request.Completed();
    }
    void HandleAwardCurrencyResponse(Text name, int balance) override {
        To()->HandleAwardCurrencyResponse(name, balance);
    }
    void HandleAwardCurrencyResponseFailure(Text error) override { To()->HandleAwardCurrencyResponseFailure(error); }
    void HandleGetCurrencyBalanceResponse(Text name, int balance) override {
        To()->HandleGetCurrencyBalanceResponse(name, balance);
    }
    void HandleGetCurrencyBalanceResponseFailure(Text error) override {
        To()->HandleGetCurrencyBalanceResponseFailure(error);
    }
    void HandleSpendCurrencyResponse(Text name, int balance) override {
        To()->HandleSpendCurrencyResponse(name, balance);
    }
    void HandleSpendCurrencyResponseFailure(Text error) override { To()->HandleSpendCurrencyResponseFailure(error); }
    void HandleEarnedCurrency(Text name, int amount) override {
        To()->HandleEarnedCurrency(name, amount);
        OfferWall().ShowDefaultEarnedCurrencyAlert();
    }
    void HandleVideoStart() override { To()->HandleVideoStart(); }
    void HandleVideoError(Text status) override { To()->HandleVideoError(status); }
    void HandleVideoComplete() override { To()->HandleVideoComplete(); }
};

void AdvertiseOfferWall::AdvertiseOfferWallSceneDelegate::HandleEarnedCurrency(const std::string&, int) {
    OfferWall().ShowDefaultEarnedCurrencyAlert();
}

AdvertiseOfferWall* AdvertiseOfferWall::GetInstance() { return &Runtime::State<AdvertiseOfferWall>(); }

// May be called again: the new relay takes the old one's place, while the check on _poller
// prevents a second poller, which would poll twice per update. The delegate is cleared last, so a
// scene sets its own after this call.
void AdvertiseOfferWall::Initialize() {
    _relay = std::make_shared<Relay>();
    OfferWall().SetListener(_relay);
    if (!_poller) _poller = Scenes::PersistentRoot().AddChild("OfferWall").With<OfferWallPoller>();
    ClearDelegate();
}

// Only the listener and the delegate go. The poller stays and keeps polling, and a later
// Initialize registers a new relay beside it.
void AdvertiseOfferWall::RemoveHandlers() {
    OfferWall().SetListener({});
    ClearDelegate();
}

// An empty pointer selects the default delegate, because the Relay calls through _sceneDelegate
// without checking for null.
void AdvertiseOfferWall::SetSceneDelegate(Shared<AdvertiseOfferWallSceneDelegate> delegateObj) {
    _sceneDelegate = delegateObj ? std::move(delegateObj) : _defaultDelegate;
}

void AdvertiseOfferWall::SetAPPDataVersion() {
    OfferWall().SetAppDataVersion(ApplicationConfig::GetApplicationVersion());
}

void AdvertiseOfferWall::SetUserID(const std::string& userId) { OfferWall().SetUserID(userId); }
void AdvertiseOfferWall::SetUserDataLv(int lv) { OfferWall().SetUserLevel(lv); }
void AdvertiseOfferWall::SetUserFriendCount(int cnt) { OfferWall().SetUserFriendCount(cnt); }

void AdvertiseOfferWall::SetPushNotificationEnable(bool isEnable) {
    OfferWall().SetOfferWallNotificationEnable(isEnable);
}

// Content is requested at once but may not be there yet when this returns. Only the latest
// placement is kept, so a second call gives up showing the first. A type without a name makes at()
// throw.
void AdvertiseOfferWall::CreatePlacement(PLACEMENT_TYPE placementType) {
    _lastPlacement = OfferWall().CreatePlacement(PlacementNames.at(static_cast<size_t>(placementType)));
    _lastPlacement->RequestContent();
}

// The null check stands first, so this may be called before any placement exists. It does not
// wait: false means nothing to show yet, and the caller may try again. True says only that showing
// was requested; the delegate hears of the display and its dismissal.
bool AdvertiseOfferWall::ShowContents() {
    if (!_lastPlacement || !_lastPlacement->IsContentAvailable() || !_lastPlacement->IsContentReady()) return false;
    _lastPlacement->ShowContent();
    return true;
}

void AdvertiseOfferWall::TrackPurchase(const std::string& productId, int price) {
    OfferWall().TrackPurchase(productId, Currency, price);
}

void AdvertiseOfferWall::TrackEvent(const std::string& category, const std::string& name, int value) {
    OfferWall().TrackEvent(category, name, value);
}

}  // namespace Orvane
