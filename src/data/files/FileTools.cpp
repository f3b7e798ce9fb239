/*
 * Wraps file system calls, MD5 digests and path texts for the rest of the data code. Most
 * operations that change files run through Try, which repeats them and turns exceptions into
 * false; the copying functions let exceptions out. Path functions work on text alone and do not
 * look at the disk.
 */
#include "data/files/FileTools.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "data/files/MD5Tool.h"
#include "engine/core/Files.h"
#include "framework/Prelude.h"

namespace tuvo::FileTools {
namespace {

namespace fs = std::filesystem;

constexpr int Tries = 3;

// Runs `attempt` until it returns without an exception, at once and without a pause between tries.
// It must therefore be fit to run again after failing halfway. Only the third failure is logged.
bool Try(std::string_view what, const std::string& path, const std::function<void()>& attempt) {
    for (int tried = 1;; ++tried) {
        try {
            attempt();
            return true;
        } catch (const std::exception& error) {
            if (tried < Tries) continue;
            Log::Info(Format("{}{} Error! Exception = {}", what, path, error.what()));
            return false;
        }
    }
}

bool Write(const std::string& path, std::string_view data, std::ios::openmode mode) {
    const bool written = Try("Write File ", path, [&] {
        std::ofstream file;
        // Set before opening, so that a failed open also throws and reaches Try.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file.open(path, std::ios::binary | mode);
        file.write(data.data(), std::ssize(data));
        // Closed here because the last buffered bytes are written now; the destructor would
        // swallow a failure.
        file.close();
    });
    // After the last failure the file is removed, with what it held before, so no partial one
    // remains.
    if (!written) DeleteFile(path);
    return written;
}

// Looks for each text anywhere in the whole path, folders included. An empty text is found in
// every path.
bool HoldsAny(const std::string& path, const std::vector<std::string>& texts) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return path.find(text) != path.npos; });
}

}  // namespace

bool IsFileExist(const std::string& filePath) {
    // With an error code the query answers false for a path it cannot examine, where it would
    // otherwise throw.
    std::error_code ignored;
    return fs::is_regular_file(filePath, ignored);
}

bool IsDirectoryExist(const std::string& directory) {
    std::error_code ignored;
    return fs::is_directory(directory, ignored);
}

bool CreateDirectory(const std::string& directory) {
    return IsDirectoryExist(directory) ||
           Try("Create Directory ", directory, [&] { fs::create_directories(directory); });
}

bool DeleteDirectory(const std::string& directory) {
    return !IsDirectoryExist(directory) || Try("Delete Directory ", directory, [&] { fs::remove_all(directory); });
}

int GetFileLength(const std::string& filePath) {
    int length = 0;
    if (IsFileExist(filePath)) Try("Get FileLength of ", filePath, [&] { length = GetFileSize(filePath); });
    return length;
}

std::optional<std::string> ReadFile(const std::string& filePath) {
    if (!IsFileExist(filePath)) return std::nullopt;
    // Has its own loop because Files::Read reports failure by an empty optional, not by an
    // exception. An empty result is tried again too, without a log line.
    for (int tried = 0; tried < Tries; ++tried) {
        std::optional<std::string> bytes = Files::Read(filePath);
        if (bytes && !bytes->empty()) return bytes;
        if (!bytes) Log::Info(Format("Read File {} Error! Exception = unreadable, TryCount = {}", filePath, tried));
    }
    Log::Info(Format("Read File {} Fail!, TryCount = {}", filePath, Tries));
    return std::nullopt;
}

bool WriteFile(const std::string& filePath, std::string_view data) { return Write(filePath, data, std::ios::trunc); }

bool WriteFile(const std::string& filePath, std::string_view data, int offset, int length) {
    // `offset` and `length` select a part of `data`, not a place in the file: "abcdef" with 2 and
    // 3 writes "cde" over the first three bytes. An offset beyond the end of `data` throws. The
    // mode `in` keeps the existing contents but cannot create a file, hence `trunc` for a new one.
    return Write(filePath, data.substr(offset, length), IsFileExist(filePath) ? std::ios::in : std::ios::trunc);
}

bool DeleteFile(const std::string& filePath) {
    return !IsFileExist(filePath) || Try("Delete File ", filePath, [&] { fs::remove(filePath); });
}

void CopyFile(const std::string& srcFile, const std::string& dstFile) {
    fs::copy_file(srcFile, dstFile, fs::copy_options::overwrite_existing);
}

std::int64_t GetFileSize(const std::string& fileName) { return fs::file_size(fileName); }

