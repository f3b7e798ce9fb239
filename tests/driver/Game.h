#pragma once

#include "framework/Prelude.h"

// All that the driver knows of the game's own classes. What cannot be done is a `Failure`.
namespace tuvo::driver::Game {

// The loading screen is gone and the first state entered.
bool IsReady();
// The state, the open windows and the player's numbers.
std::string Summary();

// "Terrace" or "TerraceState"; false while the state changes.
bool IsInState(const std::string& name);
// By id or by name.
bool IsWindowOpen(const std::string& window);
void OpenWindow(const std::string& window, const Args& args);
std::string PetState();
// The state that the animator of the named object plays, or nothing.
std::string Pose(const std::string& name);

// Numbers by name, such as "coins", or by name and id, such as "barn".
bool IsNumber(const std::string& name);
bool NumberNeedsId(const std::string& name);
double Number(const std::string& name, int id);
void SetNumber(const std::string& name, int value);

void Give(const std::string& item, int count);
void SetRow(int table, int row, const std::string& column, const std::string& value);
void ListenToNativeCalls(Delegate<void(const std::string& method, const std::string& arguments)> listener);

}  // namespace tuvo::driver::Game
