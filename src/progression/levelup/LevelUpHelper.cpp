/*
 * Moves the celebrated level towards the pet's, one level and one set of rewards at a time, and
 * passes each change on to storage, the server, the platform and the event bus.
 */
#include "progression/levelup/LevelUpHelper.h"

#include "core/Main.h"
#include "decor/addons/AddOnManager.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "framework/Assert.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "pet/MainGameLogic.h"
#include "platform/SDKManager.h"

namespace tuvo {

int LevelUpHelper::StoredLevel() { return std::max(UserPrefs::GetInt(LastLevelPref, 1), 1); }

void LevelUpHelper::ClearPrefs() { UserPrefs::Remove(LastLevelPref); }

// With 4 celebrated and the pet at 6, this holds for two celebrations, to 5 and then to 6.
bool LevelUpHelper::LevelUpReady() const { return CurrentLevel < Main::Instance->MainGameLogic->Level(); }

bool LevelUpHelper::UnlockLevel() {
    Assert::State(LevelUpReady(), "Game level must be > current level");
    const int level = CurrentLevel + 1;
    curAwards = Main::Instance->PurchaseManager->GiveLevelUpReward(level);

    // Has to run before ChangeCurrentLevel, since CurrentLevel is still the old end of the range.
    for (const auto& garment :
         Main::Instance->WardrobeItemManager->NewlyUnlockItemsInLevels(CurrentLevel, level, false)) {
        curAwards.push_back({"解锁" + garment->AddOn->Name(), garment->Category->NameIcon, garment->AddOn->Id(), 0});
    }
    Main::Instance->AddOnManager->WriteChanges();
    ChangeCurrentLevel(level, true);
    return true;
}

void LevelUpHelper::ChangeCurrentLevel(int level, bool writeChange) {
    CurrentLevel = level;
    UserPrefs::SetInt(LastLevelPref, level);
    Main::Instance->GameNetwork->UserService->UploadUserInfo();
    Main::Instance->SDKManager->SetUserLevel(level);
    // Fired once the new level is set and stored, so listeners read the new one.
    Main::Instance->EventBus->FireEvent(EventId::LEVEL_CHANGE);
    if (writeChange) UserPrefs::SaveDelayed();
}

}  // namespace tuvo
