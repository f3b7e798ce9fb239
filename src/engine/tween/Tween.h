#pragma once

#include <functional>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

// A handle to a one-off movement that code starts. It runs on game time, also while its object is hidden, starts from
// the value it finds after its delay, eases out unless told otherwise, and ends silently with its object.
//
//   Tween::LocalMove(card, {0, 0, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Shop::Arrived});
class Tween {
public:
    // A handle to nothing; every operation on it is harmless.
    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
    static Tween ScaleTo(SceneObject& object, Vec3 to, float seconds);
    // Through Euler angles, so it can turn past 360 degrees.
    static Tween LocalRotate(SceneObject& object, Vec3 to, float seconds);
    static Tween LocalJump(SceneObject& object, Vec3 to, float height, int hops, float seconds);
    // Any number; it lives as long as `owner`.
    static Tween Number(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> set);

    // Plays what is appended one after the other, or joined side by side with the last.
    static Tween Sequence(SceneObject& owner);
    Tween Append(const Tween& next);
    Tween Join(const Tween& other);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(Callback call);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    // How often it runs in all, -1 for ever; with `pingPong` every second run goes backwards.
    Tween SetLoops(int runs, bool pingPong = false);
    Tween OnComplete(Callback call);

    bool IsPlaying() const;
    // Stops where it is, or jumps to the end and completes.
    void Kill();
    void Complete();
    static void KillAll(const SceneObject& object);
    static void CompleteAll(const SceneObject& object);

    static void StepAll();

private:
    struct State;
    using Apply = std::function<void(float)>;

    static Tween Start(SceneObject& object, float seconds, std::function<Apply()> begin);
    static Tween Between(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
                         float seconds);
    static std::vector<Tween>& Running();
    Tween Insert(float time, const Tween& part);

    std::shared_ptr<State> m_state;
};

}  // namespace engine
