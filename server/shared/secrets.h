// Keys and codes, from the system's secure random source.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Server {

// Letters and digits.
std::string NewKey(size_t length);
// For reading off a screen and typing: capitals and digits, without those that look alike.
std::string NewCode(size_t length);
// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view a, std::string_view b);

}  // namespace Orvane::Server
