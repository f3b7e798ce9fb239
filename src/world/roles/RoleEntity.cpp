/*
 * Tells how long a role stays and whether its time is up, and describes its saved fields.
 * IsPresent works this out from the arrival time on every call, so no flag for having left needs
 * to be kept up to date.
 */
#include "world/roles/RoleEntity.h"

#include "core/GameConfig.h"
#include "core/Main.h"
#include "net/ServiceTime.h"
#include "pet/OwnPet.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {

int RoleId::OwnPet() { return ByRole(FirstPet, SecondPet); }

std::optional<int> StayOf(RoleTimeType type) {
    if (type == RoleTimeType::UnLimited) return std::nullopt;
    // The setting is in minutes: 5 gives 300 seconds.
    return type == RoleTimeType::Limited ? Main::Instance->GameConfig->GetPetWorkStand() * 60
                                         : PetRoleManager::SummonTimeLimit;
}

void RoleEntity::Describe(Fields& fields) {
    fields.Add("RoleID", RoleID).Add("RoleCreatTime", RoleCreatTime).Add("TaskRefreshTime", TaskRefreshTime);
    fields.Add("TaskType", TaskType).Add("RoleTimeType", RoleTimeType).Add("TaskID", TaskID);
    fields.Add("RaceTaskReward", RaceTaskReward);
}

RoleEntity RoleEntity::New(int id, tuvo::RoleTimeType type) {
    return {.RoleID = id, .RoleCreatTime = ServiceTime::CurUnixTime(), .RoleTimeType = type};
}

bool RoleEntity::IsPresent() const {
    const std::optional<int> stay = StayOf(RoleTimeType);
    // The last second is exclusive: with a stay of 600, 599 seconds is present and 600 is not.
    return !stay || ServiceTime::CurUnixTime() - RoleCreatTime < *stay;
}

RoleEntity& PetRoleEntity::Entry(int id) {
    const auto found = std::ranges::find(Data, id, &RoleEntity::RoleID);
    // Adding an entry can move the others in memory, so don't hold a returned reference across a
    // call with another id.
    return found != Data.end() ? *found : Data.emplace_back(RoleEntity{.RoleID = id});
}

}  // namespace tuvo
