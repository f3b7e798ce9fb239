// The states in which the pet is open to touches, answers them, or has had too many.

#include "core/Main.h"
#include "pet/CurrentScene.h"
#include "pet/MainGameLogic.h"
#include "pet/OwnPet.h"
#include "pet/states/PetStateBehaviour.h"
#include "progression/guide/GuideManager.h"
#include "rooms/TuvoSceneController.h"
#include "rooms/bathroom/ShowerControl.h"

namespace tuvo {
namespace {

using enum AudioEnum;
using Attribute = AbstractCharacterController::Attribute;

// Whether pokes and soap reach the pet. Either way the head pokes are counted anew.
void SetOnItsFeet(CharacterController& pet, bool standing) {
    pet.SetCharacterAttribute(Attribute::CanRespondTouchs, standing);
    if (IsInOwnRoom() && CurrentPetScene()) CurrentPetScene()->ResetHeadPoke();
    if (ShowerControl::Instance) ShowerControl::Instance->CanDoShower = standing;
}

class StandByState : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override {
        Pet().SetCharacterAttribute(Attribute::CanLook, true);
        SetOnItsFeet(Pet(), true);
    }
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        if (state.NormalizedTime > 0.9f && !GuideManager::Instance().IsGuiding()) animator.SetTrigger("StandbyTrigger");
    }
    void OnExit(Animator& animator, const AnimatorState&) override {
        Pet().SetCharacterAttribute(Attribute::CanLook, false);
        animator.ResetTrigger("StandbyTrigger");
    }
};

class FelldownState : public PetStateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        constexpr VoicedClip falls[] = {{"felldown_one", CHARACTER_FELLDOWN1}, {"felldown_two", CHARACTER_FELLDOWN2}};
        Pet().SetPokeFall(false);
        SetOnItsFeet(Pet(), false);
        Perform(animator, state, falls[HeadsOrTails()]);
    }
};

class GetUpState : public PetStateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        Perform(animator, state, {Pet().LevelEnum == Level::Kitchen ? "restaurant_getup" : "getup", CHARACTER_GETUP});
    }
};

// The poke is used up when its state ends.
class PokedState : public PetStateBehaviour {
protected:
    void OnExit(Animator&, const AnimatorState&) override { Pet().ResetPoke(); }
};

class TouchHeadState : public PokedState {};
class TouchBodyState : public PokedState {};
class TouchHandLeftState : public PokedState {};
class TouchHandRightState : public PokedState {};
class TouchLeftFootState : public PokedState {};
class TouchRightFoot : public PokedState {};
class SmoothBodyLoop : public PokedState {};

class SmoothBodyBegin : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override {
        Needs().OnPettingStart();
        Pet().ResetPoke();
    }
};

class SmoothBodyEnd : public PokedState {
    void OnExit(Animator& animator, const AnimatorState& state) override {
        Needs().OnPettingEnd();
        PokedState::OnExit(animator, state);
    }
};

class SmoothBodyState : public SmoothBodyEnd {
    void OnEnter(Animator&, const AnimatorState&) override { Needs().OnPettingStart(); }
};

}  // namespace

REGISTER_STATE_BEHAVIOUR(StandByState);
REGISTER_STATE_BEHAVIOUR(FelldownState);
REGISTER_STATE_BEHAVIOUR(GetUpState);
REGISTER_STATE_BEHAVIOUR(TouchHeadState);
REGISTER_STATE_BEHAVIOUR(TouchBodyState);
REGISTER_STATE_BEHAVIOUR(TouchHandLeftState);
REGISTER_STATE_BEHAVIOUR(TouchHandRightState);
REGISTER_STATE_BEHAVIOUR(TouchLeftFootState);
REGISTER_STATE_BEHAVIOUR(TouchRightFoot);
REGISTER_STATE_BEHAVIOUR(SmoothBodyBegin);
REGISTER_STATE_BEHAVIOUR(SmoothBodyState);
REGISTER_STATE_BEHAVIOUR(SmoothBodyLoop);
REGISTER_STATE_BEHAVIOUR(SmoothBodyEnd);

}  // namespace tuvo
