#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace tuvo {

// The birthday party of the level-up scene, built when it is first needed. Its gift can be opened once the song is
// over.
class LevelUpController : public Behaviour {
public:
    void ShowBirtyDayParty(bool show);
    bool IsPartyShow() const { return PartyGo && PartyGo->ActiveSelf(); }

private:
    void OnCreate() override;
    void CreatePartyModel();

    Ref<SceneObject> PartyGo;
    Ref<Animator> PartyAnim;
    Ref<Collider> GiftCollider;
};

}  // namespace tuvo
