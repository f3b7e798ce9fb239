// Grooming and eating.

#include "core/Main.h"
#include "data/tables/FarmTables.h"
#include "data/tables/ItemTables.h"
#include "economy/ItemId.h"
#include "framework/Assert.h"
#include "framework/GameLog.h"
#include "framework/UserPrefs.h"
#include "pet/MainGameLogic.h"
#include "pet/OwnPet.h"
#include "platform/SDKManager.h"

namespace tuvo {
namespace {

constexpr float Full = MainGameLogic::MeterMax;

// Counts from the start value, so calls do not add up: from 40 a factor of 0.5 gives 70 however
// often it is passed.
float Progressed(float start, float cleanFactor) { return std::min(start + (Full - start) * cleanFactor, Full); }
// Takes a negative amount too; 20 with -30 stops at 0.
float Raised(float meter, int amount) { return std::clamp(meter + static_cast<float>(amount), 0.f, Full); }
bool IsNearlyFull(float meter) { return MainGameLogic::AreApproxEqual(meter, Full); }

// The fields not copied keep the defaults of FoodTable.
FoodTable AsFood(const BarnItemsTable& item) {
    FoodTable food;
    food.Id = item.ID;
    food.Eat = item.eat;
    return food;
}

}  // namespace

void MainGameLogic::CheckProgress(GroomingStateEnum state, std::string_view complaint, float cleanFactor) const {
    Assert::State(m_groomingState == state, complaint);
    Assert::IsTrue(cleanFactor >= 0 && cleanFactor <= 1, "cleanFactor must be >= 0 & <= 1");
}

float MainGameLogic::OnShoweringStart() {
    Assert::State(!IsGrooming(), "Already grooming");
    SetGroomingState(GroomingStateEnum::Showering, false);
    // Read after the state change, whose recalculation may have lowered the meter for the time
    // before the shower.
    return StartBodyCleanliness = BodyCleanliness;
}

void MainGameLogic::OnShower(float cleanFactor) {
    CheckProgress(GroomingStateEnum::Showering, "Must be showering", cleanFactor);
    const float before = GroomMeter();
    // No change, no experience, so holding still at one factor earns nothing.
    if (!ChangeBodyCleanliness(Progressed(StartBodyCleanliness, cleanFactor))) return;
    // The body weighs 0.15: from 40 to 70 GroomMeter rises by 4.5, which XpAddRatio turns into
    // experience.
    const float xp = (GroomMeter() - before) * XpAddRatio;
    ApplyXpChange(xp, true);
    GatherStar(MainXpStar::Type::Bathroom, addXpShow, xp);
}

void MainGameLogic::OnShoweringEnd() {
    SetGroomingState(GroomingStateEnum::NotGrooming, true);
    StartBodyCleanliness = -1;
}

float MainGameLogic::OnTeethCleaningStart() {
    SetGroomingState(GroomingStateEnum::TeethCleaning, false);
    return StartTeethCleanliness = TeethCleanliness;
}

void MainGameLogic::OnTeethClean(float cleanFactor) {
    CheckProgress(GroomingStateEnum::TeethCleaning, "Must be teeth cleaning", cleanFactor);
    const float before = GroomMeter();
    if (ChangeTeethCleanliness(Progressed(StartTeethCleanliness, cleanFactor))) {
        // Earns as a shower does, but sends no star.
        ApplyXpChange((GroomMeter() - before) * XpAddRatio, true);
    }
}

void MainGameLogic::OnTeethCleaningEnd() {
    SetGroomingState(GroomingStateEnum::NotGrooming, true);
    StartTeethCleanliness = -1;
}

void MainGameLogic::OnPeeStart() {
    Assert::State(!IsGrooming(), "Already grooming");
    SetGroomingState(GroomingStateEnum::Peeing, false);
    // UpdatePee derives its step from this; taken after the switch, it includes the fall up to
    // now.
    StartPeeliness = Peeliness;
}

void MainGameLogic::OnPeeEnd() {
    SetGroomingState(GroomingStateEnum::NotGrooming, true);
    // Cleared last, since the recalculation inside SetGroomingState still runs as peeing and may
    // add one more step from it.
    StartPeeliness = -1;
}

bool MainGameLogic::CanEatFood(const FoodTable* foodItem) const {
    if (!foodItem) return false;
    switch (foodItem->Id) {
        case ItemId::EnergyPotion: return !IsNearlyFull(SleepyMeter);
        // Judged from the other end: refused once the food meter is within 0.4 of empty.
        case ItemId::HungerPotion: return !AreApproxEqual(FoodMeter, 0);
        case ItemId::HealingPotion:
            // One of the four at about 99.6 or lower is enough. Cleanliness counts as the weighted
            // sum, so a slightly dirty part may pass as full.
            return !std::ranges::all_of(std::array{FunMeter, FoodMeter, GroomMeter(), SleepyMeter}, IsNearlyFull);
        default: return CanEat();
    }
}

bool MainGameLogic::CanEatFood(const BarnItemsTable* item) const {
    if (!item) return false;
    const FoodTable food = AsFood(*item);
    return CanEatFood(&food);
}

void MainGameLogic::OnFoodEat(const BarnItemsTable* item) {
    const FoodTable food = AsFood(*item);
    OnFoodEat(&food);
}

void MainGameLogic::OnFoodEat(const FoodTable* foodItem) {
    const FoodTable& food = *foodItem;
    if (food.Sleep) EatForSleep(food.Sleep);
    if (food.Eat) EatForHunger(food.Eat);
    if (food.Play) EatForFun(food.Play);
    // Washing comes after hunger, which lowers TeethCleanliness, so it also makes up for that
    // loss.
    if (food.Wash) EatForCleanliness(food.Wash);
    GameLog::Debug("sleep:{0} eat:{1} play:{2} wash:{3}", food.Sleep, food.Eat, food.Play, food.Wash);
    if (!food.Sleep && !food.Eat && !food.Play && !food.Wash) return;

    Main::Instance->SDKManager->UmengUse(std::to_string(food.Id), 1, 0);
    // Food may have filled SleepyMeter, and a rested pet does not sleep on.
    if (MustWakeUp()) SetSleeping(false, false);
    // One save for the changes above, which were made without one.
    UserPrefs::SaveDelayed();
}

// The pet reacts to the meter, so the meter is set first.
void MainGameLogic::EatForSleep(int amount) {
    const float value = Raised(SleepyMeter, amount);
    // Pays for points really gained: 90 with 30 more earns 10.
    if (value > SleepyMeter) Reward(MainXpStar::Type::Bedroom, value - SleepyMeter);
    ChangeSleepyMeter(value);
    Pet().EatSleepFood();
}

void MainGameLogic::EatForHunger(int amount) {
    const float value = Raised(FoodMeter, amount);
    if (const float gain = value - FoodMeter; gain > 0) {
        Reward(MainXpStar::Type::Kitchen, gain * XpAddRatio);
        // Teeth lose what hunger gains: food at 80 with 30 more gains 20, so teeth go from 90 to
        // 70.
        ChangeTeethCleanliness(TeethCleanliness - gain);
    }
    ChangeFoodMeter(value);
    Pet().EatHungryFood();
}

void MainGameLogic::EatForFun(int amount) {
    const float value = Raised(FunMeter, amount);
    if (value > FunMeter) Reward(MainXpStar::Type::Terrace, value - FunMeter);
    ChangeFunMeter(value);
}

void MainGameLogic::EatForCleanliness(int amount) {
    // Taken before the three changes so that experience follows the weighted rise; parts that were
    // full add nothing to it.
    const float before = GroomMeter();
    ChangeBodyCleanliness(Raised(BodyCleanliness, amount));
    ChangeTeethCleanliness(Raised(TeethCleanliness, amount));
    ChangePeeliness(Raised(Peeliness, amount));
    if (GroomMeter() > before) Reward(MainXpStar::Type::Bathroom, (GroomMeter() - before) * XpAddRatio);
    Pet().EatCleanFood();
}

void MainGameLogic::AdsRewardSleepyFull() {
    // Pays for the full 100 points, however much was missing.
    Reward(MainXpStar::Type::Bedroom, Full);
    // Does not wake a sleeping pet here; that is left to UpdateSleep.
    ChangeSleepyMeter(Full);
    Pet().EatSleepFood();
}

}  // namespace tuvo
