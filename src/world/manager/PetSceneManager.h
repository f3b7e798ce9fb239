#pragma once

#include "world/roles/RoleEntity.h"

namespace engine {
class AudioSource;
}

namespace tuvo {

class PetTouchHandler;

// The outdoor scene's own behaviour. It brings in the farm, the pasture and the park, and looks after the VIP garden,
// the advertisement box and the race course.
class PetSceneManager : public Behaviour {
public:
    static inline Ref<PetSceneManager> Instance;

    void Describe(Fields& fields) override;

    void ShowVip(bool enable);
    void VisitShowVip(bool enable);
    void ShowAdsBox(bool enable);
    void SetRaceObjectEnable(bool enable);
    // Lets the roles of a gift summon arrive one by one.
    void CreateGiftBagRole(std::vector<RoleEntity> list);

    Ref<AudioSource> AudioSrc;
    Ref<SceneObject> FarmObject, PastureObject, ParkObject, TaskObject;

private:
    void OnCreate() override;
    void OnRelease() override;

    Routine CreateRoleByStep(std::vector<RoleEntity> list);
    void VipClick();

    Ref<SceneObject> RaceObject, RaceEndTrigger, VipObject, VipCloseObj, AdsBox;
    Ref<PetTouchHandler> BallonTouch, DoorTouch, ChairTouch;
};

}  // namespace tuvo
