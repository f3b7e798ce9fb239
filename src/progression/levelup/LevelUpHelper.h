#pragma once

#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"

namespace tuvo {

// The level that has been celebrated so far. It trails the pet's level until the game has room for a celebration,
// and each celebration grants one level's rewards.
class LevelUpHelper {
public:
    // An award with id 0 is a farm plot, whose number is its count.
    using LevelUpAward = tuvo::LevelUpAward;

    static constexpr const char* LastLevelPref = "LevelUpHelper.LastLevel";
    // Stands for a farm plot where an item id is needed.
    static constexpr int DiKuaiId = ItemId::LandPlot;
    // How long a celebration's light shows, in the rooms and outdoors, before the level's window opens.
    static constexpr float LightSeconds = 2.3f;

    void Init() { CurrentLevel = StoredLevel(); }
    static int StoredLevel();
    static void ClearPrefs();

    bool LevelUpReady() const;
    // Celebrates the next level. Throws unless one is ready.
    bool UnlockLevel();
    // Jumps without any reward.
    void ChangeCurrentLevel(int level, bool writeChange);
    // No level has a birthday party.
    bool IsShouldShowParty(int /*level*/) const { return false; }

    int CurrentLevel = 1;
    // Those of the latest celebration.
    std::vector<LevelUpAward> curAwards;
    // The game, not the player, opened the level window.
    bool IsAutoUp = false;
};

}  // namespace tuvo
