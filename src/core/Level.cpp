/*
 * Holds the one table of levels, each pairing a number with the scene it loads, and gives out
 * pointers into it. The enum number is the row index, the named constants point at the rows, and
 * All lists such pointers for the search by scene name. Since each level is a single object in
 * this table, its address is enough to tell it from the others.
 */
#include "core/Level.h"

namespace tuvo {
namespace {

using Id = Level::LevelEnum;

// Rows must stay in the order of LevelEnum and without gaps, because Of takes the number as the
// index; a misplaced row would give a constant another level's scene. Two scene names differ from
// their member: LevelUp loads "Upgrade" and Travel loads "RoleSelect".
constexpr Level Levels[] = {
    {Id::Terrace, "Terrace"},
    {Id::Kitchen, "Kitchen"},
    {Id::Bathroom, "Bathroom"},
    {Id::Bedroom, "Bedroom"},
    {Id::EditKitchen, "EditKitchen"},
    {Id::EditTerrace, "EditTerrace"},
    {Id::EditBathroom, "EditBathroom"},
    {Id::EditBedroom, "EditBedroom"},
    {Id::Wardrobe, "Wardrobe"},
    {Id::Farm, "Farm"},
    {Id::FoodShop, "FoodShop"},
    {Id::VisitTerrace, "VisitTerrace"},
    {Id::VisitKitchen, "VisitKitchen"},
    {Id::VisitBathroom, "VisitBathroom"},
    {Id::VisitBedroom, "VisitBedroom"},
    {Id::MiniGameMole, "MiniGameMole"},
    {Id::MiniGameBird, "MiniGameBird"},
    {Id::MiniGameLink, "MiniGameLink"},
    {Id::MiniGameBubble, "MiniGameBubble"},
    {Id::MiniGameRace, "MiniGameRace"},
    {Id::MiniGameDot, "MiniGameDot"},
    {Id::AR, "AR"},
    {Id::Wash, "Wash"},
    {Id::RoleSelect, "RoleSelect"},
    {Id::EditRoleSelect, "EditRoleSelect"},
    {Id::RestoreUser, "RestoreUser"},
    {Id::LevelUp, "Upgrade"},
    {Id::Pet, "Pet"},
    {Id::Paint, "Paint"},
    {Id::AbcStudy, "AbcStudy"},
    {Id::Travel, "RoleSelect"},
};

// Id::Farm is 9, so it gives the tenth row.
constexpr const Level* Of(Id id) { return &Levels[static_cast<int>(id)]; }

}  // namespace

// These addresses are compile-time constants, so the pointers are set before any initialiser that
// runs at start-up, in this or another file, can read them.
const Level* const Level::Terrace = Of(Id::Terrace);
const Level* const Level::Kitchen = Of(Id::Kitchen);
const Level* const Level::Bathroom = Of(Id::Bathroom);
const Level* const Level::Bedroom = Of(Id::Bedroom);
const Level* const Level::EditKitchen = Of(Id::EditKitchen);
const Level* const Level::EditTerrace = Of(Id::EditTerrace);
const Level* const Level::EditBathroom = Of(Id::EditBathroom);
const Level* const Level::EditBedroom = Of(Id::EditBedroom);
const Level* const Level::Wardrobe = Of(Id::Wardrobe);
const Level* const Level::Farm = Of(Id::Farm);
const Level* const Level::FoodShop = Of(Id::FoodShop);
const Level* const Level::VisitTerrace = Of(Id::VisitTerrace);
const Level* const Level::VisitKitchen = Of(Id::VisitKitchen);
const Level* const Level::VisitBathroom = Of(Id::VisitBathroom);
const Level* const Level::VisitBedroom = Of(Id::VisitBedroom);
const Level* const Level::MiniGameMole = Of(Id::MiniGameMole);
const Level* const Level::MiniGameBird = Of(Id::MiniGameBird);
const Level* const Level::MiniGameLink = Of(Id::MiniGameLink);
const Level* const Level::MiniGameBubble = Of(Id::MiniGameBubble);
const Level* const Level::MiniGameRace = Of(Id::MiniGameRace);
const Level* const Level::MiniGameDot = Of(Id::MiniGameDot);
const Level* const Level::AR = Of(Id::AR);
const Level* const Level::Wash = Of(Id::Wash);
const Level* const Level::RoleSelect = Of(Id::RoleSelect);
const Level* const Level::EditRoleSelect = Of(Id::EditRoleSelect);
const Level* const Level::RestoreUser = Of(Id::RestoreUser);
const Level* const Level::LevelUp = Of(Id::LevelUp);
const Level* const Level::Pet = Of(Id::Pet);
const Level* const Level::Paint = Of(Id::Paint);
const Level* const Level::AbcStudy = Of(Id::AbcStudy);
const Level* const Level::Travel = Of(Id::Travel);

// The order is not that of the numbers, so this must not be indexed by LevelEnum: All[4] is
// EditTerrace, whose number is 5. RoleSelect has to stay ahead of Travel, which has the same scene
// name. EditRoleSelect is not listed, so GetLevel does not find it.
const std::array<const Level*, 30> Level::All = {
    Terrace,      Kitchen,       Bathroom,     Bedroom,      EditTerrace, EditKitchen,
    EditBathroom, EditBedroom,   Wardrobe,     Farm,         FoodShop,    VisitTerrace,
    VisitKitchen, VisitBathroom, VisitBedroom, MiniGameMole, MiniGameDot, MiniGameBubble,
    MiniGameLink, MiniGameRace,  MiniGameBird, AR,           Wash,        RoleSelect,
    RestoreUser,  LevelUp,       Pet,          Paint,        AbcStudy,    Travel};

const Level* Level::GetLevel(std::string_view name) {
    for (const Level* level : All) {
        // Compares the text, not the pointers, since one side is a string_view. "Upgrade" finds
        // LevelUp, "LevelUp" finds nothing, and "RoleSelect" finds RoleSelect rather than Travel.
        if (level->Name == name) return level;
    }
    return nullptr;
}

}  // namespace tuvo
