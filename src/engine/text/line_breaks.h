// Where a line may end, by Japanese rules.
#pragma once

#include <string_view>
#include <vector>

namespace Orvane {

// For each character, whether a line may wrap after it. Line feeds are left to the caller.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace Orvane
