#include "pet/CharacterController.h"

#include "core/Main.h"
#include "decor/slots/TuvoSlotController.h"
#include "framework/Assert.h"
#include "pet/MainGameLogic.h"

namespace tuvo {

bool CharacterController::Load(bool forceUpdate) {
    if (Model() && !forceUpdate) return false;
    Assert::NotNull(CharacterObject, "CharacterObject");
    CharacterEditor.Load(*CharacterObject);
    // A new copy is active, whatever became of the last one.
    Hidden = true;
    TuvoSlotController = Model()->Get<tuvo::TuvoSlotController>();
    LoadAnimator();
    return true;
}

void CharacterController::Unload() {
    AbstractCharacterController::Unload();
    Hidden = true;
}

bool CharacterController::Show() {
    if (!Hidden || !Model()) return false;
    Model()->SetActive(true);
    Hidden = false;
    return true;
}

bool CharacterController::Hide() {
    if (Hidden || !Model()) return false;
    const AnimatorState state = Animator->CurrentState();
    Model()->SetActive(false);
    // A hidden animator starts over, but a toilet visit runs on behind the window that hides the pet.
    if (IsOnToilet() && !state.Name.empty()) Animator->PlayAt(state.Name, state.NormalizedTime);
    Hidden = true;
    return true;
}

void CharacterController::OnGameStateEnter(const Level* level, bool forceUpdate) {
    Load(forceUpdate);
    SetLevel(level);
    BackFormWindow();
    // A pet that woke by itself and walked out has left the light on.
    MainGameLogic& needs = *Main::Instance->MainGameLogic;
    if (!needs.IsSleeping() && NotInBedroom()) needs.TurnBedroomLight(true);
}

void CharacterController::BackFormWindow() {
    Show();
    Reset();
    ForcedHidden = IsForceHidden();
    if (ForcedHidden) Hide();
}

bool CharacterController::IsForceHidden() const {
    return Main::Instance->MainGameLogic->IsSleeping() && NotInBedroom();
}

bool CharacterController::NotInBedroom() const { return IsInLevel({Level::Kitchen, Level::Terrace, Level::Bathroom}); }

}  // namespace tuvo
