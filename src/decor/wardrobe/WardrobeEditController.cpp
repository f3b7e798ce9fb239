#include "decor/wardrobe/WardrobeEditController.h"

#include "core/Main.h"

namespace tuvo {

using Category = WardrobeItemCategory;

void WardrobeEditController::SetCategory(WardrobeItemCategory* category) {
    // TODO(platform): report the category to analytics.
    EditController::SetCategory(category);
}

void WardrobeEditController::DisableExcludedItems(const Item& item) {
    for (Category* part : item->Category->SubCategories) DisableItem(GetSelectedItem(part));
    if (Category::Costume->IncludesSubCategory(item->Category)) DisableItem(GetSelectedItem(Category::Costume));
}

void WardrobeEditController::OnItemDisabled(const Item& item) {
    for (Category* part : item->Category->SubCategories) {
        DisableItem(GetSelectedItem(part));
        SelectSlotItem(part->DefaultItem);
    }
}

}  // namespace tuvo
