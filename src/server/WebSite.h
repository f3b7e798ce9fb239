#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tuvo {

// The pages and pictures that the game fetches from the web: the share page and the promotions' art.
// A picture is kept as "x.svg" and served as "x.png".
class WebSite {
public:
    static constexpr const char* SharePage = "/Dorve/index.html";

    struct Page {
        std::string Body;
        const char* ContentType;
    };

    explicit WebSite(const std::filesystem::path& folder);

    std::optional<Page> Find(const std::string& path) const;

private:
    // Listed once, so that a request's path is only ever a key and never reaches the file system.
    std::map<std::string, std::filesystem::path> m_files;
};

}  // namespace tuvo
