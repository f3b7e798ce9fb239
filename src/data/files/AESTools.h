#pragma once

#include <string>
#include <string_view>

// AES-128 in cipher-block chaining. Texts and bytes are both strings. Empty input is an `ArgumentNullError`.
namespace tuvo::AESTools {

// Fills the last block with zero bytes, which decryption does not remove.
std::string AESEncrypt(std::string_view plainText);
std::string AESDecrypt(std::string_view cipherText);

}  // namespace tuvo::AESTools
