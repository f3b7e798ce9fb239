/*
 * Stores a coin count under the caller's key, and later pays it out through the purchase manager.
 */
#include "economy/OwedCoins.h"

#include <algorithm>

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "framework/UserPrefs.h"

namespace tuvo::OwedCoins {

void Keep(const char* key, int coins) {
    coins = std::max(coins, 0);
    if (UserPrefs::GetInt(key, 0) == coins) return;
    if (coins > 0) {
        UserPrefs::SetInt(key, coins);
    } else {
        UserPrefs::Remove(key);
    }
    UserPrefs::Save();
}

void PayLeft(const char* key) {
    if (!UserPrefs::HasKey(key)) return;
    const int coins = UserPrefs::GetInt(key, 0);
    // Forgotten before it is paid, so that a second call for the key finds nothing to pay.
    Keep(key, 0);
    if (coins > 0) Main::Instance->PurchaseManager->BuyCoin(coins);
    UserPrefs::Save();
}

}  // namespace tuvo::OwedCoins
