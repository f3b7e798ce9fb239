/*
 * Runs two offers of the pet world. `OpenOnceWindow` keeps the terms of one lock, and its window's
 * button calls `OnOnceCallback`, which tests the balance and runs the kept callback. The offer for
 * everything spends diamonds and sets a stored flag, or leads to the diamond gift and comes back
 * when that closes. There is one set of kept terms, so opening another offer replaces them.
 */
#include "economy/PetOnceLockManager.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "farm/pasture/PastureController.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* UnlockAllKey = "PetOnceLockManager.UnlockAllKey";

}  // namespace

PetOnceLockManager::PetOnceLockManager() : isUnlockAll(UserPrefs::GetBool(UnlockAllKey)) {
    // A player who has opened all three areas piece by piece gets the flag as well. This runs at
    // the first use of the singleton, so `Main` and its farm manager must exist by then.
    if (!isUnlockAll && Main::Instance->FarmManager->AllUnLock() && ParkControl::Instance().AllUnLock() &&
        PastureController::AllUnLock()) {
        SetIsAllUnlock(true);
    }
}

// Fires no event: a caller that unlocks during play fires `Pet_Diamond_Unlock_All` itself, after
// this.
void PetOnceLockManager::SetIsAllUnlock(bool unlocked) {
    isUnlockAll = unlocked;
    UserPrefs::SetBool(UnlockAllKey, unlocked);
}

void PetOnceLockManager::OpenOnceWindow(int level, int price, const std::string& name, ConsumeType type,
                                        LockType lockType, Callback callback, Callback adsCallback) {
    OnceCallBack = std::move(callback);
    consumeType = type;
    m_lockType = lockType;
    m_price = price;
    m_level = level;

    const std::string title = Format("{}级解锁", level);
    const std::string context =
        Format("[7d5027]消耗[fe2321]{}{}[-]即可解锁{}[-]", price, type == ConsumeType::Diamond ? "钻石" : "金币", name);
    const Callback buy{this, &PetOnceLockManager::OnOnceCallback};
    WindowManager::OpenWindow(WindowType::PetOnceLockWindow, {title, context, buy, nullptr, adsCallback});
}

// Reaching the level exactly is enough: an offer for level 8 answers true from level 8 on.
bool PetOnceLockManager::OfferReachedByLevel() const { return Main::Instance->MainGameLogic->Level() >= m_level; }

void PetOnceLockManager::OnOnceCallback() {
    Main& main = *Main::Instance;
    if (m_lockType != LockType::Farm) {
        if (!main.PurchaseManager->HasEnoughMoneyToSpend(consumeType, m_price)) {
            // The callback is not run and the terms stay, so the same offer can be confirmed again
            // with a fuller wallet.
            return consumeType == ConsumeType::Diamond ? main.GiftManager->OpenDiamondGift()
                                                       : main.GiftManager->OpenCoinShop();
        }
        Analytics::Report(UmengEvents::ev_unlock_one_gift_1114);
    }
    OnceCallBack();
}

void PetOnceLockManager::OnUnlockAllCallback(Ref<WindowBase> window) {
    Main& main = *Main::Instance;
    const OnEvent offerAgain{this, &PetOnceLockManager::DiamondGiftClose};
    // Once everything is open, the offer asks for nothing more.
    if (!isUnlockAll && !main.PurchaseManager->HasEnoughDiamondToSpend(UnlockAllPrice)) {
        WindowManager::CloseWindow(window);
        // With 2000 diamonds against the price of 2100, the offer closes and waits here for the
        // gift window to close.
        main.EventBus->AddListener(EventId::GIFT_WIN_CLOSE, offerAgain);
        return main.GiftManager->OpenDiamondGift();
    }

    if (!isUnlockAll) {
        main.PurchaseManager->ConsumeDiamond(UnlockAllPrice);
        SetIsAllUnlock(true);
        main.EventBus->FireEvent(EventId::Pet_Diamond_Unlock_All);
        Analytics::Report(UmengEvents::ev_unlock_all_gift_1113);
    }
    // A listener left by an earlier try with too few diamonds could otherwise bring the offer back
    // after the purchase.
    main.EventBus->RemoveListener(EventId::GIFT_WIN_CLOSE, offerAgain);
    WindowManager::CloseWindow(window);
}

void PetOnceLockManager::DiamondGiftClose() {
    // Heard once: each further try with too few diamonds adds the listener anew.
    Main::Instance->EventBus->RemoveListener(EventId::GIFT_WIN_CLOSE, {this, &PetOnceLockManager::DiamondGiftClose});
    // The offer comes back from the way to more diamonds only. Once the diamond shop is closed, a gift window that
    // closes later, anywhere, has nothing to do with it.
    if (WindowManager::GetWindow(WindowType::GoldShop)) WindowManager::OpenWindow(WindowType::UnLockAllWindow);
}

}  // namespace tuvo
