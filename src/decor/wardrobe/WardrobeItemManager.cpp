/*
 * Builds the list of all clothes from the catalogue and then repairs what the pet is stored as
 * wearing. Setup fills the list one category at a time, sorts it and runs the repair, which needs
 * the complete list to search. The repair thins each category to one enabled item, then puts on
 * the fur of the pet's role, then settles costume against garments, and writes the result once at
 * the end.
 */
#include "decor/wardrobe/WardrobeItemManager.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/wardrobe/WardrobeItemFactory.h"

namespace tuvo {

using Category = WardrobeItemCategory;

void WardrobeItemManager::Setup() {
    AbstractAddOnItemManager::Setup();
    for (Category* category :
         {Category::Dress, Category::Headwear, Category::Eyewear, Category::Tie, Category::Costume, Category::Fur}) {
        InitItems(category);
    }
    SortItemsByPosition();
    CheckAndFixItemsIntegrity();
}

void WardrobeItemManager::InitItems(WardrobeItemCategory* category) {
    // The categories are global objects, so a default left by an earlier run is cleared before the
    // new items exist.
    category->DefaultItem = nullptr;
    if (category != Category::Fur) {
        category->DefaultItem = allItems.emplace_back(WardrobeItemFactory::CreateItem(category, nullptr));
    }
    for (const AddOnPtr& addOn : AddOnManager->GetAddOnForCategoryId(category->Id)) {
        const Item item = WardrobeItemFactory::CreateItem(category, addOn);
        // An unlisted item stays out of the list but can still become the default on the next
        // line.
        if (addOn->UnlockType() != AddOnUnlockType::Unlisted) allItems.push_back(item);
        // Replaces the empty item as default, and is the only way the fur category gets one here.
        if (addOn->Id() == static_cast<int>(UserManager::Role::Big)) category->DefaultItem = item;
    }
}

void WardrobeItemManager::CheckAndFixItemsIntegrity() {
    Items worn;
    for (const Category* category : Category::AllCategories) {
        if (const Item item = KeepOneEnabled(category)) worn.push_back(item);
    }
    WearRoleFur();
    SetEnabledSubItemsForCostumes(worn);
    AddOnManager->WriteChanges();
}

// The head always shows the fur of the pet's role, so the body must wear the same, even when the stored lists were
// lost or name the other pet's fur.
void WardrobeItemManager::WearRoleFur() {
    const Item own = FindItem(static_cast<int>(Main::Instance->UserManager->GetUserRole()));
    const Item worn = GetCurrentFurItem();
    if (!own || own->Category != Category::Fur || own == worn) return;
    // The current fur may be only the default, which need not be enabled.
    if (worn && worn->IsEnabled()) AddOnManager->DisableAddOn(worn->AddOn, false);
    if (!own->AddOn->IsBought()) AddOnManager->BuyAddOn(own->AddOn, false);
    AddOnManager->EnableAddOn(own->AddOn, false);
}

// The costume wins over garments. With a costume, a hat and a tie all enabled, the hat and the tie
// are disabled and the costume stays, its parts marked as enabled. Without a costume nothing
// changes.
void WardrobeItemManager::SetEnabledSubItemsForCostumes(const Items& enabledItemList) {
    const auto costume = std::ranges::find(enabledItemList, Category::Costume, &WardrobeItem::Category);
    if (costume == enabledItemList.end()) return;
    for (const auto& [category, part] : (*costume)->SubItems) part->AddOn->State = AddOnItemState::Enabled;
    for (const Item& item : enabledItemList) {
        if (Category::Costume->IncludesSubCategory(item->Category)) AddOnManager->DisableAddOn(item->AddOn, false);
    }
}

// If several furs are enabled, the last in the list counts. With none enabled the default is
// returned, which may be null.
auto WardrobeItemManager::GetCurrentFurItem() const -> Item {
    Item current = Category::Fur->DefaultItem;
    for (const Item& fur : FindItemsForCategory(Category::Fur)) {
        if (fur->IsEnabled()) current = fur;
    }
    return current;
}

}  // namespace tuvo
