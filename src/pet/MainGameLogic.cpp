/*
 * Turns elapsed wall-clock time into meter changes, and keeps meters, sleep and light in
 * UserPrefs. Init loads the stored values and catches up on the time since the last run. After
 * that Tick, pausing, resuming and changes of activity call RecalculateMeters, which charges the
 * time since LastTimeCalculation to the activity of the moment; petting, playing and grooming are
 * therefore switched after a recalculation. The back key is handled here too, and its press is
 * passed on through the event bus.
 */
#include "pet/MainGameLogic.h"

#include "core/GameConfig.h"
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "engine/input/Input.h"
#include "framework/Assert.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "pet/CharacterController.h"
#include "platform/SDKManager.h"
#include "progression/guide/GuideManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr const char* FunKey = "MainGameLogic.FunMeter";
constexpr const char* FoodKey = "MainGameLogic.FoodMeter";
constexpr const char* BodyKey = "MainGameLogic.BodyCleanliness";
constexpr const char* TeethKey = "MainGameLogic.TeethCleanliness";
constexpr const char* PeeKey = "MainGameLogic.Peeliness";
constexpr const char* SleepyKey = "MainGameLogic.SleepyMeter";
constexpr const char* SleepingKey = "MainGameLogic.Sleeping";
constexpr const char* LightKey = "MainGameLogic.BedroomLightOn";
constexpr const char* TimeKey = "MainGameLogic.PreviousCalculationDateTime";

// In seconds. A shorter gap leaves LastTimeCalculation as it was, so the time is not lost but
// counted in a later step.
constexpr float ShortestStep = 0.1f;
// Under the overlay of flying reward icons, which is the topmost window.
constexpr int ExitQuestionPriority = 1;
// A start of 40 leaves 60 to regain, so UpdatePee adds 20 a step: 60, 80, 100.
constexpr float StepsToRelief = 3;

// Returns true so that a setter can end with it. Without saveChange, asking for the save is left
// to the caller.
bool Changed(bool saveChange) {
    if (saveChange) UserPrefs::SaveDelayed();
    return true;
}

// Stops a meter at 0 but not at 100, so code that raises one must cap it first. A difference under
// 0.001 counts as no change: nothing is written and the answer is false.
bool SetMeter(float& meter, const char* key, float value, bool saveChange) {
    value = std::max(value, 0.f);
    if (MainGameLogic::AreEqual(value, meter)) return false;
    meter = value;
    UserPrefs::SetFloat(key, value);
    return Changed(saveChange);
}

// A rate that is not above 0 leaves the meter where it is.
float Fallen(float meter, float drop) { return drop > 0 ? std::min(meter, MainGameLogic::MeterMax) - drop : meter; }

bool IsBeingStroked() {
    const Ref<Animator> animator = Main::Instance->TuvoCharacter->Animator;
    return animator &&
           (animator->IsIn("smooth_body") || animator->IsIn("smooth_body_begin") || animator->IsIn("smooth_body-back"));
}

}  // namespace

// The rates are read first, because the closing recalculation charges the whole time since the
// last run with them. At 0.025 a second, eight hours away would cost 720 points, so such a meter
// ends at 0.
void MainGameLogic::Init() {
    ReadSettings();
    m_isBedroomLightOn = UserPrefs::GetBool(LightKey, true);
    m_isSleeping = UserPrefs::GetBool(SleepingKey, false);
    FunMeter = UserPrefs::GetFloat(FunKey, MeterMax);
    FoodMeter = UserPrefs::GetFloat(FoodKey, MeterMax);
    BodyCleanliness = UserPrefs::GetFloat(BodyKey, MeterMax);
    TeethCleanliness = UserPrefs::GetFloat(TeethKey, MeterMax);
    Peeliness = UserPrefs::GetFloat(PeeKey, MeterMax);
    SleepyMeter = UserPrefs::GetFloat(SleepyKey, MeterMax);
    LastTimeCalculation = UserPrefs::GetDateTime(TimeKey, Clock::UtcNow()).ToUtc();
    // Lets Tick run; earlier it could charge time to meters that are not loaded yet and write them
    // over the stored ones.
    m_initialised = true;
    RecalculateMeters(false);
}

void MainGameLogic::ReadSettings() {
    const GameConfig& config = *Main::Instance->GameConfig;
    FunMeterDropSecs = config.GetLogicFun();
    FoodMeterDropSecs = config.GetLogicEat();
    TeethCleanlinessDropSecs = config.GetLogicTeeth();
    BodyCleanlinessDropSecs = config.GetLogicShow();
    PeelinessDropSecs = config.GetLogicPee();
    SleepyMeterActiveDropSecs = config.GetLogicSleep();
    FunPlayingAdd = config.GetLogicPetPlay();
    FunPettingAdd = config.GetLogicTouchPlay();
    SleepyMeterGainSecs = config.GetLogicSleepAdd();
    XpAddRatio = config.GetXpAdd();

    XpAtLevel.clear();
    // MaxLevel is the size of XpAtLevel, so every push asks for the next row: 1, 2, 3 and on to
    // the first one missing. The list is cleared beforehand so that a second reading starts at
    // level 1 again.
    while (const auto* row = Main::Instance->TableManager->GetTableData<RoleLvupTable>(MaxLevel() + 1)) {
        XpAtLevel.push_back(row);
    }
    ForgetLevel();
}

