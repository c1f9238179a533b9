// Reducing a picture to 256 colours, which flat art hardly notices.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Orvane::Content {

struct IndexedPixels {
    // Red, green, blue and alpha, not premultiplied.
    std::vector<std::array<uint8_t, 4>> palette;
    std::vector<uint8_t> indexes;
};

// From premultiplied 0xAARRGGBB. Clear pixels stay clear and opaque ones opaque. Gives nothing for a picture that
// would visibly suffer.
std::optional<IndexedPixels> ReduceToPalette(const std::vector<uint32_t>& argb);

}  // namespace Orvane::Content
