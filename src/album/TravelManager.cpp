/*
 * Keeps won energy in the player's preferences until the server answers for it, so it outlasts a
 * restart; each change of the stored amount is announced as an event.
 */
#include "album/TravelManager.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/UserPrefs.h"
#include "net/GameNetwork.h"
#include "net/services/pastimes/TravelService.h"

namespace tuvo {
namespace {

constexpr const char* AddEnergyKey = "Travel.AddEnergyKey";

int WaitingEnergy() { return UserPrefs::GetInt(AddEnergyKey); }

}  // namespace

void TravelManager::GetTravelData(bool stateChange) {
    Main::Instance->GameNetwork->TravelService->GetTravelData(stateChange);
}

void TravelManager::AddNeedAddEnergy(int num) {
    UserPrefs::SetInt(AddEnergyKey, WaitingEnergy() + num);
    UserPrefs::Save();
    Main::Instance->EventBus->FireEvent(EventId::Travel_Energy_Change);
}

void TravelManager::AddEnergyToService() {
    if (WaitingEnergy() > 0) Main::Instance->GameNetwork->TravelService->AddEnergy(WaitingEnergy());
}

// Takes off what was sent, not everything: with 5 sent and 2 won meanwhile, 7 - 5 leaves 2 for the
// next request.
void TravelManager::AddEnergyCallback(int num) { AddNeedAddEnergy(-num); }

}  // namespace tuvo
