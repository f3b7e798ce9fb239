#include "social/VisitController.h"

#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "framework/UserPrefs.h"

namespace tuvo {

void VisitController::ClearPrefs() {
    UserPrefs::Remove("VisitController.FreeEggKey");
    UserPrefs::Remove("VisitController.FreeFlowerKey");
}

bool VisitController::InitVisitDate(const Cmd::ReturnOtherInfo& reply) {
    UserInfo = reply.userInfo;
    VisitPetInfo = reply.petInfo.value_or(Cmd::PetInfo());
    return VisitsAreOpen;
}

Outfit VisitController::GetWardrobeItem() {
    Outfit outfit;
    for (WardrobeItemCategory* category : WardrobeItemCategory::AllCategories) outfit[category] = category->DefaultItem;
    VisitFurItem = outfit[WardrobeItemCategory::Fur];
    return outfit;
}

Furnishing VisitController::GetRoomItem() const {
    Furnishing furnishing;
    for (RoomItemCategory* category : RoomItemCategory::AllCategories) furnishing[category] = category->DefaultItem;
    return furnishing;
}

}  // namespace tuvo
