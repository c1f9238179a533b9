/*
 * Reads a colour text, checking its length and hash sign before its digits.
 */
#include "config/define.h"

#include <charconv>

namespace Orvane::DefineColor {

Color HexToColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return Colors::Clear;
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // "#12345G" stops at the G, short of the end, and gives clear.
    return std::from_chars(text.data() + 1, end, rgb, 16).ptr == end ? Color::Hex(rgb) : Colors::Clear;
}

}  // namespace Orvane::DefineColor
