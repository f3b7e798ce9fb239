#pragma once

#include "decor/wardrobe/WardrobeItem.h"

// Gives each kind of clothing the slot item that shows it.
namespace tuvo::WardrobeItemFactory {

// Without an add-on, the item that stands for wearing nothing of that category; the fur has none.
std::shared_ptr<WardrobeItem> CreateItem(WardrobeItemCategory* category, const AddOnPtr& addOn);

}  // namespace tuvo::WardrobeItemFactory
