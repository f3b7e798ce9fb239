#pragma once

#include "economy/ConsumeType.h"
#include "framework/Prelude.h"
#include "framework/Singleton.h"

namespace tuvo {

class WindowBase;

// The pet world's offers to unlock now what a level would unlock later: one plot, building or land, or all of them.
class PetOnceLockManager : public Singleton<PetOnceLockManager> {
public:
    enum class LockType { Farm, Pasture, Park };
    static constexpr int UnlockAllPrice = 2100;

    PetOnceLockManager();

    bool IsAllUnlock() const { return isUnlockAll; }
    void SetIsAllUnlock(bool unlocked);

    // `callback` spends the price, unlocks and fires `Pet_Once_Lock_Window_Close`. For the farm it also tests the
    // balance itself.
    void OpenOnceWindow(int level, int price, const std::string& name, ConsumeType type, LockType lockType,
                        Callback callback, Callback adsCallback = {});
    void OnOnceCallback();
    // Whether the pet has reached the level of what the open offer sells, as it may while the offer stands.
    bool OfferReachedByLevel() const;
    // Buys everything, and closes the window when one is given.
    void OnUnlockAllCallback(Ref<WindowBase> window);

private:
    void DiamondGiftClose();

    bool isUnlockAll = false;
    Callback OnceCallBack;
    ConsumeType consumeType = ConsumeType::None;
    LockType m_lockType = LockType::Farm;
    int m_price = 0;
    int m_level = 0;
};

}  // namespace tuvo
