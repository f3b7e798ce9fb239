/*
 * Turns drop tables into lists of items. A drop names groups and an algorithm, a group names items
 * and an algorithm of its own, and GetDrop rolls first the one and then the other. Both levels
 * draw by weight through DrawSlot. Init has to fill the id maps before anything can be found by
 * id.
 */
#include "progression/rewards/DropManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"

namespace tuvo {
namespace {

using Items = DropManager::Items;

// These values are compared with the numbers in the tables, starting at 1, so their order must
// stay.
enum Algorithm { RandomOne = 1, RandomMore, RandomNum, FixedNum };

// A list shorter than the slots reads as 0 past its end, which as a weight gives the slot no
// chance and as a number gives no amount.
int ValueAt(const std::vector<int>& values, size_t slot) { return slot < values.size() ? values[slot] : 0; }

// Empty slots are skipped together with their weights.
std::optional<size_t> DrawSlot(const std::vector<int>& ids, const std::vector<int>& weights) {
    int draw = Random::Range(1, DropManager::MAX_NUM);
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        if (ids[slot] <= 0) continue;
        // With weights 3000 and 2000, a draw of 3500 leaves 500 after the first slot and falls
        // below zero at the second, which is hit. A draw above the sum of the weights hits
        // nothing.
        draw -= ValueAt(weights, slot);
        if (draw <= 0) return slot;
    }
    return std::nullopt;
}

Items GetAllItemBySub(const SubdropTable& group) {
    Items items;
    for (size_t slot = 0; slot < group.dropItem.size(); ++slot) {
        if (group.dropItem[slot] > 0) items.push_back({group.dropItem[slot], ValueAt(group.dropNum, slot)});
    }
    return items;
}

void MergeDropItem(Items& items, const DropManager::DropItem& item) {
    const auto same = std::ranges::find(items, item.ID, &DropManager::DropItem::ID);
    if (same == items.end()) {
        items.push_back(item);
    } else {
        same->Num += item.Num;
    }
}

}  // namespace

void DropManager::Init() {
    const TableManager& tables = *Main::Instance->TableManager;
    // Keeps pointers to the rows, so the tables must stay in place as long as this is used. A
    // later row with the same id replaces the earlier one.
    for (const DropTable& drop : tables.GetTable<DropTable>()) m_drops[drop.id] = &drop;
    for (const SubdropTable& group : tables.GetTable<SubdropTable>()) m_groups[group.id] = &group;
}

// Adds to the known groups or replaces those with the same id. The caller's vector must outlive
// their use.
void DropManager::Init(const std::vector<SubdropTable>& groups) {
    for (const SubdropTable& group : groups) m_groups[group.id] = &group;
}

const DropTable* DropManager::GetDropTableById(int id) const { return m_drops.contains(id) ? m_drops.at(id) : nullptr; }

const SubdropTable* DropManager::GetSubDropTableById(int id) const {
    return id > 0 && m_groups.contains(id) ? m_groups.at(id) : nullptr;
}

Items DropManager::GetDrop(int id) const {
    const DropTable* drop = GetDropTableById(id);
    return drop ? GetDrop(*drop) : Items();
}

Items DropManager::GetDrop(const DropTable& drop) const {
    switch (drop.algorithm) {
        case RandomOne: return GetRandomOne(drop);
        case RandomMore: return GetRandomMore(drop);
        case RandomNum: return GetRandomNum(drop);
        case FixedNum: return GetItemsByListSub(drop.subDrop);
        default: return {};
    }
}

Items DropManager::GetItemsBySub(const SubdropTable& group) const {
    // A group knows just two algorithms; any other value yields nothing.
    if (group.subalgorithm == FixedNum) return GetAllItemBySub(group);
    if (group.subalgorithm != RandomOne) return {};
    const auto slot = DrawSlot(group.dropItem, group.subweight);
    if (!slot) return {};
    return {{group.dropItem[*slot], ValueAt(group.dropNum, *slot)}};
}

// Takes the items without drawing, whatever the algorithms and weights say, and lists an item
// twice if two groups hold it.
Items DropManager::GetAllItem(const DropTable* drop) const {
    Items items;
    if (!drop) return items;
    for (const int id : drop->subDrop) {
        if (const SubdropTable* group = GetSubDropTableById(id))
            std::ranges::copy(GetAllItemBySub(*group), back_inserter(items));
    }
    return items;
}

Items DropManager::RollGroup(int groupId) const {
    const SubdropTable* group = GetSubDropTableById(groupId);
    return group ? GetItemsBySub(*group) : Items();
}

Items DropManager::GetRandomOne(const DropTable& drop) const {
    const auto slot = DrawSlot(drop.subDrop, drop.weight);
    return slot ? RollGroup(drop.subDrop[*slot]) : Items();
}

// Every group up to the one that the draw hits; all of them when it hits none.
Items DropManager::GetRandomMore(const DropTable& drop) const {
    const auto slot = DrawSlot(drop.subDrop, drop.weight);
    return GetItemsByListSub(std::span(drop.subDrop).first(slot ? *slot + 1 : drop.subDrop.size()));
}

// The group that always drops, and every item of the others a random number of times.
Items DropManager::GetRandomNum(const DropTable& drop) const {
    Items items = RollGroup(drop.mustDrop);
    // An argument below 1 counts as 1. One number is drawn for the whole roll, so if it is 3, an
    // item of 2 adds 6 to what the mandatory group gave.
    const int times = Random::Range(1, std::max(drop.argument, 1) + 1);
    for (const DropItem& item : GetAllItem(&drop)) MergeDropItem(items, {item.ID, item.Num * times});
    return items;
}

Items DropManager::GetItemsByListSub(std::span<const int> groupIds) const {
    Items items;
    for (const int id : groupIds) {
        for (const DropItem& item : RollGroup(id)) MergeDropItem(items, item);
    }
    return items;
}

}  // namespace tuvo
