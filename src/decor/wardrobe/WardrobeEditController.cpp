/*
 * Keeps a costume and separate garments apart while the pet is being dressed, and reports which
 * clothing category was opened. The rule rests on SubCategories, which is filled for the costume
 * alone.
 */
#include "decor/wardrobe/WardrobeEditController.h"

#include "platform/Analytics.h"

namespace tuvo {

using Category = WardrobeItemCategory;

void WardrobeEditController::SetCategory(WardrobeItemCategory* category) {
    const std::pair<const Category*, std::string> events[] = {
        {Category::Headwear, UmengEvents::ev_wardrobe_heat_1038},
        {Category::Eyewear, UmengEvents::ev_wardrobe_eye_1036},
        {Category::Tie, UmengEvents::ev_wardrobe_raw_1037},
        {Category::Costume, UmengEvents::ev_wardrobe_tao_1040},
        {Category::Dress, UmengEvents::ev_wardrobe_cloth_1039},
    };
    for (const auto& [opened, event] : events) {
        if (opened == category) Analytics::Report(event);
    }
    EditController::SetCategory(category);
}

// Works in both directions. For a costume the loop disables the selected garment of its four
// kinds; for a tie the loop is empty and the costume goes instead. A fur touches neither.
void WardrobeEditController::DisableExcludedItems(const Item& item) {
    for (Category* part : item->Category->SubCategories) DisableItem(GetSelectedItem(part));
    if (Category::Costume->IncludesSubCategory(item->Category)) DisableItem(GetSelectedItem(Category::Costume));
}

// Taking off a costume puts its four categories back to their default items; for a garment or a
// fur the loop is empty.
void WardrobeEditController::OnItemDisabled(const Item& item) {
    for (Category* part : item->Category->SubCategories) {
        DisableItem(GetSelectedItem(part));
        SelectSlotItem(part->DefaultItem);
    }
}

}  // namespace tuvo
