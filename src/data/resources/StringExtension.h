#pragma once

#include <string_view>

// Hashes over a text's UTF-16 units.
namespace tuvo::StringExtension {

int JavaHashCode(std::string_view text);
// Folds "A" to "Z" only.
int JavaHashCodeIgnoreCase(std::string_view text);

}  // namespace tuvo::StringExtension
