#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace tuvo {

// The front door of the house, before which the pet is chosen.
class DoorAnimatorCtrl : public Behaviour {
public:
    static Ref<DoorAnimatorCtrl> Get() { return s_instance; }

    Ref<AudioSource> Source;
    // Copies of the two pets, in scenes that show them in place of the live one.
    Ref<SceneObject> BigTuvo, TwoTuvo;

    void Describe(Fields& fields) override;

    void StartOpenDoor();
    void CreateTuvos();

private:
    void OnCreate() override { s_instance = this; }

    static inline Ref<DoorAnimatorCtrl> s_instance;

    Ref<Animator> anim;
    Ref<SceneObject> Effect;
};

}  // namespace tuvo
