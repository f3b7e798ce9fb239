/*
 * Turns text into Base64 and back through OpenSSL's block functions. TryBase64Decrypt does the
 * decoding and answers nullopt for bad text; Base64Decrypt wraps it and throws instead.
 */
#include "framework/util/EncryptUtils.h"

#include <openssl/evp.h>

#include <algorithm>

#include "framework/Errors.h"

namespace tuvo::EncryptUtils {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Base64Encrypt(std::string_view input) {
    // Three bytes become four characters, a part group counts as a whole one, and one extra byte
    // takes the closing NUL that OpenSSL writes. For 4 input bytes that is 9, and the returned
    // length of 8 then cuts the NUL off.
    std::string output((input.size() + 2) / 3 * 4 + 1, '\0');
    output.resize(static_cast<size_t>(EVP_EncodeBlock(Buffer(output), Bytes(input), static_cast<int>(input.size()))));
    return output;
}

std::string Base64Decrypt(std::string_view input) {
    const std::optional<std::string> output = TryBase64Decrypt(input);
    if (!output) throw FormatError("The text is not valid Base64");
    return *output;
}

std::optional<std::string> TryBase64Decrypt(std::string_view input) {
    std::string text(input);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t digits = std::min(text.find('='), text.size());
    const size_t padding = text.size() - digits;
    const bool shaped = text.size() % 4 == 0 && padding <= 2 && text.find_first_not_of('=', digits) == text.npos;

    std::string output(text.size(), '\0');
    const int length = shaped ? EVP_DecodeBlock(Buffer(output), Bytes(text), static_cast<int>(text.size())) : -1;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3, of which 2 are taken off. A
    // failure gives -1, which is below any padding.
    if (length < static_cast<int>(padding)) return std::nullopt;
    output.resize(static_cast<size_t>(length) - padding);
    return output;
}

}  // namespace tuvo::EncryptUtils
