#include "engine/text/line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace Orvane {

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    // libunibreak follows the loose rules, under which these may start a line.
    constexpr std::u32string_view NonStarters = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";
    // libunibreak takes U+FFFF for the end of the text, and aborts when it comes early. Its neighbour U+FFFE is
    // another noncharacter, of the same line breaking class.
    std::u32string checked(text);
    std::ranges::replace(checked, U'\uFFFF', U'\uFFFE');
    std::string classes(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(checked.data()), checked.size(), "ja", classes.data());
    std::vector<bool> breaks(text.size());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        breaks[i] = classes[i] == LINEBREAK_ALLOWBREAK && NonStarters.find(text[i + 1]) == std::u32string_view::npos;
    }
    return breaks;
}

}  // namespace Orvane
