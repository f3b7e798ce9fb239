/*
 * Defines the six clothing categories as single objects in this unit and publishes them through
 * constant pointers. The rest of the wardrobe code compares those pointers, so a second object
 * with the same id would count as a different category.
 */
#include "decor/wardrobe/WardrobeItem.h"

namespace tuvo {
namespace {

WardrobeItemCategory Dresses(13, "button31_y");
WardrobeItemCategory Ties(12, "button30_y");
WardrobeItemCategory Glasses(11, "button29_y");
WardrobeItemCategory Hats(10, "button28_y");
// Only this category has a list of parts. Code that loops over SubCategories therefore does
// nothing for the other five.
WardrobeItemCategory Costumes(14, "button32_y", {&Dresses, &Ties, &Glasses, &Hats});
WardrobeItemCategory Furs(16, "fur_icon_UI_TEX");

}  // namespace

WardrobeItemCategory* const WardrobeItemCategory::Dress = &Dresses;
WardrobeItemCategory* const WardrobeItemCategory::Tie = &Ties;
WardrobeItemCategory* const WardrobeItemCategory::Eyewear = &Glasses;
WardrobeItemCategory* const WardrobeItemCategory::Headwear = &Hats;
WardrobeItemCategory* const WardrobeItemCategory::Costume = &Costumes;
WardrobeItemCategory* const WardrobeItemCategory::Fur = &Furs;
// The order matters to code that walks the array and stops early: TryOnSomethingNew looks for a
// costume first and for a dress only after hats.
const std::array<WardrobeItemCategory*, 6> WardrobeItemCategory::AllCategories{Costume,  Tie,   Eyewear,
                                                                               Headwear, Dress, Fur};

WardrobeItemCategory::WardrobeItemCategory(int id, std::string nameIcon,
                                           std::vector<WardrobeItemCategory*> subCategories)
    : AddOnItemCategory(id, std::move(nameIcon)), SubCategories(std::move(subCategories)) {}

// Compares addresses, not ids. A category does not include itself, so asking the costume about the
// costume gives false.
bool WardrobeItemCategory::IncludesSubCategory(const WardrobeItemCategory* category) const {
    return std::ranges::count(SubCategories, category) > 0;
}

WardrobeItem::WardrobeItem(WardrobeItemCategory* category, AddOnPtr addOn, std::shared_ptr<tuvo::SlotItem> slot,
                           Outfit subItems)
    : AddOnItemWrapper(category, std::move(addOn), std::move(slot)), SubItems(std::move(subItems)) {}

}  // namespace tuvo
