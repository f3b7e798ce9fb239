/*
 * Gives the field names under which page layouts are stored, from the whole set down to one
 * photo's place; FromContent reads a content node into a new PhotoCompose that the caller shares.
 */
#include "album/travel/PhotoCompose.h"

namespace tuvo {

void PhotoItem::Describe(Fields& fields) {
    fields.Add("isBig", isBig).Add("localPosition", localPosition).Add("zAxisMinMax", zAxisMinMax);
}

void OnePhotoPage::Describe(Fields& fields) { fields.Add("photoNum", photoNum).Add("list", list); }

void PhotoCompose::Describe(Fields& fields) { fields.Add("list", list); }

std::shared_ptr<PhotoCompose> PhotoCompose::FromContent(const ContentNode& node) {
    auto compose = std::make_shared<PhotoCompose>();
    node.Read(*compose);
    return compose;
}

void JsonPhotoCompose::Describe(Fields& fields) { fields.Add("index", index).Add("zAxisLst", zAxisLst); }

}  // namespace tuvo
