// Turning SVG text into pixels, PNG and JPEG. The root element's width and height are canvas units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Content {

struct Pixels {
    int width = 0, height = 0;
    // Rows from the top, each pixel 0xAARRGGBB with premultiplied alpha.
    std::vector<uint32_t> argb;
};

// Throws on malformed text. Safe on any thread.
Pixels RenderSvg(std::string_view svg, float density);
std::string EncodePng(const Pixels& pixels);
// With a palette, at a third of the size, where that does not show.
std::string EncodeSmallPng(const Pixels& pixels);
std::string EncodeJpeg(const Pixels& pixels);
// An address under which an SVG <image> can show this PNG or JPEG file.
std::string DataUri(std::string_view file);

}  // namespace Orvane::Content
