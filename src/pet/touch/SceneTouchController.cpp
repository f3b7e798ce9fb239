#include "pet/touch/SceneTouchController.h"

#include "core/GameStateManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/Assert.h"
#include "pet/CurrentScene.h"
#include "social/VisitRoomState.h"

namespace tuvo {
namespace {

using Gesture = SceneTouchController::TouchGesture;

constexpr int SceneLayer = 0;
constexpr float RayLength = 1000;

// Parts of the screen's width or height, so that they hold when the window is resized.
constexpr float ComfortZone = 0.1f;
constexpr float MinSwipeDistance = 0.07f;
constexpr float MaxPokeDistance = 0.1f;

constexpr double MinPokeTime = 0.4;
constexpr int MinPokeUpdates = 20;
constexpr double MinSwipeTime = 0.15;
constexpr double MaxSwipeTime = 2;
constexpr float ResetTrackingTime = 0.05f;

std::vector<Gesture> GesturesOf(Gesture gesture) {
    if (gesture != Gesture::Swipe) return {gesture};
    return {Gesture::Swipe, Gesture::HorizontalSwipe, Gesture::VerticalSwipe};
}

bool ShowsTouchableScene(const GameStateManager& states) {
    const BaseGameState* state = states.CurrentState;
    return !state || IsInOwnRoom() || states.Current<VisitRoomState>() || state == states.WashState ||
           state == states.RoleSelectState || state == states.TravelState;
}

Vec2 ScreenSize() { return Vec2(Device::ScreenSize()); }

}  // namespace

void SceneTouchController::Init() {
    LayerMask = engine::LayerMask::Of({"Player", FurnitureLayerName});
    GameStateManager::Instance().OnStateEnter.Add({this, &SceneTouchController::OnStateEnter});
}

void SceneTouchController::OnStateEnter() {
    if (!ShowsTouchableScene(GameStateManager::Instance())) {
        UnregisterTouchLayer(SceneLayer);
    } else if (!TouchControllers.contains(SceneLayer)) {
        RegisterTouchLayer(SceneLayer, {this, &SceneTouchController::HandleSceneTouch});
    }
}

void SceneTouchController::RegisterTouchLayer(int priority, TouchCallback touchCallback) {
    Assert::State(!TouchControllers.contains(priority),
                  "A touch is already registered with the specified priority: {0}", priority);
    Assert::State(std::ssize(TouchControllers) < MaxNumberOfTouchControllers,
                  "Too Many Touch Controllers are registered. Max value is: {0}", MaxNumberOfTouchControllers);
    TouchControllers.emplace(priority, std::move(touchCallback));
}

void SceneTouchController::UnregisterTouchLayer(int priority) { TouchControllers.erase(priority); }

void SceneTouchController::UnregisterTouchLayer(const TouchCallback& touchCallback) {
    std::erase_if(TouchControllers, [&](const auto& layer) { return layer.second == touchCallback; });
}

void SceneTouchController::HandleTouch(const TouchData& touch) {
    // A copy: layers come and go while they are asked.
    for (const auto& [priority, callback] : std::map(TouchControllers)) {
        if (callback(touch)) return;
    }
}

void SceneTouchController::RegisterAction(GameAction action, TouchGesture gesture, const Collider* collider) {
    for (const Gesture each : GesturesOf(gesture)) MapOf(each)[collider].push_back(action);
}

void SceneTouchController::UnregisterAction(GameAction action, TouchGesture gesture, const Collider* collider) {
    for (const Gesture each : GesturesOf(gesture)) {
        const auto entry = MapOf(each).find(collider);
        if (entry == MapOf(each).end()) continue;
        std::vector<GameAction>& actions = entry->second;
        if (const auto found = std::ranges::find(actions, action); found != actions.end()) actions.erase(found);
        if (actions.empty()) MapOf(each).erase(entry);
    }
}

void SceneTouchController::UnregisterAllActionsOnColider(const Collider* collider) {
    for (ActionMap& map : m_actions) map.erase(collider);
}

void SceneTouchController::UnregisterAllActions() { m_actions = {}; }

bool SceneTouchController::HasActions(const Collider* collider) const {
    return std::ranges::any_of(m_actions, [&](const ActionMap& map) { return map.contains(collider); });
}

bool SceneTouchController::HandleSceneTouch(const TouchData& touch) {
    ++UpdateIndex;
    const Vec2 position(touch.Position);
    // Another finger that rests or lifts has no part in the gesture: measured from where this one began, two fingers
    // held still on the pet made a stroke of the distance between them.
    const bool tracked = touch.FingerId == TrackedFinger;
    switch (touch.Phase) {
        case TouchPhase::Began:
            ResetTracking(position, touch.FingerId);
            EventDetected = false;
            break;
        case TouchPhase::Moved: return HandleMove(position, touch.FingerId);
        case TouchPhase::Stationary:
            if (!tracked) break;
            if (IsLongPress()) return TestPoke(position);
            break;
        case TouchPhase::Ended:
            if (!tracked) return false;
            if (!EventDetected) TestSwipe(position);
            return !EventDetected && TestPoke(position);
        case TouchPhase::Canceled:
            // The gesture ends with nothing fired: a stroke stops where it was, and a press is no poke.
            if (tracked) TrackedFinger = -1;
            return false;
    }
    return static_cast<bool>(ColliderAt(position));
}

bool SceneTouchController::HandleMove(Vec2 position, int finger) {
    // One long stroke is a run of swipes.
    if (EventDetectedTime && Clock::Time() - *EventDetectedTime > ResetTrackingTime) ResetTracking(position, finger);
    TestSwipe(position);
    return IsLongPress() && TestPoke(position);
}

void SceneTouchController::ResetTracking(Vec2 position, int finger) {
    TrackedFinger = finger;
    StartTime = Clock::RealTime();
    StartPos = position;
    StartUpdateIndex = UpdateIndex;
    EventDetectedTime.reset();
    CouldBeAHorizonzalSwipe = true;
    CouldBeAVerticalSwipe = true;
}

bool SceneTouchController::IsLongPress() const {
    return !EventDetected && Clock::RealTime() - StartTime > MinPokeTime &&
           UpdateIndex - StartUpdateIndex > MinPokeUpdates;
}

void SceneTouchController::TestSwipe(Vec2 position) {
    const Ref<Collider> collider = ColliderAt(position);
    const Vec2 drift = glm::abs(position - StartPos);
    if (drift.y > ScreenSize().y * ComfortZone) {
        CouldBeAHorizonzalSwipe = false;
    } else if (drift.x > ScreenSize().x * ComfortZone) {
        CouldBeAVerticalSwipe = false;
    }
    const double seconds = Clock::RealTime() - StartTime;
    if (seconds < MinSwipeTime || seconds > MaxSwipeTime || glm::length(drift) < ScreenSize().x * MinSwipeDistance) {
        return;
    }
    EventDetectedTime = Clock::Time();
    EventDetected = true;
    const Gesture sideways = CouldBeAHorizonzalSwipe ? Gesture::HorizontalSwipe : Gesture::Swipe;
    FireActions(CouldBeAVerticalSwipe ? Gesture::VerticalSwipe : sideways, collider);
}

bool SceneTouchController::TestPoke(Vec2 position) {
    if (glm::distance(position, StartPos) > ScreenSize().x * MaxPokeDistance) return false;
    const Ref<Collider> collider = ColliderAt(position);
    if (!MapOf(Gesture::Poke).contains(collider.Get())) return false;
    EventDetected = true;
    FireActions(Gesture::Poke, collider);
    return true;
}

Ref<Collider> SceneTouchController::ColliderAt(Vec2 position) {
    const Ref<Camera> camera = Camera::Main();
    LastHitInfo = camera ? Physics::Raycast(camera->ScreenRay(position), RayLength, LayerMask) : std::nullopt;
    return LastHitInfo ? LastHitInfo->Target : nullptr;
}

void SceneTouchController::FireActions(TouchGesture gesture, Ref<Collider> collider) {
    const auto entry = MapOf(gesture).find(collider.Get());
    if (entry == MapOf(gesture).end()) return;
    for (const GameAction action : std::vector(entry->second))
        GameStateManager::Instance().FireAction(action, collider);
}

}  // namespace tuvo
