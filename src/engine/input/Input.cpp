/*
 * Queues what the host feeds and deals it out to frames. The feeding calls append finger events to
 * one queue and gather keys, text and wheel turns aside. BeginFrame clears the last frame's
 * phases, applies queued events until one must wait, takes over the gathered keys and works out
 * the pinch; the queries read the result. Composition and the text focus skip this path and change
 * at once. Everything shares one state without a lock, so calls must not overlap between threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "engine/core/Device.h"

namespace engine::Input {
namespace {

// What one frame sees besides the fingers.
struct Keys {
    std::set<Key> pressed;
    std::string text;
    float wheel = 0;
};

struct State {
    // Events of all fingers in the order fed; the first that cannot be applied yet holds back
    // those behind it, other fingers' too.
    std::deque<Touch> fed;
    std::vector<Touch> touches;
    Keys nextKeys;
    Keys keys;
    std::optional<Vec2> wheelPosition;
    Vec2 pointer{0};
    std::optional<Pinch> pinch;
    // Finger 0 as it was fed, and whether its mirror is down.
    std::optional<Vec2> fedMouse;
    bool pinchKey = false;
    bool mirrorDown = false;
    std::string composition;
    bool wantsText = false;
    Rect textArea;
} state;

// False when the finger has had its turn in this frame.
bool Apply(const Touch& fed) {
    const auto touch = std::ranges::find(state.touches, fed.Id, &Touch::Id);
    if (touch == state.touches.end()) {
        // Any other event for a finger that is not down is used up without effect.
        if (fed.Phase == TouchPhase::Began) state.touches.push_back(fed);
        return true;
    }
    // Placing shifts the position but adds no Delta, so it does not count as movement. Behind a
    // release it waits for the next frame.
    if (fed.Phase == TouchPhase::Stationary) {
        if (touch->Phase == TouchPhase::Ended) return false;
        touch->Position = fed.Position;
        return true;
    }
    const bool untouched = touch->Phase == TouchPhase::Stationary;
    const bool movesOn = touch->Phase == TouchPhase::Moved && fed.Phase == TouchPhase::Moved;
    // A Began or Ended needs a frame of its own, so a release queued behind a press waits for the
    // next one. Only moves merge: going from x 10 to 15 to 22 gives one Moved with a Delta of 12.
    if (!untouched && !movesOn) return false;
    if (fed.Phase == TouchPhase::Began) return true;
    // A resting finger stays Stationary here, so a release queued right behind still fits into
    // this frame.
    if (fed.Phase == TouchPhase::Moved && fed.Position == touch->Position) return true;
    touch->Phase = fed.Phase;
    touch->Delta += fed.Position - touch->Position;
    touch->Position = fed.Position;
    return true;
}

bool FirstFingerIn(TouchPhase phase) { return !state.touches.empty() && state.touches.front().Phase == phase; }

Vec2 Mirrored(Vec2 point) { return Device::ScreenSize() - point; }

void Feed(int id, TouchPhase phase, Vec2 position) { state.fed.push_back({id, phase, position}); }

void FeedMirror(TouchPhase phase) {
    // Needs fedMouse to be set. It holds the position last fed, which may be ahead of the one in
    // touches while events wait.
    state.mirrorDown = phase != TouchPhase::Ended;
    Feed(MirroredFinger, phase, Mirrored(*state.fedMouse));
}

std::optional<Pinch> PinchOfFingers() {
    if (state.touches.size() < 2) return std::nullopt;
    const Touch& first = state.touches[0];
    const Touch& second = state.touches[1];
    if (first.Phase == TouchPhase::Began || second.Phase == TouchPhase::Began) return std::nullopt;
    if (first.Delta == Vec2(0) && second.Delta == Vec2(0)) return std::nullopt;
    const Vec2 before = (second.Position - second.Delta) - (first.Position - first.Delta);
    const Vec2 now = second.Position - first.Position;
    // The cross and dot products give the signed angle: from before (100, 0) to now (0, 120) they
    // are 12000 and 0, so Turn is 90 degrees and Spread 20.
    const float turn = std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now));
    return Pinch{(first.Position + second.Position) / 2.0f, glm::length(now) - glm::length(before), glm::degrees(turn)};
}

}  // namespace

void PressFinger(int id, Vec2 position) {
    Feed(id, TouchPhase::Began, position);
    if (id != 0) return;
    state.fedMouse = position;
    if (state.pinchKey) FeedMirror(TouchPhase::Began);
}

void MoveFinger(int id, Vec2 position) {
    Feed(id, TouchPhase::Moved, position);
    if (id != 0 || !state.fedMouse) return;
    state.fedMouse = position;
    if (state.mirrorDown) FeedMirror(TouchPhase::Moved);
}

void ReleaseFinger(int id, Vec2 position) {
    Feed(id, TouchPhase::Ended, position);
    if (id != 0 || !state.fedMouse) return;
    state.fedMouse = position;
    // The mirror's last position comes from fedMouse, so that is forgotten only afterwards.
    if (state.mirrorDown) FeedMirror(TouchPhase::Ended);
    state.fedMouse.reset();
}

void PlaceFinger(int id, Vec2 position) {
    Feed(id, TouchPhase::Stationary, position);
    if (id != 0 || !state.fedMouse) return;
    state.fedMouse = position;
    if (state.mirrorDown) FeedMirror(TouchPhase::Stationary);
}

void HoldPinchKey(bool held) {
    if (state.pinchKey == held) return;
    state.pinchKey = held;
    if (state.fedMouse && held != state.mirrorDown) FeedMirror(held ? TouchPhase::Began : TouchPhase::Ended);
}

void TurnWheel(Vec2 position, float notches) {
    state.wheelPosition = position;
    state.nextKeys.wheel += notches;
}

void PressKey(Key key) {
    state.nextKeys.pressed.insert(key);
    // The set holds a key once a frame, but the text counts each press of these two.
    if (key == Key::Backspace) state.nextKeys.text += '\b';
    if (key == Key::Enter) state.nextKeys.text += '\n';
}

void TypeText(std::string_view text) {
    state.nextKeys.text += text;
    state.composition.clear();
}

void SetComposition(std::string_view text) { state.composition = text; }
void Reset() { state = {}; }

void BeginFrame() {
    // Ended touches must go before the queue is read, so that a new press with the same id begins
    // afresh.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.Id, TouchPhase::Stationary, touch.Position};
    while (!state.fed.empty() && Apply(state.fed.front())) state.fed.pop_front();

    state.keys = std::exchange(state.nextKeys, {});
    state.pinch = PinchOfFingers();
    if (state.wheelPosition) {
        state.pointer = *std::exchange(state.wheelPosition, std::nullopt);
        // Two moving fingers win over the wheel; without them, 2 notches become a Spread of 80
        // pixels.
        if (!state.pinch && state.keys.wheel != 0)
            state.pinch = Pinch{state.pointer, state.keys.wheel * PixelsPerNotch};
    }
    if (!state.touches.empty()) state.pointer = state.touches.front().Position;
}

const std::vector<Touch>& Touches() { return state.touches; }
bool PointerPressed() { return FirstFingerIn(TouchPhase::Began); }
bool PointerHeld() { return !state.touches.empty() && !PointerReleased(); }
bool PointerReleased() { return FirstFingerIn(TouchPhase::Ended); }
Vec2 PointerPosition() { return state.pointer; }
Vec2 PointerDelta() { return state.touches.empty() ? Vec2(0) : state.touches.front().Delta; }
std::optional<Pinch> Pinching() { return state.pinch; }
float Wheel() { return state.keys.wheel; }
bool KeyPressed(Key key) { return state.keys.pressed.contains(key); }
bool TakeKey(Key key) { return state.keys.pressed.erase(key) > 0; }
const std::string& TypedText() { return state.keys.text; }
const std::string& Composition() { return state.composition; }
bool WantsText() { return state.wantsText; }
Rect TextArea() { return state.textArea; }

void SetWantsText(bool wanted, Rect area) {
    state.wantsText = wanted;
    state.textArea = area;
    if (!wanted) state.composition.clear();
}

}  // namespace engine::Input
