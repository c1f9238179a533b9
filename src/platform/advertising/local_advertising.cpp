/*
 * Plays the advertising services inside the process: what they are told becomes lines in a call
 * log, and a placement's requests become events in a queue. Poll empties that queue into the
 * listener, so a reply comes at the earliest with the Poll after the request. A placement holds a
 * plain reference to its wall, which must therefore outlive it, while a queued event shares
 * ownership of its placement.
 */
#include "platform/advertising/local_advertising.h"

#include "base/log.h"

namespace Orvane::Platform {

void CallLog::Note(std::string call) {
    // Logged before the move, which leaves nothing dependable in the string.
    Log::Debug("Advertising: {}", call);
    _calls.push_back(std::move(call));
}

class LocalOfferWall::Placement final : public OfferPlacement, public std::enable_shared_from_this<Placement> {
public:
    Placement(LocalOfferWall& wall, std::string name) : _wall(wall), _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    bool IsContentAvailable() const override { return _hasContent; }
    bool IsContentReady() const override { return _hasContent; }

    void RequestContent() override {
        _wall.Note("request " + _name);
        // The answer is copied into the event now, so a later SetAnswer affects only later
        // requests. The shared pointer keeps the placement alive until the event has run.
        _wall.Raise(std::bind_front(&Placement::Reply, shared_from_this(), _wall._answer));
    }

    void ShowContent() override {
        _wall.Note("show " + _name);
        _wall.Raise(std::bind_front(&Placement::ShowAndDismiss, shared_from_this()));
    }

private:
    void Reply(Answer answer, OfferWallListener& listener) {
        // A failure leaves _hasContent alone, so content from an earlier request stays available.
        if (answer == Answer::Failure) return listener.HandlePlacementRequestFailure(*this, "not connected");
        // Set before the listener is called, so that it sees the new state if it asks. NoContent
        // still counts as a successful request, only without the ready event.
        _hasContent = answer == Answer::Content;
        listener.HandlePlacementRequestSuccess(*this);
        if (_hasContent) listener.HandlePlacementContentReady(*this);
    }

    void ShowAndDismiss(OfferWallListener& listener) {
        listener.HandlePlacementContentShow(*this);
        // Cleared between the two events: content is still there during show and gone by dismiss.
        _hasContent = false;
        listener.HandlePlacementContentDismiss(*this);
    }

    LocalOfferWall& _wall;
    std::string _name;
    bool _hasContent = false;
};

void LocalOfferWall::Poll() {
    // The queue is taken whole first. Events that a listener raises meanwhile land in the emptied
    // _due and wait for the next Poll instead of changing the vector under the loop. Without a
    // living listener the events are dropped, not kept.
    for (const auto& event : std::exchange(_due, {}))
        if (const auto listener = _listener.lock()) event(*listener);
}

Shared<OfferPlacement> LocalOfferWall::CreatePlacement(const std::string& name) {
    return MakeShared<Placement>(*this, name);
}

void LocalOfferWall::SetAppDataVersion(const std::string& version) { Note("version " + version); }
void LocalOfferWall::SetUserID(const std::string& userId) { Note("user " + userId); }
void LocalOfferWall::SetUserLevel(int level) { Note(fmt::format("level {}", level)); }
void LocalOfferWall::SetUserFriendCount(int count) { Note(fmt::format("friends {}", count)); }
void LocalOfferWall::SetOfferWallNotificationEnable(bool isEnabled) { Note(fmt::format("push {:d}", isEnabled)); }
void LocalOfferWall::ShowDefaultEarnedCurrencyAlert() { Note("earned notice"); }

void LocalOfferWall::TrackPurchase(const std::string& productId, const std::string& currency, double price) {
    Note(fmt::format("purchase {} {} {}", productId, currency, price));
}

void LocalOfferWall::TrackEvent(const std::string& category, const std::string& name, int value) {
    Note(fmt::format("event {} {} {}", category, name, value));
}

void LoggingTracker::Start(int appId, const std::string& /*appKey*/) { Note(fmt::format("start {}", appId)); }
void LoggingTracker::SetClientId(const std::string& clientId) { Note("client " + clientId); }
void LoggingTracker::SendEvent(int eventId) { Note(fmt::format("event {}", eventId)); }

void LoggingTracker::SendPayment(const std::string& itemName, int itemCount, const std::string& currency,
                                 double price) {
    Note(fmt::format("payment {} {} {} {}", itemName, itemCount, currency, price));
}

}  // namespace Orvane::Platform
