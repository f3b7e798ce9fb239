#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class AddOnItem;

// What the player has, as lists of add-on ids in the order they were added. An id may occur more than once.
class AddOnStock {
public:
    std::vector<int> BoughtItems;
    std::vector<int> EnabledItems;
    // Unlocked by a level-up, and not yet looked at.
    std::vector<int> NewlyUnlockedItems;

    // Each answers whether the list changed. Removal takes the first occurrence.
    bool AddBoughtItem(const AddOnItem& item);
    bool RemoveBoughtItem(const AddOnItem& item);
    bool AddEnabledItem(const AddOnItem& item);
    bool RemoveEnabledItem(const AddOnItem& item);
    bool AddNewlyUnlockedItem(const AddOnItem& item);
    bool RemoveNewlyUnlockedItem(const AddOnItem& item);

    std::string ToString() const;
};

// The stored form of one such list.
struct StoredAddOns {
    std::vector<int> Lists;

    void Describe(Fields& fields) { fields.Add("Lists", Lists); }
};
struct UserBoughtAddOns : StoredAddOns {};
struct UserEnabledAddOns : StoredAddOns {};
struct UserNewlyUnlockedAddOns : StoredAddOns {};

}  // namespace tuvo
