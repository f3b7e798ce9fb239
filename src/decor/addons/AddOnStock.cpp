/*
 * Edits the player's id lists and reports whether a list changed, which `AddOnManager` uses for
 * its change flags and assertions. Bought and enabled ids are appended unchecked, while the newly
 * unlocked list refuses duplicates.
 */
#include "decor/addons/AddOnStock.h"

#include "decor/addons/AddOnItem.h"
#include "framework/util/StringUtils.h"

namespace tuvo {
namespace {

// The answer is true in every case, since an id already present is simply added again.
bool Append(std::vector<int>& ids, const AddOnItem& item) {
    ids.push_back(item.Id());
    return true;
}

// Takes out one occurrence and keeps the order of the rest: removing 7 from 7, 9, 7 leaves 9, 7.
bool RemoveFirst(std::vector<int>& ids, const AddOnItem& item) {
    const auto found = std::ranges::find(ids, item.Id());
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

bool AddOnStock::AddBoughtItem(const AddOnItem& item) { return Append(BoughtItems, item); }
bool AddOnStock::RemoveBoughtItem(const AddOnItem& item) { return RemoveFirst(BoughtItems, item); }
bool AddOnStock::AddEnabledItem(const AddOnItem& item) { return Append(EnabledItems, item); }
bool AddOnStock::RemoveEnabledItem(const AddOnItem& item) { return RemoveFirst(EnabledItems, item); }
bool AddOnStock::RemoveNewlyUnlockedItem(const AddOnItem& item) { return RemoveFirst(NewlyUnlockedItems, item); }

bool AddOnStock::AddNewlyUnlockedItem(const AddOnItem& item) {
    return std::ranges::count(NewlyUnlockedItems, item.Id()) == 0 && Append(NewlyUnlockedItems, item);
}

std::string AddOnStock::ToString() const {
    using StringUtils::CollectionToCommaDelimitedString;
    return Format("[AddOnStock: BoughtItems=[{0}], EnabledItems=[{1}], NewlyUnlockedItems=[{2}]]",
                  CollectionToCommaDelimitedString(BoughtItems), CollectionToCommaDelimitedString(EnabledItems),
                  CollectionToCommaDelimitedString(NewlyUnlockedItems));
}

}  // namespace tuvo
