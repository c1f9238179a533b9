// The endpoints of the club room: its load, the banner tap and the news.
#pragma once

#include "api/endpoint.h"
#include "api/records/clubroom.h"

namespace Orvane::WebAPI {

using ClubroomLoadAPI = Endpoint<ClubroomLoadAPIRequest>;
using EventBannerTapAPI = Endpoint<EventBannerTapAPIRequest>;
using NewsLoadAPI = Endpoint<NewsLoadAPIRequest>;

}  // namespace Orvane::WebAPI
