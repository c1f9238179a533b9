/*
 * Draws typed codes from a 32-character alphabet and compares secrets without stopping at the
 * first differing byte.
 */
#include "server/shared/secrets.h"

#include <openssl/crypto.h>

#include "util/cipher/cipher.h"

namespace Orvane::Server {

std::string NewCode(size_t length) {
    return Halvery::Cipher::SecureRandomText("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", length);
}

bool IsSameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both, so unequal lengths must be ruled out first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Orvane::Server
