/*
 * Gives each level a fixed number, a scene name and a single shared object. Code elsewhere works
 * with the named pointers; the number serves for storing and for table lookup, and the name for
 * loading the scene or for finding a level through GetLevel.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tuvo {

// The scene of a game state. Levels are compared by identity (`level == Level::Terrace`): two may name one scene.
class Level {
public:
    // Room numbers are stored between runs, and the numbers index the tables in Level.cpp and
    // GameStateManager.cpp, so existing ones must not change. A new member goes at the end, with
    // an entry in both tables.
    enum class LevelEnum {
        // Terrace to Bedroom, 0 to 3, are also the positions of the rooms in
        // GameStateManager::Rooms().
        Terrace = 0,
        Kitchen = 1,
        Bathroom = 2,
        Bedroom = 3,
        EditKitchen = 4,
        EditTerrace = 5,
        EditBathroom = 6,
        EditBedroom = 7,
        Wardrobe = 8,
        Farm = 9,
        FoodShop = 10,
        VisitTerrace = 11,
        VisitKitchen = 12,
        VisitBathroom = 13,
        VisitBedroom = 14,
        MiniGameMole = 15,
        MiniGameBird = 16,
        MiniGameLink = 17,
        MiniGameBubble = 18,
        MiniGameRace = 19,
        MiniGameDot = 20,
        AR = 21,
        Wash = 22,
        RoleSelect = 23,
        EditRoleSelect = 24,
        RestoreUser = 25,
        LevelUp = 26,
        Pet = 27,
        Paint = 28,
        AbcStudy = 29,
        Travel = 30,
    };

    static const Level* const Terrace;
    static const Level* const Kitchen;
    static const Level* const Bathroom;
    static const Level* const Bedroom;
    static const Level* const EditKitchen;
    static const Level* const EditTerrace;
    static const Level* const EditBathroom;
    static const Level* const EditBedroom;
    static const Level* const Wardrobe;
    static const Level* const Farm;
    static const Level* const FoodShop;
    static const Level* const VisitTerrace;
    static const Level* const VisitKitchen;
    static const Level* const VisitBathroom;
    static const Level* const VisitBedroom;
    static const Level* const MiniGameMole;
    static const Level* const MiniGameBird;
    static const Level* const MiniGameLink;
    static const Level* const MiniGameBubble;
    static const Level* const MiniGameRace;
    static const Level* const MiniGameDot;
    static const Level* const AR;
    static const Level* const Wash;
    static const Level* const RoleSelect;
    static const Level* const EditRoleSelect;
    static const Level* const RestoreUser;
    static const Level* const LevelUp;
    static const Level* const Pet;
    static const Level* const Paint;
    static const Level* const AbcStudy;
    static const Level* const Travel;
    static const std::array<const Level*, 30> All;

    // Keeps the pointer and not the text, so the name must outlive the level, as a string literal
    // does.
    constexpr Level(LevelEnum value, const char* name) : Value(value), Name(name) {}
    // A copy would have another address and so would no longer equal its constant.
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The first level of `All` with that scene name, or null.
    static const Level* GetLevel(std::string_view name);
    // Gives the scene name, so LevelUp comes out as "Upgrade".
    std::string ToString() const { return Name; }

    const LevelEnum Value;
    const char* const Name;
};

}  // namespace tuvo