// Removes the stored values but not those in memory; a living object writes a meter back at its
// next change.
void MainGameLogic::ClearPrefs() {
    for (const char* key : {FunKey, FoodKey, BodyKey, TeethKey, PeeKey, SleepyKey, SleepingKey, LightKey, TimeKey}) {
        UserPrefs::Remove(key);
    }
}

void MainGameLogic::OnAppPause() {
    // Needed although both setters below recalculate, because they return early when nothing was
    // going on.
    RecalculateMeters(false);
    // Ended here so that the time away is charged as idle: fun falls then instead of rising.
    SetMakingFunState(MakingFunStateEnum::NotMakingFun, false);
    SetGroomingState(GroomingStateEnum::NotGrooming, false);
}

void MainGameLogic::OnAppResume() { RecalculateMeters(false); }

void MainGameLogic::Tick() {
    if (!m_initialised) return;
    if (Input::KeyPressed(Key::Back)) OnBackKey();
    // Petting and grooming get a step a second, other times one in three seconds. UpdatePee counts
    // by steps, so this also sets how fast relief comes.
    const double interval = m_makingFunState == MakingFunStateEnum::Petting || IsGrooming() ? 1 : 3;
    // A clock that was set back must not stop the meters until it has caught up again.
    if (std::abs((Clock::UtcNow() - LastTimeCalculation).TotalSeconds()) >= interval) RecalculateMeters();
}

void MainGameLogic::OnBackKey() {
    // A back key while a question is open says no to it, as the cancel button does, and nothing more.
    if (const Ref<WindowBase> question = WindowManager::GetWindow(WindowType::CommonConfirmWindow)) {
        question->Close();
        return;
    }
    const GameStateManager& states = GameStateManager::Instance();
    if (states.CurrentState != states.PaintState && !Main::Instance->SDKManager->ExitGame()) {
        // Among the windows that stay on top, so that one which a change of scene opens later does not cover it.
        WindowManager::OpenWindowWithPriorty(WindowType::CommonConfirmWindow, ExitQuestionPriority,
                                             {"你确定要退出游戏吗？", Callback{this, &MainGameLogic::QuitGame}});
    }
    // Sent after the window has been opened, since ExitQuestionHold looks for the open question on
    // hearing it. It goes out without a question as well.
    Main::Instance->EventBus->FireEvent(EventId::Exit_Game_Click);
}

void MainGameLogic::QuitGame() { Device::QuitRequested = true; }

// False means that the gap was too short, the clock ran backwards or a guide was running. In the
// last two cases the new time is kept, so the gap costs nothing later either.
bool MainGameLogic::RecalculateMeters(bool saveChange) {
    // In UTC, so that a change to summer time neither adds nor drops an hour.
    const DateTime now = Clock::UtcNow();
    const auto seconds = static_cast<float>((now - LastTimeCalculation).TotalSeconds());
    if (std::abs(seconds) < ShortestStep) return false;
    // Stored first: a stroke that ends in this step comes back here, and must find nothing left to do.
    SetLastTimeCalculation(now);
    if (seconds < 0 || GuideManager::Instance().IsGuiding()) return false;

    UpdateFun(seconds);
    ChangeFoodMeter(Fallen(FoodMeter, FoodMeterDropSecs * seconds));
    UpdateCleanliness(seconds);
    UpdatePee(seconds);
    UpdateSleep(seconds);
    return Changed(saveChange);
}

void MainGameLogic::SetLastTimeCalculation(DateTime time) {
    LastTimeCalculation = time;
    UserPrefs::SetDateTime(TimeKey, time);
}

void MainGameLogic::UpdateFun(float seconds) {
    if (m_makingFunState == MakingFunStateEnum::NotMakingFun) {
        ChangeFunMeter(Fallen(FunMeter, FunMeterDropSecs * seconds));
    } else if (m_makingFunState == MakingFunStateEnum::PlayingMiniGame) {
        GainFun(FunPlayingAdd * seconds);
    } else {
        // Ending the petting switches the state for later steps; this step still earns its gain.
        if (!IsBeingStroked()) OnPettingEnd();
        GainFun(FunPettingAdd * seconds);
    }
}

// Earns, before the booster, one point of experience for each point of fun that fits below 100: at
// 99.5 a gain of 2 counts as 0.5. A full meter earns nothing. No XP_CHANGE is fired for it.
void MainGameLogic::GainFun(float gain) {
    if (gain <= 0) return;
    Assert::State(FunMeter <= MeterMax, "Fun meter cannot exceed {0}%", MeterMax);
    if (AreEqual(FunMeter, MeterMax)) return;
    gain = std::min(gain, MeterMax - FunMeter);
    ChangeFunMeter(std::min(FunMeter + gain, MeterMax));
    ApplyXpChange(gain, false);
    GatherStar(MainXpStar::Type::Terrace, addXpFun, gain);
}

