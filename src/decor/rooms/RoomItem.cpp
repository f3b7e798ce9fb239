/*
 * Defines the places in the rooms that can be furnished, each row tying a room to a category id,
 * an icon and the id of its default item. The static pointers name the rows, and AllCategories
 * lists them for code that walks every place, as RoomEditController::SetVisitItems does.
 * Categories are compared by address, so the rows must be used in place and not copied.
 */
#include "decor/rooms/RoomItem.h"

namespace tuvo {
namespace {

// The ids must differ, since SetVisitItems looks up a visited player's add-ons by them; two rows
// with one id would receive the same add-on.
RoomItemCategory Categories[] = {
    {Room::Terrace, 31, "common_icon_wallpaper", 9213101},    {Room::Terrace, 32, "common_icon_scenery", 9213201},
    {Room::Terrace, 33, "common_icon_rug", 9213301},          {Room::Terrace, 34, "common_icon_sofa", 9213401},
    {Room::Terrace, 35, "common_icon_btile", 9213501},        {Room::Kitchen, 41, "common_icon_tablecloth", 9224101},
    {Room::Kitchen, 42, "common_icon_refrigerator", 9224201}, {Room::Kitchen, 43, "common_icon_window", 9224301},
    {Room::Kitchen, 44, "common_icon_wallpaper", 9224401},    {Room::Bathroom, 51, "common_icon_wallpaper", 9235101},
    {Room::Bathroom, 52, "common_icon_closestool", 9235201},  {Room::Bathroom, 53, "common_icon_baseboard", 9235301},
    {Room::Bathroom, 54, "common_icon_washpot", 9235401},     {Room::Bedroom, 61, "common_icon_bedstead", 9246101},
    {Room::Bedroom, 62, "common_icon_quilt", 9246201},        {Room::Bedroom, 63, "common_icon_tablelamp", 9246301},
    {Room::Bedroom, 64, "common_icon_wallpaper", 9246401},
};

}  // namespace

// The indices count the rows from the top, two to a line: KitchenTable is the sixth row and so has
// index 5. Adding a row anywhere but at the end shifts all the pointers after it.
RoomItemCategory* const RoomItemCategory::TerraceBackground = &Categories[0];
RoomItemCategory* const RoomItemCategory::TerraceWindow = &Categories[1];
RoomItemCategory* const RoomItemCategory::TerraceRug = &Categories[2];
RoomItemCategory* const RoomItemCategory::TerraceTable = &Categories[3];
RoomItemCategory* const RoomItemCategory::TerraceFloor = &Categories[4];
RoomItemCategory* const RoomItemCategory::KitchenTable = &Categories[5];
RoomItemCategory* const RoomItemCategory::KitchenIcebox = &Categories[6];
RoomItemCategory* const RoomItemCategory::KitchenWindow = &Categories[7];
RoomItemCategory* const RoomItemCategory::KitchenWall = &Categories[8];
RoomItemCategory* const RoomItemCategory::BathroomWall = &Categories[9];
RoomItemCategory* const RoomItemCategory::BathroomBathTub = &Categories[10];
RoomItemCategory* const RoomItemCategory::BathroomTiles = &Categories[11];
RoomItemCategory* const RoomItemCategory::BathroomSink = &Categories[12];
RoomItemCategory* const RoomItemCategory::BedroomBed = &Categories[13];
RoomItemCategory* const RoomItemCategory::BedroomBedspread = &Categories[14];
RoomItemCategory* const RoomItemCategory::BedroomLamp = &Categories[15];
RoomItemCategory* const RoomItemCategory::BedroomWall = &Categories[16];

// The size must match the list. One entry too many doesn't compile, but one too few leaves a null
// pointer at the end, which a loop over the categories would dereference.
const std::array<RoomItemCategory*, 17> RoomItemCategory::AllCategories{
    TerraceBackground, TerraceWindow, TerraceRug,       TerraceTable, TerraceFloor,    KitchenTable,
    KitchenIcebox,     KitchenWindow, KitchenWall,      BathroomWall, BathroomBathTub, BathroomTiles,
    BathroomSink,      BedroomBed,    BedroomBedspread, BedroomLamp,  BedroomWall};

// Puts the common prefix before the icon, so "common_icon_rug" becomes
// "icon_colth_plane/common_icon_rug". The room pointer is only stored, because the Room behind it
// is defined in another file and may not be constructed yet while this table is.
RoomItemCategory::RoomItemCategory(const tuvo::Room* room, int id, std::string_view icon, int defaultId)
    : AddOnItemCategory(id, Format("icon_colth_plane/{}", icon)), Room(room), DefaultId(defaultId) {}

}  // namespace tuvo
