/*
 * Shortens a SHA-256 hash to its first half, written as hexadecimal text, and checks text for that
 * form.
 */
#include "engine/archive/digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace Orvane {
namespace {

constexpr size_t DigestBytes = 16;

}  // namespace

std::string ContentDigest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + DigestBytes, ""));
}

bool IsContentDigest(std::string_view text) {
    // Upper-case digits fail, so one digest cannot appear in two spellings.
    return text.size() == 2 * DigestBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace Orvane
