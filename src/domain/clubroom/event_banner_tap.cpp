/*
 * Sends the tap request under no owner, handing over the callback set beforehand.
 */
#include "domain/clubroom/event_banner_tap.h"

#include "api/clubroom.h"

namespace Orvane::Domain {

void EventBannerTap::RequestStoryScenarioAPI() const {
    WebAPI::Send<WebAPI::EventBannerTapAPI>({}, {}, {Owner::None(), _callback});
}

}  // namespace Orvane::Domain
