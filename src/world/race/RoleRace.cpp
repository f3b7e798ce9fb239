// The race: the role manager's part in it.

#include "core/Main.h"
#include "core/TimerManager.h"
#include "engine/physics/SteeringAgent.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "platform/Analytics.h"
#include "ui/WindowManager.h"
#include "world/manager/PetSceneManager.h"
#include "world/manager/PetTouchController.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleModels.h"
#include "world/ui/PetWindow.h"

namespace tuvo {

void PetRoleManager::PrepareToRace(int id, RewardType type) {
    ShowBystanders(false);
    m_RaceReward = type;
    // RaceEndTrigger goes by these names and turns them into the winner's number, so "1" has to
    // stay the player's pet.
    obj1 = CreatRaceRole(RoleId::OwnPet(), RaceStartPos1, "1");
    // When `id` is the player's own pet, the companion takes the second lane, so that the pet does
    // not run against itself.
    obj2 = CreatRaceRole(id == RoleId::OwnPet() ? RoleId::Companion : id, RaceStartPos2, "2");
    PetTouchController::Instance->PrepareToRace(obj1);
    PetSceneManager::Instance->SetRaceObjectEnable(true);
    PetWin->Pavlens(false);
    TimerManager::StartTimer({this, &PetRoleManager::DelayToOpenWindow}, 1);
}

Ref<SceneObject> PetRoleManager::CreatRaceRole(int id, Vec3 pos, std::string_view name) {
    const Ref<SceneObject> racer = RoleModels::CreateForWorld(id);
    racer->Name = name;
    racer->SetPosition(pos);
    racer->SetLocalEuler({0, -140, 0});
    racer->Add<SteeringAgent>();
    RoleModels::AddCollider(*racer);
    RoleModels::Play(*racer, "standby");
    return racer;
}

void PetRoleManager::DelayToOpenWindow() {
    // A second has passed since the racers were made, and the window needs both of them with their
    // agents; if one is gone, it is not opened.
    if (obj1 && obj2) WindowManager::OpenWindow(WindowType::RaceWindow, {obj1, obj2});
}

void PetRoleManager::RaceEnd(int pos) {
    // The camera's part ends first: it was handed obj1 in PrepareToRace, and the racers are
    // destroyed next.
    PetTouchController::Instance->RaceEnd();
    for (const Ref<SceneObject>& racer : {obj1, obj2}) racer->DestroyNow();
    ShowBystanders(true);
    PetSceneManager::Instance->SetRaceObjectEnable(false);
    // The racers are gone by now, so listeners must not touch them. The value is true when the
    // player's pet won.
    Main::Instance->EventBus->FireEvent(EventId::PET_ROLE_RACEEND, pos == 1);
    Analytics::Report(UmengEvents::ev_mini_game_run_1098);
}

// Those on a ride stay as the ride has them.
void PetRoleManager::ShowBystanders(bool shown) {
    for (const auto& [id, role] : m_RolesDict) {
        if (std::ranges::count(m_PlayRolelist, role) == 0) role->SetActive(shown);
    }
    if (m_DogObj) m_DogObj->SetActive(shown);
}

}  // namespace tuvo
