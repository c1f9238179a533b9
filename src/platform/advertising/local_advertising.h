// Stand-ins for the advertising services. Nothing leaves the machine: what they are told goes to the debug log.
#pragma once

#include <functional>
#include <vector>

#include "platform/advertising/advertising_services.h"

namespace Orvane::Platform {

// The calls that a stand-in got, one line each: "event orvane tutorial_end 1".
class CallLog {
public:
    const std::vector<std::string>& Calls() const { return _calls; }

protected:
    void Note(std::string call);

private:
    std::vector<std::string> _calls;
};

class LocalOfferWall final : public OfferWallService, public CallLog {
public:
    // How a request for content ends. Shown content is dismissed at once, there being nothing to look at.
    enum class Answer { NoContent, Content, Failure };

    void SetAnswer(Answer answer) { _answer = answer; }
    // The listener hears of it at the next Poll.
    void Raise(std::function<void(OfferWallListener&)> event) { _due.push_back(std::move(event)); }

    void SetListener(std::weak_ptr<OfferWallListener> listener) override { _listener = std::move(listener); }
    void Poll() override;
    void SetAppDataVersion(const std::string& version) override;
    void SetUserID(const std::string& userId) override;
    void SetUserLevel(int level) override;
    void SetUserFriendCount(int count) override;
    void SetOfferWallNotificationEnable(bool isEnabled) override;
    Shared<OfferPlacement> CreatePlacement(const std::string& name) override;
    void ShowDefaultEarnedCurrencyAlert() override;
    void TrackPurchase(const std::string& productId, const std::string& currency, double price) override;
    void TrackEvent(const std::string& category, const std::string& name, int value) override;

private:
    class Placement;

    Answer _answer = Answer::NoContent;
    std::weak_ptr<OfferWallListener> _listener;
    std::vector<std::function<void(OfferWallListener&)>> _due;
};

class LoggingTracker final : public TrackingService, public CallLog {
public:
    void Start(int appId, const std::string& appKey) override;
    void SetClientId(const std::string& clientId) override;
    void SendEvent(int eventId) override;
    void SendPayment(const std::string& itemName, int itemCount, const std::string& currency, double price) override;
};

}  // namespace Orvane::Platform
