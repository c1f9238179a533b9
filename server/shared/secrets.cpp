#include "server/shared/secrets.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include "base/errors.h"

namespace Orvane::Server {
namespace {

std::string Draw(std::string_view alphabet, size_t length) {
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (getentropy(&byte, 1) != 0) Throw("the secure random source failed");
        // The highest bytes would favour the first characters.
        if (byte < 256 - 256 % alphabet.size()) text += alphabet[byte % alphabet.size()];
    }
    return text;
}

}  // namespace

std::string NewKey(size_t length) {
    return Draw("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

std::string NewCode(size_t length) { return Draw("ABCDEFGHJKLMNPQRSTUVWXYZ23456789", length); }

bool IsSameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Orvane::Server
