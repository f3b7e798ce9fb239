/*
 * Gives each room category a button class of its own, with the category fixed as a template
 * argument, and registers each class so that the window's template can name it. A new button needs
 * both a class and a registration.
 */
#include "decor/edit/CategoryButton.h"
#include "decor/rooms/RoomItem.h"

// The category buttons of the decoration window. Only its template names them.
namespace tuvo {

// The argument has to refer to the static member itself: its value is set in RoomItem.cpp and is
// no compile-time constant here.
class TerraceBackgroundBtn : public CategoryButton<RoomItemCategory::TerraceBackground> {};
class TerraceWindowBtn : public CategoryButton<RoomItemCategory::TerraceWindow> {};
class TerraceRugBtn : public CategoryButton<RoomItemCategory::TerraceRug> {};
class TerraceTableBtn : public CategoryButton<RoomItemCategory::TerraceTable> {};
class TerraceFloorBtn : public CategoryButton<RoomItemCategory::TerraceFloor> {};
class KitchenTableBtn : public CategoryButton<RoomItemCategory::KitchenTable> {};
// The class spells IceBox where the category spells Icebox. Renaming the class to match would part
// it from the template that names it.
class KitchenIceBoxBtn : public CategoryButton<RoomItemCategory::KitchenIcebox> {};
class KitchenWindowBtn : public CategoryButton<RoomItemCategory::KitchenWindow> {};
class KitchenWallBtn : public CategoryButton<RoomItemCategory::KitchenWall> {};
// The prefix doesn't place a button in a room's strip. RoomEditCategory takes a strip's children
// as the scene holds them.
class BathroomWallBtn : public CategoryButton<RoomItemCategory::BathroomWall> {};
class BathroomBathTubBtn : public CategoryButton<RoomItemCategory::BathroomBathTub> {};
class BathroomTilesBtn : public CategoryButton<RoomItemCategory::BathroomTiles> {};
class BathroomSinkBtn : public CategoryButton<RoomItemCategory::BathroomSink> {};
class BedroomBedBtn : public CategoryButton<RoomItemCategory::BedroomBed> {};
class BedroomBedspreadBtn : public CategoryButton<RoomItemCategory::BedroomBedspread> {};
class BedroomLampBtn : public CategoryButton<RoomItemCategory::BedroomLamp> {};
class BedroomWallBtn : public CategoryButton<RoomItemCategory::BedroomWall> {};

// One line for each class above.
REGISTER_BEHAVIOUR(TerraceBackgroundBtn);
REGISTER_BEHAVIOUR(TerraceWindowBtn);
REGISTER_BEHAVIOUR(TerraceRugBtn);
REGISTER_BEHAVIOUR(TerraceTableBtn);
REGISTER_BEHAVIOUR(TerraceFloorBtn);
REGISTER_BEHAVIOUR(KitchenTableBtn);
REGISTER_BEHAVIOUR(KitchenIceBoxBtn);
REGISTER_BEHAVIOUR(KitchenWindowBtn);
REGISTER_BEHAVIOUR(KitchenWallBtn);
REGISTER_BEHAVIOUR(BathroomWallBtn);
REGISTER_BEHAVIOUR(BathroomBathTubBtn);
REGISTER_BEHAVIOUR(BathroomTilesBtn);
REGISTER_BEHAVIOUR(BathroomSinkBtn);
REGISTER_BEHAVIOUR(BedroomBedBtn);
REGISTER_BEHAVIOUR(BedroomBedspreadBtn);
REGISTER_BEHAVIOUR(BedroomLampBtn);
REGISTER_BEHAVIOUR(BedroomWallBtn);

}  // namespace tuvo
