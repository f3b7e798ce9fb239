#pragma once

#include "engine/core/Delegate.h"

// The frame loop, as the host and the engine's own systems see it. Drawing is not part of it: the host draws after a
// step when it wants a picture.
namespace engine::Frame {

// One frame: pending scene load, OnBegin, Input, (PhysicsTick, Physics) per fixed step, Tick, delayed calls and
// routines, Tweens, Animation, LateTick, Layout, OnDebugPanel, Audio, end-of-frame routines, destruction, Commit.
enum class Phase { Input, Physics, Tweens, Animation, Layout, Audio, Commit };

// Makes `run` part of every frame. Commit systems also run after the pause and exit notices. From the system's file:
//   const bool registered = Frame::AddSystem(Frame::Phase::Animation, &StepAnimators);
bool AddSystem(Phase phase, void (*run)());

void Step(float seconds);

void SetPaused(bool paused);
bool IsPaused();
void SetFocused(bool focused);
// False while something of the device's, such as a video, covers the game.
bool IsFocused();
// Sends OnAppExit and commits.
void Exit();
// Destroys every object, kept ones too, and frees them.
void Clear();

}  // namespace engine::Frame