// Merges into the destination: files of the same name are replaced, others there stay.
void CopyDirectory(const std::string& sourcePath, const std::string& destinationPath) {
    fs::create_directories(destinationPath);
    for (const fs::directory_entry& entry : fs::directory_iterator(sourcePath)) {
        const fs::path target = destinationPath / entry.path().filename();
        if (entry.is_directory()) {
            CopyDirectory(entry.path(), target);
        } else if (!HoldsAny(entry.path(), {".meta"})) {
            CopyFile(entry.path(), target);
        }
    }
}

// The empty text matches every path, so everything goes.
bool ClearDirectory(const std::string& fullPath) { return ClearDirectory(fullPath, {""}, {""}); }

// Tests only the direct children; a folder that matches goes with all it holds, and one that does
// not is not searched. On failure, what was already removed stays removed.
bool ClearDirectory(const std::string& fullPath, const std::vector<std::string>& fileExtensionFilter,
                    const std::vector<std::string>& folderFilter) {
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(fullPath)) {
            if (HoldsAny(entry.path(), entry.is_directory() ? folderFilter : fileExtensionFilter))
                fs::remove_all(entry);
        }
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

std::string GetMd5(std::string_view data) {
    std::string digest = MD5Tool::GetMd5Hash(data);
    for (char& digit : digest) digit = static_cast<char>(std::toupper(digit));
    return digest;
}

std::string GetFileMd5(const std::string& filePath) {
    // Holds the whole file in memory, and throws if an existing file cannot be read.
    return IsFileExist(filePath) ? GetMd5(Files::Read(filePath).value()) : "";
}

std::string GetMD5(const std::string& fileName) {
    if (!IsFileExist(fileName)) return "";
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + fileName);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> hasher(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(hasher.get(), EVP_md5(), nullptr);
    std::array<char, 4096> block;
    // A short last block makes read fail although bytes arrived, so gcount decides: 5000 bytes are
    // hashed as 4096 and then 904.
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        EVP_DigestUpdate(hasher.get(), block.data(), static_cast<size_t>(file.gcount()));
    }
    // The loop ends alike at the end of the file and on a read error; only the latter sets bad.
    if (file.bad()) throw std::runtime_error("Cannot read " + fileName);
    std::array<unsigned char, 16> digest{};
    EVP_DigestFinal_ex(hasher.get(), digest.data(), nullptr);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

std::string GetMD5FromString(std::string_view buf) { return GetMd5(buf); }

// Joins with one slash: "a" and "/b", or "a/" and "b", give "a/b". An empty first path adds none.
std::string CombinePath(std::string_view path1, std::string_view path2) {
    if (path2.starts_with('/')) path2.remove_prefix(1);
    return Format("{}{}{}", path1, path1.empty() || path1.ends_with('/') ? "" : "/", path2);
}

std::string CombinePaths(const std::vector<std::string>& values) {
    if (values.empty()) return "";
    // A single value gets a slash at its end: "a" becomes "a/".
    if (values.size() == 1) return CombinePath(values.front(), "");
    return std::accumulate(values.begin() + 1, values.end(), values.front(), CombinePath);
}

std::string GetFullName(std::string_view fullPath) {
    const std::size_t slash = fullPath.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole text is the name.
    return std::string(slash == 0 ? fullPath : fullPath.substr(slash + 1));
}

std::string EraseExtension(std::string_view fullName) {
    const std::size_t dot = fullName.rfind('.');
    // Cuts at the last dot, so "a.tar.gz" gives "a.tar". A name whose only dot comes first is kept
    // whole.
    return std::string(dot == 0 ? fullName : fullName.substr(0, dot));
}

std::string GetExtension(std::string_view fullName) {
    const std::size_t dot = fullName.rfind('.');
    return dot == fullName.npos || dot == 0 || dot + 1 == fullName.size() ? "" : std::string(fullName.substr(dot));
}

std::string GetFullDirectory(std::string_view fullPath) { return fs::path(fullPath).parent_path(); }

std::string PathInside(const std::string& folder, std::string_view name) {
    // Backslashes are turned first so that they count as separators when ".." is resolved:
    // "a\..\b" becomes "b", and "a/../../b" becomes "../b", which is refused.
    const fs::path relative = fs::path(ReplaceAll(name, "\\", "/")).lexically_normal();
    // The test for a file name comes first because an empty path has no first element to look at.
    // An absolute path would replace the folder when joined.
    if (!relative.has_filename() || relative.is_absolute() || relative == "." || *relative.begin() == "..") {
        throw std::invalid_argument(Format("\"{}\" leads out of its folder", name));
    }
    return folder / relative;
}

}  // namespace tuvo::FileTools
