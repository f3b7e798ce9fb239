// Experience, level and energy.

#include "core/GameConfig.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/PlayerTables.h"
#include "decor/addons/AddOnManager.h"
#include "framework/EventBus.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "progression/guide/GuideManager.h"

namespace tuvo {
namespace {

// Keeps rounding in the sum of small gains from holding the pet just short of a level.
constexpr double XpTolerance = 0.001;
// Must not drop below 1, or PlayXpEffect could swallow a star whose sum has already been cleared.
constexpr float XpPerGatheredStar = 2;

}  // namespace

double MainGameLogic::Xp() const { return Main::Instance->UserManager->GetXP(); }

int MainGameLogic::Level() const {
    if (!LevelCache) LevelCache = GetLevelForXp(Xp());
    return *LevelCache;
}

float MainGameLogic::LevelProgress() const {
    if (!LevelProgressCache) {
        // Needed experience is a running total: with 100 for level 1 and 250 for level 2, a total
        // of 175 is halfway through level 2.
        const double reached = GetNeedXpAtLevel(Level() - 1);
        LevelProgressCache = static_cast<float>((Xp() - reached) / (GetNeedXpAtLevel(Level()) - reached));
    }
    return *LevelProgressCache;
}

void MainGameLogic::ForgetLevel() {
    LevelCache.reset();
    LevelProgressCache.reset();
}

// Stops at the last level, however high the total.
int MainGameLogic::GetLevelForXp(double xp) const {
    int level = 1;
    while (level < MaxLevel() && xp + XpTolerance >= GetNeedXpAtLevel(level)) ++level;
    return level;
}

// Level 0 counts as 0, the start of level 1. A level past the last throws, where GetRewardLevelUp
// gives null.
double MainGameLogic::GetNeedXpAtLevel(int level) const { return level < 1 ? 0 : XpAtLevel.at(level - 1)->needexp; }

const RoleLvupTable* MainGameLogic::GetRewardLevelUp(int level) const {
    return level >= 1 && level <= MaxLevel() ? XpAtLevel[level - 1] : nullptr;
}

float MainGameLogic::ChargeXpBoost() const {
    // A sum of 50 makes 5 percent, so a gain of 10 becomes 10.5.
    return static_cast<float>(Main::Instance->AddOnManager->BoughtAddOnsBoosterSum()) * 0.1f;
}

bool MainGameLogic::ApplyXpChange(double change, bool fireChange) {
    const GuideManager& guides = GuideManager::Instance();
    if (guides.IsGuiding() || (guides.Enable() && !guides.IsFinish(GuideEnum::BedroomGetup))) return false;
    return ChangeXp((1 + ChargeXpBoost() * 0.01) * change + Xp(), fireChange);
}

bool MainGameLogic::ChangeXp(double newXp, bool fireChange) {
    const double cap = GetNeedXpAtLevel(MaxLevel());
    // At the cap nothing more is added, and a total already above it is not pulled down.
    if (Xp() > cap || AreEqual(Xp(), cap)) return false;
    // ChangeXP is given the difference: at 990 with a cap of 1000, a gain of 25 adds 10.
    Main::Instance->UserManager->ChangeXP(std::min(cap, newXp) - Xp());
    // Before the event, so that its listeners read the new level.
    ForgetLevel();
    if (fireChange) Main::Instance->EventBus->FireEvent(EventId::XP_CHANGE);
    return true;
}

void MainGameLogic::SetXP(double xp) {
    Main::Instance->UserManager->SetXp(std::min(GetNeedXpAtLevel(MaxLevel()), xp));
    ForgetLevel();
    Main::Instance->EventBus->FireEvent(EventId::XP_CHANGE);
}

void MainGameLogic::PlayXpEffect(MainXpStar::Type type, float num) {
    // The fraction is cut off, so 2.7 is sent as 2, and 1 or less sends nothing.
    if (num > 1) Main::Instance->EventBus->FireEvent(EventId::PLAY_XP_EFFECT, MainXpStar{type, static_cast<int>(num)});
}

void MainGameLogic::Reward(MainXpStar::Type star, float xp) {
    ApplyXpChange(xp, true);
    // Played without the booster's share, and even when ApplyXpChange grants nothing.
    PlayXpEffect(star, xp);
}

// Gains that trickle in are saved up until they are worth a star.
void MainGameLogic::GatherStar(MainXpStar::Type star, float& gathered, float xp) {
    gathered += xp;
    // 1.5 and 0.8 more make 2.3, which sends 2; the sum then restarts at 0, not at 0.3.
    if (gathered > XpPerGatheredStar) PlayXpEffect(star, std::exchange(gathered, 0));
}

// Strictly more than the price, so some energy is left after paying.
bool MainGameLogic::CanOpenBox() const { return SleepyMeter > Main::Instance->GameConfig->GetVisitRewardEnergy(); }
bool MainGameLogic::CanPetSteal() const { return SleepyMeter > Main::Instance->GameConfig->GetPetStealEnergy(); }

void MainGameLogic::ChangeSleepByOpenBox() {
    ChangeSleepyMeter(SleepyMeter - Main::Instance->GameConfig->GetVisitRewardEnergy());
}

void MainGameLogic::ChangeSleepBySteal() {
    Analytics::Report(UmengEvents::ev_tou_1070);
    ChangeSleepyMeter(SleepyMeter - Main::Instance->GameConfig->GetPetStealEnergy());
}

}  // namespace tuvo
