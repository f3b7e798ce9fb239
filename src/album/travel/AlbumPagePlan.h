#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "album/travel/PhotoCompose.h"

namespace tuvo {

// Which album page holds how many photos, and where each photo sits and leans. It is drawn once on a device and kept,
// so the album looks the same each time it opens. Each animal kind has three pages for its twenty photos.
class AlbumPagePlan {
public:
    static constexpr const char* OrderKey = "photoPageOrder";
    static constexpr const char* ComposeKey = "PhotoCompose";
    static constexpr int PagesPerKind = 3;
    // Three orders of three pages each.
    static constexpr std::array<int, 9> defaultPageNums{7, 7, 6, 7, 6, 7, 6, 7, 7};

    static std::vector<int> _getPageOrder(int exp);

    // Photos on each page, three pages a kind, and the layout of each page.
    std::vector<int> pagesNumLst;
    std::vector<JsonPhotoCompose> photoComposeLst;

    // Reads the stored plan for `kinds` animal kinds. What is missing or damaged is drawn afresh, with the layouts of
    // any kind whose order was drawn afresh, and the completed plan is stored.
    void GenerateAllPageOrder(int kinds, const PhotoCompose& templates);

    int AllPageNum() const { return static_cast<int>(pagesNumLst.size()); }
    // The place of the page's first photo among those of its kind.
    int FirstPhotoOf(int page) const { return FirstPhotoOf(pagesNumLst, page); }
    static int FirstPhotoOf(const std::vector<int>& pagesNumLst, int page);

    // Leans with two decimals and a point, whatever the locale.
    static std::string WriteTilts(const std::vector<float>& tilts);
    // Empty when any of them is not a number.
    static std::vector<float> ReadTilts(std::string_view text);

private:
    JsonPhotoCompose Draw(int photos, const PhotoCompose& templates) const;
    static bool Fits(const JsonPhotoCompose& layout, int photos, const PhotoCompose& templates);
};

}  // namespace tuvo
