/*
 * Builds the album's page plan from two stored texts, one of order numbers and one of layouts, and
 * draws whatever does not pass its checks. GenerateAllPageOrder goes through the kinds and their
 * pages, filling the photo counts and the layouts in step, so one page index serves both lists.
 * The stored texts are written again only when something in them had to change.
 */
#include "album/travel/AlbumPagePlan.h"

#include <charconv>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Records.h"

namespace tuvo {
namespace {

struct StoredLayouts {
    std::vector<JsonPhotoCompose> Data;

    void Describe(Fields& fields) { fields.Add("Data", Data); }
};

// The parts are views into `text`, so its owner must outlive them. Empty text gives no parts,
// while "1,,2" gives three with an empty one in the middle, which keeps later parts at their own
// index.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    if (text.empty()) return parts;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// The number must fill the text: "2" passes, "2x" and an empty part fail.
template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// An order number of the stored text, when it is one.
int StoredOrder(const std::vector<std::string_view>& orders, size_t kind) {
    int order = -1;
    if (kind >= orders.size() || !ParseWhole(orders[kind], order)) return -1;
    return order >= 0 && order < AlbumPagePlan::PagesPerKind ? order : -1;
}

}  // namespace

// `exp` must be 0 to 2, as nothing here checks it. Order 1 starts at entry 3 and gives 7, 6, 7;
// each order adds up to 20.
std::vector<int> AlbumPagePlan::_getPageOrder(int exp) {
    const auto first = defaultPageNums.begin() + PagesPerKind * exp;
    return {first, first + PagesPerKind};
}

void AlbumPagePlan::GenerateAllPageOrder(int kinds, const PhotoCompose& templates) {
    KeyValueStore& store = KeyValueStore::Instance();
    // Kept in a named string because `orders` holds views into it until the loop ends.
    const std::string storedOrders = store.GetString(OrderKey);
    const std::vector<std::string_view> orders = SplitCommas(storedOrders);
    const std::optional<StoredLayouts> stored = Records::FromJson<StoredLayouts>(store.GetString(ComposeKey));

    pagesNumLst.clear();
    photoComposeLst.clear();
    std::string orderText;
    bool changed = false;
    for (int kind = 0; kind < kinds; ++kind) {
        int order = StoredOrder(orders, kind);
        const bool drawn = order < 0;
        if (drawn) order = Random::Range(0, PagesPerKind);
        changed |= drawn;
        orderText += std::to_string(order) + (kind + 1 < kinds ? "," : "");
        for (int photos : _getPageOrder(order)) {
            // Counts on across kinds, so the first page of kind 2 is 6; stored layouts are matched
            // by this same index.
            const size_t page = pagesNumLst.size();
            pagesNumLst.push_back(photos);
            const bool kept =
                !drawn && stored && page < stored->Data.size() && Fits(stored->Data[page], photos, templates);
            photoComposeLst.push_back(kept ? stored->Data[page] : Draw(photos, templates));
            changed |= !kept;
        }
    }
    // Also catches leftovers, such as entries of kinds that are no longer asked for, which the
    // loop never looks at.
    changed |= orders.size() != static_cast<size_t>(kinds) || !stored || stored->Data.size() != photoComposeLst.size();
    if (!changed) return;
    store.SetString(OrderKey, orderText);
    store.SetString(ComposeKey, Records::ToJson(StoredLayouts{photoComposeLst}));
    store.Save();
}

int AlbumPagePlan::FirstPhotoOf(const std::vector<int>& pagesNumLst, int page) {
    int first = 0;
    // Rounds down to the first page of the kind. For page 5 that is 3, so a kind with pages of 7,
    // 6, 7 gives 7 + 6 = 13.
    for (int earlier = page / PagesPerKind * PagesPerKind; earlier < page; ++earlier) first += pagesNumLst.at(earlier);
    return first;
}

JsonPhotoCompose AlbumPagePlan::Draw(int photos, const PhotoCompose& templates) const {
    const int count = static_cast<int>(templates.list.size());
    JsonPhotoCompose layout;
    // A page of 7 draws its template from a range bounded by the last index, and other pages take
    // the last template. The template list must not be empty, or the index becomes -1 and `at`
    // throws.
    layout.index = photos == 7 && count > 1 ? Random::Range(0, count - 1) : count - 1;
    std::vector<float> tilts;
    const std::vector<PhotoItem>& slots = templates.list.at(layout.index).list;
    for (int k = 0; k < photos; ++k) {
        const Vec2 range = slots.at(k).zAxisMinMax;
        tilts.push_back(Random::Range(range.x, range.y));
    }
    layout.zAxisLst = WriteTilts(tilts);
    return layout;
}

// Guards against stored layouts that no longer match the templates: the index must exist, its
// template must have a slot for each photo, and there must be one tilt per photo.
bool AlbumPagePlan::Fits(const JsonPhotoCompose& layout, int photos, const PhotoCompose& templates) {
    if (layout.index < 0 || layout.index >= static_cast<int>(templates.list.size())) return false;
    if (static_cast<int>(templates.list[layout.index].list.size()) < photos) return false;
    return static_cast<int>(ReadTilts(layout.zAxisLst).size()) == photos;
}

std::string AlbumPagePlan::WriteTilts(const std::vector<float>& tilts) {
    std::string text;
    for (size_t k = 0; k < tilts.size(); ++k) text += Format("{}{:.2f}", k ? "," : "", tilts[k]);
    return text;
}

std::vector<float> AlbumPagePlan::ReadTilts(std::string_view text) {
    std::vector<float> tilts;
    for (std::string_view part : SplitCommas(text)) {
        float tilt = 0;
        // One bad part discards all tilts, so Fits sees a count of 0 and the page is drawn again.
        if (!ParseWhole(part, tilt)) return {};
        tilts.push_back(tilt);
    }
    return tilts;
}

}  // namespace tuvo
