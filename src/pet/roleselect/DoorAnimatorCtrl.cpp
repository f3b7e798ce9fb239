/*
 * Opens the front door with its animation and effect, and holds the two pet copies and the sound
 * source that the selection window fetches through Get.
 */
#include "pet/roleselect/DoorAnimatorCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "pet/roleselect/RolePreview.h"

namespace tuvo {

REGISTER_BEHAVIOUR(DoorAnimatorCtrl);

void DoorAnimatorCtrl::Describe(Fields& fields) {
    fields.Add("anim", anim).Add("Effect", Effect).Add("Source", Source);
    fields.Optional("BigTuvo", BigTuvo).Optional("TwoTuvo", TwoTuvo);
}

void DoorAnimatorCtrl::StartOpenDoor() {
    anim->Play("Take001");
    Effect->SetActive(true);
}

// Fills the same two fields that a scene may set, replacing what they held.
void DoorAnimatorCtrl::CreateTuvos() {
    BigTuvo = CreateRolePreview(UserManager::Role::Big, false);
    TwoTuvo = CreateRolePreview(UserManager::Role::Two, false);
}

}  // namespace tuvo
