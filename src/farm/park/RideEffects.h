#pragma once

#include "engine/animation/StateBehaviour.h"
#include "framework/Prelude.h"

namespace tuvo {

// Shows a ride's sparkle for a while when it starts to move.
class ParkEquilEffect : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void Play(bool click);
    void Stop() { Effect->SetActive(false); }

private:
    Ref<SceneObject> Effect;
    float Delay = 0;
};

// Announces that a ride's state has played through once.
class KursaaAnimationStaus : public StateBehaviour {
public:
    void OnEnter(Animator&, const AnimatorState&) override { m_first = true; }
    void OnUpdate(Animator& animator, const AnimatorState& state) override;

private:
    bool m_first = true;
};

}  // namespace tuvo
