/*
 * Turns bytes into Base64 text and back, three bytes to four symbols. Decoding looks each
 * character up in a table built at compile time, which tells symbols, padding, blanks and the rest
 * apart.
 */
#include <array>
#include <cstdint>

#include "base/errors.h"
#include "util/cipher/cipher.h"

namespace Orvane::Halvery::Base64 {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// These lie just above the symbol values 0 to 63, so one comparison finds everything that is not a
// symbol.
constexpr uint8_t Padding = 64, Blank = 65, Invalid = 66;

constexpr auto Values = [] {
    std::array<uint8_t, 256> values{};
    values.fill(Invalid);
    for (uint8_t value = 0; value < 64; ++value) values[Alphabet[value]] = value;
    for (const char blank : {' ', '\t', '\r', '\n'}) values[blank] = Blank;
    values['='] = Padding;
    return values;
}();

}  // namespace

std::string Encode(std::string_view bytes) {
    // Filled with padding beforehand, so the loop writes symbols only: 4 bytes need 8 characters,
    // and the last two stay '='.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto byte = [bytes](size_t at) -> uint32_t {
        return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
    };
    char* out = text.data();
    for (size_t at = 0; at < bytes.size(); at += 3, out += 4) {
        const uint32_t group = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
        out[0] = Alphabet[group >> 18];
        out[1] = Alphabet[group >> 12 & 63];
        if (at + 1 < bytes.size()) out[2] = Alphabet[group >> 6 & 63];
        if (at + 2 < bytes.size()) out[3] = Alphabet[group & 63];
    }
    return text;
}

std::string Decode(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    uint32_t group = 0;
    size_t symbols = 0, padding = 0;
    for (const uint8_t character : text) {
        const uint8_t value = Values[character];
        // After the first '=' every character comes through here, so a symbol following it throws.
        if (value >= Padding || padding > 0) [[unlikely]] {
            if (value == Blank) continue;
            if (value != Padding || ++padding > 2) Throw("not a Base64 text");
        }
        // Padding is 64, so the mask turns it into six zero bits.
        group = group << 6 | (value & 63);
        if (++symbols % 4 != 0) continue;
        *out++ = static_cast<char>(group >> 16);
        *out++ = static_cast<char>(group >> 8);
        *out++ = static_cast<char>(group);
    }
    if (symbols % 4 != 0) Throw("the Base64 text is cut short");
    // Padding counted as symbols above, so its bytes come off here: "QUI=" fills 3 bytes and keeps
    // 2, "AB".
    bytes.resize(symbols / 4 * 3 - padding);
    return bytes;
}

}  // namespace Orvane::Halvery::Base64
