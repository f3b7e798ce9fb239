#pragma once

#include "decor/addons/AbstractAddOnItemManager.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/edit/AbstractEditController.h"

namespace tuvo {

enum class BuyState {
    None,
    ItemLockedBySign,
    ItemLockedByLevel,
    ItemBought,  // also the answer of a check that passed
    NotEnoughCoins,
    NotEnoughDiamonds,
    ItemLockedByLockedCollection,
    ItemLockedByOpenCollection,
    ItemLockByKate,  // only from the treasure box
    ItemLockByTravel,
};

// The rules of both edit screens. Browsing only tries an item on; buying and the switch change what is owned and
// used, and whatever was only tried on is put back when the player leaves its category. With no category open,
// operations on the selected item do nothing.
template <class I, class C>
class EditController : public AbstractEditController<I, C> {
    using Base = AbstractEditController<I, C>;

public:
    using Item = std::shared_ptr<I>;
    using ItemMap = ItemsByCategory<I, C>;
    using ItemEvent = Event<const Item&>;

    tuvo::AddOnManager* AddOnManager = nullptr;
    AbstractAddOnItemManager<I, C>* ItemManager = nullptr;

    // Raised with the selected item.
    ItemEvent OnAddOnSelected, OnAddOnEnabled, OnAddOnDisabled;
    ItemEvent OnAddOnPreBought, OnAddOnBought, OnAddOnUnlocked, OnAddOnBuyLocked, OnStickerBuyLocked;
    ItemEvent OnXpBoosterPressed;
    ItemEvent OnNewlyunlockedItemsChange;  // with null when no category is open
    // What the scene is to show.
    Event<const ItemMap&> OnAddOnSlotChange;

    // Builds the selections; due after each set-up of the item manager.
    void Init();
    void OnEditEnter();
    void OnEditExit();

    // Browsing.
    C* SelectedCategory() const { return m_selectedCategory; }
    using Base::GetSelectedItem, Base::SelectNextItem, Base::SelectPreviousItem;
    Item GetSelectedItem() const;
    AddOnPtr GetCurBuyItem() const;
    // Opens a category; the one that is open steps to its next item.
    virtual void SetCategory(C* category);
    void SetItem(const Item& item);
    void CheckAndSelectDefaultCategoryOrItem(const ItemStateShareData<I, C>& itemData);
    void SelectNextItem();
    void SelectPreviousItem();
    // What is in use; with `selectedNonEnabled`, the open category gives the item being tried on.
    ItemMap GetCurrentItems(bool selectedNonEnabled) const;

    // Using. Switching an item off closes its category.
    void ToggleAddOn();
    void EnableAddOn();
    void DisableAddOn();
    // Puts an item into use without the player browsing to it; `UpdateEnableItems` then shows the change.
    void EnableItemById(int id);
    void UpdateEnableItems();

    // Buying.
    BuyState CheckToBuyItem(const Item& item);
    BuyState CheckToUnlockItem(const Item& item) const;
    BuyState CheckAndBuyItem(bool enableOnBuy);
    BuyState CheckAndBuyItem(const Item& item, bool enableOnBuy);
    // Buys the selected item before its level, at its unlock price, and puts it into use.
    BuyState TryUnlockingSelectedItem();
    void UnlockingSelectedItem(bool free);

    void OnStickerBuyLockedEvent() { Raise(OnStickerBuyLocked); }
    void OnXpBoosterPressedEvent() { Raise(OnXpBoosterPressed); }

protected:
    // Switches off whatever cannot be used together with `item`, bar the one it replaces in its own category.
    virtual void DisableExcludedItems(const Item& /*item*/) {}
    // Tidies the selections after `item` was switched off.
    virtual void OnItemDisabled(const Item& /*item*/) {}

    void SelectSlotItem(const Item& item);
    // These two pass over an item that has no add-on or is in that state already, and write nothing.
    void EnableItem(const Item& item);
    void DisableItem(const Item& item);

private:
    void SelectCategory(C* category);
    void SelectItem(const Item& item);
    Item GetFirstItem(C* category);
    void OnAddOnSelectedEvent();
    void CheckAndRestoreOriginalItem();
    void EnableSelectedAddOn();
    void DisableSelectedAddOn();
    void RemoveSeenNewlyUnlockedItems(bool writeChanges);
    void UpdateAllItems(bool showSelectedNonEnabled);
    void Raise(const ItemEvent& event) const;

    C* m_selectedCategory = nullptr;
    // The item of the open category to fall back to.
    Item OriginalItem;
    // New items that the player has looked at; they lose their mark when the player moves on.
    std::vector<AddOnPtr> SeenNewlyUnlockedAddOns;
};

}  // namespace tuvo
