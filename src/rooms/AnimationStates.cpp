// What the pet's animator does in the states of the kitchen, the bathroom, the basin and the bed.
#include "data/audio/AudioManager.h"
#include "data/audio/PetVoice.h"
#include "pet/OwnPet.h"
#include "pet/WantToState.h"
#include "rooms/bathroom/ShowerControl.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

// The upper end is exclusive, so the draw is 0 or 1.
bool CoinFlip() { return Random::Range(0, 2) == 0; }

// NormalizedTime counts rounds of the clip: 1 is one full play, 2.7 is well into the third.
bool IsOver(const AnimatorState& state) { return state.NormalizedTime >= 1; }

// A clip for the current state, and the line that goes with it.
struct Act {
    // A view, not a copy: the text must live as long as the Act. The literals used here do.
    std::string_view Clip;
    std::optional<AudioEnum> Line = std::nullopt;

    // An Act without a line plays its clip silently.
    void Perform(Animator& animator, const AnimatorState& state) const {
        animator.OverrideClip(state, Clip);
        if (Line) Pet().Say(*Line);
    }
};

// Sets a trigger once its state has run for so many rounds.
class TimedTrigger : public StateBehaviour {
public:
    TimedTrigger(std::string_view trigger, float rounds) : m_trigger(trigger), m_rounds(rounds) {}

    // Set again on each update past the limit, until the animator leaves the state.
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        if (state.NormalizedTime > m_rounds) animator.SetTrigger(m_trigger);
    }
    // A trigger still set on leaving would fire at once when the state is next entered.
    void OnExit(Animator& animator, const AnimatorState&) override { animator.ResetTrigger(m_trigger); }

private:
    std::string_view m_trigger;
    float m_rounds;
};

// Clears the flag that led to its state.
class FlagClear : public StateBehaviour {
public:
    explicit FlagClear(std::string_view flag) : m_flag(flag) {}

    // Cleared on entry, so that the flag cannot lead here a second time for one touch. Finish
    // clears its flag on leaving instead.
    void OnEnter(Animator& animator, const AnimatorState&) override { animator.SetBool(m_flag, false); }

private:
    std::string_view m_flag;
};

// Shows the pet's wish for as long as its state runs.
class WantBubble : public StateBehaviour {
public:
    explicit WantBubble(WantToState want) : m_want(want) {}

    void OnEnter(Animator&, const AnimatorState&) override {
        if (MainWindow::Instance) MainWindow::Instance->OpenWantToEffect(m_want);
    }
    // Closes the bubble without naming a wish. The main window may be missing on entry or exit,
    // hence both checks.
    void OnExit(Animator&, const AnimatorState&) override {
        if (MainWindow::Instance) MainWindow::Instance->CloseWanttoEffect();
    }

private:
    WantToState m_want;
};

// Each pet has its own way to show that it is clean.
class Finish : public StateBehaviour {
public:
    Finish(std::string_view flag, Act big, Act two) : m_flag(flag), m_big(big), m_two(two) {}

    void OnEnter(Animator& animator, const AnimatorState& state) override {
        // ByRole takes one of the two acts, depending on which pet is shown.
        ByRole(m_big, m_two).Perform(animator, state);
    }
    void OnExit(Animator& animator, const AnimatorState&) override { animator.SetBool(m_flag, false); }

private:
    std::string_view m_flag;
    Act m_big, m_two;
};

// Eating.

struct KitchenMouthMove : StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState&) override {
        // -1 stands for no reaction drawn yet. It is reset here and not after the reaction,
        // because KitchenFoodFull reads the draw when it starts.
        animator.SetInt("RandomFoodFull", -1);
        Pet().Say(animator.GetInt("RandomMouthMove") == 0 ? AudioEnum::CHARACTER_MOUTH_UP_DOWN
                                                          : AudioEnum::CHARACTER_MOUTH_LEFT_RIGHT);
    }
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        if (!IsOver(state)) return;
        // From 99 on the pet counts as full, and 0 or 1 picks one of two reactions. Below that it
        // goes back to standing.
        Needs().FoodMeter >= 99 ? animator.SetInt("RandomFoodFull", Random::Range(0, 2))
                                : animator.Play("standby_scence");
    }
};

