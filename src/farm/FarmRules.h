#pragma once

#include "economy/ConsumeType.h"
#include "framework/EventBus.h"
#include "net/messages/PetWorld.h"

// What farm, pasture and park have in common.
namespace tuvo::FarmRules {

// The items of the purchase analytics.
inline constexpr const char* SpeedUpItem = "1005";
inline constexpr const char* BarnStepItem = "1006";
inline constexpr const char* PlotItem = "1007";

int PlayerLevel();
// Adds or removes the listener, so that one list of events serves both.
void Listen(bool listen, int eventId, const OnEvent& listener);
// Takes the price, or opens the shop for that currency and answers false.
bool Pay(ConsumeType currency, int price);
// Gives back a price that was taken.
void Refund(ConsumeType currency, int price);

// Only a visit from the lucky wheel lets the visitor take anything.
bool IsStealVisit();
// Draws whether the host's dog, if it is on guard, notices; when it does, it says so.
bool DogCatchesThief();
// When the pet is too tired, says so.
bool HasEnergyToSteal();
// 0 when the text is no number.
std::int64_t PlantTimeOf(const Cmd::PetBuildInfo& build);
// `needSeconds` is empty for something that the tables do not know.
bool IsRipeForStealing(const Cmd::PetBuildInfo& build, std::optional<int> needSeconds);

}  // namespace tuvo::FarmRules
