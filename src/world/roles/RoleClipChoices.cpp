// What the roles' animator graph runs as it enters a state.

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "world/roles/RoleEntity.h"

namespace tuvo {
namespace {

// Picks one of the two ways to idle.
class PetRoleStandBy : public StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        animator.OverrideClip(state, Random::Range(0, 2) == 1 ? "standby_relax2" : "standby_relax1");
    }
};

// Each pet wins and loses in its own way.
class RaceWinState : public StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        animator.OverrideClip(state, RoleId::OwnPet() == RoleId::FirstPet ? "race_win1" : "race_win2");
    }
};

class RaceLoseState : public StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        animator.OverrideClip(state, RoleId::OwnPet() == RoleId::FirstPet ? "race_lose1" : "race_lose2");
    }
};

REGISTER_STATE_BEHAVIOUR(PetRoleStandBy);
REGISTER_STATE_BEHAVIOUR(RaceWinState);
REGISTER_STATE_BEHAVIOUR(RaceLoseState);

}  // namespace
}  // namespace tuvo
