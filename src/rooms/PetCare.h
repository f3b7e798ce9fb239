#pragma once

#include "pet/OwnPet.h"
#include "pet/touch/TouchRemapper.h"
#include "progression/tasks/DailyTaskID.h"

// What the rooms' code asks of the rest of the game at every turn.
namespace tuvo::PetCare {

void ReportTask(DailyTaskID task);
// Starts an effect over, whether or not it is showing.
void Replay(SceneObject& effect);
// Puts a touch layer in place of whichever has that priority.
void TakeTouchLayer(int priority, Delegate<bool(const TouchData&)> layer);
void DropTouchLayer(int priority);

}  // namespace tuvo::PetCare
