// What the pet does of its own accord: idling, greeting, asking for things, admiring its clothes.

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "pet/MainGameLogic.h"
#include "pet/WantToState.h"
#include "pet/states/PetStateBehaviour.h"
#include "progression/guide/GuideManager.h"
#include "social/VisitController.h"
#include "social/VisitRoomState.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {
namespace {

using enum AudioEnum;

// One thing as each of the two pets does it.
struct ClipPair {
    VoicedClip big, two;
};

constexpr VoicedClip SharedIdles[] = {
    {"standby_scence_scence1", CHARACTER_STANDBY1},
    {"standby_scence_scence2", CHARACTER_STANDBY2},
};
constexpr ClipPair OwnIdles[] = {
    {{"standby_scence_one1", STANDBY_SCENCE_ONE1}, {"standby_scence_two1", STANDBY_SCENCE_TWO1}},
    {{"standby_scence_one2", STANDBY_SCENCE_ONE2}, {"standby_scence_two2", STANDBY_SCENCE_TWO2}},
    {{"standby_scence_one3", STANDBY_SCENCE_ONE3}, {"standby_scence_two3", STANDBY_SCENCE_TWO3}},
    {{"standby_scence_one4", STANDBY_SCENCE_ONE4}, {"standby_scence_two4", STANDBY_SCENCE_TWO4}},
    {{"standby_scence_one5", STANDBY_SCENCE_ONE5}, {"standby_scence_two5", STANDBY_SCENCE_TWO5}},
    {{"standby_scence_one6", STANDBY_SCENCE_ONE6}, {"standby_scence_two6", STANDBY_SCENCE_TWO6}},
    {{"standby_scence_one7", STANDBY_SCENCE_ONE7}, {"standby_scence_two7", STANDBY_SCENCE_TWO7}},
    {{"standby_scence_one8", STANDBY_SCENCE_ONE8}, {"standby_scence_two8", STANDBY_SCENCE_TWO8}},
};
constexpr ClipPair VisitIdles[] = {
    {{"visit_standby_one1", VISIT_STANDBY_ONE1}, {"visit_standby_two1", VISIT_STANDBY_TWO1}},
    {{"visit_standby_one2", VISIT_STANDBY_ONE2}, {"visit_standby_two2", VISIT_STANDBY_TWO2}},
};

struct Want {
    WantToState bubble;
    bool (MainGameLogic::*felt)() const;
    VoicedClip shared;
    ClipPair own;
};

constexpr Want CareWants[] = {
    {WantToState::WantToEat,
     &MainGameLogic::MustEat,
     {"hunger_want_eat", CHARACTER_WANT_EAT},
     {{"hunger_want_eat_one", CHARACTER_WANT_EAT_ONE}, {"hunger_want_eat_two", CHARACTER_WANT_EAT_TWO}}},
    {WantToState::WantToShower,
     &MainGameLogic::MustShower,
     {"want_wash", CHARACTER_WANT_SHOWER},
     {{"want_wash_one", CHARACTER_WANT_SHOWER_ONE}, {"want_wash_two", CHARACTER_WANT_SHOWER_TWO}}},
    {WantToState::WantToBrushTeeth,
     &MainGameLogic::MustCleanTeeth,
     {"want_brush_teeth", CHARACTER_WANT_WASHTEETH},
     {{"want_brush_teeth_one", CHARACTER_WANT_WASHTEETH_ONE}, {"want_brush_teeth_two", CHARACTER_WANT_WASHTEETH_TWO}}},
};

// Takes the thought bubble away with its state.
class WantingState : public PetStateBehaviour {
protected:
    static void ShowBubble(WantToState want) {
        if (MainWindow::Instance) MainWindow::Instance->OpenWantToEffect(want);
    }
    void OnExit(Animator&, const AnimatorState&) override {
        if (MainWindow::Instance) MainWindow::Instance->CloseWanttoEffect();
    }
};

// One of the little turns between spells of plain standing.
class StandByState1 : public PetStateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        Perform(animator, state, GameStateManager::Instance().Current<VisitRoomState>() ? AsHost() : AtHome());
    }
    static VoicedClip AsHost() {
        const ClipPair& idle = VisitIdles[HeadsOrTails()];
        const auto role = static_cast<UserManager::Role>(Main::Instance->VisitController->GetCurRole());
        return role == UserManager::Role::Big ? idle.big : idle.two;
    }
    static VoicedClip AtHome() {
        constexpr int shared = std::size(SharedIdles);
        constexpr int own = std::size(OwnIdles);
        const int pick = Random::Range(0, shared + own);
        return pick < shared ? SharedIdles[pick] : ByRole(OwnIdles[pick - shared].big, OwnIdles[pick - shared].two);
    }
};

class StandBy_YawningState : public WantingState {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        const VoicedClip own = ByRole<VoicedClip>({"standby_yawning_one", CHARACTER_SLEEP_STANDBY_ONE},
                                                  {"standby_yawning_two", CHARACTER_SLEEP_STANDBY_TWO});
        const VoicedClip shared{"standby_yawning", CHARACTER_SLEEP_STANDBY};
        Perform(animator, state, HeadsOrTails() || GuideManager::Instance().IsGuiding() ? own : shared);
        ShowBubble(WantToState::WantToSleep);
    }
};

// Asks for one of the things that it lacks; for play only when nothing else is missing.
class WantEat_Wash_TeethState : public WantingState {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        const MainGameLogic& needs = *Main::Instance->MainGameLogic;
        std::vector<Want> felt;
        std::ranges::copy_if(CareWants, std::back_inserter(felt),
                             [&](const Want& want) { return (needs.*want.felt)(); });
        if (!felt.empty()) {
            const Want& want = Random::Pick(felt);
            const bool own =
                HeadsOrTails() || (want.bubble == WantToState::WantToEat && GuideManager::Instance().IsGuiding());
            ShowBubble(want.bubble);
            Perform(animator, state, own ? ByRole(want.own.big, want.own.two) : want.shared);
        } else if (needs.MustMakeFun()) {
            ShowBubble(WantToState::WantToPlayGame);
            Perform(animator, state, {"boring_want_to_play", std::nullopt});
        } else {
            animator.SetBool("IsWantTodoSomething", false);
        }
    }
};

class SayHelloState : public PetStateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState& state) override {
        Perform(animator, state, ByRole<VoicedClip>({"Say_Hello1", ONE_ENTER_GAME}, {"Say_Hello2", TWO_ENTER_GAME}));
    }
};

class HelloState : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override { Pet().SetHello(false); }
};

class ChangeClothState : public PetStateBehaviour {
    void OnUpdate(Animator& animator, const AnimatorState& state) override {
        if (state.NormalizedTime > 2.8f) animator.SetTrigger("ChangeClothTrigger");
    }
    void OnExit(Animator& animator, const AnimatorState&) override { animator.ResetTrigger("ChangeClothTrigger"); }
};

class ChangeClothState1 : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override { Pet().Say(CHARACTER_CHANGE_CLOTH); }
};

}  // namespace

REGISTER_STATE_BEHAVIOUR(StandByState1);
REGISTER_STATE_BEHAVIOUR(StandBy_YawningState);
REGISTER_STATE_BEHAVIOUR(WantEat_Wash_TeethState);
REGISTER_STATE_BEHAVIOUR(SayHelloState);
REGISTER_STATE_BEHAVIOUR(HelloState);
REGISTER_STATE_BEHAVIOUR(ChangeClothState);
REGISTER_STATE_BEHAVIOUR(ChangeClothState1);

}  // namespace tuvo
