#pragma once

#include "decor/edit/EditController.h"
#include "decor/wardrobe/WardrobeItem.h"

namespace tuvo {

// Dressing: a costume and separate garments are never worn together.
class WardrobeEditController : public EditController<WardrobeItem, WardrobeItemCategory> {
public:
    // The pet has been dressed. Carries the selected item, or null.
    ItemEvent OnSlotsUpdated;

    void SetCategory(WardrobeItemCategory* category) override;
    void OnSlotsUpdatedEvent() { OnSlotsUpdated(GetSelectedItem()); }

private:
    void DisableExcludedItems(const Item& item) override;
    void OnItemDisabled(const Item& item) override;
};

}  // namespace tuvo
