/*
 * Fits the shared edit window to one room. On opening, it reads the room from the controller,
 * shows that room's strip of category buttons and passes them to the base class, which then
 * highlights and fills the panel.
 */
#include "decor/rooms/RoomEditWindow.h"

#include "core/Main.h"
#include "decor/rooms/RoomEditController.h"
#include "engine/widgets/Label.h"
#include "framework/GameLog.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RoomEditWindow);
REGISTER_BEHAVIOUR(RoomEditCategory);

void RoomEditWindow::Describe(Fields& fields) {
    EditWindow::Describe(fields);
    fields.Add("RoomEditCategory", RoomEditCategory).Add("RoomLabel", RoomLabel);
}

EditController<RoomItem, RoomItemCategory>& RoomEditWindow::EditController() const {
    return *Main::Instance->RoomEditController;
}

void RoomEditWindow::OnOpen(const Args& args) {
    const Room* room = Main::Instance->RoomEditController->Room;
    // Only a room's edit state opens this window; opened from anywhere else there is nothing to furnish.
    if (!room) {
        // Leaving early also skips EditWindow::OnOpen, so no item is shown and no experience
        // listener is added.
        GameLog::Warn("The room edit window opened outside a room's edit state");
        Close();
        return;
    }
    // Must run before EditWindow::OnOpen, which sets the highlights on ButtonContainers and needs
    // this room's buttons there.
    RoomEditCategory->InitRoom(room, *this);
    RoomLabel->SetText(room->Id);
    EditWindow::OnOpen(args);
}

void RoomEditCategory::Describe(Fields& fields) {
    fields.Add("TerraceCategoryContainer", TerraceCategoryContainer)
        .Add("KitchenCategoryContainer", KitchenCategoryContainer)
        .Add("BathroomCategoryContainer", BathroomCategoryContainer)
        .Add("BedroomCategoryContainer", BedroomCategoryContainer);
}

void RoomEditCategory::InitRoom(const Room* room, RoomEditWindow& window) const {
    // RoleSelect has no strip: for it all four would be hidden, and the window would keep the
    // buttons it had.
    const std::pair<const Room*, Ref<SceneObject>> strips[] = {
        {Room::Terrace, TerraceCategoryContainer},
        {Room::Kitchen, KitchenCategoryContainer},
        {Room::Bathroom, BathroomCategoryContainer},
        {Room::Bedroom, BedroomCategoryContainer},
    };
    for (const auto& [owner, strip] : strips) {
        // Sets every strip, not just the wanted one, so that the strip of a room decorated earlier
        // disappears.
        strip->SetActive(owner == room);
        if (owner == room) window.ButtonContainers = strip->Children();
    }
}

}  // namespace tuvo
