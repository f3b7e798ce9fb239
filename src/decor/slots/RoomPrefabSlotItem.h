#pragma once

#include "decor/slots/SlotItem.h"

namespace tuvo {

class RoomItem;

// A piece of decoration, modelled where it stands in its room.
class RoomPrefabSlotItem : public SlotItem {
public:
    using SlotItem::SlotItem;

    // The object that shows this piece: `slot` if it is named after it, else a new one that replaces `slot`.
    // Null, with `slot` left alone, when the model is missing.
    Ref<SceneObject> Update(Ref<SceneObject> slot) const;
    // Lets a lamp that has no touch area of its own switch the bedroom's light.
    static void SetBoxCollider(SceneObject& go, const RoomItem& newRoomItem);
};

}  // namespace tuvo
