// Splitting and replacing in UTF-8 texts, counting their characters, and reading numbers from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Keeps empty fields, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);

// White space around, an optional sign, decimal digits, within the type's range; nothing else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
// The same, with a fraction and an exponent allowed. Always finite.
std::optional<float> TryParseFloat(std::string_view text);
// These throw where the others give nothing.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

namespace Utf8 {

// A malformed byte decodes as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
// Up to `count` characters from character `start` on.
std::string Substring(std::string_view text, int start, int count);

}  // namespace Utf8
}  // namespace Orvane
