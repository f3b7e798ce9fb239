/*
 * Finds how much of a frame's start can be taken from a picture drawn earlier. `SettledFirst`
 * fixes the drawing order, and `Next` then measures the settled run in that order and compares it
 * with what was kept. A `DrawPlace` counts positions in the drawing order, while `ScreenChanges`
 * is asked by index into `Items`, so each lookup goes through `order`. The order given to `Next`
 * therefore has to be the one that the frame is drawn in.
 */
#include "engine/render/KeptScenery.h"

#include <algorithm>
#include <numeric>

#include "engine/render/DrawList.h"
#include "engine/render/ScreenChanges.h"

namespace engine {
namespace {

using Pass = DrawList::Pass;

// Just after the last model; the start when there is none.
DrawPlace EndOfModels(std::span<const DrawList> lists) {
    // Searches the lists as arranged, without the drawing order. The place is the same in both, as
    // `SettledFirst` moves items only within a run of opaque models.
    for (std::size_t list = lists.size(); list-- > 0;) {
        const std::vector<DrawList::Item>& items = lists[list].Items;
        for (std::size_t item = items.size(); item-- > 0;) {
            if (items[item].Kind != Pass::Triangles) return {list, item + 1};
        }
    }
    return {};
}

bool Settled(const ScreenChanges& changes, std::size_t list, std::size_t item) {
    return changes.Still(list, item) >= KeptScenery::SettledFrames;
}

// The first item drawn before `end` that has not been still long enough.
DrawPlace FirstUnsettled(std::span<const DrawList> lists, const ScreenChanges& changes, const DrawingOrder& order,
                         DrawPlace end) {
    // Stops at the first restless item, however many settled ones follow. If items 0 to 3 are
    // settled and 4 is not, the result is item 4; if all are settled, it is `end`.
    for (std::size_t list = 0; list <= end.List && list < lists.size(); ++list) {
        const std::size_t items = list == end.List ? end.Item : lists[list].Items.size();
        for (std::size_t at = 0; at < items; ++at) {
            if (!Settled(changes, list, order[list][at])) return {list, at};
        }
    }
    return end;
}

}  // namespace

DrawingOrder SettledFirst(std::span<const DrawList> lists, const ScreenChanges* changes) {
    DrawingOrder order(lists.size());
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::vector<DrawList::Item>& items = lists[list].Items;
        std::vector<std::size_t>& drawn = order[list];
        drawn.resize(items.size());
        std::iota(drawn.begin(), drawn.end(), 0);
        if (!changes) continue;
        for (std::size_t begin = 0; begin < items.size();) {
            std::size_t end = begin + 1;
            // Only opaque models of equal order may change places. See-through models and
            // triangles stay where `Arrange` put them, since what they cover depends on the order.
            if (items[begin].Kind == Pass::OpaqueModel) {
                while (end < items.size() && items[end].Kind == Pass::OpaqueModel &&
                       items[end].Style.Order == items[begin].Style.Order) {
                    ++end;
                }
                // With items 0 and 2 still moving in a run of four, the order becomes 1, 3, 0, 2.
                // A stable partition keeps the settled ones in their arranged order, which matters
                // because `Looks` are compared in sequence.
                std::stable_partition(drawn.begin() + std::ptrdiff_t(begin), drawn.begin() + std::ptrdiff_t(end),
                                      [&](std::size_t item) { return Settled(*changes, list, item); });
            }
            begin = end;
        }
    }
    return order;
}

std::vector<std::uint64_t> KeptScenery::Looks(std::span<const DrawList> lists, const ScreenChanges& changes,
                                              const DrawingOrder& order, DrawPlace from) {
    std::vector<std::uint64_t> looks;
    // A list is entered only when at least one of its items comes before `from`. For {1, 0} that
    // is list 0 alone; for {1, 2} it is all of list 0, then the camera and first two items of list
    // 1.
    for (std::size_t list = 0; list < lists.size() && DrawPlace{list, 0} < from; ++list) {
        looks.push_back(changes.Camera(list));
        // A list that now holds fewer items than were kept gives fewer looks, so the kept picture is made anew.
        const std::size_t items = std::min(list == from.List ? from.Item : order[list].size(), order[list].size());
        for (std::size_t at = 0; at < items; ++at) looks.push_back(changes.Look(list, order[list][at]));
    }
    return looks;
}

std::optional<KeptScenery::Plan> KeptScenery::Next(std::span<const DrawList> lists, const ScreenChanges& changes,
                                                   const DrawingOrder& order) {
    const DrawPlace end = EndOfModels(lists);
    const DrawPlace settled = FirstUnsettled(lists, changes, order, end);
    // What is kept must still be there, drawn in the same order, looking the same.
    const bool valid = m_from && *m_from <= end && Looks(lists, changes, order, *m_from) == m_looks;
    // Matching looks are enough to use the picture again, even if fewer items count as settled
    // now. With a picture kept up to item 5, a settled run up to 7 goes past this line and remakes
    // it with the two further items.
    if (valid && settled <= *m_from) return Plan{*m_from, false};
    // The very first item is restless, or there are no models, so a kept picture would be empty.
    if (settled == DrawPlace{}) {
        Forget();
        return {};
    }
    // Place and looks are replaced together, as the next call checks the one against the other.
    m_from = settled;
    m_looks = Looks(lists, changes, order, settled);
    return Plan{settled, true};
}

// With no place held, the next call cannot find the picture valid, so it remakes it or keeps
// nothing.
void KeptScenery::Forget() {
    m_from.reset();
    m_looks.clear();
}

}  // namespace engine
