#include "engine/animation/Animator.h"
#include "framework/Prelude.h"

namespace tuvo {
namespace {

// On the shopkeeper's idle state: it greets at once, and from then on does its two tricks in turn.
class FoodShopMonkeyState : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        if (motionId++ == 0) return animator.SetTrigger("motion2");
        const std::string_view trick = motionId % 2 == 1 ? "motion2" : "motion1";
        animator.CallLater("Trick", 2 * state.Length, [&animator, trick] { animator.SetTrigger(trick); });
    }

private:
    int motionId = 0;
};

REGISTER_STATE_BEHAVIOUR(FoodShopMonkeyState);

}  // namespace
}  // namespace tuvo
