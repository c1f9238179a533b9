/*
 * Builds random text from single bytes of system entropy; a key is such text over letters and
 * digits.
 */
#include <unistd.h>

#include "base/errors.h"
#include "util/cipher/cipher.h"

namespace Orvane::Halvery::Cipher {

std::string SecureRandomText(std::string_view alphabet, size_t length) {
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (getentropy(&byte, 1) != 0) Throw("the secure random source failed");
        // The highest bytes would favour the first characters.
        if (byte < 256 - 256 % alphabet.size()) text += alphabet[byte % alphabet.size()];
    }
    return text;
}

std::string NewKey(size_t length) {
    // With these 62 characters, bytes 248 to 255 are redrawn, leaving exactly four byte values for
    // each character.
    return SecureRandomText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", length);
}

}  // namespace Orvane::Halvery::Cipher
