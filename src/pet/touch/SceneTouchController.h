#pragma once

#include "core/GameAction.h"
#include "engine/physics/Collider.h"
#include "pet/touch/TouchRemapper.h"

namespace tuvo {

// Offers each touch on the scene to its touch layers, lowest number first, until one takes it. Its own layer, 0,
// recognises pokes and swipes on colliders and fires the game actions registered for them.
class SceneTouchController {
public:
    enum class TouchGesture { Poke, HorizontalSwipe, VerticalSwipe, Swipe };
    // Answers whether it took the touch.
    using TouchCallback = Delegate<bool(const TouchData&)>;

    static constexpr const char* FurnitureLayerName = "Furniture";
    static constexpr int MaxNumberOfTouchControllers = 10;

    void Init();

    // Throws when the priority is taken, or when there are too many layers.
    void RegisterTouchLayer(int priority, TouchCallback touchCallback);
    void UnregisterTouchLayer(int priority);
    void UnregisterTouchLayer(const TouchCallback& touchCallback);
    void HandleTouch(const TouchData& touch);

    // `Swipe` stands for swipes in any direction. An action's data is the `Ref<Collider>`.
    void RegisterAction(GameAction action, TouchGesture gesture, const Collider* collider);
    void UnregisterAction(GameAction action, TouchGesture gesture, const Collider* collider);
    void UnregisterAllActionsOnColider(const Collider* collider);
    void UnregisterAllActions();
    // Whether some gesture on the collider fires something.
    bool HasActions(const Collider* collider) const;

    std::optional<RayHit> LastHitInfo;

private:
    using ActionMap = std::map<const Collider*, std::vector<GameAction>>;

    void OnStateEnter();
    bool HandleSceneTouch(const TouchData& touch);
    bool HandleMove(Vec2 position, int finger);
    void ResetTracking(Vec2 position, int finger);
    bool IsLongPress() const;
    void TestSwipe(Vec2 position);
    bool TestPoke(Vec2 position);
    Ref<Collider> ColliderAt(Vec2 position);
    void FireActions(TouchGesture gesture, Ref<Collider> collider);
    ActionMap& MapOf(TouchGesture gesture) { return m_actions[static_cast<int>(gesture)]; }

    std::map<int, TouchCallback> TouchControllers;
    std::array<ActionMap, 4> m_actions;  // by gesture
    engine::LayerMask LayerMask;

    // The gesture that began last, and the finger that made it or last moved in it.
    int TrackedFinger = -1;
    int UpdateIndex = 0;
    int StartUpdateIndex = 0;
    double StartTime = 0;
    Vec2 StartPos{0};
    std::optional<float> EventDetectedTime;  // of the last swipe
    bool EventDetected = false;
    bool CouldBeAHorizonzalSwipe = true;
    bool CouldBeAVerticalSwipe = true;
};

constexpr std::string_view EnumNames(SceneTouchController::TouchGesture) {
    return "Poke HorizontalSwipe VerticalSwipe Swipe";
}

}  // namespace tuvo
