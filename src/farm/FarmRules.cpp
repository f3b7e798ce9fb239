/*
 * Answers what farm code asks before it acts, about level, money, stealing and ripeness, through
 * the managers that hang off Main::Instance. Pay, DogCatchesThief and HasEnergyToSteal do more
 * than answer: they also open the shop, window or tip that tells the player of the outcome. No
 * state is kept here between calls.
 */
#include "farm/FarmRules.h"

#include "core/Main.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "net/ServiceTime.h"
#include "pet/MainGameLogic.h"
#include "social/VisitController.h"
#include "world/manager/PetManager.h"
#include "world/roles/tasks/PetTaskWindow.h"

namespace tuvo::FarmRules {

int PlayerLevel() { return Main::Instance->MainGameLogic->Level(); }

void Listen(bool listen, int eventId, const OnEvent& listener) {
    // Without a Main there is no bus to reach, so the call does nothing.
    if (!Main::Instance) return;
    EventBus& bus = *Main::Instance->EventBus;
    listen ? bus.AddListener(eventId, listener) : bus.RemoveListener(eventId, listener);
}

bool Pay(ConsumeType currency, int price) {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    if (!wallet.HasEnoughMoneyToSpend(currency, price)) {
        GiftManager& shops = *Main::Instance->GiftManager;
        currency == ConsumeType::Diamond ? shops.OpenDiamondGift() : shops.OpenCoinShop();
        return false;
    }
    // Reached only once the check has passed, so an answer of false means that nothing was taken.
    wallet.ConsumeMoney(currency, price);
    return true;
}

void Refund(ConsumeType currency, int price) {
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    if (currency == ConsumeType::Coin) wallet.BuyCoin(price);
    if (currency == ConsumeType::Diamond) wallet.BuyDiamond(price);
}

bool IsStealVisit() { return Main::Instance->VisitController->VisitType == VisitController::VType::Pet; }

bool DogCatchesThief() {
    const PetManager& world = *Main::Instance->PetManager;
    if (!world.IsHasVisitDog() || !world.StealHaveDog()) return false;
    PetTaskWindow::OpenDog(TaskWinType::Dog);
    return true;
}

bool HasEnergyToSteal() {
    if (Main::Instance->MainGameLogic->CanPetSteal()) return true;
    Main::Instance->PetManager->ShowHungryTip();
    return false;
}

std::int64_t PlantTimeOf(const Cmd::PetBuildInfo& build) { return ParseLong(build.plantTime.value_or("")).value_or(0); }

bool IsRipeForStealing(const Cmd::PetBuildInfo& build, std::optional<int> needSeconds) {
    // An earlier theft outranks ripeness, so this test comes first.
    if (build.stolenTimes >= 1) return false;
    if (build.IsRipe) return true;
    const std::int64_t start = PlantTimeOf(build);
    // A missing or unreadable plantTime gives 0 and unknown goods give no needSeconds; neither
    // counts as ripe by time.
    return start > 0 && needSeconds && ServiceTime::MatureRemain(start, *needSeconds) == TimeSpan();
}

}  // namespace tuvo::FarmRules
