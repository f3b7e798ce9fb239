/*
 * Runs the frame: Step calls the stage, the scheduler and the systems registered for each phase in
 * a fixed order. Pause, focus and exit notices arrive outside Step.
 */
#include "engine/scene/Frame.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine::Frame {
namespace {

bool isPaused = false;
bool isFocused = true;
// Time left over from earlier frames, always carried into the next.
float unsteppedTime = 0;

std::vector<void (*)()>& Systems(Phase phase) {
    // Created on first use, so that systems can register while other files' globals are still
    // being set up.
    static std::map<Phase, std::vector<void (*)()>> systems;
    return systems[phase];
}

void Run(Phase phase) {
    // A system must not add to its own phase while running, as that may move the list being
    // walked.
    for (const auto system : Systems(phase)) Log::Guard("Frame", system);
}

void StepPhysics() {
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and leaves 0.01.
    for (unsteppedTime += Clock::DeltaTime(); unsteppedTime >= Clock::FixedStep; unsteppedTime -= Clock::FixedStep) {
        Stage::Instance().PhysicsTick();
        Run(Phase::Physics);
    }
}

}  // namespace

bool AddSystem(Phase phase, void (*run)()) {
    Systems(phase).push_back(run);
    return true;
}

void Step(float seconds) {
    Stage& stage = Stage::Instance();
    Scheduler& scheduler = Scheduler::Instance();
    Clock::BeginFrame(seconds);
    Scenes::AdvanceLoads();
    stage.Begin();
    Run(Phase::Input);
    StepPhysics();
    stage.Tick();
    scheduler.RunCalls();
    scheduler.RunRoutines(false);
    Run(Phase::Tweens);
    Run(Phase::Animation);
    stage.LateTick();
    stage.DestroyDue();
    Run(Phase::Layout);
    stage.DebugPanel();
    Run(Phase::Audio);
    scheduler.RunRoutines(true);
    // Catches what was marked for destruction after the first pass; memory is freed only after
    // both.
    stage.DestroyDue();
    stage.FreeDestroyed();
    Run(Phase::Commit);
}

void SetPaused(bool paused) {
    if (paused == std::exchange(isPaused, paused)) return;
    Stage::Instance().PauseChanged(paused);
    Run(Phase::Commit);
}

bool IsPaused() { return isPaused; }

void SetFocused(bool focused) {
    if (focused != std::exchange(isFocused, focused)) Stage::Instance().FocusChanged(focused);
}

bool IsFocused() { return isFocused; }

void Exit() {
    Stage::Instance().Exit();
    Run(Phase::Commit);
}

void Clear() {
    Stage::Instance().Destroy(Scenes::Roots());
    Stage::Instance().FreeDestroyed();
}

}  // namespace engine::Frame
