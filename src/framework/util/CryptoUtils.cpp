/*
 * Hashes the bytes in one OpenSSL call and formats the digest as text.
 */
#include "framework/util/CryptoUtils.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace tuvo::CryptoUtils {

std::string Sha1(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Padding to two digits keeps the length fixed: a byte of 10 becomes 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tuvo::CryptoUtils
