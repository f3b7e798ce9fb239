#pragma once

#include <string>
#include <string_view>

// AES-128 in cipher-block chaining. Texts and bytes are both strings. Empty input is an `ArgumentNullError`.
namespace tuvo::AESTools {

// Fills the last block with zero bytes, which decryption does not remove.
std::string AESEncrypt(std::string_view plainText);
std::string AESDecrypt(std::string_view cipherText);

// The same for texts and bytes. A result given as text is read as UTF-8, so bytes that are no UTF-8 are lost.
std::string AESEncryptStrToStr(std::string_view text);
std::string AESEncryptStrToByte(std::string_view text);
std::string AESEncryptByteToByte(std::string_view bytes);
std::string AESEncryptByteToStr(std::string_view bytes);
std::string AESDecryptByteToByte(std::string_view bytes);
std::string AESDecryptByteToStr(std::string_view bytes);
std::string AESDecryptStrToStr(std::string_view text);
std::string AESDecryptStrToByte(std::string_view text);

}  // namespace tuvo::AESTools
