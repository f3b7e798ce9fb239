/*
 * Passes small requests from the rooms to the services held by Main::Instance.
 */
#include "rooms/PetCare.h"

#include "core/Main.h"
#include "pet/touch/SceneTouchController.h"
#include "progression/tasks/TaskManager.h"

namespace tuvo::PetCare {

void ReportTask(DailyTaskID task) { Main::Instance->TaskManager->RefreshTask(task, 1); }

void Replay(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

void TakeTouchLayer(int priority, Delegate<bool(const TouchData&)> layer) {
    DropTouchLayer(priority);
    Main::Instance->SceneTouchController->RegisterTouchLayer(priority, std::move(layer));
}

void DropTouchLayer(int priority) {
    // Dropping a layer without a Main does nothing, whereas TakeTouchLayer needs one for its
    // registration.
    if (Main::Instance) Main::Instance->SceneTouchController->UnregisterTouchLayer(priority);
}

}  // namespace tuvo::PetCare
