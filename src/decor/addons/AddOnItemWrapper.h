#pragma once

#include "decor/addons/AddOnItem.h"

namespace tuvo {

class SlotItem;

// What the player picks in an edit screen: an add-on, its category and what shows it. Compared by identity.
template <class C>
class AddOnItemWrapper {
public:
    AddOnItemWrapper(C* category, AddOnPtr addOn, std::shared_ptr<tuvo::SlotItem> slot)
        : Category(category), AddOn(std::move(addOn)), SlotItem(std::move(slot)) {}

    C* const Category;
    const AddOnPtr AddOn;  // null for the item that stands for wearing nothing
    const std::shared_ptr<tuvo::SlotItem> SlotItem;

    bool IsEnabled() const { return AddOn && AddOn->IsEnabled(); }
    bool IsDefault() const { return Category->DefaultItem.get() == this; }
    std::string ToString() const {
        return Format("[AddOnItemWrapper: Category={0}, AddOn={1}]", Category->ToString(),
                      AddOn ? AddOn->ToString() : "");
    }
};

// A kind of item of which one is in use at a time. Each category is one static object.
template <class I>
class AddOnItemCategory {
public:
    AddOnItemCategory(int id, std::string icon) : Id(id), NameIcon(std::move(icon)) {}
    AddOnItemCategory(const AddOnItemCategory&) = delete;

    const int Id;
    const std::string NameIcon;
    // In use when nothing else is. Replaced by each set-up of the item manager.
    std::shared_ptr<I> DefaultItem;

    std::string ToString() const { return Format("[AddOnItemCategory: Id={0}]", Id); }
};

// One item for each category: an outfit, or the furnishing of the house.
template <class I, class C>
using ItemsByCategory = OrderedMap<C*, std::shared_ptr<I>>;

}  // namespace tuvo
