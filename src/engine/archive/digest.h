// The content hash that manifests, file lists and cue rows carry.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// 128 bits as 32 lower-case hexadecimal digits.
std::string ContentDigest(std::string_view bytes);
// Whether the text has that form, and so is safe as part of a file name.
bool IsContentDigest(std::string_view text);

}  // namespace Orvane
