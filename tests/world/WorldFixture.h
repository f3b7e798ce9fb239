/*
 * Gives the world tests their ways of starting a game, moving between home and outdoors, and
 * reaching the managers and a role's controls.
 */
#pragma once

#include "core/Main.h"
#include "support/GameFixture.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleActionControl.h"
#include "world/roles/tasks/RoleTaskControl.h"

namespace tuvo {

class WorldFixture : public GameFixture {
protected:
    static constexpr int Duck = 905301;
    static constexpr int Panda = 905401;

    // The quiet-world script runs before the new game, so its settings are in force from the
    // start.
    void StartQuietly() {
        Play("include steps/quiet-world.play");
        NewGame();
    }
    void GoOutdoors() { Play("include steps/go-outdoors.play"); }
    void StartOutdoors() {
        StartQuietly();
        GoOutdoors();
    }
    // Waits until the loading window has gone, so the next step finds the terrace ready.
    void GoHome() { Play("tap ReturnContainer; until state Terrace; until not window StateLoadWindow"); }

    static PetManager& World() { return *Main::Instance->PetManager; }
    static PetRoleManager& Roles() { return *Main::Instance->PetRoleManager; }
    static PetTouchController& View() { return *PetTouchController::Instance; }
    // Looks the role up on every call and dereferences it unchecked, so the role must have an
    // object in the scene.
    static RoleActionControl& Action(int id) { return *Roles().Role(id)->Get<RoleActionControl>(); }
    static RoleTaskControl& Task(int id) { return *Roles().Role(id)->Get<RoleTaskControl>(); }

    // Stops the role in the middle of the view.
    void Focus(int id) {
        // Standing still comes first, because the view glides to a position read only once.
        Action(id).SwitchToState(RoleStateType::Standby);
        View().MoveTo(Roles().Role(id)->Position());
        Wait(0.7);
    }
};

}  // namespace tuvo
