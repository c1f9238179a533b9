/*
 * Turns text with tags into bare characters plus spans of format, and reads colour values. Parse
 * cuts the text at each '<' and offers what follows, up to the next '>', to OpenTags, which holds
 * the current format and the ones to return to. Append adds each stretch under the format current
 * at that point, so tags have to be applied in reading order.
 */
#include "engine/text/rich_text.h"

#include "base/strings.h"

namespace Orvane {
namespace {

constexpr float MaxSize = 500;

constexpr std::pair<std::string_view, uint32_t> NamedColors[]{
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

// The length check keeps a lone quote from counting as both opener and closer.
std::string_view Unquote(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

// The formats that were current before each open tag of one kind are kept, to return to when it closes.
class OpenTags {
public:
    const RichText::Format& Format() const { return _format; }

    // Takes what stands between the brackets; false when that is no tag.
    bool Apply(std::string_view written) {
        const std::string tag = ToLower(written);
        if (tag == "b") return Open(_bolds, _format.bold, true);
        if (tag == "i") return Open(_italics, _format.italic, true);
        if (tag == "/b") return Close(_bolds, _format.bold);
        if (tag == "/i") return Close(_italics, _format.italic);
        if (tag == "/size") return Close(_sizes, _format.size);
        if (tag == "/color") return Close(_colors, _format.color);

        // A value that makes no sense changes nothing, but its tag still pairs with a closer.
        const std::string_view value = Unquote(std::string_view(tag).substr(tag.find('=') + 1));
        // Without a '=' the search gives npos, npos + 1 wraps to 0, and the value is the whole
        // tag, which neither branch below then uses.
        if (tag.starts_with("size=")) {
            const auto size = TryParseFloat(value);
            // An empty optional compares as less than 0, so a size that does not parse keeps the
            // current one, as do 0 and negatives; 900 becomes 500.
            return Open(_sizes, _format.size, size > 0 ? std::min(*size, MaxSize) : _format.size);
        }
        if (tag.starts_with("color=")) {
            const auto color = TryParseColor(value);
            return Open(_colors, _format.color, color ? color : _format.color);
        }
        return false;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& earlier, T& current, T value) {
        earlier.push_back(std::exchange(current, value));
        return true;
    }
    template <class T>
    static bool Close(std::vector<T>& earlier, T& current) {
        // A closer without an opener leaves the format alone, yet still counts as a tag and
        // vanishes from the text.
        if (!earlier.empty()) {
            current = earlier.back();
            earlier.pop_back();
        }
        return true;
    }

    RichText::Format _format;
    std::vector<bool> _bolds, _italics;
    std::vector<std::optional<float>> _sizes;
    std::vector<std::optional<Color>> _colors;
};

void Append(RichText& rich, std::string_view text, const RichText::Format& format) {
    if (text.empty()) return;
    // Text of an unchanged format extends the last span, so a tag opened and closed with nothing
    // inside splits no span. Positions count decoded characters, not bytes.
    if (rich.spans.empty() || rich.spans.back().format != format) {
        rich.spans.push_back({.begin = rich.characters.size(), .format = format});
    }
    rich.characters += Utf8::Decode(text);
    rich.spans.back().end = rich.characters.size();
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText rich;
    OpenTags tags;
    for (size_t open; (open = text.find('<')) != std::string_view::npos;) {
        Append(rich, text.substr(0, open), tags.Format());
        text.remove_prefix(open + 1);
        // Another '<' before any '>' makes the first one ordinary text. Only that one character is
        // given up, so a tag that follows it is still found.
        const size_t close = text.find_first_of("<>");
        if (close != std::string_view::npos && text[close] == '>' && tags.Apply(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            Append(rich, "<", tags.Format());
        }
    }
    Append(rich, text, tags.Format());
    return rich;
}

RichText RichText::Plain(std::string_view text) {
    RichText rich;
    Append(rich, text, {});
    return rich;
}

std::string StripTags(std::string_view text) { return Utf8::Encode(RichText::Parse(text).characters); }

std::optional<Color> TryParseColor(std::string_view text) {
    if (!text.starts_with('#')) {
        const auto named = std::ranges::find(NamedColors, ToLower(text), [](const auto& entry) { return entry.first; });
        return named == std::end(NamedColors) ? std::nullopt : std::optional(Color::Hex(named->second));
    }
    std::string digits;
    // The size counts the '#', so 3 or 4 digits are doubled: "#f80" becomes ff8800, then ff8800ff
    // with full alpha. Five digits stay five and fail the length test.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hexadecimal digit, so stopping short of
    // the end means a bad digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, (rgba & 255) / 255.0f);
}

}  // namespace Orvane
