#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvo::FileTools {

bool IsFileExist(const std::string& filePath);
bool IsDirectoryExist(const std::string& directory);

// These try three times, then log and answer false, 0 or nothing. An empty file cannot be read.
bool CreateDirectory(const std::string& directory);
bool DeleteDirectory(const std::string& directory);
int GetFileLength(const std::string& filePath);
std::optional<std::string> ReadFile(const std::string& filePath);
bool WriteFile(const std::string& filePath, std::string_view data);
// Writes over the start of the file and keeps the rest.
bool WriteFile(const std::string& filePath, std::string_view data, int offset, int length);
bool DeleteFile(const std::string& filePath);

// These throw.
void CopyFile(const std::string& srcFile, const std::string& dstFile);
std::int64_t GetFileSize(const std::string& fileName);
void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath);  // bar ".meta" files

// Empties the folder, or only removes the files and folders whose paths hold one of the given texts.
bool ClearDirectory(const std::string& fullPath);
bool ClearDirectory(const std::string& fullPath, const std::vector<std::string>& fileExtensionFilter,
                    const std::vector<std::string>& folderFilter);

// MD5 digests in upper case; empty for a file that is absent.
std::string GetMd5(std::string_view data);
std::string GetFileMd5(const std::string& filePath);
// The same, reading the file bit by bit; throws when it cannot be read.
std::string GetMD5(const std::string& fileName);
std::string GetMD5FromString(std::string_view buf);

// Path texts.
std::string CombinePath(std::string_view path1, std::string_view path2);
std::string CombinePaths(const std::vector<std::string>& values);
std::string GetFullName(std::string_view fullPath);
std::string EraseExtension(std::string_view fullName);
std::string GetExtension(std::string_view fullName);
std::string GetFullDirectory(std::string_view fullPath);
// `name`, which comes from outside, below `folder`. Throws when it would lead elsewhere.
std::string PathInside(const std::string& folder, std::string_view name);

}  // namespace tuvo::FileTools
