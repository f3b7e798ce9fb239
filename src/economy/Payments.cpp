/*
 * Turns the answer to a payment into goods, a reward window and the `SDK_PAY` event. A payment
 * adds its listener and goes to the SDK manager; a success then passes through `Succeed`, which
 * grants, announces and reports in that order, while a failure is only announced. A restored
 * purchase is granted on a path of its own that fires no event. Two stored keys carry what a later
 * run may need: the outfit being paid for, and a dog that is paid but not yet placed.
 */
#include "economy/Payments.h"

#include "album/PaintWindow.h"
#include "album/photo/ARDataControl.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "economy/GiftContents.h"
#include "economy/GiftManager.h"
#include "economy/ItemId.h"
#include "economy/PurchaseManager.h"
#include "economy/SDKProduct.h"
#include "framework/UserPrefs.h"
#include "platform/SDKManager.h"
#include "world/manager/PetManager.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo::Payments {
namespace {

constexpr const char* OutfitKey = "Payments.Outfit";
constexpr const char* DogDueKey = "Payments.DogDue";

bool IsPhotoRole(int product) {
    return product == SDKProduct::ARBig || product == SDKProduct::ARTwo || product == SDKProduct::ARTenvi;
}

// Answers what the reward window is to list.
RewardList Grant(int product) {
    Main& main = *Main::Instance;
    if (SDKProduct::IsDiamondPack(product)) {
        const int amount = SDKProduct::Products.at(product).Amount;
        main.PurchaseManager->BuyDiamond(amount);
        // The pack is listed under its own product id, with the diamonds it gave as the count.
        return {{product, amount}};
    }
    if (const RewardList contents = GiftContents(product); !contents.empty()) {
        main.GiftManager->BuyGift(product);
        return contents;
    }
    if (product == SDKProduct::BuyPaint) {
        PaintWindow::BuyPaintSuc();
        // An empty list makes `PaySuccWindow` open no reward window.
        return {};
    }
    // The mini-game's payout panel that sold it shows the doubled coins itself.
    if (product == SDKProduct::DoubleCoin) {
        main.UserManager->BuyDoubleCoin();
        return {};
    }

    if (IsPhotoRole(product)) {
        ARDataControl::Instance().UpdateBuyStatus(product);
    } else if (ItemId::IsFood(product)) {
        main.PurchaseManager->GetRewardItem(product, 1);
    } else if (product == SDKProduct::GiftWeekDiamond || product == SDKProduct::GiftWeekGold) {
        // A week card gets this far only when `GiftContents` lists nothing for it; the reward
        // window then shows the card itself.
        main.GiftManager->BuyGift(product);
    } else if (product == SDKProduct::Dog) {
        // Only the debt is noted here. `PlaceDogIfDue` pays it, in this run or a later one.
        UserPrefs::SetBool(DogDueKey, true);
    } else {
        return {};
    }
    return {{product, 1}};
}

void Announce(int product, bool paid) {
    Main::Instance->EventBus->FireEvent(EventId::SDK_PAY, SDKManager::PayBackData{product, paid});
}

// A success for something that is not sold is no purchase: the waiting window hears a failure and nothing is granted.
void Succeed(int product) {
    if (!SDKProduct::Products.contains(product)) return Announce(product, false);
    PaySuccWindow(product, true);
    Announce(product, true);
    Main::Instance->SDKManager->UmengPay(product);
}

}  // namespace

void Start(int product, const OnEvent& listener) {
    // Added before the payment starts, so that an answer given during the call itself is heard
    // too.
    Main::Instance->EventBus->AddListener(EventId::SDK_PAY, listener);
    Main::Instance->SDKManager->DoPay(product);
}

void StartDiscount(int product, const OnEvent& listener) {
    Main::Instance->EventBus->AddListener(EventId::SDK_PAY, listener);
    Main::Instance->SDKManager->DoDiscountPay(product);
}

void StartForOutfit(int outfit, const OnEvent& listener) {
    // Stored before the payment starts, because `RestoreSucCallBack` learns only the product and
    // takes the outfit from here.
    UserPrefs::SetInt(OutfitKey, outfit);
    UserPrefs::Save();
    Start(SDKProduct::BuyAnyCloth, listener);
}

int Finish(const OnEvent& listener, const Value& payBackData) {
    // The listener must equal the one given to `Start`. Left in place, it would also hear the
    // answer to the next payment.
    Main::Instance->EventBus->RemoveListener(EventId::SDK_PAY, listener);
    const auto result = payBackData.As<SDKManager::PayBackData>();
    return result.State ? result.Id : 0;
}

void PaySuccCallBack() { Succeed(Main::Instance->SDKManager->CurrentPayId); }

void PayFailCallBack() { Announce(Main::Instance->SDKManager->CurrentPayId, false); }

void PaySuccCallBack2(const std::string& payCode) {
    const int product = SDKProduct::GetProductIDByAndriodKey(payCode);
    Log::Error("productID" + payCode);
    Log::Error(Format("转换productID{}", product));
    // A code whose product is not in the table ends as a failure in `Succeed`.
    Succeed(product);
}

// Three products are normally granted by the window that sells them, which is not open now.
void RestoreSucCallBack(const std::string& payCode) {
    const int product = SDKProduct::GetProductIDByAndriodKey(payCode);
    if (product == SDKProduct::GiftAllRole || product == SDKProduct::GiftEnergy) {
        Main::Instance->GiftManager->BuyGift(product);
    } else if (product == SDKProduct::BuyAnyCloth) {
        // `BuyAddon` passes over an owned outfit and an id that finds no add-on, so restoring the
        // same outfit again changes nothing.
        Main::Instance->PurchaseManager->BuyAddon(UserPrefs::GetInt(OutfitKey));
    }
    PaySuccWindow(product, false);
}

void PaySuccWindow(int product, bool showReward) {
    const RewardList rewards = Grant(product);
    UserPrefs::Save();

    // The dog arrives when the player has seen it in the reward window.
    const Callback lastStep = product == SDKProduct::Dog ? Callback(&PlaceDogIfDue) : Callback();
    if (!showReward) return lastStep();
    // An empty list drops the last step along with the window. The dog does not lose its step this
    // way, as its grant lists a reward.
    if (!rewards.empty()) Rewards::Show(rewards, lastStep, IsPhotoRole(product) ? "ar" : "pet");
}

void PlaceDogIfDue() {
    if (!UserPrefs::GetBool(DogDueKey)) return;
    // The debt is cleared before the dog is placed, so that the reward window's OK and a later
    // start cannot both place it.
    UserPrefs::Remove(DogDueKey);
    UserPrefs::Save();
    Main::Instance->PetManager->PutDogDone();
}

void GrantAllRolePass() {
    Main::Instance->GiftManager->BuyGift(SDKProduct::GiftAllRole);
    Main::Instance->PetRoleManager->GiftBagToSummonAll();
}

}  // namespace tuvo::Payments
