#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The parameters and loop variables that an element of content can see.
using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each ${...} by its value. Throws std::invalid_argument for a bad expression.
std::string Substitute(std::string_view text, const Variables& variables);

// Everything but "", "0" and "false".
bool IsTrue(std::string_view value);

}  // namespace engine
