/*
 * Stages the birthday party by placing the pet, playing its party animation and passing the state
 * on to Controller, then takes it down when the gift is tapped. UpgradeWin starts the party and
 * polls IsPartyShow until it has ended.
 */
#include "progression/levelup/LevelUpSceneController.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "pet/CharacterController.h"
#include "pet/touch/SceneTouchController.h"
#include "progression/levelup/LevelUpController.h"

namespace tuvo {
namespace {

constexpr int PartyTouchLayer = 2;
// The interface's camera draws the party's pet, which at its own size would fill the screen.
constexpr float PartyPetScale = 0.68f;

// Does nothing while the pet has no model. Turn and scale are absolute, so a turn of 0 with a
// scale of 1 undoes the party's pose, however often it was set.
void PlacePet(float turn, float scale) {
    const Ref<TuvoSlotController> model = Main::Instance->TuvoCharacter->TuvoSlotController;
    if (!model) return;
    model->Object().SetPosition(Vec3(0));
    model->Object().SetEuler({0, turn, 0});
    model->Object().SetLocalScale(scale);
}

}  // namespace

void LevelUpSceneController::OnExit(bool unload) {
    Main::Instance->SceneTouchController->UnregisterTouchLayer(PartyTouchLayer);
    TuvoSceneController::OnExit(unload);
}

void LevelUpSceneController::OnUpdate() {
    TuvoSceneController::OnUpdate();
    // The ray is cast only for a press during a party, so the gift does not react at other times.
    if (!IsPartyShow() || !Input::PointerPressed()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Input::PointerPosition()));
    if (!hit || hit->Target->Object().Name != "Gift") return;
    AudioManager::PlayClick();
    ShowBirthDayParty(false);
}

// Needs the scene to be loaded, because Controller receives the new state at the end.
void LevelUpSceneController::ShowBirthDayParty(bool show) {
    CharacterController& pet = *Main::Instance->TuvoCharacter;
    if (show) {
        pet.Show();
        PlacePet(180, PartyPetScale);
        pet.TuvoSlotController->OnLevelEnter();
        pet.Animator->Play("party");
    } else {
        PlacePet(0, 1);
        pet.TuvoSlotController->OnLevelExit();
        pet.Hide();
    }
    Controller->ShowBirtyDayParty(show);
}

bool LevelUpSceneController::IsPartyShow() const { return Controller && Controller->IsPartyShow(); }

void LevelUpSceneController::ResetTuvo() {
    PlacePet(0, 1);
    Main::Instance->TuvoCharacter->Reset();
}

}  // namespace tuvo
