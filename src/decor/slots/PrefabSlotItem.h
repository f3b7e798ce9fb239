#pragma once

#include "decor/slots/SlotItem.h"

namespace tuvo {

class WardrobeItem;

// A rigid piece of clothing that hangs in a frame on the pet and follows no bones of its own.
class PrefabSlotItem : public SlotItem {
public:
    using SlotItem::SlotItem;

    // Replaces `equipedItem` and answers the new object; null for an empty item.
    Ref<SceneObject> UpdateSlot(Ref<SceneObject> slotFrame, Ref<SceneObject> equipedItem,
                                const WardrobeItem& addonWrapper) const;
    static void RemoveOldAddOn(Ref<SceneObject> equipedItem);
    Ref<SceneObject> AddNewAddOn(Ref<SceneObject> slotFrame, const WardrobeItem& addonWrapper) const;
};

}  // namespace tuvo
