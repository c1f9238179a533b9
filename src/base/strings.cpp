/*
 * Works on texts as bytes, except in Utf8, which decodes to code points and encodes them again.
 * The number readers share TryParse, and the throwing ones wrap the optional ones through Require.
 */
#include "base/strings.h"

#include "base/errors.h"

namespace Orvane {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end: "12a" stops at the a and gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
Number Require(std::optional<Number> value, std::string_view text, std::string_view kind) {
    if (!value) Throw("\"{}\" is not {}", text, kind);
    return *value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        fields.emplace_back(text.substr(0, end));
    // The rest after the last separator is a field too, so "a," gives "a" and "".
    fields.emplace_back(text);
    return fields;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so inserted text is not searched again: "aaa" with
    // "aa" to "b" gives "ba". An empty `from` would match forever, so it leaves the text
    // unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = TryParse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a 32-bit integer"); }
int64_t ParseLong(std::string_view text) { return Require(TryParseLong(text), text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }

namespace Utf8 {
namespace {

// The text must not be empty. A malformed sequence consumes just its first byte, so decoding
// resumes at the next one.
char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const size_t following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits. For E3 81 82 that is 3, and the two following bytes
    // make it 0xC1 and then 0x3042.
    char32_t character = lead & (0x3F >> following);
    for (size_t i = 0; i < following; ++i) {
        if (i >= text.size() || (text[i] & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text[i] & 0x3F);
    }
    // Indexed by the number of following bytes, this rejects overlong forms such as E0 80 80.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character < 0xE000;
    if (character < Smallest[following] || character > 0x10FFFF || isSurrogate) return Replacement;
    text.remove_prefix(following);
    return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> Leads{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t c : characters) {
        int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
        // The lead takes the highest bits and the loop adds six at a time: 0x3042 gives E3, 81,
        // 82.
        text += static_cast<char>(Leads[following] | c >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
    }
    return text;
}

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

// Counts code points, not bytes. A start beyond the end throws, and a start at the end gives an
// empty text.
std::string Substring(std::string_view text, int start, int count) { return Encode(Decode(text).substr(start, count)); }

}  // namespace Utf8
}  // namespace Orvane
