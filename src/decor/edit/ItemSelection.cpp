/*
 * Keeps one item of a list selected by storing its index. Selecting by item is turned into
 * selecting by position, so both ways pass the range check in SetSelectedItemIndex.
 */
#include "decor/edit/ItemSelection.h"

#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "framework/Assert.h"

namespace tuvo {

template <class T, class C>
ItemSelection<T, C>::ItemSelection(std::vector<Item> items, Item defaultItem)
    : m_items(std::move(items)), m_defaultItem(std::move(defaultItem)) {
    // An empty list has no item to select, and stepping would take a remainder by zero.
    Assert::IsTrue(!m_items.empty(), "items must not be empty");
    Assert::NotNull(m_defaultItem, "defaultItem");
    SetSelectedItem(m_defaultItem);
}

template <class T, class C>
void ItemSelection<T, C>::SetSelectedItem(const Item& item) {
    // Compares shared pointers, so an equal-looking copy of an item isn't found. If the same
    // pointer is listed twice, the first position wins.
    const auto found = std::ranges::find(m_items, item);
    Assert::IsTrue(found != m_items.end(), "Items.Count: {0} Unknown item: {1}", Count(), item->ToString());
    SetSelectedItemIndex(static_cast<int>(found - m_items.begin()));
}

template <class T, class C>
void ItemSelection<T, C>::SetSelectedItemIndex(int index) {
    // Throws before the assignment, so a bad index leaves the old selection in place.
    if (index < 0 || index >= Count()) throw ArgumentOutOfRangeError("Index out of range", "SelectedItemIndex");
    selectedItemIndex = index;
}

template <class T, class C>
std::string ItemSelection<T, C>::ToString() const {
    return Format("[Slot: SelectedItemIndex={0}, DefaultItem={1}, SelectedItem={2}]", selectedItemIndex,
                  m_defaultItem->ToString(), SelectedItem()->ToString());
}

template class ItemSelection<RoomItem, RoomItemCategory>;
template class ItemSelection<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