// Shared end of the kitchen reactions: one full play, then back to standing. It is only a base and
// is not registered below.
struct KitchenReaction : StateBehaviour {
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        if (IsOver(state)) animator.Play("standby_scence");
    }
};

struct KitchenFoodFull : KitchenReaction {
    void OnEnter(Animator& animator, const AnimatorState&) override {
        // Must agree with the draw in KitchenMouthMove: 0 is the happy line, another value the one
        // for touching the tummy.
        Pet().Say(animator.GetInt("RandomFoodFull") == 0 ? AudioEnum::CHARACTER_FULL_HAPPY
                                                         : AudioEnum::CHARACTER_FULL_TOUCH_TUMMY);
    }
};

struct KitchenShakeHead : KitchenReaction {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        // The refusal has begun, so the flag for the picked food is dropped.
        animator.SetBool("IsFoodPicked", false);
        const Act refusal =
            ByRole<Act>({"shake_head_one", AudioEnum::ONE_EAT_FULL}, {"shake_head_two", AudioEnum::TWO_EAT_FULL});
        (CoinFlip() ? Act{"ShakeHead"} : refusal).Perform(animator, state);
    }
};

// Washing.

struct ShowerStandyCycleState : StateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override {
        // Keeps sounding on the pet's voice until OnExit stops it.
        AudioManager::PlaySound(AudioEnum::CHARACTER_SHOWER_STANDBY, PetVoice(), true);
    }
    void OnExit(Animator& animator, const AnimatorState&) override {
        if (const Ref<AudioSource> voice = PetVoice()) voice->Stop();
        // Leaving with no foam left means the pet is clean, so the finish is requested here;
        // ShowerFinishState clears the flag again. With foam left, the flag is not touched.
        if (ShowerControl::Instance && !ShowerControl::Instance->HasFoam()) animator.SetBool("IsShowerFinish", true);
    }
};

struct TouchShakeOffSoap : StateBehaviour {
    void OnExit(Animator& animator, const AnimatorState&) override { animator.SetBool("IsShakeSoap", false); }
};

struct ShowerFinishState : Finish {
    ShowerFinishState()
        : Finish("IsShowerFinish", {"shower_finish1", AudioEnum::ONE_SHOWER_FINISH},
                 {"shower_finish2", AudioEnum::TWO_SHOWER_FINISH}) {}
};

struct BrushTeethFinishState : Finish {
    BrushTeethFinishState()
        : Finish("IsBrushTeethFinish", {"brush_teeth_finish1", AudioEnum::ONE_BRUSH_FINISH},
                 {"brush_teeth_finish2", AudioEnum::TWO_BRUSH_FINISH}) {}
};

struct WashTeethFinishState : Finish {
    WashTeethFinishState()
        : Finish("IsWashTeethFinish", {"wash_teeth_finish1", AudioEnum::ONE_WASH_FINISH},
                 {"wash_teeth_finish2", AudioEnum::TWO_WASH_FINISH}) {}
};

struct TeethStandbyState : TimedTrigger {
    // Below 1, so the trigger is set shortly before the first round ends.
    TeethStandbyState() : TimedTrigger("TeethStandbyTrigger", 0.9f) {}
};

// Needing the toilet.

struct Peeing_UrgencyState : TimedTrigger {
    // The pet shows its need for more than two and a half rounds before the trigger is set.
    Peeing_UrgencyState() : TimedTrigger("PeeingTrigger", 2.7f) {}
};

// The same behaviour under a second name, for the state in bed.
struct Peeing_UrgencyState_bed : Peeing_UrgencyState {};

struct Peeing_UrgencyState1 : WantBubble {
    Peeing_UrgencyState1() : WantBubble(WantToState::WantToPeeing) {}

    void OnEnter(Animator& animator, const AnimatorState& state) override {
        const std::vector<Act> inBed{{"peeing_urgency_bed1", AudioEnum::CHARACTER_BED_PEEING_URGENCY1},
                                     {"peeing_urgency_bed2"}};
        const std::vector<Act> standing{{"peeing_urgency1", AudioEnum::CHARACTER_PEEING_URGENCY1},
                                        {"peeing_urgency2"},
                                        ByRole<Act>({"peeing_urgency_one1", AudioEnum::CHARACTER_PEEING_URGENCY_ONE},
                                                    {"peeing_urgency_two1", AudioEnum::CHARACTER_PEEING_URGENCY_TWO})};
        // Each act in the chosen list is equally likely: in bed one of two speaks, standing two of
        // three. A level other than Bedroom, VisitBedroom included, uses the standing list.
        Random::Pick(Pet().LevelEnum == Level::Bedroom ? inBed : standing).Perform(animator, state);
        // This override replaces the base's entry, so without the call no bubble would open,
        // though the base's OnExit would still close one.
        WantBubble::OnEnter(animator, state);
    }
};

