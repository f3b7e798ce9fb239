/*
 * Switches the pet's touch colliders, slides its shadow and turns its head toward the point that
 * the scene gives. The collider methods each set only their own groups, so what an earlier call
 * left in the others stays in force. The shadow methods work through tweens that run on after the
 * call; MoveShadowOut ends by calling MoveShadowInOnly.
 */
#include "pet/CharacterData.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "pet/CurrentScene.h"
#include "rooms/TuvoSceneController.h"

namespace tuvo {
namespace {

constexpr LookWeights FingerLook{.Overall = 0.5f, .Body = 0, .Head = 0.5f, .Eyes = 1};
constexpr float OffStageX = -1.2f;
constexpr float EntranceX = 1.5f;

void Enable(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

void PlaceAtX(SceneObject& object, float x) {
    object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z});
}

// The callback holds the object by reference, so the object must outlive the tween. Callers read
// the start before any delay, not when the slide sets off.
Tween SlideX(SceneObject& object, float from, float to, float seconds) {
    return Tween::Number(object, from, to, seconds, [&object](float x) { PlaceAtX(object, x); });
}

}  // namespace

REGISTER_BEHAVIOUR(CharacterData);

void CharacterData::Describe(Fields& fields) {
    fields.Add("HeadRenderer", HeadRenderer)
        .Add("LeftEyeRenderer", LeftEyeRenderer)
        .Add("RightEyeRenderer", RightEyeRenderer)
        .Optional("BodyRenderer", BodyRenderer)
        .Optional("HeadWearRenderer", HeadWearRenderer)
        .Optional("EyeWearRenderer", EyeWearRenderer)
        .Optional("TieRenderer", TieRenderer)
        .Add("VoiceSource", VoiceSource)
        .Add("MotionSource", MotionSource)
        .Add("Shadow", Shadow)
        .Add("TouchColliders", TouchColliders)
        .Add("SoapTouchColliders", SoapTouchColliders)
        .Add("ToothWashCollider", ToothWashCollider)
        .Add("WashLeftHeadCollider", WashLeftHeadCollider)
        .Add("WashRightHeadCollider", WashRightHeadCollider);
}

void CharacterData::Tick() {
    const TuvoSceneController* scene = Animator ? CurrentPetScene() : nullptr;
    if (scene && scene->LookAround()) Animator->LookAt(scene->LookAtPosition, FingerLook);
}

// Leaves the soap colliders as they are, unlike OpenNormalCollider.
void CharacterData::SetNormalCollider(bool open) { Enable(TouchColliders, open); }

void CharacterData::OpenNormalCollider(bool open) {
    Enable(TouchColliders, open);
    Enable(SoapTouchColliders, !open);
}

void CharacterData::OpenPeeingCollider() {
    // Index 1 is the body and 4 and 5 are the feet, so the head at 0 and the arms at 2 and 3 go
    // off. The cap at the list's size keeps a shorter list in range.
    for (std::size_t i = 0; i < std::min<std::size_t>(TouchColliders.size(), 6); ++i) {
        TouchColliders[i]->SetEnabled(i == 1 || i >= 4);
    }
    Enable(SoapTouchColliders, false);
}

void CharacterData::SetToothWashTouchCollider(bool state) {
    Enable({WashLeftHeadCollider, WashRightHeadCollider}, state);
}

void CharacterData::SetToothWashCollider(bool state) { ToothWashCollider->SetEnabled(state); }

void CharacterData::CloseAllCollider() {
    SetToothWashTouchCollider(false);
    SetToothWashCollider(false);
    Enable(TouchColliders, false);
    Enable(SoapTouchColliders, false);
}

// The shadow waits 0.3 seconds and reaches x -1.2 after 0.9. MoveShadowInOnly then puts it at 1.5,
// waits 0.1 and slides for 1, so it is back at 0 after 2 seconds.
void CharacterData::MoveShadowOut() {
    Tween::Sequence(*Shadow)
        .AppendInterval(0.3f)
        .Append(SlideX(*Shadow, Shadow->LocalPosition().x, OffStageX, 0.6f))
        .AppendCallback({this, &CharacterData::MoveShadowInOnly});
}

void CharacterData::MoveShadowInOnly() {
    PlaceAtX(*Shadow, EntranceX);
    SlideX(*Shadow, EntranceX, 0, 1).SetDelay(0.1f);
}

// Onto the doorstep at 0.4 seconds, to z -0.7 by 1.0, then a hold of 3 seconds, and back to the
// origin at 4.0.
void CharacterData::MoveShadowOpenDoor() {
    constexpr Vec3 onDoorstep{0, 0.1f, 0};
    Tween::Sequence(*Shadow)
        .AppendInterval(0.4f)
        .AppendCallback({this, [=, this] { Shadow->SetLocalPosition(onDoorstep); }})
        .Append(Tween::LocalMove(*Shadow, onDoorstep + Vec3(0, 0, -0.7f), 0.6f))
        .AppendInterval(3)
        .AppendCallback({this, [this] { Shadow->SetLocalPosition(Vec3(0)); }});
}

void CharacterData::MoveShadowOutOnly(float delay) {
    SlideX(*Shadow, Shadow->LocalPosition().x, OffStageX, 0.6f).SetDelay(delay);
}

void CharacterData::TravelShadowOut(float delay) {
    SlideX(*Shadow, Shadow->LocalPosition().x, -EntranceX, 0.8f).SetDelay(delay);
}

// Brings back a shadow that MoveShadowOutOnly or TravelShadowOut left off stage; y and z stay as
// they are.
void CharacterData::InitShadow() { PlaceAtX(*Shadow, 0); }

}  // namespace tuvo
