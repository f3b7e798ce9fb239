#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };
constexpr std::string_view EnumNames(TweenStyle) { return "Once Loop PingPong"; }

// A movement that belongs to an object and can be played again and backwards. It plays while it is enabled, whatever
// the time scale, and disables itself at its end; content says enabled="false" for one that waits to be played.
class Tweener : public Behaviour {
public:
    float Duration = 1;
    float Delay = 0;
    TweenStyle Style = TweenStyle::Once;
    Ease Easing = Ease::Linear;
    // Points (time, value) that the eased progress passes through: Curve="0 0, 0.7 1.2, 1 1".
    std::vector<Vec2> Curve;
    // At the end of a run in either direction. Content names a handler with finished="OnDone".
    Event<> Finished;

    void Describe(Fields& fields) override;

    // These go on from where it stands.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Forwards from the start.
    void Restart();
    // Back to where the present direction starts, without playing.
    void ResetToBeginning();
    // Shows the pose at `factor`, from 0 to 1.
    void Sample(float factor);

    float Factor() const { return m_factor; }
    bool IsForward() const { return m_forward; }

    static void StepAll();

protected:
    virtual void OnUpdate(float progress) = 0;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Step(float seconds);

    HandlerCall m_finishedCall;
    float m_factor = 0;
    float m_waited = 0;
    bool m_forward = true;
};

// A tweener of one value. `Self` supplies Value() and SetValue().
template <class Self, class T>
class ValueTweener : public Tweener {
public:
    T From{};
    T To{};

    // Plays the object's tweener of this kind, or a new one, once from the present value. Its old listeners go.
    static Ref<Self> Begin(SceneObject& object, float duration, T to) {
        const Ref<Self> tween = object.GetOrAdd<Self>();
        tween->SetStartToCurrentValue();
        tween->To = to;
        tween->Duration = duration;
        tween->Style = TweenStyle::Once;
        tween->Finished.Clear();
        tween->Restart();
        if (duration <= 0) tween->Sample(1);
        return tween;
    }

    void Describe(Fields& fields) override {
        Tweener::Describe(fields);
        fields.Add("From", From).Add("To", To);
    }
    void SetStartToCurrentValue() { From = static_cast<Self*>(this)->Value(); }
    void SetEndToCurrentValue() { To = static_cast<Self*>(this)->Value(); }

protected:
    void OnUpdate(float progress) override {
        if constexpr (std::is_same_v<T, Color>) {
            static_cast<Self*>(this)->SetValue(Lerp(From, To, progress));
        } else {
            static_cast<Self*>(this)->SetValue(From * (1 - progress) + To * progress);
        }
    }
};

}  // namespace engine
