/*
 * Encrypts and decrypts whole strings with a key and an initialization vector that are derived
 * from settings. Every public function ends in Transform, which works on whole blocks in place;
 * the wrappers differ only in whether the result passes through AsText.
 */
#include "data/files/AESTools.h"

#include <openssl/evp.h>

#include "data/files/MD5Tool.h"
#include "framework/Errors.h"
#include "framework/Prelude.h"

namespace tuvo::AESTools {
namespace {

constexpr std::size_t BlockSize = 16;

// The first block of a word's digest, as text.
std::string Secret(std::string_view setting, std::string_view word) {
    // Half of the 32 hexadecimal digits, which is the 16 bytes that AES-128 takes as its key and
    // also as its vector.
    return MD5Tool::GetMd5Hash(Settings::Get(setting, word)).substr(0, BlockSize);
}

std::string AsText(std::string_view bytes) { return EncodeUtf8(DecodeUtf8(bytes)); }

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Transform(std::string data, bool encrypt, const std::string& name) {
    // Tested first, because a size of 0 would pass as whole blocks below.
    if (data.empty()) throw ArgumentNullError("There is nothing to transform", name);
    if (data.size() % BlockSize != 0) throw ArgumentError("The data is not whole blocks", name);
    std::string Key = Secret("aes.key_word", "riverhorse"), IV = Secret("aes.iv_word", "waterlily");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    if (!EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), Bytes(Key), Bytes(IV), encrypt) ||
        !EVP_CIPHER_CTX_set_padding(cipher.get(), 0) ||
        !EVP_CipherUpdate(cipher.get(), Bytes(data), &written, Bytes(data), static_cast<int>(data.size()))) {
        throw std::runtime_error("The cipher failed");
    }
    return data;
}

}  // namespace

std::string AESEncrypt(std::string_view plainText) {
    std::string padded(plainText);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16. Empty text stays empty and
    // is refused by Transform.
    padded.resize((padded.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Transform(std::move(padded), true, "plainText");
}

std::string AESDecrypt(std::string_view cipherText) { return Transform(std::string(cipherText), false, "cipherText"); }

std::string AESEncryptStrToStr(std::string_view text) { return AsText(AESEncrypt(text)); }
std::string AESEncryptStrToByte(std::string_view text) { return AESEncrypt(text); }
std::string AESEncryptByteToByte(std::string_view bytes) { return AESEncrypt(bytes); }
std::string AESEncryptByteToStr(std::string_view bytes) { return AsText(AESEncrypt(bytes)); }
std::string AESDecryptByteToByte(std::string_view bytes) { return AESDecrypt(bytes); }
std::string AESDecryptByteToStr(std::string_view bytes) { return AsText(AESDecrypt(bytes)); }
std::string AESDecryptStrToStr(std::string_view text) { return AsText(AESDecrypt(text)); }
std::string AESDecryptStrToByte(std::string_view text) { return AESDecrypt(text); }

}  // namespace tuvo::AESTools
