#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/animation/StateBehaviour.h"
#include "pet/CharacterController.h"
#include "pet/CharacterData.h"
#include "social/VisitController.h"

namespace tuvo {
namespace {

// The visited pet thanks for an egg or a flower in one of two ways of its role, with a voice to match.
template <bool Flower>
class VisitGiftState : public StateBehaviour {
public:
    static inline std::string CurClip;

    void OnEnter(Animator& animator, const AnimatorState& state) override {
        // One role's pair, then the other's.
        static constexpr std::array<const char*, 4> Clips =
            Flower ? std::array{"visit_flowers_one1", "visit_flowers_one2", "visit_flowers_two1", "visit_flowers_two2"}
                   : std::array{"visit_eggs_one1", "visit_eggs_one2", "visit_eggs_two1", "visit_eggs_two2"};
        if (CurClip.empty()) CurClip = Clips[0];
        const bool big = Main::Instance->VisitController->GetCurRole() == 901001;
        const int draw = Random::Range(0, 2);
        CurClip = Clips[(big ? 0 : 2) + draw];
        animator.OverrideClip(state, CurClip);
        const int first =
            Flower ? static_cast<int>(AudioEnum::VISIT_FLOWERS_ONE1) : static_cast<int>(AudioEnum::VISIT_EGGS_ONE1);
        // The voices go one1, two1, one2, two2.
        const auto voice = static_cast<AudioEnum>(first + (big ? 0 : 1) + draw * 2);
        const auto& pet = Main::Instance->TuvoCharacter;
        const auto& slots = pet ? pet->TuvoSlotController : nullptr;
        if (slots && slots->CharacterData) {
            AudioManager::PlaySound(voice, slots->CharacterData->VoiceSource);
        } else {
            AudioManager::PlaySound(voice);
        }
    }
};

using VisitEggState = VisitGiftState<false>;
using VisitFlowerState = VisitGiftState<true>;
REGISTER_STATE_BEHAVIOUR(VisitEggState);
REGISTER_STATE_BEHAVIOUR(VisitFlowerState);

}  // namespace
}  // namespace tuvo
