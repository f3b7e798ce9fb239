#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Canceled: the finger still rests on the glass but no longer belongs to what it touched, such as when a window has
// come up over it; nothing it began should take effect.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// What a frame may see pressed: the phone's keys, and the keyboard's and the mouse's for development controls.
// clang-format off
enum class Key {
    Back, Enter, Backspace, Space, SecondaryButton, MiddleButton,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on
constexpr Key Letter(char upper) { return static_cast<Key>(static_cast<int>(Key::A) + (upper - 'A')); }

// One finger in one frame. Screen points are in pixels from the bottom-left corner; the mouse is finger 0.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    Vec2 Delta{0};
};

// Two fingers in one frame: how much further apart they came and how far the line from the first to the second
// turned, anticlockwise.
struct Pinch {
    Vec2 Centre{0};
    float Spread = 0;  // pixels
    float Turn = 0;    // degrees
};

}  // namespace engine

// Raw touches, keys and text. The host feeds them at any time, and they show in the following frames: a finger goes
// through one phase a frame, so even the quickest tap lasts two. The phase of a finger holds for the whole frame, so
// the notices of its release and the behaviours' ticks all see it end.
namespace engine::Input {

// A notch of the wheel spreads two fingers by this much.
constexpr float PixelsPerNotch = 40;
// While the pinch key is held, the mouse moves a second finger with this id, mirrored about the middle of the
// screen: dragging away from the middle spreads the two, and around it turns them.
constexpr int MirroredFinger = 1;

// Feeding.
void PressFinger(int id, Vec2 position);
void MoveFinger(int id, Vec2 position);  // ignored for a finger that is not down
void ReleaseFinger(int id, Vec2 position);
// A held finger found elsewhere on the screen without having moved, as when the screen changes size under a held
// mouse: its later moves count from there. Ignored for a finger that is not down.
void PlaceFinger(int id, Vec2 position);
void TurnWheel(Vec2 position, float notches);  // away from the player is positive, like spreading two fingers
void HoldPinchKey(bool held);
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
Vec2 PointerDelta();     // how far it moved in this frame, in pixels
// The first two fingers, when they were down in the last frame too and one of them moved, or the wheel.
std::optional<Pinch> Pinching();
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
