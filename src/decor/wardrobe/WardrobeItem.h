#pragma once

#include "decor/addons/AddOnItemWrapper.h"

namespace tuvo {

class WardrobeItem;

// A kind of clothing. A costume takes the place of the four kinds that it includes.
class WardrobeItemCategory : public AddOnItemCategory<WardrobeItem> {
public:
    static WardrobeItemCategory* const Dress;
    static WardrobeItemCategory* const Tie;
    static WardrobeItemCategory* const Eyewear;
    static WardrobeItemCategory* const Headwear;
    static WardrobeItemCategory* const Costume;
    static WardrobeItemCategory* const Fur;
    static const std::array<WardrobeItemCategory*, 6> AllCategories;

    WardrobeItemCategory(int id, std::string nameIcon, std::vector<WardrobeItemCategory*> subCategories = {});

    const std::vector<WardrobeItemCategory*> SubCategories;

    bool IncludesSubCategory(const WardrobeItemCategory* category) const;
};

using Outfit = ItemsByCategory<WardrobeItem, WardrobeItemCategory>;

// A garment, a costume or a fur.
class WardrobeItem : public AddOnItemWrapper<WardrobeItemCategory> {
public:
    WardrobeItem(WardrobeItemCategory* category, AddOnPtr addOn, std::shared_ptr<tuvo::SlotItem> slot,
                 Outfit subItems = {});

    // A costume's four parts; empty for anything else.
    const Outfit SubItems;
};

}  // namespace tuvo
