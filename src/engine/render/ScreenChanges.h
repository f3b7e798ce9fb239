#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DrawList;

// A rectangle of pixels, from `Low` up to but not including `High`.
struct PixelBox {
    glm::ivec2 Low{0};
    glm::ivec2 High{0};

    bool Empty() const { return High.x <= Low.x || High.y <= Low.y; }
    PixelBox Grown(int pixels) const { return {Low - pixels, High + pixels}; }
    PixelBox Within(const PixelBox& other) const { return {glm::max(Low, other.Low), glm::min(High, other.High)}; }
    void Add(const PixelBox& other);
    bool operator==(const PixelBox&) const = default;
};

// Where a picture drawn from these lists would differ from the one drawn before, found from what is drawn and not
// from pixels: each item of each list, with all that decides how it looks, is matched against the last frame's. An
// item that is new, gone, changed or out of its order counts with the place that it had and the place that it has, and
// so does one that went from under the last model to above it, or back.
class ScreenChanges {
public:
    // A few boxes, at least `apart` pixels from one another, that hold all changes; none when nothing changed, and
    // the whole picture the first time, after `Forget`, and when a camera, the size or the background changed.
    // Changes under the last model that opaque panels above it paint over, for `apart` pixels around, are left out
    // while they stay hidden: their place is given once any of it may show.
    std::vector<PixelBox> Compare(std::span<const DrawList> lists, glm::ivec2 size, Color background, int apart);
    void Forget();
    // Of the last comparison, the changes that lie above the last model, which no smoothing covers: where a picture
    // drawn over the smoothed one may differ besides the pixels whose smoothing changed.
    const std::vector<PixelBox>& SharpChanges() const { return m_sharp; }

    // Of the item in the lists last compared.
    const PixelBox& Bounds(std::size_t list, std::size_t item) const { return m_lists[list].Items[item].Bounds; }
    std::uint64_t Look(std::size_t list, std::size_t item) const { return m_lists[list].Items[item].Look; }
    // How many comparisons in a row found the item as it was; 0 when it is new or changed.
    int Still(std::size_t list, std::size_t item) const { return m_lists[list].Items[item].Still; }
    // All that decides how the camera of a list shows its items.
    std::uint64_t Camera(std::size_t list) const { return m_lists[list].Camera; }

private:
    struct Seen {
        std::uint64_t Look;
        PixelBox Bounds;
        int Still = 0;
    };
    struct List {
        std::uint64_t Camera;
        std::vector<Seen> Items;
        std::size_t Rough = 0;  // the first items, which lie under the last model and are smoothed
    };

    std::vector<List> m_lists;
    glm::ivec2 m_size{0};
    Color m_background = Color::Clear();
    bool m_hadModels = false;
    bool m_known = false;
    PixelBox m_hidden;  // changes painted over, whose rough picture is old
    std::vector<PixelBox> m_sharp;
};

}  // namespace engine
