// The tags b, i, size and color. Names match in any case, values may be quoted, and each kind closes on its own, so
// closers may come in any order. Whatever else stands between < and > is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace Orvane {

struct RichText {
    struct Format {
        bool bold = false, italic = false;
        std::optional<float> size;
        std::optional<Color> color;
        bool operator==(const Format&) const = default;
    };
    struct Span {
        size_t begin = 0, end = 0;
        Format format;
    };

    // Without the tags.
    std::u32string characters;
    // In order, none empty, covering every character.
    std::vector<Span> spans;

    static RichText Parse(std::string_view text);
    static RichText Plain(std::string_view text);
};

// What a reader sees of a text with tags.
std::string StripTags(std::string_view text);
// A name such as "red", or "#" and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> TryParseColor(std::string_view text);

}  // namespace Orvane
