#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace engine::Input {
namespace {

// What one frame sees besides the fingers.
struct Keys {
    std::set<Key> pressed;
    std::string text;
    float wheel = 0;
};

struct State {
    std::deque<Touch> fed;
    std::vector<Touch> touches;
    Keys nextKeys;
    Keys keys;
    std::optional<Vec2> wheelPosition;
    Vec2 pointer{0};
    std::string composition;
    bool wantsText = false;
    Rect textArea;
} state;

// False when the finger has had its turn in this frame.
bool Apply(const Touch& fed) {
    const auto touch = std::ranges::find(state.touches, fed.Id, &Touch::Id);
    if (touch == state.touches.end()) {
        if (fed.Phase == TouchPhase::Began) state.touches.push_back(fed);
        return true;
    }
    const bool untouched = touch->Phase == TouchPhase::Stationary;
    const bool movesOn = touch->Phase == TouchPhase::Moved && fed.Phase == TouchPhase::Moved;
    if (!untouched && !movesOn) return false;
    if (fed.Phase == TouchPhase::Began) return true;
    if (fed.Phase == TouchPhase::Moved && fed.Position == touch->Position) return true;
    touch->Phase = fed.Phase;
    touch->Delta += fed.Position - touch->Position;
    touch->Position = fed.Position;
    return true;
}

bool FirstFingerIn(TouchPhase phase) { return !state.touches.empty() && state.touches.front().Phase == phase; }

}  // namespace

void PressFinger(int id, Vec2 position) { state.fed.push_back({id, TouchPhase::Began, position}); }
void MoveFinger(int id, Vec2 position) { state.fed.push_back({id, TouchPhase::Moved, position}); }
void ReleaseFinger(int id, Vec2 position) { state.fed.push_back({id, TouchPhase::Ended, position}); }

void TurnWheel(Vec2 position, float notches) {
    state.wheelPosition = position;
    state.nextKeys.wheel += notches;
}

void PressKey(Key key) {
    state.nextKeys.pressed.insert(key);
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
    std::erase_if(state.touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.Id, TouchPhase::Stationary, touch.Position};
    while (!state.fed.empty() && Apply(state.fed.front())) state.fed.pop_front();

    state.keys = std::exchange(state.nextKeys, {});
    if (state.wheelPosition) state.pointer = *std::exchange(state.wheelPosition, std::nullopt);
    if (!state.touches.empty()) state.pointer = state.touches.front().Position;
}

const std::vector<Touch>& Touches() { return state.touches; }
bool PointerPressed() { return FirstFingerIn(TouchPhase::Began); }
bool PointerHeld() { return !state.touches.empty() && !PointerReleased(); }
bool PointerReleased() { return FirstFingerIn(TouchPhase::Ended); }
Vec2 PointerPosition() { return state.pointer; }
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
