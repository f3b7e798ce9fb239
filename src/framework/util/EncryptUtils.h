#pragma once

#include <optional>
#include <string>
#include <string_view>

// Base64 wrapping of texts: it keeps stored values from casual editing and is no cipher.
namespace tuvo::EncryptUtils {

std::string Base64Encrypt(std::string_view input);
// Throws a `FormatError` for a text that is not Base64.
std::string Base64Decrypt(std::string_view input);
std::optional<std::string> TryBase64Decrypt(std::string_view input);

}  // namespace tuvo::EncryptUtils
