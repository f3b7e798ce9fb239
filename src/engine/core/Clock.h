#pragma once

#include "engine/core/DateTime.h"

// The one source of wall, real and game time.
namespace engine::Clock {

inline constexpr float FixedStep = 0.02f;

// Wall time. Safe on any thread.
DateTime Now();
DateTime UtcNow();

// Seconds since start; real time goes on while the game is paused and ignores the time scale.
double RealTime();
float Time();
float DeltaTime();
float UnscaledDeltaTime();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Detaches from the machine's clocks: from now on time passes only with frames and `Skip`.
void Simulate(DateTime now);
bool IsSimulated();
// Moves a simulated wall clock, and real time with it when the move is forwards.
void Skip(TimeSpan span);
// Moves a simulated wall clock alone, as when a device's time is set: real time takes no notice.
void SetWallClock(TimeSpan by);

// Called by the frame loop. A long frame counts as a third of a second of game time at most.
void BeginFrame(float seconds);

}  // namespace engine::Clock
