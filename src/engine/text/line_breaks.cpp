#include "engine/text/line_breaks.h"

#include <linebreak.h>

namespace Orvane {

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    // libunibreak follows the loose rules, under which these may start a line.
    constexpr std::u32string_view NonStarters = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";
    std::string classes(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "ja", classes.data());
    std::vector<bool> breaks(text.size());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        breaks[i] = classes[i] == LINEBREAK_ALLOWBREAK && NonStarters.find(text[i + 1]) == std::u32string_view::npos;
    }
    return breaks;
}

}  // namespace Orvane
