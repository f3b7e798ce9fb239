#pragma once

#include <string>
#include <string_view>

// Texts by key, from the files content/text/<language>/<feature>.xml:
//   <texts><text key="YY">年</text></texts>
namespace engine::Localization {

// "Chinese" at first.
void SetLanguage(std::string_view language);
// A missing key is a fault, and answers the key itself.
std::string Get(std::string_view key);

}  // namespace engine::Localization
