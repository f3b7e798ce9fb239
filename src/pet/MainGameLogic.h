/*
 * Holds the pet's condition and offers the calls through which the rest of the game changes it.
 * Washing and teeth cleaning run as start, progress, end: the start records the meter, progress
 * calls raise it from there, and the end lets it fall again. Peeing has no progress call and is
 * filled by the recalculation instead. Experience itself lies with the UserManager; gains pass
 * through ApplyXpChange, and the level is worked out from the total and cached.
 */
#pragma once

#include "framework/Prelude.h"
#include "pet/MainXpStar.h"

namespace tuvo {

struct BarnItemsTable;
struct FoodTable;
struct RoleLvupTable;

// The pet's needs and growth: six meters that fall with the wall clock and rise through care, sleep and the bedroom
// light, and the experience that every gain earns. It lives on the composition root's object for the whole run.
class MainGameLogic : public Behaviour {
public:
    enum class MakingFunStateEnum { NotMakingFun, Petting, PlayingMiniGame };
    // Independent of the state above: neither setter looks at the other one.
    enum class GroomingStateEnum { NotGrooming, Showering, TeethCleaning, Peeing };

    // The Set methods do not enforce this; code that raises a meter caps it.
    static constexpr float MeterMax = 100;
    // Inclusive, so exactly 40 already counts as a need.
    static constexpr float LowThreshold = 40;
    static constexpr float HighThreshold = 60;
    // Bars falling asleep above 90, though a pet already asleep goes on to 100. After waking at
    // 100 it takes 400 seconds at 0.025 a second until it can sleep again.
    static constexpr float SleepyMeterLimit = 90;

    // From 0, the worst, to 100. Change them through the setters only.
    float FunMeter = MeterMax;
    float FoodMeter = MeterMax;
    float BodyCleanliness = MeterMax;
    float TeethCleanliness = MeterMax;
    float Peeliness = MeterMax;
    float SleepyMeter = MeterMax;  // also the energy for outings

    // Needs Main with its GameConfig and TableManager; Tick stays idle until it has run.
    void Init();
    void OnAppPause();
    void OnAppResume();
    static void ClearPrefs();
    void QuitGame();

    // Brings the meters up to now. True when it applied a step.
    bool RecalculateMeters(bool saveChange = true);

    // True when the value changed.
    bool SetFunMeter(float value, bool saveChange);
    bool SetFoodMeter(float value, bool saveChange);
    bool SetBodyCleanliness(float value, bool saveChange);
    bool SetTeethCleanliness(float value, bool saveChange);
    bool SetPeeliness(float value, bool saveChange);
    bool SetSleepyMeter(float value, bool saveChange);
    // The Change forms put the value in UserPrefs without asking for a save, so that a caller can
    // change several meters and save once, as OnFoodEat does.
    bool ChangeFunMeter(float value) { return SetFunMeter(value, false); }
    bool ChangeFoodMeter(float value) { return SetFoodMeter(value, false); }
    bool ChangeBodyCleanliness(float value) { return SetBodyCleanliness(value, false); }
    bool ChangeTeethCleanliness(float value) { return SetTeethCleanliness(value, false); }
    bool ChangePeeliness(float value) { return SetPeeliness(value, false); }
    bool ChangeSleepyMeter(float value) { return SetSleepyMeter(value, false); }
    void AddFoodMeter(float meter) { ChangeFoodMeter(std::min(FoodMeter + meter, MeterMax)); }
    void AddSleepMeter(float meter) { ChangeSleepyMeter(std::min(SleepyMeter + meter, MeterMax)); }

