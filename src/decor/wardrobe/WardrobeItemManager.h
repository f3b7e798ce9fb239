#pragma once

#include "decor/addons/AbstractAddOnItemManager.h"
#include "decor/wardrobe/WardrobeItem.h"

namespace tuvo {

// All clothes. After its set-up the pet wears a fur, at most one item of each category, and no garment beside a
// costume.
class WardrobeItemManager : public AbstractAddOnItemManager<WardrobeItem, WardrobeItemCategory> {
public:
    void Setup() override;

    Item GetCurrentFurItem() const;

private:
    void InitItems(WardrobeItemCategory* category);
    void CheckAndFixItemsIntegrity();
    void WearRoleFur();
    void SetEnabledSubItemsForCostumes(const Items& enabledItemList);
};

}  // namespace tuvo
