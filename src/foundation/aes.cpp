/*
 * One current key and vector live in the runtime state; the two setters replace them separately,
 * and Encrypt and Decrypt read both at the moment of the call.
 */
#include "foundation/aes.h"

#include "engine/runtime/runtime.h"
#include "platform/settings/settings.h"

namespace Orvane::Halvery::AES {
namespace {

// The settings are read when the pair is constructed, so a later change to them does not reach it.
struct SecretPair {
    std::string key = SECRET_KEY();
    std::string iv = SECRET_IV();
};

SecretPair& Current() { return Runtime::State<SecretPair>(); }

}  // namespace

std::string SECRET_KEY() { return Runtime::State<Platform::Settings>().cipherKey; }
std::string SECRET_IV() { return Runtime::State<Platform::Settings>().cipherIV; }

void SetSecretKey(std::string secretKey) { Current().key = std::move(secretKey); }
void SetSecretIV(std::string secretIV) { Current().iv = std::move(secretIV); }
std::string Encrypt(std::string_view text) { return EncryptRJ256(Current().key, Current().iv, text); }
std::string Decrypt(std::string_view text) { return DecryptRJ256(Current().key, Current().iv, text); }

}  // namespace Orvane::Halvery::AES
