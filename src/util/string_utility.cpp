/*
 * Turns numbers into text and reworks strings, with each function returning a new string and
 * sharing no state. Both number formatters take their digits from Magnitude and put the sign on
 * last, so padding and commas count digits alone. Tag removal and line breaking cut the text into
 * lines, handle each by itself and join them with newlines.
 */
#include "util/string_utility.h"

#include "base/errors.h"
#include "base/strings.h"

namespace Orvane::Halvery::StringUtility {
namespace {

constexpr std::u32string_view ClosingPunctuation = U"、,.。」・｝；？！!?]";

// Unsigned, because the smallest value has no positive twin.
uint64_t Magnitude(int64_t value) {
    // Unsigned subtraction wraps: -5 converts to 2^64 - 5, and 0 minus that is 5. The smallest
    // value gives 2^63 without overflow.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// One replacement of the pattern <.*?>(.*)</.*?> by its group.
bool RemoveOutermostTags(std::string& line) {
    const size_t open = line.find('<'), openEnd = line.find('>', open);
    if (openEnd == line.npos) return false;
    // Looks back from the last '>', so a "</" that is never closed is passed over.
    const size_t close = line.rfind("</", line.rfind('>'));
    if (close == line.npos || close < openEnd) return false;
    // The closing tag goes first, since erasing the opening one would shift its offset. In
    // "<b>x</b>" characters 4 to 7 go, then 0 to 2.
    line.erase(close, line.find('>', close) + 1 - close);
    line.erase(open, openEnd + 1 - open);
    return true;
}

}  // namespace

std::string fillZero(int64_t val, int dig) {
    return fmt::format("{}{:0{}}", val < 0 ? "-" : "", Magnitude(val), std::max(dig, 1));
}

std::string getValueCommaStr(int64_t value) {
    std::string digits = std::to_string(Magnitude(value));
    // Signed, so that it can fall below zero and end the loop: 1234567 gets commas at 4 and 1,
    // then stops at -2.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return value < 0 ? "-" + digits : digits;
}

std::string removalTag(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines)
        while (RemoveOutermostTags(line)) continue;
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string LineBreakString(std::string_view text, int maxLineCount) {
    if (maxLineCount < 2) Throw("a line needs room for a character");
    const size_t width = maxLineCount - 1;
    const std::u32string characters = Utf8::Decode(text);
    std::vector<std::string> lines;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // The size check guards rest[width]. With a limit of 4, "abc。de" becomes "abc。" and "de";
        // a second closing mark would start the next line.
        const bool hangs = rest.size() > width && ClosingPunctuation.find(rest[width]) != rest.npos;
        const std::u32string_view line = rest.substr(0, hangs ? width + 1 : width);
        lines.push_back(Utf8::Encode(line));
        rest.remove_prefix(line.size());
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string AddQuery(std::string_view url, std::string_view key, std::string_view value) {
    return fmt::format("{}{}{}={}", url, url.find('?') == url.npos ? '?' : '&', key, value);
}

}  // namespace Orvane::Halvery::StringUtility