// Sleeping.

struct SleepStandbyState : TimedTrigger {
    SleepStandbyState() : TimedTrigger("SleepTrigger", 0.9f) {}
};

struct BedRoomStandbyState : StateBehaviour {
    // A friend's pet does not share our pet's needs.
    static bool IsDrowsy() { return Pet().LevelEnum != Level::VisitBedroom && Needs().MustSleep(); }

    void OnEnter(Animator& animator, const AnimatorState& state) override {
        (IsDrowsy() ? Act{"yawning_bed", AudioEnum::CHARACTER_SLEEP_STANDBY_BEDROOM} : Act{"bedroom_standby"})
            .Perform(animator, state);
    }
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        // Asked anew on each update, so a pet that grows tired during the clip still goes on to
        // the sleepy state.
        if (state.NormalizedTime > 0.8f) animator.SetTrigger(IsDrowsy() ? "BedRoomTrigger" : "BedRoomRelaxTrigger");
    }
    void OnExit(Animator& animator, const AnimatorState&) override {
        // Both are reset, since the answer may have changed during the state and set first one,
        // then the other.
        animator.ResetTrigger("BedRoomRelaxTrigger");
        animator.ResetTrigger("BedRoomTrigger");
    }
};

struct BedRoomRelaxState : StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        // Only chooses the clip; nothing in this behaviour ends the state.
        animator.OverrideClip(state, CoinFlip() ? "bedroom_standby_relax1" : "bedroom_standby_relax2");
    }
};

struct BedRoomBeSleepState : WantBubble {
    BedRoomBeSleepState() : WantBubble(WantToState::WantToSleep) {}
};

struct InSleepTouchHeadState : FlagClear {
    InSleepTouchHeadState() : FlagClear("IsInSleepTouchHead") {}
};

struct UnSleepTouchHeadState : FlagClear {
    UnSleepTouchHeadState() : FlagClear("IsUnSleepTouchHead") {}
};

struct UnSleepTouchBodyState : FlagClear {
    UnSleepTouchBodyState() : FlagClear("IsUnSleepTouchBody") {}
};

// A new state behaviour needs its own line here. The shared bases, such as TimedTrigger and
// Finish, have none because they serve only through the types derived from them.
REGISTER_STATE_BEHAVIOUR(KitchenMouthMove);
REGISTER_STATE_BEHAVIOUR(KitchenFoodFull);
REGISTER_STATE_BEHAVIOUR(KitchenShakeHead);
REGISTER_STATE_BEHAVIOUR(ShowerStandyCycleState);
REGISTER_STATE_BEHAVIOUR(TouchShakeOffSoap);
REGISTER_STATE_BEHAVIOUR(ShowerFinishState);
REGISTER_STATE_BEHAVIOUR(BrushTeethFinishState);
REGISTER_STATE_BEHAVIOUR(WashTeethFinishState);
REGISTER_STATE_BEHAVIOUR(TeethStandbyState);
REGISTER_STATE_BEHAVIOUR(Peeing_UrgencyState);
REGISTER_STATE_BEHAVIOUR(Peeing_UrgencyState_bed);
REGISTER_STATE_BEHAVIOUR(Peeing_UrgencyState1);
REGISTER_STATE_BEHAVIOUR(SleepStandbyState);
REGISTER_STATE_BEHAVIOUR(BedRoomStandbyState);
REGISTER_STATE_BEHAVIOUR(BedRoomRelaxState);
REGISTER_STATE_BEHAVIOUR(BedRoomBeSleepState);
REGISTER_STATE_BEHAVIOUR(InSleepTouchHeadState);
REGISTER_STATE_BEHAVIOUR(UnSleepTouchHeadState);
REGISTER_STATE_BEHAVIOUR(UnSleepTouchBodyState);

}  // namespace
}  // namespace tuvo
