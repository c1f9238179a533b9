// The sample's banners. The server announces them and the content builder draws them, both from this one list.
#pragma once

#include <cstdint>
#include <span>

namespace Orvane::Server {

enum BannerType { SceneBanner = 1, BrowserBanner, EventStoryBanner, WebViewBanner, PageBanner };

struct SampleBanner {
    const char* image;
    BannerType type;
    // "{}" stands for the server's own address.
    const char* param;
    // It is shown for as long as this event and its results are; with 0, always.
    int eventId;

    // The picture: a tag and a headline on a colour, beside a member in front of a place.
    const char *tag, *headline;
    uint32_t color;
    int charaId, place;
    // A word of a costume's name.
    const char* wear = "";
};

// In the order of showing. The global menu has room for the first three.
std::span<const SampleBanner> SampleBanners();

}  // namespace Orvane::Server