    // Needs.
    float GroomMeter() const { return 0.15f * BodyCleanliness + 0.15f * TeethCleanliness + 0.7f * Peeliness; }
    bool MustMakeFun() const { return FunMeter <= LowThreshold; }
    bool MustShower() const { return BodyCleanliness <= LowThreshold; }
    bool MustCleanTeeth() const { return TeethCleanliness <= LowThreshold; }
    bool MustGroom() const { return GroomMeter() <= LowThreshold; }
    // Goes by the weighted sum, not by Peeliness alone, and keeps the pet from falling asleep.
    bool MustGoToToilet() const { return MustGroom(); }
    // Asks earlier than MustGoToToilet: Peeliness 55 with the rest full is below 60, yet
    // GroomMeter is still 68.5.
    bool MustPee() const { return Peeliness <= HighThreshold; }
    bool CanGoToToilet() const { return Peeliness <= 95; }
    bool ShouldGoToToilet() const { return CanGoToToilet(); }
    bool MustEat() const { return FoodMeter <= LowThreshold; }
    bool ShouldEat() const { return FoodMeter <= HighThreshold; }
    // 99.7 already counts as full, being less than 0.4 away.
    bool CanEat() const { return !AreApproxEqual(FoodMeter, MeterMax); }
    bool MustSleep() const { return SleepyMeter <= LowThreshold; }
    bool ShouldSleep() const { return SleepyMeter <= HighThreshold; }
    bool CanSleep() const { return SleepyMeter <= SleepyMeterLimit; }
    // The tight tolerance lets sleep run on to 100; the loose one would end it near 99.6.
    bool MustWakeUp() const { return AreEqual(SleepyMeter, MeterMax); }

    // Seconds until a meter is empty, or until a sleeping pet is rested.
    float CaculateEat() const { return FoodMeter / FoodMeterDropSecs; }
    float CaculatePee() const { return Peeliness / PeelinessDropSecs; }
    float CaculateBodyClear() const { return BodyCleanliness / BodyCleanlinessDropSecs; }
    float CaculateTeethClear() const { return TeethCleanliness / TeethCleanlinessDropSecs; }
    float CaculateSleepy() const { return SleepyMeter / SleepyMeterInactiveDropSecs; }
    // A meter of 40 at 0.05 a second needs 1200 seconds.
    float CaculateWakeUp() const { return (MeterMax - SleepyMeter) / SleepyMeterGainSecs; }

    // Petting and playing.
    MakingFunStateEnum MakingFunState() const { return m_makingFunState; }
    bool IsMakingFun() const { return m_makingFunState != MakingFunStateEnum::NotMakingFun; }
    bool SetMakingFunState(MakingFunStateEnum state, bool saveChange);
    void OnPettingStart() { SetMakingFunState(MakingFunStateEnum::Petting, false); }
    // Also called by UpdateFun once the stroking animation is over.
    void OnPettingEnd() { SetMakingFunState(MakingFunStateEnum::NotMakingFun, true); }
    void OnMiniGameStart() { SetMakingFunState(MakingFunStateEnum::PlayingMiniGame, false); }
    void OnMiniGameStop() { SetMakingFunState(MakingFunStateEnum::NotMakingFun, true); }

    // Grooming. A start answers the meter's value; a factor of 0 to 1 is the progress from there to full.
    GroomingStateEnum GroomingState() const { return m_groomingState; }
    bool IsGrooming() const { return m_groomingState != GroomingStateEnum::NotGrooming; }
    bool IsPeeing() const { return m_groomingState == GroomingStateEnum::Peeing; }
    bool SetGroomingState(GroomingStateEnum state, bool saveChange);
    float OnShoweringStart();
    // The factor is the total progress, not an addition, so repeating it changes nothing.
    void OnShower(float cleanFactor);
    void OnShoweringEnd();
    float OnTeethCleaningStart();
    void OnTeethClean(float cleanFactor);
    void OnTeethCleaningEnd();
    void OnPeeStart();
    void OnPeeEnd();

    // Sleep and light. A pet that is rested, or needs the toilet, refuses to sleep.
    bool IsSleeping() const { return m_isSleeping; }
    bool IsBedroomLightOn() const { return m_isBedroomLightOn; }
    bool SetSleeping(bool newSleeping, bool saveChange);
    bool EnableSleeping(bool enable);
    bool SetBedroomLight(bool on, bool saveChange);
    void TurnBedroomLight(bool on) { SetBedroomLight(on, true); }

    // Eating.
    bool CanEatFood(const FoodTable* foodItem) const;
    bool CanEatFood(const BarnItemsTable* item) const;
    void OnFoodEat(const FoodTable* foodItem);
    void OnFoodEat(const BarnItemsTable* item);
    void AdsRewardSleepyFull();

