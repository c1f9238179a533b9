// The pictures at the top of each gacha's panel. The server names them and the content builder draws them, both from
// this one list.
#pragma once

#include <cstdint>
#include <span>

namespace Orvane::Server {

struct GachaBanner {
    const char* image;
    // A tag and a headline on a colour, beside a member in a costume, in front of a place.
    const char *tag, *headline;
    uint32_t color;
    int charaId, place;
    // A word of a costume's name.
    const char* wear = "";
};

std::span<const GachaBanner> GachaBanners();

}  // namespace Orvane::Server
