#pragma once

#include "decor/edit/EditWindow.h"
#include "decor/rooms/RoomItem.h"

namespace tuvo {

class RoomEditCategory;

// The panel with which a room is decorated.
class RoomEditWindow : public EditWindow<RoomItem, RoomItemCategory> {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    tuvo::EditController<RoomItem, RoomItemCategory>& EditController() const override;

    Ref<tuvo::RoomEditCategory> RoomEditCategory;
    Ref<Label> RoomLabel;
};

// The four rooms' strips of category buttons, of which one shows at a time.
class RoomEditCategory : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Shows the room's strip and hands its buttons to the window.
    void InitRoom(const Room* room, RoomEditWindow& window) const;

private:
    Ref<SceneObject> TerraceCategoryContainer;
    Ref<SceneObject> KitchenCategoryContainer;
    Ref<SceneObject> BathroomCategoryContainer;
    Ref<SceneObject> BedroomCategoryContainer;
};

}  // namespace tuvo
