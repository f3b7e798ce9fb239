/*
 * Pack turns a folder of pages into the files that the server offers for download, and a PaintBook
 * object serves such a folder. Pack compresses each page by itself, gathers the same files loose
 * in a working folder and compresses that into the whole book. The object lists the packed files
 * once, while Find reads the bytes from disk at each request.
 */
#include "server/PaintBook.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/files/MD5Tool.h"
#include "data/files/ZipUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace tuvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* VersionFile = "Version.txt";
constexpr const char* ListFile = "Update.txt";
constexpr const char* WholeBook = "APaint.Zip";

void Write(const fs::path& file, const std::string& text) {
    if (!engine::Files::Write(file.string(), text)) throw std::runtime_error("cannot write " + file.string());
}

std::string Read(const fs::path& file) {
    const auto text = engine::Files::Read(file.string());
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return *text;
}

// The names of the files of a page, which the game unpacks side by side.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace

void PaintBook::Pack(const fs::path& source, const fs::path& target) {
    std::string version = "1";
    if (fs::exists(source / VersionFile)) version = std::string(engine::Trim(Read(source / VersionFile)));
    // Checked before the target is emptied, so a bad version leaves the earlier pack in place.
    if (!engine::ParseInt(version) || *engine::ParseInt(version) < 1) {
        throw std::runtime_error((source / VersionFile).string() + " must hold a whole number above 0");
    }
    std::vector<fs::path> pages;
    if (fs::exists(source)) {
        for (const auto& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != VersionFile) pages.push_back(entry.path());
        }
    }
    // A directory is listed in no promised order; sorting keeps Update.txt the same for the same
    // pages.
    std::ranges::sort(pages);

    fs::remove_all(target);
    const fs::path versioned = target / version;
    const fs::path whole = target / "whole";
    fs::create_directories(versioned);
    fs::create_directories(whole);
    std::string list;
    for (const fs::path& page : pages) {
        const fs::path archive = versioned / (page.stem().string() + ".zip");
        if (fs::is_directory(page)) {
            ZipUtils::CreateZipFile(archive.string(), page.string(), FileNames(page));
            for (const auto& entry : fs::recursive_directory_iterator(page)) {
                // Subfolders are flattened to bare names. copy_file throws when the name is
                // already there, so file names must be unique across all pages.
                if (entry.is_regular_file()) fs::copy_file(entry, whole / entry.path().filename());
            }
        } else {
            ZipUtils::CompressFile(page.string(), archive.string());
            fs::copy_file(page, whole / page.filename());
        }
        const std::string bytes = Read(archive);
        // Size and hash describe the archive, which is what gets downloaded, not the page inside
        // it.
        list += engine::Format("{};{};{}\r\n", archive.filename().string(), bytes.size(), MD5Tool::GetMd5Hash(bytes));
    }
    Write(versioned / ListFile, list);
    Write(target / VersionFile, version + "\n");
    Write(whole / ListFile, list);
    Write(whole / VersionFile, version + "\n");
    ZipUtils::CreateZipFile((target / WholeBook).string(), whole.string(), FileNames(whole));
    // The loose files served only to build the archive; left here, the constructor would list them
    // for download too.
    fs::remove_all(whole);
}

PaintBook::PaintBook(const fs::path& packed) {
    // The map stays empty, so Find returns nothing for every address.
    if (!fs::is_directory(packed)) return;
    for (const auto& entry : fs::recursive_directory_iterator(packed)) {
        // The file "2/Update.txt" gets the key "/tuvo/paint/2/Update.txt"; generic_string keeps
        // the slashes forward on Windows too.
        if (entry.is_regular_file())
            m_files[Address + entry.path().lexically_relative(packed).generic_string()] = entry;
    }
}

std::optional<std::string> PaintBook::Find(const std::string& path) const {
    const auto found = m_files.find(path);
    if (found == m_files.end()) return std::nullopt;
    return engine::Files::Read(found->second.string());
}

}  // namespace tuvo
