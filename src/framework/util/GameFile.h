#pragma once

#include "framework/Prelude.h"

// Whole files by their full path. Failures throw.
namespace tuvo::GameFile {

bool Exists(const std::string& path);
// False when there is no such file.
bool Delete(const std::string& path);
// The target must not exist.
void Copy(const std::string& sourceFileName, const std::string& destFileName);
// In local time.
DateTime GetLastWriteTime(const std::string& path);

std::string ReadAllText(const std::string& path);
void WriteAllText(const std::string& path, std::string_view data);
std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace tuvo::GameFile
