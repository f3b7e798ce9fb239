#pragma once

#include <string>
#include <string_view>

namespace tuvo::CryptoUtils {

// The digest as 40 lower-case hexadecimal digits.
std::string Sha1(std::string_view bytes);

}  // namespace tuvo::CryptoUtils
