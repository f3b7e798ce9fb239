#pragma once

#include "core/Main.h"
#include "core/UserManager.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"

// The player's pet, for the code that deals with it at every turn.
namespace tuvo {

inline CharacterController& Pet() { return *Main::Instance->TuvoCharacter; }
inline MainGameLogic& Needs() { return *Main::Instance->MainGameLogic; }

// The first for Dorvaki's owner, the second for anyone else.
template <class T>
T ByRole(T big, T two) {
    return Main::Instance->UserManager->GetUserRole() == UserManager::Role::Big ? big : two;
}

}  // namespace tuvo
