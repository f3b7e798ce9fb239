#pragma once

#include <string>
#include <string_view>

// Deployment settings, given as `--set KEY=VALUE`. Each reader supplies its own default.
namespace engine::Settings {

void Set(std::string_view key, std::string_view value);

std::string Get(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback);
bool GetBool(std::string_view key, bool fallback);

}  // namespace engine::Settings
