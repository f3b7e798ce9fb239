#pragma once

#include <string>
#include <string_view>

namespace tuvo::MD5Tool {

// 32 lower-case hexadecimal digits.
std::string GetMd5Hash(std::string_view input);
// In either case.
bool VerifyMd5Hash(std::string_view input, std::string_view hash);

}  // namespace tuvo::MD5Tool
