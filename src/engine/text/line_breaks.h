// Where a line may end, by Japanese rules.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvane {

enum class LineBreak : uint8_t {
    // Never after this character.
    None,
    // The character rules allow it, but it falls inside a word: "シナリ|オ", "回|復".
    WithinWord,
    // Between two words, or after punctuation or a space.
    BetweenWords,
};

// For each character, whether and how a line may wrap after it. Line feeds are left to the caller.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text);

}  // namespace Orvane
