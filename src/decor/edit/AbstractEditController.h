#pragma once

#include "decor/addons/AddOnItemWrapper.h"
#include "decor/edit/ItemSelection.h"

namespace tuvo {

// One selection for each category.
template <class T, class C>
class AbstractEditController {
public:
    using Item = std::shared_ptr<T>;
    using Slot = ItemSelection<T, C>;
    using ItemMap = ItemsByCategory<T, C>;

    virtual ~AbstractEditController() = default;

    // Each replaces the category's selection with one that stands on its default item.
    void AddSlot(C* category, std::vector<Item> items);
    void AddSlot(C* category, std::vector<Item> items, Item defaultItem);
    void AddSlot(C* category, const Slot& slot);
    void CopySlots(const AbstractEditController& other);

    // Null for no category.
    Slot* GetSelectedSlot(C* category) const { return category ? Slots.at(category).get() : nullptr; }
    Item GetSelectedItem(C* category) const { return Slots.at(category)->SelectedItem(); }
    Item GetDefaultItem(C* category) const { return Slots.at(category)->DefaultItem(); }
    ItemMap GetSelectedItemsForAllCategories() const;

    Item SelectNextItem(C* category, bool skipEmptyOrDefault);
    Item SelectPreviousItem(C* category, bool skipEmptyOrDefault);

protected:
    // Browsing passes over the item that stands for wearing nothing.
    static bool SkipSlotItem(const Slot& slot);

private:
    Item Step(C* category, void (Slot::*step)(), bool skipEmptyOrDefault);

    OrderedMap<C*, std::unique_ptr<Slot>> Slots;
};

}  // namespace tuvo