    // Experience and level.
    double Xp() const;
    int Level() const;
    float LevelProgress() const;
    int MaxLevel() const { return static_cast<int>(XpAtLevel.size()); }
    // Null while the table has no rows.
    const RoleLvupTable* MaxLevelTable() const { return GetRewardLevelUp(MaxLevel()); }
    bool IsMaxLevel() const { return Level() == MaxLevel(); }
    int GetLevelForXp(double xp) const;
    double GetNeedXpAtLevel(int level) const;
    const RoleLvupTable* GetRewardLevelUp(int level) const;
    float ChargeXpBoost() const;  // percent
    // Grants a gain with the booster on top; none before the tutorial has woken the pet.
    bool ApplyXpChange(double change, bool fireChange);
    // Takes the new total, not the gain, and adds no booster.
    bool ChangeXp(double newXp, bool fireChange);
    void SetXP(double xp);
    void PlayXpEffect(MainXpStar::Type type, float num);

    // Energy.
    bool CanPlayGame() const { return SleepyMeter > 1; }
    bool CanVisitFarm() const { return SleepyMeter > 1; }
    bool CanVisitUser() const { return SleepyMeter > 1; }
    bool CanOpenBox() const;
    bool CanPetSteal() const;
    void ChangeSleepyMeterByFarm() { ChangeSleepyMeter(SleepyMeter - 1); }
    void ChangeSleepByOpenBox();
    void ChangeSleepBySteal();

    static bool AreEqual(double a, double b) { return std::abs(a - b) < 0.001; }
    static bool AreApproxEqual(double a, double b) { return std::abs(a - b) < 0.4; }

private:
    void Tick() override;

    void ReadSettings();
    void OnBackKey();
    void SetLastTimeCalculation(DateTime time);
    void UpdateFun(float seconds);
    void GainFun(float gain);
    void UpdateCleanliness(float seconds);
    void UpdatePee(float seconds);
    void UpdateSleep(float seconds);

    void CheckProgress(GroomingStateEnum state, std::string_view complaint, float cleanFactor) const;
    void EatForSleep(int amount);
    void EatForHunger(int amount);
    void EatForFun(int amount);
    void EatForCleanliness(int amount);
    void Reward(MainXpStar::Type star, float xp);
    // The caller passes the running sum, so petting and showering save up for their stars apart.
    void GatherStar(MainXpStar::Type star, float& gathered, float xp);
    void ForgetLevel();

    // Points a second.
    float FunMeterDropSecs = 0.025f;
    float FoodMeterDropSecs = 0.025f;
    float TeethCleanlinessDropSecs = 0.03f;
    float BodyCleanlinessDropSecs = 0.03f;
    float PeelinessDropSecs = 0.03f;
    float SleepyMeterActiveDropSecs = 0.025f;
    float SleepyMeterInactiveDropSecs = 0.025f;
    float SleepyMeterGainSecs = 0.05f;
    float FunPlayingAdd = 0;
    float FunPettingAdd = 0;
    // Applied to grooming and hunger; fun and sleep earn point for point.
    float XpAddRatio = 0;

    // In UTC; the moment where the next step begins.
    DateTime LastTimeCalculation;
    bool m_initialised = false;
    bool m_isSleeping = false;
    bool m_isBedroomLightOn = true;
    MakingFunStateEnum m_makingFunState = MakingFunStateEnum::NotMakingFun;
    GroomingStateEnum m_groomingState = GroomingStateEnum::NotGrooming;
    // The three start values hold a meter as it was when its activity began; the end call sets
    // them back to -1.
    float StartBodyCleanliness = -1;
    float StartTeethCleanliness = -1;
    float StartPeeliness = -1;
    // Experience gained since the last star of petting and of showering.
    float addXpFun = 0;
    float addXpShow = 0;

    // The row for level n lies at n - 1. The rows are borrowed, not owned.
    std::vector<const RoleLvupTable*> XpAtLevel;  // from level 1
    // Filled on first request by the const getters. Whatever changes the experience or the table
    // has to call ForgetLevel, or the old level stays.
    mutable std::optional<int> LevelCache;
    mutable std::optional<float> LevelProgressCache;
};

}  // namespace tuvo
