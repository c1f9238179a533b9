// Tells the server that the banner of an event was tapped while the user cannot join it.
#pragma once

#include "engine/core/callback.h"

namespace Orvane::Domain {

class EventBannerTap {
public:
    // Runs after the reply, and not after an error. Set it before the request.
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    void RequestStoryScenarioAPI() const;

private:
    Callback<> _callback;
};

}  // namespace Orvane::Domain
