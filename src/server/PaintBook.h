#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tuvo {

// The picture book's downloads: the whole book as one archive, the version, and for that version a list of its pages
// with each page as an archive of its own. Packed from content/paint/ when the game is built.
class PaintBook {
public:
    static constexpr const char* Address = "/tuvo/paint/";

    // In the source, Version.txt holds the version (1 without it) and every other file or folder is a page. Replaces
    // the target's content with APaint.Zip, Version.txt, <version>/Update.txt and <version>/<page>.zip, where each
    // line of the list is "name;size;md5". Throws std::runtime_error when it cannot.
    static void Pack(const std::filesystem::path& source, const std::filesystem::path& target);

    // Serves what Pack made; nothing when the folder is missing.
    explicit PaintBook(const std::filesystem::path& packed);

    // The bytes for an address below Address.
    std::optional<std::string> Find(const std::string& path) const;

private:
    // Listed once, so that a request's path is only ever a key and never reaches the file system.
    std::map<std::string, std::filesystem::path> m_files;
};

}  // namespace tuvo
