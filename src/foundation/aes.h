// The payload cipher with a current key and initialisation vector. They start as the default pair and stay as last
// set, so set them right before each use. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "util/cipher/cipher.h"

namespace Orvane::Halvery::AES {

using Cipher::DecryptRJ256;
using Cipher::EncryptRJ256;

// The default pair, from the settings.
std::string SECRET_KEY();
std::string SECRET_IV();

void SetSecretKey(std::string secretKey);
void SetSecretIV(std::string secretIV);
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);

}  // namespace Orvane::Halvery::AES
