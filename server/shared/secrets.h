// Keys and codes, from the system's secure random source.
#pragma once

#include <string>
#include <string_view>

#include "util/cipher/cipher.h"

namespace Orvane::Server {

// Letters and digits, as the client's own keys.
using Halvery::Cipher::NewKey;
// For reading off a screen and typing: capitals and digits, without those that look alike.
std::string NewCode(size_t length);
// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view a, std::string_view b);

}  // namespace Orvane::Server
