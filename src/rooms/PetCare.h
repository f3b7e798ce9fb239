#pragma once

#include "core/Main.h"
#include "core/UserManager.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "pet/touch/TouchRemapper.h"
#include "progression/tasks/DailyTaskID.h"

// What the rooms' code asks of the rest of the game at every turn.
namespace tuvo::PetCare {

inline CharacterController& Pet() { return *Main::Instance->TuvoCharacter; }
inline MainGameLogic& Needs() { return *Main::Instance->MainGameLogic; }

template <class T>
T ByRole(T big, T two) {
    return Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big ? big : two;
}

bool IsGuiding();
void ReportEvent(const std::string& analyticsId);
void ReportTask(DailyTaskID task);
// Starts an effect over, whether or not it is showing.
void Replay(SceneObject& effect);
// Puts a touch layer in place of whichever has that priority.
void TakeTouchLayer(int priority, Delegate<bool(const TouchData&)> layer);
void DropTouchLayer(int priority);

}  // namespace tuvo::PetCare
