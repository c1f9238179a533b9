// The cipher of request and reply bodies: Rijndael with 256-bit blocks and keys, in CBC mode with zero padding, as
// Base64 text. Common libraries only have the 128-bit block of AES.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::Halvery {

namespace Cipher {

// The length in bytes of a block, a key and an initialisation vector.
inline constexpr size_t BlockSize = 32;

// Who does the rounds: the processor's AES instructions where it has them, or else tables. Both give the same bytes.
enum class Implementation { Fastest, Tables };

// Both throw on a key or vector of another length.
std::string EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text,
                         Implementation implementation = Implementation::Fastest);
// Drops the NULs at the end. Throws unless the text is the Base64 of whole blocks.
std::string DecryptRJ256(std::string_view key, std::string_view iv, std::string_view cipherText,
                         Implementation implementation = Implementation::Fastest);

// Secrets, from the system's secure random source: characters of the alphabet, each equally likely.
std::string SecureRandomText(std::string_view alphabet, size_t length);
// Letters and digits.
std::string NewKey(size_t length);

}  // namespace Cipher

namespace Base64 {

std::string Encode(std::string_view bytes);
// Skips white space, and throws on anything else that is not padded standard Base64.
std::string Decode(std::string_view text);

}  // namespace Base64
}  // namespace Orvane::Halvery
