/*
 * Keeps one `ItemSelection` per category and moves it forwards or backwards on request. The
 * `AddSlot` overloads all end in the one that takes a default item, and both directions of
 * browsing share `Step`.
 */
#include "decor/edit/AbstractEditController.h"

#include "decor/rooms/RoomItem.h"
#include "decor/slots/SlotItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "framework/Assert.h"

namespace tuvo {

template <class T, class C>
void AbstractEditController<T, C>::AddSlot(C* category, std::vector<Item> items) {
    AddSlot(category, std::move(items), category->DefaultItem);
}

template <class T, class C>
void AbstractEditController<T, C>::AddSlot(C* category, std::vector<Item> items, Item defaultItem) {
    // The former selection is destroyed here, so a pointer obtained from `GetSelectedSlot` must
    // not be kept across this call.
    Slots[category] = std::make_unique<Slot>(std::move(items), std::move(defaultItem));
}

template <class T, class C>
void AbstractEditController<T, C>::AddSlot(C* category, const Slot& slot) {
    AddSlot(category, slot.Items(), slot.DefaultItem());
}

// Copies items and defaults but not what `other` has selected. Categories that `other` lacks stay
// untouched.
template <class T, class C>
void AbstractEditController<T, C>::CopySlots(const AbstractEditController& other) {
    for (const auto& [category, slot] : other.Slots) AddSlot(category, *slot);
}

template <class T, class C>
auto AbstractEditController<T, C>::GetSelectedItemsForAllCategories() const -> ItemMap {
    ItemMap items;
    for (const auto& [category, slot] : Slots) items[category] = slot->SelectedItem();
    return items;
}

template <class T, class C>
auto AbstractEditController<T, C>::SelectNextItem(C* category, bool skipEmptyOrDefault) -> Item {
    return Step(category, &Slot::SelectNextItem, skipEmptyOrDefault);
}

template <class T, class C>
auto AbstractEditController<T, C>::SelectPreviousItem(C* category, bool skipEmptyOrDefault) -> Item {
    return Step(category, &Slot::SelectPreviousItem, skipEmptyOrDefault);
}

template <class T, class C>
auto AbstractEditController<T, C>::Step(C* category, void (Slot::*step)(), bool skipEmptyOrDefault) -> Item {
    Slot& slot = *Slots.at(category);
    (slot.*step)();
    // The first step is already taken, hence the start at 1. With a `Count()` of 3 the third step
    // is the last: if that lands on an empty item too, the assertion fails instead of the loop
    // running for ever.
    for (int steps = 1; skipEmptyOrDefault && SkipSlotItem(slot); ++steps) {
        Assert::IsTrue(steps < slot.Count(), "Skipped all items. Are there any valid wardrobe items available?");
        (slot.*step)();
    }
    return slot.SelectedItem();
}

// Tests emptiness alone, so a default item that is not empty is still offered.
template <class T, class C>
bool AbstractEditController<T, C>::SkipSlotItem(const Slot& slot) {
    return slot.SelectedItem()->SlotItem->IsEmpty();
}

// The template bodies live here, so another pair of item and category needs its own line to link.
template class AbstractEditController<RoomItem, RoomItemCategory>;
template class AbstractEditController<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
