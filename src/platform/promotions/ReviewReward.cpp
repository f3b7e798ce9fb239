/*
 * Asks for a store rating and hands out a one-time gift. ShowIOSComTip stops if the stored flag is
 * set, and otherwise leads to CommitOk through the tip's OK button. CommitOk opens the store page,
 * gives the outfit or coins, and saves the flag.
 */
#include "platform/promotions/ReviewReward.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/addons/AddOnManager.h"
#include "economy/PurchaseManager.h"
#include "framework/UserPrefs.h"
#include "platform/SDKManager.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo::ReviewReward {
namespace {

constexpr const char* GivenKey = "AdsManager.ioscomkey";
constexpr int BasketballKit = 9101314;
constexpr int CoinsInstead = 2000;

}  // namespace

bool IsComment() { return UserPrefs::GetBool(GivenKey); }

void ShowIOSComTip() {
    if (IsComment()) return;
    TipsWindow::Show("Tuvokin，给五星好评，送炫酷篮球运动装哟！", Callback(&CommitOk), nullptr,
                     Main::Instance->UserManager->GetRoleName() + "要穿");
}

void CommitOk() {
    Main::Instance->SDKManager->OpenComment(Settings::Get("publish.store_id", "1000000001"));
    const AddOnPtr outfit = Main::Instance->AddOnManager->GetAddOn(BasketballKit);
    // Worked out before the purchase, which would change IsBought, and kept for the message below.
    // An outfit that cannot be found counts as not new, so coins are paid.
    const bool isNew = outfit && !outfit->IsBought();
    if (isNew) {
        Main::Instance->AddOnManager->BuyAddOn(outfit, true);
    } else {
        Main::Instance->PurchaseManager->BuyCoin(CoinsInstead);
    }
    UserPrefs::SetBool(GivenKey, true);
    UserPrefs::Save();
    // The tip that asked is still open, and an open window ignores new arguments.
    WindowManager::Instance->CallLater("ReviewTip", 0, [isNew] {
        // The amount is written out in the text and has to change together with CoinsInstead.
        TipsWindow::Show(isNew ? "恭喜获得炫酷篮球运动装！" : "已有篮球运动装了，送你2000金币！");
    });
}

}  // namespace tuvo::ReviewReward
