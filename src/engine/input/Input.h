#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class Key { Back, Enter, Backspace };

// One finger in one frame. Screen points are in pixels from the bottom-left corner; the mouse is finger 0.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0};
};

}  // namespace engine

// Raw touches, keys and text. The host feeds them at any time, and they show in the following frames: a finger goes
// through one phase a frame, so even the quickest tap lasts two.
namespace engine::Input {

// Feeding.
void PressFinger(int id, Vec2 position);
void MoveFinger(int id, Vec2 position);  // ignored for a finger that is not down
void ReleaseFinger(int id, Vec2 position);
void TurnWheel(Vec2 position, float notches);  // away from the player is positive, like spreading two fingers
void PressKey(Key key);
void TypeText(std::string_view text);
// What the input method shows while a word is still being composed.
void SetComposition(std::string_view text);
void Reset();

// Moves what was fed into this frame. Touch routing calls it at the start of every frame.
void BeginFrame();

// This frame.
const std::vector<Touch>& Touches();
// The first finger, for code that knows only one.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();  // where it, or the wheel, was last
float Wheel();
bool KeyPressed(Key key);
// The same, and nobody who asks later in the frame sees it.
bool TakeKey(Key key);
// In the order typed, with '\b' for each backspace and '\n' for each enter.
const std::string& TypedText();
const std::string& Composition();

// Whether a text field has the focus, and where on the screen: the host runs the input method meanwhile.
bool WantsText();
Rect TextArea();
void SetWantsText(bool wanted, Rect area = {});

}  // namespace engine::Input
