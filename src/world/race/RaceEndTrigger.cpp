/*
 * Ends a race at its first finisher. The trigger knows racers by their names, "1" and "2", and
 * half a second later hands the winner's number to PetRoleManager.
 */
#include "world/race/RaceEndTrigger.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SteeringAgent.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RaceEndTrigger);
REGISTER_BEHAVIOUR(RaceRoleControl);

void RaceEndTrigger::OnCreate() {
    box = Object().Get<Collider>();
    box->Entered.Add({this, &RaceEndTrigger::OnEntered});
}

void RaceEndTrigger::OnEntered(Collider& other) {
    const std::string& name = other.Object().Name;
    if (!box->Enabled() || (name != "1" && name != "2")) return;
    // Switched off at once, so the second racer cannot report another winner during the delay.
    box->SetEnabled(false);
    AudioManager::PlaySound(AudioEnum::RACE_END);
    CallLater("RaceEnd", 0.5f, [winner = *ParseInt(name)] { Main::Instance->PetRoleManager->RaceEnd(winner); });
}

void RaceRoleControl::StartRace(Vec3 pos) { Object().GetOrAdd<SteeringAgent>()->SetDestination(pos); }

}  // namespace tuvo
