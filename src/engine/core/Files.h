#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes.
namespace engine::Files {

// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);
// Creates the folders above it. The file is replaced whole or not at all; false when it could not be written.
bool Write(const std::string& path, std::string_view bytes);

}  // namespace engine::Files
