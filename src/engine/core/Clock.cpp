/*
 * Wall and real time come from the machine's clocks until Simulate sets a flag, and from stored
 * values after that. BeginFrame alone advances game time. The game time variables are plain, not
 * atomic, so they belong to the frame loop's thread.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace engine::Clock {
namespace {

constexpr float LongestFrame = 1.f / 3;

const auto started = std::chrono::steady_clock::now();
std::atomic<bool> simulated;
std::atomic<std::int64_t> simulatedUtcTicks;
std::atomic<double> simulatedRealTime;

double gameTime = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
int frameCount = 0;

}  // namespace

DateTime Now() { return UtcNow().ToLocal(); }

DateTime UtcNow() {
    if (simulated) return {simulatedUtcTicks, DateKind::Utc};
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, hence the division.
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100};
}

double RealTime() {
    if (simulated) return simulatedRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

float Time() { return static_cast<float>(gameTime); }
float DeltaTime() { return deltaTime; }
float UnscaledDeltaTime() { return unscaledDeltaTime; }
int FrameCount() { return frameCount; }
float TimeScale() { return timeScale; }
void SetTimeScale(float scale) { timeScale = std::max(scale, 0.f); }

void Simulate(DateTime now) {
    // The time is stored before the flag, so a thread that sees the flag set never reads the
    // initial zero.
    simulatedUtcTicks = now.ToUtc().Ticks;
    simulated = true;
}

bool IsSimulated() { return simulated; }

void Skip(TimeSpan span) {
    simulatedUtcTicks += span.Ticks;
    simulatedRealTime += std::max(span.TotalSeconds(), 0.0);
}

void SetWallClock(TimeSpan by) { simulatedUtcTicks += by.Ticks; }

void BeginFrame(float seconds) {
    // Simulated clocks take the whole frame, game time a capped one: 1 s at scale 0.5 skips 1 s
    // but adds about 0.167 s.
    if (simulated) Skip(TimeSpan::FromSeconds(seconds));
    unscaledDeltaTime = std::min(seconds, LongestFrame);
    deltaTime = unscaledDeltaTime * timeScale;
    gameTime += deltaTime;
    ++frameCount;
}

}  // namespace engine::Clock
