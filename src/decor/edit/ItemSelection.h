/*
 * Holds a category's items and the position of the selected one, and sends every change of that
 * position through one checked setter.
 */
#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The items of one category, one of them selected. Stepping wraps around.
template <class T, class C>
class ItemSelection {
public:
    using Item = std::shared_ptr<T>;

    // Starts on the default item.
    ItemSelection(std::vector<Item> items, Item defaultItem);

    const std::vector<Item>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    const Item& DefaultItem() const { return m_defaultItem; }

    // A bad index throws here, whereas SelectedItem() reads unchecked and relies on the setter.
    // The non-const form lets a caller replace an item in place.
    Item& operator[](int index) { return m_items.at(index); }
    const Item& operator[](int index) const { return m_items.at(index); }

    int SelectedItemIndex() const { return selectedItemIndex; }
    void SetSelectedItemIndex(int index);
    const Item& SelectedItem() const { return m_items[selectedItemIndex]; }
    void SetSelectedItem(const Item& item);
    void SelectNextItem() { SetSelectedItemIndex((selectedItemIndex + 1) % Count()); }
    // Count() is added first because the remainder of a negative number would be negative: with 3
    // items, index 0 gives (0 + 3 - 1) % 3 = 2.
    void SelectPreviousItem() { SetSelectedItemIndex((selectedItemIndex + Count() - 1) % Count()); }

    std::string ToString() const;

private:
    std::vector<Item> m_items;
    Item m_defaultItem;
    int selectedItemIndex = 0;
};

}  // namespace tuvo