// The part being washed does not fall, because OnShower or OnTeethClean sets its meter from the
// start value and the progress.
void MainGameLogic::UpdateCleanliness(float seconds) {
    if (m_groomingState != GroomingStateEnum::Showering) {
        ChangeBodyCleanliness(Fallen(BodyCleanliness, BodyCleanlinessDropSecs * seconds));
    }
    if (m_groomingState != GroomingStateEnum::TeethCleaning) {
        ChangeTeethCleanliness(Fallen(TeethCleanliness, TeethCleanlinessDropSecs * seconds));
    }
}

void MainGameLogic::UpdatePee(float seconds) {
    if (!IsPeeing()) {
        ChangePeeliness(Fallen(Peeliness, PeelinessDropSecs * seconds));
        return;
    }
    const float before = GroomMeter();
    if (Peeliness >= MeterMax || before >= MeterMax) return;
    // Relief comes by the step, however long each one is.
    if (ChangePeeliness(std::min(Peeliness + (MeterMax - StartPeeliness) / StepsToRelief, MeterMax))) {
        // Peeliness weighs 0.7 in GroomMeter, so a step of 20 is worth 14 times XpAddRatio.
        Reward(MainXpStar::Type::Bathroom, (GroomMeter() - before) * XpAddRatio);
    }
}

void MainGameLogic::UpdateSleep(float seconds) {
    if (!m_isSleeping) {
        ChangeSleepyMeter(Fallen(SleepyMeter, SleepyMeterActiveDropSecs * seconds));
    } else {
        Assert::State(SleepyMeter <= MeterMax, "Sleepy meter cannot exceed {0}%", MeterMax);
        // A meter that is already full, as after AdsRewardSleepyFull, skips the gain and goes
        // straight to waking below.
        if (!MustWakeUp()) {
            const float gain = std::min(SleepyMeterGainSecs * seconds, MeterMax - SleepyMeter);
            AddSleepMeter(gain);
            ApplyXpChange(gain, true);
        }
    }
    if (MustWakeUp()) SetSleeping(false, false);
}

bool MainGameLogic::SetFunMeter(float value, bool saveChange) { return SetMeter(FunMeter, FunKey, value, saveChange); }

bool MainGameLogic::SetFoodMeter(float value, bool saveChange) {
    return SetMeter(FoodMeter, FoodKey, value, saveChange);
}

bool MainGameLogic::SetBodyCleanliness(float value, bool saveChange) {
    return SetMeter(BodyCleanliness, BodyKey, value, saveChange);
}

bool MainGameLogic::SetTeethCleanliness(float value, bool saveChange) {
    return SetMeter(TeethCleanliness, TeethKey, value, saveChange);
}

bool MainGameLogic::SetPeeliness(float value, bool saveChange) {
    return SetMeter(Peeliness, PeeKey, value, saveChange);
}

bool MainGameLogic::SetSleepyMeter(float value, bool saveChange) {
    return SetMeter(SleepyMeter, SleepyKey, value, saveChange);
}

// Recalculates before the switch, so that the time up to now is charged to the old activity. An
// unchanged state returns early and leaves the clock alone.
bool MainGameLogic::SetMakingFunState(MakingFunStateEnum state, bool saveChange) {
    if (m_makingFunState == state) return false;
    RecalculateMeters(false);
    m_makingFunState = state;
    return Changed(saveChange);
}

bool MainGameLogic::SetGroomingState(GroomingStateEnum state, bool saveChange) {
    if (m_groomingState == state) return false;
    RecalculateMeters(false);
    m_groomingState = state;
    return Changed(saveChange);
}

// Waking a sleeping pet is not refused. Falling asleep needs SleepyMeter at 90 or less and
// GroomMeter above 40.
bool MainGameLogic::SetSleeping(bool newSleeping, bool saveChange) {
    if (m_isSleeping == newSleeping || (newSleeping && (!CanSleep() || MustGoToToilet()))) return false;
    m_isSleeping = newSleeping;
    UserPrefs::SetBool(SleepingKey, newSleeping);
    return Changed(saveChange);
}

// Answers whether the pet sleeps afterwards, not whether that changed. With the light on, a
// request to sleep is turned down.
bool MainGameLogic::EnableSleeping(bool enable) {
    if (enable && m_isBedroomLightOn) return false;
    SetSleeping(enable, true);
    return m_isSleeping;
}

bool MainGameLogic::SetBedroomLight(bool on, bool saveChange) {
    if (m_isBedroomLightOn == on) return false;
    m_isBedroomLightOn = on;
    UserPrefs::SetBool(LightKey, on);
    // Dark puts the pet to sleep and light wakes it. The light stays changed even when the pet
    // refuses, and the save is left to the line below.
    SetSleeping(!on, false);
    return Changed(saveChange);
}

}  // namespace tuvo
