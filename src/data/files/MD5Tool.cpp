/*
 * Computes MD5 digests as hexadecimal text and compares them.
 */
#include "data/files/MD5Tool.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/Prelude.h"

namespace tuvo::MD5Tool {

std::string GetMd5Hash(std::string_view input) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Only `hash` needs lowering, since GetMd5Hash already answers in lower case.
bool VerifyMd5Hash(std::string_view input, std::string_view hash) { return GetMd5Hash(input) == ToLower(hash); }

}  // namespace tuvo::MD5Tool
