#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace tuvo {

// One place for a photo on an album page, and how far it may lean.
struct PhotoItem {
    bool isBig = false;
    Vec3 localPosition{0};
    Vec2 zAxisMinMax{0};

    void Describe(Fields& fields);
};

struct OnePhotoPage {
    int photoNum = 0;
    std::vector<PhotoItem> list;

    void Describe(Fields& fields);
};

// The page layouts that come with the game. The last serves pages of six photos, the others pages of seven.
struct PhotoCompose {
    std::vector<OnePhotoPage> list;

    void Describe(Fields& fields);
    static std::shared_ptr<PhotoCompose> FromContent(const ContentNode& node);
};

// The layout chosen for one page: a template and the lean of each photo, in degrees, as "-3.25,4.10,0.07".
struct JsonPhotoCompose {
    int index = 0;
    std::string zAxisLst;

    void Describe(Fields& fields);
};

}  // namespace tuvo
