// Formatting of numbers, rich text and addresses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Halvery::StringUtility {

// At least `dig` digits; a sign does not count as one.
std::string fillZero(int64_t val, int dig);
// "-1,234,567".
std::string getValueCommaStr(int64_t value);
// Strips each line's outermost opening and closing tag until no pair is left. Of two pairs side by side, the inner two
// tags therefore stay.
std::string removalTag(std::string_view text);
// Lines of `maxLineCount` - 1 characters, or one more where closing punctuation would begin the next line.
std::string LineBreakString(std::string_view text, int maxLineCount);
// Nothing is escaped.
std::string AddQuery(std::string_view url, std::string_view key, std::string_view value);

}  // namespace Orvane::Halvery::StringUtility
