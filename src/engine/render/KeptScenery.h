#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ScreenChanges;
struct DrawList;

// An item of a frame's lists, in drawing order.
struct DrawPlace {
    std::size_t List = 0;
    std::size_t Item = 0;

    auto operator<=>(const DrawPlace&) const = default;
};

// The items of each list in the order that they are drawn.
using DrawingOrder = std::vector<std::vector<std::size_t>>;

// As arranged, but with the opaque models of each place in the order that have settled before those that have not,
// so that the still ones can be kept: the depth alone decides which of them shows. Without changes, as arranged.
DrawingOrder SettledFirst(std::span<const DrawList> lists, const ScreenChanges* changes);

// Decides which of the still scenery under the moving models is kept as a picture, with its depth, so that a frame
// draws again only what moves and what lies over it. The kept picture holds every item before `From`: the longest
// run from the start that has not changed for a while, and never beyond the last model, whose edges are smoothed.
// It is made anew when anything in that run changes, and when more of the items after it have settled.
class KeptScenery {
public:
    // Comparisons in a row that an item must be found unchanged before it is kept.
    static constexpr int SettledFrames = 8;

    struct Plan {
        DrawPlace From;       // the first item drawn over the kept picture
        bool Remake = false;  // the picture of what comes before `From` is to be drawn whole first
    };

    // After `changes` compared these lists, which are drawn in this order. None when nothing is worth keeping.
    std::optional<Plan> Next(std::span<const DrawList> lists, const ScreenChanges& changes, const DrawingOrder& order);
    void Forget();

private:
    // The camera of each list that is kept, in whole or in part, followed by its kept items.
    static std::vector<std::uint64_t> Looks(std::span<const DrawList> lists, const ScreenChanges& changes,
                                            const DrawingOrder& order, DrawPlace from);

    std::optional<DrawPlace> m_from;
    std::vector<std::uint64_t> m_looks;
};

}  // namespace engine
