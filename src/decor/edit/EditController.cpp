/*
 * Runs the edit screens: the player opens a category, tries items on, and buys, enables or
 * disables them. The selections of the base class say what is being looked at, while the add-on's
 * state says what is owned and in use; `OriginalItem` links the two as the item to return to or
 * replace. Changes go to `AddOnManager` unwritten and are stored together by one `WriteChanges`,
 * and the scene and the screen learn of them through events. `Init` has to run before anything
 * else, as it builds the selections.
 */
#include "decor/edit/EditController.h"

#include "core/Main.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/PurchaseManager.h"
#include "framework/Assert.h"
#include "pet/MainGameLogic.h"

namespace tuvo {
namespace {

// ItemBought here means that the price can be paid; nothing is spent yet. A price type other than
// coins or diamonds passes without a look at the balance.
BuyState CheckBalance(int priceType, int price) {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    if (priceType == AddOnPriceType::Coins && !wallet.HasEnoughCoinToSpend(price)) return BuyState::NotEnoughCoins;
    if (priceType == AddOnPriceType::Diamonds && !wallet.HasEnoughDiamondToSpend(price)) {
        return BuyState::NotEnoughDiamonds;
    }
    return BuyState::ItemBought;
}

}  // namespace

template <class I, class C>
void EditController<I, C>::Init() {
    m_selectedCategory = nullptr;
    OriginalItem = nullptr;
    SeenNewlyUnlockedAddOns.clear();
    for (C* category : C::AllCategories) {
        const std::vector<Item> items = ItemManager->FindItemsForCategory(category);
        this->AddSlot(category, items);
        // `AddSlot` leaves the selection on the default item, so a category with nothing in use
        // stays there.
        const auto inUse = std::ranges::find_if(items, &I::IsEnabled);
        if (inUse != items.end()) SelectSlotItem(*inUse);
    }
}

template <class I, class C>
void EditController<I, C>::OnEditEnter() {
    OnNewlyunlockedItemsChange(GetSelectedItem());
}

template <class I, class C>
void EditController<I, C>::OnEditExit() {
    // The first two calls work on the open category and do nothing without one, so it is closed
    // last. The scene is refreshed after the restoring, without the item that was being tried on.
    RemoveSeenNewlyUnlockedItems(true);
    CheckAndRestoreOriginalItem();
    UpdateAllItems(false);
    m_selectedCategory = nullptr;
    OriginalItem = nullptr;
}

template <class I, class C>
auto EditController<I, C>::GetSelectedItem() const -> Item {
    return m_selectedCategory ? GetSelectedItem(m_selectedCategory) : nullptr;
}

template <class I, class C>
AddOnPtr EditController<I, C>::GetCurBuyItem() const {
    const Item item = GetSelectedItem();
    return item ? item->AddOn : nullptr;
}

template <class I, class C>
void EditController<I, C>::SetCategory(C* category) {
    if (category == m_selectedCategory) return SelectNextItem();
    // Has to come before `GetFirstItem`, which reads the `OriginalItem` that is set here.
    SelectCategory(category);
    SelectItem(GetFirstItem(category));
}

template <class I, class C>
void EditController<I, C>::SetItem(const Item& item) {
    SelectCategory(item->Category);
    SelectItem(item);
}

template <class I, class C>
void EditController<I, C>::CheckAndSelectDefaultCategoryOrItem(const ItemStateShareData<I, C>& itemData) {
    if (itemData.Item) {
        SetItem(itemData.Item);
    } else if (itemData.Category) {
        SetCategory(itemData.Category);
    }
}

// The category being left is restored first, while it is still the open one. Then the fallback is
// taken from the new category: its selected item if that is in use, otherwise its default.
template <class I, class C>
void EditController<I, C>::SelectCategory(C* category) {
    CheckAndRestoreOriginalItem();
    m_selectedCategory = category;
    const Item selected = GetSelectedItem();
    OriginalItem = selected->IsEnabled() ? selected : this->GetDefaultItem(category);
}

// A category opens on its first new item, else on the one in use, else on the first there is.
template <class I, class C>
auto EditController<I, C>::GetFirstItem(C* category) -> Item {
    const std::vector<Item>& items = this->GetSelectedSlot(category)->Items();
    for (const Item& item : items) {
        if (item->AddOn && AddOnManager->IsAddOnNewlyUnlocked(item->AddOn)) return item;
    }
    if (OriginalItem->AddOn) return OriginalItem;
    // A default without an add-on cannot be shown as selected, because `OnAddOnSelectedEvent`
    // asserts that there is one. So the selection is put on it and steps on to the next item that
    // is not empty.
    SelectSlotItem(OriginalItem);
    return SelectNextItem(category, true);
}

// Marks of items seen earlier are removed before the new item is reported. In the reverse order
// the item just opened would be noted as seen and lose its mark at once.
template <class I, class C>
void EditController<I, C>::SelectItem(const Item& item) {
    RemoveSeenNewlyUnlockedItems(true);
    SelectSlotItem(item);
    UpdateAllItems(true);
    OnAddOnSelectedEvent();
}

template <class I, class C>
void EditController<I, C>::SelectNextItem() {
    if (m_selectedCategory) SelectItem(SelectNextItem(m_selectedCategory, true));
}

template <class I, class C>
void EditController<I, C>::SelectPreviousItem() {
    if (m_selectedCategory) SelectItem(SelectPreviousItem(m_selectedCategory, true));
}

template <class I, class C>
void EditController<I, C>::SelectSlotItem(const Item& item) {
    this->GetSelectedSlot(item->Category)->SetSelectedItem(item);
}

template <class I, class C>
void EditController<I, C>::OnAddOnSelectedEvent() {
    const Item item = GetSelectedItem();
    Assert::IsTrue(item->AddOn != nullptr, "Add-On is not configured for the wardrobe item: {0}", item->ToString());
    if (AddOnManager->IsAddOnNewlyUnlocked(item->AddOn)) SeenNewlyUnlockedAddOns.push_back(item->AddOn);
    OnAddOnSelected(item);
}

template <class I, class C>
void EditController<I, C>::RemoveSeenNewlyUnlockedItems(bool writeChanges) {
    if (!m_selectedCategory || SeenNewlyUnlockedAddOns.empty()) return;
    // The list is emptied before the call, so no item is passed twice; `AddOnManager` asserts that
    // each one still has its mark.
    AddOnManager->RemoveNewlyUnlockedAddOns(std::exchange(SeenNewlyUnlockedAddOns, {}), writeChanges);
    OnNewlyunlockedItemsChange(GetSelectedItem());
}

template <class I, class C>
void EditController<I, C>::CheckAndRestoreOriginalItem() {
    if (m_selectedCategory && !GetSelectedItem()->IsEnabled()) SelectSlotItem(OriginalItem);
}

// The selections are copied and corrected in the copy, so browsing is not disturbed. If the player
// tries on a hat that is not in use, the hat is given for the open category when
// `selectedNonEnabled` is true and the default when it is false; other categories show a default
// for whatever is not in use.
template <class I, class C>
auto EditController<I, C>::GetCurrentItems(bool selectedNonEnabled) const -> ItemMap {
    ItemMap items = this->GetSelectedItemsForAllCategories();
    for (auto& [category, item] : items) {
        const bool triedOn = selectedNonEnabled && category == m_selectedCategory;
        if (!triedOn && !item->IsEnabled()) item = category->DefaultItem;
    }
    return items;
}

template <class I, class C>
void EditController<I, C>::UpdateAllItems(bool showSelectedNonEnabled) {
    OnAddOnSlotChange(GetCurrentItems(showSelectedNonEnabled));
}

template <class I, class C>
void EditController<I, C>::Raise(const ItemEvent& event) const {
    if (m_selectedCategory) event(GetSelectedItem());
}

template <class I, class C>
void EditController<I, C>::ToggleAddOn() {
    const Item item = GetSelectedItem();
    if (!item) return;
    // Comes before the use of `AddOn`, which a default item may lack. Choosing the default means
    // taking off the item it replaces, and `EnableSelectedAddOn` does that.
    if (item->IsDefault()) return EnableAddOn();
    Assert::State(item->AddOn->IsBought(), "Can't toggle AddOn with state: {0}", ToString(item->AddOn->State));
    item->IsEnabled() ? DisableAddOn() : EnableAddOn();
}

template <class I, class C>
void EditController<I, C>::EnableAddOn() {
    if (!m_selectedCategory) return;
    EnableSelectedAddOn();
    UpdateEnableItems();
}

template <class I, class C>
void EditController<I, C>::DisableAddOn() {
    if (!m_selectedCategory) return;
    DisableSelectedAddOn();
    UpdateAllItems(false);
    Raise(OnAddOnDisabled);
    // Closed last, because `Raise` passes nothing on without an open category.
    m_selectedCategory = nullptr;
}

// Leaves the item's category open, which `UpdateEnableItems` needs to raise its event. An unknown
// id changes nothing.
template <class I, class C>
void EditController<I, C>::EnableItemById(int id) {
    const Item item = ItemManager->FindItem(id);
    if (!item) return;
    // The category first, so that it notes the item in use as the one to replace.
    SelectCategory(item->Category);
    SelectSlotItem(item);
    EnableSelectedAddOn();
}

template <class I, class C>
void EditController<I, C>::UpdateEnableItems() {
    UpdateAllItems(false);
    Raise(OnAddOnEnabled);
}

// Excluded items and the replaced one are switched off before the new one is switched on, and a
// single write stores the lot. Afterwards the new item is the fallback, so leaving the category
// keeps it.
template <class I, class C>
void EditController<I, C>::EnableSelectedAddOn() {
    const Item item = GetSelectedItem();
    DisableExcludedItems(item);
    DisableItem(OriginalItem);
    EnableItem(item);
    AddOnManager->WriteChanges();
    OriginalItem = item;
}

template <class I, class C>
void EditController<I, C>::DisableSelectedAddOn() {
    const Item item = GetSelectedItem();
    OriginalItem = this->GetDefaultItem(item->Category);
    DisableItem(item);
    EnableItem(OriginalItem);
    // Before the write, so that whatever this takes off as well is stored with it.
    OnItemDisabled(item);
    AddOnManager->WriteChanges();
    // The category is about to close, so nothing else would bring its selection back to what is in use.
    if (OriginalItem->AddOn) SelectSlotItem(OriginalItem);
}

template <class I, class C>
void EditController<I, C>::EnableItem(const Item& item) {
    if (item->AddOn && !item->IsEnabled()) AddOnManager->EnableAddOn(item->AddOn, false);
}

template <class I, class C>
void EditController<I, C>::DisableItem(const Item& item) {
    if (item->IsEnabled()) AddOnManager->DisableAddOn(item->AddOn, false);
}

// The item must have an add-on. The unlock types are tested first, so an item tied to one of them
// is refused whatever the level or balance; then the level is tested, and the price last.
template <class I, class C>
BuyState EditController<I, C>::CheckToBuyItem(const Item& item) {
    const AddOnPtr& addOn = item->AddOn;
    if (addOn->UnlockType() == AddOnUnlockType::SignIn) return BuyState::ItemLockedBySign;
    if (addOn->UnlockType() == AddOnUnlockType::TreasureBox) return BuyState::ItemLockByKate;
    if (addOn->UnlockType() == AddOnUnlockType::Travel) return BuyState::ItemLockByTravel;
    if (!AddOnManager->IsAddOnUnlockedInLevel(addOn, Main::Instance->MainGameLogic->Level())) {
        Raise(OnAddOnBuyLocked);
        return BuyState::ItemLockedByLevel;
    }
    return CheckBalance(addOn->PriceType(), addOn->Price());
}

template <class I, class C>
BuyState EditController<I, C>::CheckToUnlockItem(const Item& item) const {
    // The pet may have reached the item's level while the offer stood, by a sleep for instance: what is no longer
    // locked is bought at its own price, not unlocked for the price of being early.
    if (AddOnManager->IsAddOnUnlockedInLevel(item->AddOn, Main::Instance->MainGameLogic->Level()))
        return BuyState::None;
    // Uses the price and currency for early unlocking, which are separate from those that
    // `CheckToBuyItem` looks at.
    return CheckBalance(item->AddOn->DirctPriceType(), item->AddOn->UnlockPrice());
}

template <class I, class C>
BuyState EditController<I, C>::CheckAndBuyItem(bool enableOnBuy) {
    return m_selectedCategory ? CheckAndBuyItem(GetSelectedItem(), enableOnBuy) : BuyState::None;
}

template <class I, class C>
BuyState EditController<I, C>::CheckAndBuyItem(const Item& item, bool enableOnBuy) {
    const BuyState state = CheckToBuyItem(item);
    if (state != BuyState::ItemBought) return state;

    Raise(OnAddOnPreBought);
    // Purchase and removed mark stay unwritten until the `WriteChanges` below, which stores both
    // lists at once. `OnAddOnBought` follows that write, so its listeners find the purchase
    // already stored.
    AddOnManager->BuyAddOn(item->AddOn, false);
    Main::Instance->PurchaseManager->PayAddOn(*item->AddOn);
    if (AddOnManager->IsAddOnNewlyUnlocked(item->AddOn)) RemoveSeenNewlyUnlockedItems(false);
    AddOnManager->WriteChanges();
    Raise(OnAddOnBought);
    if (enableOnBuy) EnableAddOn();
    return state;
}

template <class I, class C>
BuyState EditController<I, C>::TryUnlockingSelectedItem() {
    const BuyState state = m_selectedCategory ? CheckToUnlockItem(GetSelectedItem()) : BuyState::None;
    // ItemBought is the sign that the check passed; the purchase itself happens in this call.
    if (state == BuyState::ItemBought) UnlockingSelectedItem(false);
    return state;
}

// With `free` the payment is left out and the rest is the same. The purchase is made without a
// write and is stored by the `WriteChanges` inside `EnableAddOn`, so that call must stay; the two
// events before it are raised while the item is owned but not yet in use.
template <class I, class C>
void EditController<I, C>::UnlockingSelectedItem(bool free) {
    const AddOnPtr addOn = GetCurBuyItem();
    if (!addOn) return;
    Raise(OnAddOnPreBought);
    AddOnManager->BuyAddOn(addOn, false);
    if (!free) Main::Instance->PurchaseManager->PayLockedAddOn(*addOn);
    Raise(OnAddOnUnlocked);
    Raise(OnAddOnBought);
    EnableAddOn();
}

// The member definitions are not in the header, so other item and category pairs would need an
// instantiation here as well.
template class EditController<RoomItem, RoomItemCategory>;
template class EditController<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
