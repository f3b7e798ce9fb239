#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class ModelRenderer;
}  // namespace engine

namespace tuvo {

// The parts of a pet model that the rest of the game works with. It also turns the head after a held finger.
class CharacterData : public Behaviour {
public:
    // The head's materials are the lower teeth, the upper teeth and the fur. The wardrobe sets the last four.
    Ref<ModelRenderer> HeadRenderer, LeftEyeRenderer, RightEyeRenderer;
    Ref<ModelRenderer> BodyRenderer, HeadWearRenderer, EyeWearRenderer, TieRenderer;
    // Set on the live pet only.
    Ref<engine::Animator> Animator;
    Ref<AudioSource> VoiceSource, MotionSource;
    Ref<SceneObject> Shadow;

    // Head, body, the two arms, the two feet.
    std::vector<Ref<Collider>> TouchColliders;
    // Take their place while the pet is soaped. The third is the trunk.
    std::vector<Ref<Collider>> SoapTouchColliders;
    Ref<Collider> ToothWashCollider, WashLeftHeadCollider, WashRightHeadCollider;

    void Describe(Fields& fields) override;

    void SetNormalCollider(bool open);
    // The normal colliders one way, the soap colliders the other.
    void OpenNormalCollider(bool open);
    // Only the body and the feet answer.
    void OpenPeeingCollider();
    void SetToothWashTouchCollider(bool state);
    void SetToothWashCollider(bool state);
    void CloseAllCollider();

    // The shadow keeps pace with the clips in which the pet walks off or on.
    void MoveShadowOut();
    void MoveShadowOpenDoor();
    void MoveShadowInOnly();
    void MoveShadowOutOnly(float delay);
    void TravelShadowOut(float delay);
    void InitShadow();

private:
    void Tick() override;
};

}  // namespace tuvo
